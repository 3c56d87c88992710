/*
 * Builds the three dialogs and ties their signals to the controllers, which reach the controls by
 * object name through view_. Each constructor creates the controls, lays them out, connects the
 * signals, and only then loads the case and sets the focus. Controller calls from picks, leavings
 * and loading run inside guarded. The failure to file dialog has one more step: leaving its filing
 * date opens another window, and a mouse click on OK or Cancel that caused the leaving is made up
 * for afterwards.
 */
#include "penalties/gui/fail_file_pay_dialogs.h"

#include "platform/gui/amount_box.h"
#include "platform/gui/date_box.h"
#include "platform/gui/label.h"
#include "platform/gui/option_list.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ard {

namespace {} // namespace

namespace {
// Notes whether the press that moved the focus reaches its button after all.
class PressWatch : public QObject {
  public:
    using QObject::QObject;
    // Set by the filter and read once, in the timer of ClickAfterLeaving.
    bool pressed = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) pressed = true;
        // The base class returns false, so the press is only observed and still goes on to the
        // button.
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void ClickAfterLeaving(QPushButton* ok, QPushButton* cancel, QWidget* target, bool byMouse) {
    // Reaching OK with the Tab key must not press it, and a click on some other control has
    // nothing to make up for.
    if (!byMouse || (target != ok && target != cancel)) return;
    // The press that left the field was spent on the window the leaving opened; the button
    // still acts once that window has gone. A press that did reach it clicks by itself.
    QPointer<QPushButton> button = static_cast<QPushButton*>(target);
    // The button is the parent, so if it is destroyed before the timer fires, the watch goes with
    // it.
    auto* watch = new PressWatch(button);
    button->installEventFilter(watch);
    // A zero timer waits until control is back in the event loop, which gives a press still under
    // way the chance to reach the button and set the flag. Clicking at once could act twice. With
    // the button as context, the call is dropped if the button is gone.
    QTimer::singleShot(0, button, [button, watch] {
        // Copied out because the watch is deleted before the test. The deletion comes ahead of
        // click(), which may close the dialog.
        const bool pressed = watch->pressed;
        delete watch;
        if (button && !pressed && button->isEnabled()) button->click();
    });
}

FailPayDialog::FailPayDialog(QWidget* parent)
    : gui::FormDialog("dlgInpFToP", "Failure To Pay Inputs", parent) {
    auto* radCalcPen = yesNo("radCalcPen", "Calculate Failure To Pay Penalty");
    auto* txtAssess = dateBox("txtAssess");
    auto* txtAmt = amountBox("txtAmtOnRet");
    auto* rad6651 =
        yesNo("rad6651d1", "Calculate " + gui::sectionSign() + "6651(d)(1) Increased Failure To Pay Rate");
    auto* txtStart = dateBox("txt6651d1Start");
    // This label gets a name, unlike the other two, because the controller enables and disables it
    // together with its box.
    auto* lblStart = label("Date for Starting Increased Rate:", txtStart, "lbl6651d1");
    // Built for every case; InitFailPay shows it only when the return was due by 12/31/1986.
    auto* note =
        new gui::Label("6651(d)(1) Penalty is only available for returns due after 12/31/1986.", this);
    note->setObjectName("lbl6651d1Note");
    note->setWordWrap(true);
    auto* ok = button("btnOK", "OK");
    auto* cancel = button("btnCancel", "Cancel");

    auto* grid = formGrid();
    grid->addWidget(radCalcPen, 0, 0, 1, 2);
    addRow(grid, 1, label("Assessment Date:", txtAssess), txtAssess);
    addRow(grid, 2, label("Amount Shown on Return:", txtAmt), txtAmt);
    grid->addWidget(rad6651, 3, 0, 1, 2);
    addRow(grid, 4, lblStart, txtStart);
    auto* layout = mainLayout();
    layout->addLayout(grid);
    layout->addLayout(buttonRow(ok, cancel));
    layout->addWidget(note);
    tabOrder({radCalcPen, txtAssess, txtAmt, rad6651, txtStart, ok, cancel});
    setFormWidth(440);

    // The same method serves the load and a later pick, so both leave the controls in the same
    // state.
    connect(radCalcPen, &gui::OptionList::picked, this,
            [this](int) { guarded([&] { controller_.EnableFailPayInputs(); }); });
    connect(rad6651, &gui::OptionList::picked, this,
            [this](int) { guarded([&] { controller_.rad6651d1Click(); }); });
    connect(txtAssess, &gui::InputControl::leaving, this,
            [this] { guarded([&] { controller_.AssessLeft(); }); });
    connect(txtStart, &gui::InputControl::leaving, this,
            [this] { guarded([&] { controller_.Start6651d1Left(); }); });
    wireOkCancel(ok, cancel, [this] { return controller_.OkClicked(); });

    // Loading needs all the named controls, down to lbl6651d1Note, so it follows their creation.
    guarded([&] { controller_.InitFailPay(); });
    radCalcPen->setFocus();
}

FailFileDialog::FailFileDialog(QWidget* parent)
    : gui::FormDialog("dlgInpFToF", "Failure To File Penalty Inputs", parent) {
    auto* radCalcPen = yesNo("radCalcPen", "Calculate Failure To File Penalty");
    auto* txtAssess = dateBox("txtAssess");
    auto* txtFiled = dateBox("txtFiled");
    // Kept as members because the filing date's handler needs both buttons long after the
    // constructor has returned.
    ok_ = button("btnOK", "OK");
    cancel_ = button("btnCancel", "Cancel");

    auto* grid = formGrid();
    grid->addWidget(radCalcPen, 0, 0, 1, 2);
    addRow(grid, 1, label("Date Penalty Assessed:", txtAssess), txtAssess);
    addRow(grid, 2, label("Date Return Filed:", txtFiled), txtFiled);
    auto* layout = mainLayout();
    layout->addLayout(grid);
    layout->addLayout(buttonRow(ok_, cancel_));
    tabOrder({radCalcPen, txtAssess, txtFiled, ok_, cancel_});
    setFormWidth(380);

    connect(radCalcPen, &gui::OptionList::picked, this,
            [this](int) { guarded([&] { controller_.EnableFailFileInputs(); }); });
    connect(txtAssess, &gui::InputControl::leaving, this,
            [this] { guarded([&] { controller_.AssessLeft(); }); });
    connect(txtFiled, &gui::InputControl::leaving, this, [this] {
        // Both values are taken before ChkFiledDate, whose modal window moves the focus and
        // outlasts the mouse press. Example: the user types a filing date and clicks OK. The
        // target is btnOK with the mouse down, the Extended Due Date dialog runs and closes, and
        // then OK is clicked for the user. After a Tab, byMouse is false and nothing follows.
        QWidget* target = QApplication::focusWidget();
        const bool byMouse = QApplication::mouseButtons() != Qt::NoButton;
        guarded([&] { controller_.ChkFiledDate(); });
        ClickAfterLeaving(ok_, cancel_, target, byMouse);
    });
    wireOkCancel(ok_, cancel_, [this] { return controller_.OkClicked(); });

    guarded([&] { controller_.InitFailFile(); });
    radCalcPen->setFocus();
}

ExtDueDialog::ExtDueDialog(QWidget* parent) : gui::FormDialog("dlgExtIP", "Extended Due Date", parent) {
    auto* ok = button("btnOK", "OK");
    auto* cancel = button("btnCancel", "Cancel");
    auto* txtExtended = dateBox("txtExtended");
    auto* note =
        new gui::Label("The interest on this penalty runs from the extended due date of the return.", this);
    note->setObjectName("lblNote");
    note->setWordWrap(true);

    auto* grid = formGrid();
    addRow(grid, 0, label("Date Return Extended To:", txtExtended), txtExtended);
    auto* layout = mainLayout();
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addLayout(buttonRow(ok, cancel));
    // OK comes first here, matching the focus set below: the loaded date can be accepted without
    // entering its box, and then no leaving check runs.
    tabOrder({ok, cancel, txtExtended});
    setFormWidth(360);

    connect(txtExtended, &gui::InputControl::leaving, this,
            [this] { guarded([&] { controller_.ValidateExtendedDate(); }); });
    wireOkCancel(ok, cancel, [this] { return controller_.OkClicked(); });

    // InitExtDue may warn about the stored date. As this is the constructor, that happens before
    // the dialog itself is shown.
    guarded([&] { controller_.InitExtDue(); });
    ok->setFocus();
}

void ShowFailPayDialog() {
    // The constructor does the loading, so the dialog shows what gInit held when it was built.
    gui::ShowModal<FailPayDialog>();
}

void ShowFailFileDialog() {
    gui::ShowModal<FailFileDialog>();
}

void ShowExtDueDialog() {
    // Besides its own menu item, this serves the failure to file dialog, in which case it runs on
    // top of that dialog.
    gui::ShowModal<ExtDueDialog>();
}

} // namespace ard
