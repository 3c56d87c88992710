// The common part of the input controls (text, date, whole-number, rate and amount boxes,
// option list, check list). Each control is one field of its dialog, whatever widgets it is
// made of, and tells what happens to it:
//
//   focusIn()   the field gained the focus (from another field, or when its window opens);
//               not when the focus merely comes back from a message box or another window.
//   leaving()   the focus moved on to another field of the same window. A message box or
//               another window taking the focus is not leaving. While one field's leaving is
//               handled (a warning on screen), no other leaving is reported: checks never nest.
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
    void showEvent(QShowEvent* event) override;

private:
    friend class FocusTracker;
    bool enterMovesOn_ = true;
    bool away_ = false; // lost the focus to another window; its return is no focus-in
    QString hint_;
};

// Moves the focus to the next widget in tab order that lies outside `from` (a field made of
// several widgets is passed over as one). Used for Enter.
void focusNextField(QWidget* from);

// Enter and Return on the keypad or the main keyboard, without Ctrl or Alt.
bool isEnterKey(const class QKeyEvent* e);

} // namespace ard::gui
