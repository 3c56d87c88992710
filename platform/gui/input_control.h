// The common part of the input controls (text, date, whole-number, rate and amount boxes,
// option list, check list). Each control is one field of its dialog, whatever widgets it is
// made of, and tells what happens to it:
//
//   focusIn()   the field gained the focus (from another field, or when its window opens);
//               not when the focus merely comes back from a message box or another window.
//   leaving()   the focus moved on to another field of the same window. A message box or
//               another window taking the focus is not leaving. While one field's leaving is
//               handled (a warning on screen), no other leaving of its window is reported:
//               checks never nest. A dialog opened from the handler reports its own.
//               A click or a button's access key whose leaving put a warning up is spent on
//               the warning; the user clicks again.
//   keyDown(key, modifiers), keyPress(ch)   every key that reaches the field.
//
// Enter moves the focus to the next field in tab order and is swallowed, so it never reaches
// the dialog (whose default button would fire); setEnterMovesOn(false) turns that off.
//
//   connect(box, &ard::gui::InputControl::leaving, this, [=] { ChkDateRange(...); });
#pragma once

#include <QString>
#include <QWidget>

namespace ard::gui {

bool focusBeforeActing(QWidget* target, QEvent* event);

class InputControl : public QWidget {
    Q_OBJECT
  public:
    explicit InputControl(QWidget* parent = nullptr);

    void setEnterMovesOn(bool on) { enterMovesOn_ = on; }
    bool enterMovesOn() const { return enterMovesOn_; }

    // The text a dialog's notes box shows while this field has the focus.
    void setHint(const QString& hint) { hint_ = hint; }
    QString hint() const { return hint_; }

    // The control a widget belongs to (the widget itself or one of its ancestors), if any.
    static InputControl* controlOf(QWidget* w);
    // True while a leaving() is being handled.
    static bool leaveInProgress();

  signals:
    void focusIn();
    void leaving();
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyPress(QChar ch);

  protected:
    // Inner widgets whose keys this control reports and handles.
    void watch(QWidget* inner);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // For a field whose inner widgets take no focus: a press or shortcut on one of them
    // gives the field the focus first (see focusBeforeActing).
    bool takeFocusFor(QEvent* event) { return focusBeforeActing(this, event); }
    void showEvent(QShowEvent* event) override;

  private:
    friend class FocusTracker;
    bool enterMovesOn_ = true;
    bool away_ = false; // lost the focus to another window; its return is no focus-in
    QString hint_;
};

// A press or an access key on target gives it the focus before it acts, so the field being
// left is left first, as the platform does it. True when the event must be dropped: leaving
// that field put a window up (a warning), and the press or key is spent on it.
bool focusBeforeActing(QWidget* target, QEvent* event);

// Moves the focus to the next widget in tab order that lies outside `from` (a field made of
// several widgets is passed over as one). Used for Enter.
void focusNextField(QWidget* from);

// Enter and Return on the keypad or the main keyboard, without Ctrl or Alt.
bool isEnterKey(const class QKeyEvent* e);

} // namespace ard::gui
