// The base of the input dialogs: the conventions every dialog shares.
//   - centred on the screen when it is first shown (setCentreOnLoad(false) for the one window
//     that is not);
//   - Enter moves to the next field and is swallowed: the input controls do it themselves;
//     the dialog does it for its standard check boxes, lists and combo boxes; on a focused
//     push button Enter is its click, whether or not the button is a default one;
//   - the focused control shows its focus frame however the focus came to it (Enter, a
//     click, the dialog opening), not only after Tab; lists and notes boxes, on which the
//     style draws none, get one;
//   - a fixed border: title and close box only, and the size the layout gives it (growing
//     when what it holds needs more room); setFixedBorder(false) in the constructor for a
//     window the user may resize;
//   - a field with a hint shows it in the notes box while it has the focus; Enter in a notes
//     box that takes the focus moves on;
//   - checkDateOnLeave() runs the date range check when the user leaves a date box, once per
//     leaving and never while another field's check is on screen.
//
//   class InitialInputsDialog : public ard::gui::InputDialog { ... };
//   setNotesBox(notes);                     // a QLabel, QLineEdit or QPlainTextEdit
//   setHint(txtStart, "Enter the date the calculation starts.");
//   checkDateOnLeave(txtPmtDate, "Payment");
#pragma once

#include <QDialog>
#include <QHash>
#include <QPointer>
#include "case/computation.h"
#include "case/error.h"

#include <functional>
#include <string>

namespace ard::gui {

class DateBox;
class InputControl;

// Left := (screen width - window width) / 2, Top := (screen height - window height) / 2.
void Center(QWidget* window);

class InputDialog : public QDialog {
    Q_OBJECT
  public:
    explicit InputDialog(QWidget* parent = nullptr);

    void setCentreOnLoad(bool on) { centre_ = on; }
    void setFixedBorder(bool on);
    bool fixedBorder() const { return fixedBorder_; }

    void setNotesBox(QWidget* notes);
    void setHint(QWidget* field, const QString& hint);
    void showNote(const QString& text);

    // The check run when the user leaves a date box: ChkDateRange(text, label) unless
    // replaced (nullptr: none).
    using DateCheck = std::function<void(const std::string& text, const std::string& label)>;
    void checkDateOnLeave(DateBox* box, const std::string& label);
    // Whether the box's leave check last ran on the text it holds now (its warning, if any,
    // has been seen).
    static bool dateCheckedAsIs(const DateBox* box);
    // The program filled the box: what it holds has not been checked.
    static void forgetDateCheck(DateBox* box);
    static void setDateCheck(DateCheck check);
    static DateCheck defaultDateCheck();

    // Enter as the next-field key for a standard widget (done at the first show for those
    // the dialog holds then).
    void enterMovesOn(QWidget* w);

    // A rule of the dialog's controller. A refused computation has shown its warning: the
    // dialog stays as it was. The end of the program inside a rule comes back here only under
    // a test's end hook: the dialog then closes.
    template <class F> void guarded(F&& f) {
        try {
            f();
        } catch (const ComputationRefused&) {
        } catch (const ProgramEnded&) {
            programEnded_ = true;
            closeAtEnd();
        }
    }
    bool programEnded() const { return programEnded_; }

  protected:
    // How the dialog closes when the program ended inside one of its rules.
    virtual void closeAtEnd() { reject(); }
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void applyConventions();
    void fitFixedSize();
    bool centre_ = true;
    bool fixedBorder_ = true;
    bool fitting_ = false;
    Qt::WindowFlags resizableFlags_;
    bool loaded_ = false;
    bool programEnded_ = false;
    QPointer<QWidget> notes_;
    QHash<QWidget*, QString> plainHints_;
};

} // namespace ard::gui
