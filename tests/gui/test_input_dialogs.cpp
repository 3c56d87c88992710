// The input dialogs on the offscreen platform: each loads from the case, OK writes back with
// its flags, menu marks, saved mark and recovery copy, Cancel changes nothing. With
// ARD_GRAB_DIR set, a picture of each dialog is saved there for a look.
#include "engine/gui/opt_rates_dialog.h"
#include "engine/gui/susp_dialog.h"
#include "penalties/gui/acc_rel_dialog.h"
#include "penalties/gui/deposit_dialogs.h"
#include "penalties/gui/fail_file_pay_dialogs.h"
#include "penalties/gui/neg_fraud_dialogs.h"
#include "penalties/gui/sup_oval_dialogs.h"
#include "platform/gui/amount_box.h"
#include "platform/gui/date_box.h"
#include "platform/gui/option_list.h"
#include "platform/gui/rate_box.h"
#include "platform/gui/text_box.h"
#include "app/wiring.h"
#include "case/case_file.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"
#include "platform/documents.h"
#include "shell/main_commands.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "drain_events.h"
#include "grab.h"

using namespace ard;
using guitest::grab;

namespace {

// The search goes through the whole child tree by object name and type, so a control of another
// class under the right name counts as not found. qFatal ends the whole test program, which is why
// callers use the result without a null check.
template <class T> T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(name);
    if (!c) qFatal("no control %s", name);
    return c;
}

gui::DateBox* date(QWidget* w, const char* n) {
    return child<gui::DateBox>(w, n);
}
gui::OptionList* opt(QWidget* w, const char* n) {
    return child<gui::OptionList>(w, n);
}
gui::AmountBox* amt(QWidget* w, const char* n) {
    return child<gui::AmountBox>(w, n);
}
QPushButton* btn(QWidget* w, const char* n) {
    return child<QPushButton>(w, n);
}

// The match is on the complete text, first among labels and then among group box titles.
// Visibility is not looked at, so a hidden label matches too; tests that care about it ask
// isVisible() on the control itself.
bool labelShown(QWidget* w, const QString& text) {
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->text() == text) return true;
    for (QGroupBox* g : w->findChildren<QGroupBox*>())
        if (g->title() == text) return true;
    return false;
}

// Where a label's text begins in its dialog.
int textLeft(QWidget* dlg, const QString& text) {
    // The first label with exactly this text decides. The result is in the dialog's coordinates,
    // so labels with different parents can be compared; -1 means that no label has the text.
    for (QLabel* l : dlg->findChildren<QLabel*>()) {
        if (l->text() != text) continue;
        const QRect r = l->contentsRect();
        int left = r.left();
        // QRect::right() is the last pixel inside the rectangle, hence the + 1. With contents from
        // 0 to 99 and a text 60 pixels wide, the text begins at 99 + 1 - 60 = 40.
        if (l->alignment() & Qt::AlignRight) left = r.right() + 1 - l->fontMetrics().horizontalAdvance(text);
        return l->mapTo(dlg, QPoint(left, 0)).x();
    }
    return -1;
}

// The order is year, month, day, unlike the month/day/year texts typed into the date boxes:
// D(1990, 4, 15) is "4/15/1990".
Date D(int y, int m, int d) {
    return DateSerial(y, m, d);
}

// From `first` on, Enter in each field moves the focus where Tab does, until a button has it;
// the dialog stays open.
void enterMovesAsTabDoes(QDialog& dlg, QWidget* first) {
    // Focus is only reported for an active window, so the dialog must already be shown and is made
    // active first. A QVERIFY that fails in here records the failure and leaves this helper, not
    // the test that called it.
    QApplication::setActiveWindow(&dlg);
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    first->setFocus();
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    // The walk ends at the first push button, because Enter presses a button instead of moving on.
    // The limit of 12 fields turns a chain that has no button into a failure instead of an endless
    // loop.
    for (int fields = 0; !qobject_cast<QPushButton*>(w); ++fields) {
        QVERIFY2(fields < 12, "no button reached");
        // Tab goes first, only to learn where it leads. The focus is then put back on the same
        // field so that Enter starts from the same place, and the two targets can be compared.
        QTest::keyClick(w, Qt::Key_Tab);
        QWidget* byTab = QApplication::focusWidget();
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        QWidget* byEnter = QApplication::focusWidget();
        // Comparing the two targets is not enough: if neither key moved the focus, both would be
        // the field itself and would agree.
        QVERIFY(byEnter != w);
        QCOMPARE(byEnter, byTab);
        QVERIFY(dlg.isVisible());
        w = byEnter;
    }
}

} // namespace

// The tests work on the program's global case and main window state, not on a copy. A test that
// depends on them calls freshCase() before it builds a dialog, so that nothing is left over from
// the test before. Input comes from code: scripted messages, scripted menu windows, a show hook
// for the deposit dialog, and timers that act inside modal dialogs.
class TestInputDialogs : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Owned by this object: made in init() and deleted in cleanup(), so the list of shown messages
    // starts empty for each test and data row. Answers have to be queued with answer() before the
    // click that brings up the question.
    ScriptedMessages* msgs_ = nullptr;

    // The recovery copy is looked for in the temporary directory, which freshCase() makes the
    // program directory.
    std::string debugCopy() const { return dir_.filePath("DEBUG.INT").toStdString(); }

    // A case within 1/1/1985 .. 6/30/2018, due 4/15/1986, saved.
    void freshCase(Date due) {
        // The resets come first, since the lines below fill in what they clear. A test sets
        // further inputs after this call and before it builds its dialog.
        ResetGlobals();
        ResetMainWindowState();
        gProgramDir = dir_.path().toStdString();
        gInit.TaxAuth = "US  ";
        gInit.DueDate = due;
        gInit.StartPt.PtDate = D(1985, 1, 1);
        gInit.StopPt.PtDate = D(2018, 6, 30);
        gInit.StartPt.Tax = Currency::fromUnits(8000);
        // Starting as saved is what lets a later kFalse prove that the dialog changed the mark.
        // The caption is rebuilt after the mark and file name are set, so it belongs to this
        // state.
        gSaved = kTrue;
        gFileName = "CASE.INT";
        SetCaption();
        // A copy left by an earlier OK would make expectConfirmed() pass without a new one being
        // written, and would break the tests that expect none.
        QFile::remove(dir_.filePath("DEBUG.INT"));
    }

    // This is meaningful only after freshCase(), which sets the opposite of all three: the saved
    // mark on, the caption of a saved case, and no recovery copy. The star after the file name
    // marks a case with unsaved changes.
    void expectConfirmed() {
        QCOMPARE(gSaved, kFalse);
        QVERIFY(gMainWnd.caption.ends_with("CASE.INT*"));
        QVERIFY(QFile::exists(QString::fromStdString(debugCopy())));
    }

    // Cancel after changes in the dialog: the case is as it was.
    template <class Dialog, class Change> void cancelKeepsCase(Change change) {
        // The encoded case is taken before the dialog is built, so a change made while loading
        // would count as a difference just like one that Cancel fails to drop. Call it right after
        // freshCase(), since the saved mark is expected to be on at the end.
        const std::string before = EncodeCase();
        {
            // The inner block destroys the dialog before the comparison, so anything it wrote on
            // its way out would be noticed too.
            Dialog dlg;
            dlg.show();
            change(dlg);
            btn(&dlg, "btnCancel")->click();
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
        }
        QCOMPARE(EncodeCase(), before);
        QCOMPARE(gSaved, kTrue);
    }

    // Each button gets its own fresh case and dialog, because the press on OK writes to the case
    // and would change what the Cancel round starts from.
    template <class Dialog> void enterPresses() {
        for (const char* name : {"btnOK", "btnCancel"}) {
            freshCase(D(1990, 4, 15));
            // Dates the suspension dialog's OK takes; the other dialogs do not read them.
            gInit.SuspDate = D(2010, 5, 1);
            gInit.RestartDate = D(2011, 5, 1);
            ScriptedMenuWindows menus;
            // The Extended Due Date item gets a handler that does nothing. Moving the focus out of
            // a dialog's box can ask for that window, and a real modal one would hold up the test.
            menus.dialogs[static_cast<std::size_t>(Mnu::mnuPenExtended)] = [] {};
            Dialog dlg;
            int clicks = 0;
            connect(btn(&dlg, name), &QPushButton::clicked, this, [&] { ++clicks; });
            dlg.show();
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            QVERIFY(!(dlg.windowFlags() & Qt::WindowMaximizeButtonHint));
            // A minimum and a maximum both equal to the present size mean that the user cannot
            // resize the dialog.
            QCOMPARE(dlg.minimumSize(), dlg.size());
            QCOMPARE(dlg.maximumSize(), dlg.size());
            btn(&dlg, name)->setFocus();
            QTest::keyClick(btn(&dlg, name), Qt::Key_Return);
            QCOMPARE(clicks, 1);
            // A dialog's result is Rejected from the start, so for Cancel this line alone proves
            // little. The count of one click and the hidden window show that Enter really pressed
            // the button.
            QCOMPARE(dlg.result(), int(QString(name) == "btnOK" ? QDialog::Accepted : QDialog::Rejected));
            QVERIFY(!dlg.isVisible());
        }
    }

  private slots:
    // Qt Test calls init() before each test function, and before each row of one that has data,
    // and calls cleanup() afterwards even when the test stopped early at a failed check.
    void init() {
        msgs_ = new ScriptedMessages;
        setProgramEnd(&EndThrows());
    }
    void cleanup() {
        delete msgs_;
        msgs_ = nullptr;
        setProgramEnd(nullptr);
        // The hook set by a test may hold references to that test's local variables. It has to go
        // here, where it is removed also after an early return, or the next showing of a deposit
        // dialog would use variables that no longer exist.
        DepositDialog::setShowHook(nullptr);
    }

    void optionalRates() {
        freshCase(D(1991, 4, 15));
        // The overpayment rate starts as Yes with its own date and the underpayment rate as No, so
        // one dialog shows both how a stored date is loaded and how a missing one is proposed.
        gInit.CorpOPRate = kTrue;
        gInit.CorpOPStart = D(1996, 1, 1);
        OptRatesDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), QString("Optional Rates"));
        for (const char* t :
             {"6621(c) *OLD*", "6621(c) *NEW*", "Tax Motivated Rates For Returns Due Before 1/1/90",
              "Use Large Corporation Underpayment Rate After 12/31/90",
              "Use Large Corporation Overpayment Rate After 12/31/94",
              "Start Date for Corporate Underpayment Rate:", "Start Date for Corporate Overpayment Rate:"})
            QVERIFY2(labelShown(&dlg, t), t);
        // The labels of the left column start where the lists' captions do.
        for (const char* t :
             {"Start Date for Corporate Underpayment Rate:", "Start Date for Corporate Overpayment Rate:"})
            QCOMPARE(textLeft(&dlg, t), opt(&dlg, "radCorpUPRate")->mapTo(&dlg, QPoint(0, 0)).x());
        // In these lists index 0 is Yes and 1 is No: CorpOPRate, set to kTrue above, shows as 0,
        // while the rates left off show as 1. The date box of a rate that is off is disabled.
        QCOMPARE(opt(&dlg, "radTaxMot")->index(), 1);
        QCOMPARE(opt(&dlg, "radCorpUPRate")->index(), 1);
        QVERIFY(!date(&dlg, "CSdtStartCorpUPRate")->isEnabled());
        QCOMPARE(opt(&dlg, "radCorpOPRate")->index(), 0);
        QCOMPARE(date(&dlg, "CSdtStartOPRate")->value(), D(1996, 1, 1));
        // The user picks Yes for the underpayment rate: the due date is proposed.
        auto* up = opt(&dlg, "radCorpUPRate");
        // front() is the list's first radio button, Yes, and back() is the last, No. Clicking the
        // button itself takes the path of a user's choice, which is what sets off the date
        // proposal.
        up->findChildren<QRadioButton*>().front()->click();
        QCOMPARE(up->index(), 0);
        QCOMPARE(date(&dlg, "CSdtStartCorpUPRate")->value(), D(1991, 4, 15));
        grab(&dlg, "dlgOptRates");
        btn(&dlg, "btnOK")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(gInit.CorpUPRate, kTrue);
        QCOMPARE(gInit.CorpUPStart, D(1991, 4, 15));
        // The overpayment date was not touched in the dialog, so OK must write it back unchanged.
        QCOMPARE(gInit.CorpOPStart, D(1996, 1, 1));
        QVERIFY(gMainWnd[Mnu::mnuOptionsInterest].checked);
        expectConfirmed();
    }

    void enterMovesOnInOptionalRatesAndSuspension() {
        freshCase(D(1996, 4, 15));
        gInit.CorpOPRate = kTrue;
        gInit.CorpOPStart = D(1997, 1, 1);
        {
            OptRatesDialog dlg;
            dlg.show();
            enterMovesAsTabDoes(dlg, opt(&dlg, "radTaxMot"));
        }
        // Both dates are filled in so that leaving each box finds a date that passes. The walk
        // starts at the inner editor, since that is the widget that has the keyboard focus, not
        // the box around it.
        gInit.SuspDate = D(2010, 5, 1);
        gInit.RestartDate = D(2011, 5, 1);
        SuspDialog dlg;
        dlg.show();
        enterMovesAsTabDoes(dlg, date(&dlg, "CSdtSuspended")->editor());
        // The walk left every field up to the first button in both dialogs, some of them twice. No
        // message may have come up on the way.
        QVERIFY(msgs_->shown.empty());
    }

    void optionalRatesCancel() {
        freshCase(D(1991, 4, 15));
        cancelKeepsCase<OptRatesDialog>([](QWidget& d) {
            opt(&d, "radTaxMot")->findChildren<QRadioButton*>().front()->click();
            opt(&d, "radCorpUPRate")->findChildren<QRadioButton*>().front()->click();
        });
    }

    void suspendedInterest() {
        freshCase(D(1986, 4, 15));
        gInit.SuspDate = D(2010, 5, 1);
        gInit.RestartDate = D(2011, 5, 1);
        SuspDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), QString("Suspended Interest Inputs"));
        QVERIFY(labelShown(&dlg, "6601(c)"));
        QVERIFY(labelShown(&dlg, "Date Interest Is Suspended:"));
        QVERIFY(labelShown(&dlg, "Date Suspended Interest Is Restarted:"));
        QCOMPARE(date(&dlg, "CSdtSuspended")->value(), D(2010, 5, 1));
        QCOMPARE(date(&dlg, "CSdtRestart")->value(), D(2011, 5, 1));
        grab(&dlg, "dlgSusp");
        // The text is set while the focus is elsewhere, so OK itself has to read the box; it
        // cannot rely on the box having been left.
        date(&dlg, "CSdtRestart")->setText("6/1/2012");
        btn(&dlg, "btnOK")->click();
        QCOMPARE(gInit.RestartDate, D(2012, 6, 1));
        QVERIFY(gMainWnd[Mnu::mnuOptionsSuspend].checked);
        expectConfirmed();
        // OK has changed the case and cleared the saved mark, so the Cancel part needs a new one.
        freshCase(D(1986, 4, 15));
        cancelKeepsCase<SuspDialog>([](QWidget& d) { date(&d, "CSdtSuspended")->setText("5/1/2010"); });
    }

    void failureToPay() {
        freshCase(D(1990, 4, 15));
        FailPayDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), QString("Failure To Pay Inputs"));
        QVERIFY(
            labelShown(&dlg, QString::fromUtf8("Calculate \u00A76651(d)(1) Increased Failure To Pay Rate")));
        QVERIFY(labelShown(&dlg, "Date for Starting Increased Rate:"));
        QVERIFY(!child<QLabel>(&dlg, "lbl6651d1Note")->isVisible());
        QCOMPARE(opt(&dlg, "radCalcPen")->index(), 1);
        QVERIFY(!date(&dlg, "txtAssess")->isEnabled());
        // The test does not set AmtOnRet. The 8000 shown is the starting tax from freshCase(),
        // proposed as the amount on the return, and OK stores it below although nobody typed it.
        QCOMPARE(amt(&dlg, "txtAmtOnRet")->value(), Currency::fromUnits(8000));
        // Yes comes before the date, because the assessment box is disabled while the penalty is
        // off. The same order holds for the increased rate and its start date further down.
        opt(&dlg, "radCalcPen")->findChildren<QRadioButton*>().front()->click();
        QVERIFY(date(&dlg, "txtAssess")->isEnabled());
        date(&dlg, "txtAssess")->setText("6/1/1991");
        opt(&dlg, "rad6651d1")->findChildren<QRadioButton*>().front()->click();
        QVERIFY(date(&dlg, "txt6651d1Start")->isEnabled());
        date(&dlg, "txt6651d1Start")->setText("7/1/1991");
        grab(&dlg, "dlgInpFToP");
        btn(&dlg, "btnOK")->click();
        QCOMPARE(gInit.FtoPay, kTrue);
        // Besides the penalty's own flag, OK turns on the flag that says the case has a penalty at
        // all.
        QCOMPARE(gInit.AnyPenalties, kTrue);
        QCOMPARE(gInit.FtoPAssess, D(1991, 6, 1));
        QCOMPARE(gInit.AmtOnRet, Currency::fromUnits(8000));
        QCOMPARE(gInit.FtoP6651d1, kTrue);
        QCOMPARE(gInit.FtoP6651d1Start, D(1991, 7, 1));
        QVERIFY(gMainWnd[Mnu::mnuPenFTPay].checked);
        expectConfirmed();
        freshCase(D(1990, 4, 15));
        cancelKeepsCase<FailPayDialog>(
            [](QWidget& d) { opt(&d, "radCalcPen")->findChildren<QRadioButton*>().front()->click(); });
    }

    void failureToPayBefore1987ShowsTheNote() {
        // This is the last due date without the increased rate, which is available for returns due
        // after 12/31/1986. The flag is set to Yes on purpose, to show that loading overrules it.
        freshCase(D(1986, 12, 31));
        gInit.FtoP6651d1 = kTrue;
        FailPayDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(child<QLabel>(&dlg, "lbl6651d1Note")->isVisible());
        QCOMPARE(child<QLabel>(&dlg, "lbl6651d1Note")->text(),
                 QString("6651(d)(1) Penalty is only available for returns due after 12/31/1986."));
        QVERIFY(!opt(&dlg, "rad6651d1")->isVisible());
        // The flag is cleared by loading alone; neither OK nor Cancel has been pressed here.
        QCOMPARE(gInit.FtoP6651d1, kFalse);
        grab(&dlg, "dlgInpFToP_1986");
    }

    void failureToFileOpensTheExtendedDueDate() {
        freshCase(D(1990, 4, 15));
        gInit.FtoFile = kTrue;
        gInit.FiledDate = D(1990, 9, 1);
        gInit.FtoFAssess = D(1991, 1, 1);
        int extOpened = 0;
        ScriptedMenuWindows menus;
        // The handlers are indexed by the menu item's number. Counting the calls takes the place
        // of the real dialog, which would be modal and stop the test at the Tab below.
        menus.dialogs[static_cast<std::size_t>(Mnu::mnuPenExtended)] = [&] { ++extOpened; };
        FailFileDialog dlg;
        dlg.show();
        // Waiting for the window to be active, not just exposed, matters in tests that move the
        // focus: the reaction tested here hangs on the filing date box losing it.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(dlg.windowTitle(), QString("Failure To File Penalty Inputs"));
        QVERIFY(labelShown(&dlg, "Date Penalty Assessed:"));
        QVERIFY(labelShown(&dlg, "Date Return Filed:"));
        QCOMPARE(date(&dlg, "txtFiled")->value(), D(1990, 9, 1));
        QCOMPARE(date(&dlg, "txtAssess")->value(), D(1991, 1, 1));
        grab(&dlg, "dlgInpFToF");
        // Leaving the filing date box opens the Extended Due Date dialog.
        date(&dlg, "txtFiled")->editor()->setFocus();
        QTest::keyClick(date(&dlg, "txtFiled")->editor(), Qt::Key_Tab);
        QCOMPARE(extOpened, 1);
        date(&dlg, "txtFiled")->setText("10/1/1990");
        btn(&dlg, "btnOK")->click();
        QCOMPARE(gInit.FiledDate, D(1990, 10, 1));
        QVERIFY(gMainWnd[Mnu::mnuPenFTFile].checked);
        expectConfirmed();
        freshCase(D(1990, 4, 15));
        cancelKeepsCase<FailFileDialog>(
            [](QWidget& d) { opt(&d, "radCalcPen")->findChildren<QRadioButton*>().front()->click(); });
    }

    // A click on OK that leaves the filing date: the Extended Due Date dialog first, then OK
    // acts, once.
    void failureToFileOkClickedFromTheFilingDate_data() {
        // One row opens a real modal dialog in the middle of the click and the other opens
        // nothing. In both, the press on OK has to survive the interruption.
        QTest::addColumn<bool>("window");
        QTest::newRow("the dialog opens") << true;
        QTest::newRow("nothing opens") << false;
    }
    void failureToFileOkClickedFromTheFilingDate() {
        QFETCH(bool, window);
        freshCase(D(1990, 4, 15));
        gInit.FtoFile = kTrue;
        gInit.FiledDate = D(1990, 9, 1);
        gInit.FtoFAssess = D(1991, 1, 1);
        int extOpened = 0;
        ScriptedMenuWindows menus;
        // The lambda returns before building a dialog when the row asks for none, but the call is
        // counted either way, since the request for the window must come once in both rows.
        menus.dialogs[static_cast<std::size_t>(Mnu::mnuPenExtended)] = [&] {
            ++extOpened;
            if (!window) return;
            ExtDueDialog ext;
            // exec() blocks, so the closing step is queued beforehand and runs inside its event
            // loop. With ext as the context object, the call is dropped if the dialog is destroyed
            // first.
            QTimer::singleShot(0, &ext, [&] {
                const bool active = QTest::qWaitForWindowActive(&ext);
                btn(&ext, "btnOK")->click(); // also when it never came up, so the test goes on
                QVERIFY(active);
            });
            ext.exec();
        };
        FailFileDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        int clicks = 0;
        connect(btn(&dlg, "btnOK"), &QPushButton::clicked, this, [&] { ++clicks; });
        date(&dlg, "txtFiled")->editor()->setFocus();
        // A real mouse click is needed here: its press moves the focus from the filing date to OK,
        // which click() on the button would not do.
        QTest::mouseClick(btn(&dlg, "btnOK"), Qt::LeftButton);
        // Events still waiting are handled before the counts are read, so an OK that acts later,
        // or acts a second time, shows up in them.
        guitest::drainEvents();
        QCOMPARE(extOpened, 1);
        QCOMPARE(clicks, 1);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    // Opened from leaving "Date Return Filed:", the Extended Due Date dialog checks its own date
    // box as it does when opened from the menu.
    void extendedDueDateOpenedFromTheFilingDateChecksItsDate() {
        freshCase(D(1990, 4, 15));
        gInit.FtoFile = kTrue;
        gInit.FiledDate = D(1990, 9, 1);
        QStringList seen;
        ScriptedMenuWindows menus;
        menus.dialogs[static_cast<std::size_t>(Mnu::mnuPenExtended)] = [&] {
            ExtDueDialog ext;
            // The whole script runs inside the inner dialog's exec(). A check that fails in here
            // leaves only the lambda, not the test function around it.
            QTimer::singleShot(0, &ext, [&] {
                QApplication::setActiveWindow(&ext);
                QVERIFY(QTest::qWaitForWindowActive(&ext));
                auto* box = date(&ext, "txtExtended");
                box->editor()->setFocus();
                // The box already holds a date, so its text is selected for the typed keys to
                // replace it. Keys and a final Tab are used instead of setText(), because the
                // check under test runs when the user leaves the box.
                box->editor()->selectAll();
                QTest::keyClicks(box->editor(), "7/1/2018");
                QTest::keyClick(box->editor(), Qt::Key_Tab);
                // The messages are copied before OK is pressed, so the list holds only what
                // leaving the box brought up.
                for (const auto& r : msgs_->shown)
                    seen << QString::fromStdString(r.text);
                btn(&ext, "btnOK")->click();
            });
            ext.exec();
        };
        FailFileDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        date(&dlg, "txtFiled")->editor()->setFocus();
        QTest::keyClick(date(&dlg, "txtFiled")->editor(), Qt::Key_Tab);
        // 7/1/2018 is one day past the stop date of 6/30/2018 set in freshCase(). The advice names
        // the day before the stop date, 6/29/2018, as the latest good one.
        QCOMPARE(seen,
                 QStringList{"The extended due date, 7/1/2018, should be earlier that the interest stop "
                             "date, 6/30/2018.  Please change the extended due date to 6/29/2018 or "
                             "earlier."});
        QCOMPARE(gInit.ExtDueDate, D(2018, 7, 1)); // advice only, as from the menu
    }

    void extendedDueDate() {
        freshCase(D(1990, 4, 15));
        {
            ExtDueDialog dlg;
            dlg.show();
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            QCOMPARE(dlg.windowTitle(), QString("Extended Due Date"));
            QVERIFY(labelShown(&dlg, "Date Return Extended To:"));
            QVERIFY(labelShown(
                &dlg, "The interest on this penalty runs from the extended due date of the return."));
            // The unset extended due date became the due date at once; OK holds the focus.
            QCOMPARE(gInit.ExtDueDate, D(1990, 4, 15));
            QCOMPARE(date(&dlg, "txtExtended")->value(), D(1990, 4, 15));
            QCOMPARE(QApplication::focusWidget(), btn(&dlg, "btnOK"));
            grab(&dlg, "dlgExtIP");
            date(&dlg, "txtExtended")->setText("10/15/1990");
            btn(&dlg, "btnOK")->click();
        }
        QCOMPARE(gInit.ExtDueDate, D(1990, 10, 15));
        expectConfirmed();
        freshCase(D(1990, 4, 15));
        // Loading fills an unset extended due date at once, and Cancel does not undo that. With a
        // date already there, loading has nothing to fill and the case can be compared before and
        // after.
        gInit.ExtDueDate = D(1990, 8, 15);
        cancelKeepsCase<ExtDueDialog>([](QWidget& d) { date(&d, "txtExtended")->setText("10/15/1990"); });
    }

    // Enter on the focused OK or Cancel presses it, in the dialogs whose OK holds the focus
    // when they open; each keeps the size its layout gives it, with no maximise box.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("dialog");
        for (const char* d : {"dlgInpFToP", "dlgInpFToF", "dlgOptRates", "dlgSusp", "dlgExtIP"})
            QTest::newRow(d) << d;
    }
    // The dialog type is a template argument and cannot come from a data row, so the name picks it
    // here. A name added to the data needs its own line below, or its row would pass without
    // testing a dialog.
    void enterPressesTheFocusedButton() {
        QFETCH(QString, dialog);
        if (dialog == "dlgInpFToP") enterPresses<FailPayDialog>();
        if (dialog == "dlgInpFToF") enterPresses<FailFileDialog>();
        if (dialog == "dlgOptRates") enterPresses<OptRatesDialog>();
        if (dialog == "dlgSusp") enterPresses<SuspDialog>();
        if (dialog == "dlgExtIP") enterPresses<ExtDueDialog>();
    }

    void accuracyRelated() {
        freshCase(D(2010, 4, 15));
        gInit.AccRel = kTrue;
        gInit.AccRelAmt = Currency::fromUnits(10000);
        // A quarter fits none of the three rate options: none is checked, the rate box stays open
        // for typing, and the value shows without a leading zero as ".25".
        gInit.AccRelRate = 0.25f;
        AccRelDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), QString("Accuracy Related Penalty"));
        QCOMPARE(child<QLabel>(&dlg, "csLabel5")->text(), QString::fromUtf8("\u00A76662"));
        for (const char* t : {"Calculate Accuracy Related Penalty", "Accuracy Related Underpayment:",
                              "Penalty Rate", "Accuracy Related Penalty Rate (20%=.2):"})
            QVERIFY2(labelShown(&dlg, t), t);
        QCOMPARE(opt(&dlg, "CSOptAcc")->index(), 0);
        QCOMPARE(amt(&dlg, "CScurUnderPmt")->value(), Currency::fromUnits(10000));
        auto* rate = child<gui::TextBox>(&dlg, "txtAccuracyRelatedPenaltyRate");
        QCOMPARE(rate->text(), QString(".25"));
        QVERIFY(rate->isEnabled());
        for (const char* o : {"optNormalRate", "optEconomicSubstanceRate", "optOtherRate"})
            QVERIFY(!child<QRadioButton>(&dlg, o)->isChecked());
        // The economic substance rate; its hint reaches the notes box on focus.
        auto* econ = child<QRadioButton>(&dlg, "optEconomicSubstanceRate");
        // click() does not move the focus, and the hint is tied to the focus, so the button gets
        // it first. The click then sets the rate to .40 and locks the box.
        econ->setFocus();
        econ->click();
        QCOMPARE(rate->text(), QString(".40"));
        QVERIFY(!rate->isEnabled());
        QCOMPARE(child<QPlainTextEdit>(&dlg, "txtAccNotes")->toPlainText(),
                 QString("Choose this for the Economic Substance Accuracy Related Penalty rate."));
        grab(&dlg, "dlgInpAcc");
        btn(&dlg, "btnOK")->click();
        // The rate is kept as a fraction, .40 in the box and 0.4 in the case. QCOMPARE allows for
        // rounding when it compares two floats.
        QCOMPARE(gInit.AccRelRate, 0.4f);
        QCOMPARE(gInit.AccRel, kTrue);
        QVERIFY(gMainWnd[Mnu::mnuPenAccuracy].checked);
        expectConfirmed();
        freshCase(D(2010, 4, 15));
        gInit.AccRel = kTrue;
        cancelKeepsCase<AccRelDialog>([](QWidget& d) { child<QRadioButton>(&d, "optNormalRate")->click(); });
    }

    void accuracyRelatedBefore1990() {
        // The last due date before 1990. Loading turns the penalty off in the case without any
        // button, disables the amount, and puts the reason in the notes.
        freshCase(D(1989, 12, 31));
        gInit.AccRel = kTrue;
        AccRelDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(gInit.AccRel, kFalse);
        QVERIFY(!amt(&dlg, "CScurUnderPmt")->isEnabled());
        QCOMPARE(
            child<QPlainTextEdit>(&dlg, "txtAccNotes")->toPlainText(),
            QString("Since the due date of the return is before 1990.  The Accuracy Related penalty should "
                    "not be used."));
        grab(&dlg, "dlgInpAcc_1989");
    }

    void payrollDeposits() {
        freshCase(D(2010, 1, 31));
        gInit.PayrollTax = kTrue;
        // Each showing of the one-deposit dialog is answered by the next step of the script.
        std::vector<std::function<void(DepositDialog&)>> script;
        std::size_t step = 0;
        // The hook fills in and closes each one-deposit dialog, so the clicks on Add and Edit
        // below can return. Each showing uses up one step, and a showing with no step left is a
        // failure.
        DepositDialog::setShowHook([&](DepositDialog& d) {
            QVERIFY(step < script.size());
            script[step++](d);
        });
        // Makes a script step that enters one deposit and presses OK. The step copies the two
        // pointers, which stay good because the callers pass string literals.
        auto fill = [](const char* due, const char* amount) {
            return [=](DepositDialog& d) {
                // Each showing starts in the due date box.
                QCOMPARE(static_cast<QWidget*>(gui::InputControl::controlOf(d.focusWidget())),
                         static_cast<QWidget*>(date(&d, "CSdtDue")));
                date(&d, "CSdtDue")->setText(due);
                date(&d, "CSdtAssess")->setText("6/1/2010");
                amt(&d, "CScurUndPmt")->setText(amount);
                btn(&d, "btnOK")->click();
            };
        };
        DepositListDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), QString("Payroll Tax Deposit Penalties"));
        QVERIFY(labelShown(&dlg, "Deposit Due Date:"));
        for (const char* b : {"btnAdd", "btnEdit", "btnDelete", "btnClose", "btnTutorial"})
            QVERIFY(btn(&dlg, b)->isVisible());
        QVERIFY(!btn(&dlg, "btnEdit")->isEnabled());
        // The later deposit is entered first, so the checks below show that deposits are kept by
        // due date: 1/15/2010 with 2500 comes before 2/1/2010 with 5000, in the list and in gDeps.
        script.push_back(fill("2/1/2010", "5000"));
        script.push_back(fill("1/15/2010", "2500"));
        btn(&dlg, "btnAdd")->click();
        btn(&dlg, "btnAdd")->click();
        auto* list = child<QListWidget>(&dlg, "lstDep");
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QString("01/15/2010"));
        QCOMPARE(list->item(1)->text(), QString("02/01/2010"));
        QCOMPARE(gInit.nDeposits, Integer(2));
        QCOMPARE(gDeps[0].ReqDeposit, Currency::fromUnits(2500));
        QVERIFY(gMainWnd[Mnu::mnuPenPR].checked);
        // The list dialog is still open: each deposit goes into the case when its own dialog is
        // confirmed, not when the list is closed.
        QCOMPARE(gSaved, kFalse);
        grab(&dlg, "dlgInpDepPen");
        // Edit the second: the dialog shows it, Cancel changes nothing.
        list->setCurrentRow(1);
        // The step has to be in the script before Edit is clicked, because the dialog is shown and
        // closed again during that click.
        script.push_back([](DepositDialog& d) {
            QCOMPARE(date(&d, "CSdtDue")->value(), D(2010, 2, 1));
            QCOMPARE(amt(&d, "CScurUndPmt")->value(), Currency::fromUnits(5000));
            QCOMPARE(opt(&d, "CSoptSevere")->index(), 1);
            QVERIFY(!date(&d, "CSdtDelNot")->isEnabled());
            grab(&d, "dlgDep");
            btn(&d, "btnCancel")->click();
        });
        btn(&dlg, "btnEdit")->click();
        QCOMPARE(gDeps[1].ReqDeposit, Currency::fromUnits(5000));
        // Delete the first, answered Yes.
        list->setCurrentRow(0);
        // Queued first, since the question is asked while Delete is being clicked. The question
        // writes the date as 1/15/2010, where the list shows 01/15/2010.
        msgs_->answer(MsgAnswer::Yes);
        btn(&dlg, "btnDelete")->click();
        QCOMPARE(msgs_->shown.back().text,
                 std::string("Do you want to delete deposit information for deposit due 1/15/2010?"));
        QCOMPARE(gInit.nDeposits, Integer(1));
        QCOMPARE(list->count(), 1);
        // Tutorial: the notice, then the manual.
        RecordingOpener opener;
        setHelpFile(dir_.filePath("manvexa.pdf").toStdString());
        QFile pdf(dir_.filePath("manvexa.pdf"));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.close();
        btn(&dlg, "btnTutorial")->click();
        QCOMPARE(msgs_->shown.back().text, std::string("When the help file comes up, search for EXAMPLES."));
        QCOMPARE(opener.files.size(), std::size_t(1));
        btn(&dlg, "btnClose")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // Every step was used. Together with the check in the hook, this means the one-deposit
        // dialog came up exactly three times: two for Add and one for Edit.
        QCOMPARE(step, script.size());
    }

    void depositSevereQuestion() {
        freshCase(D(2010, 1, 31));
        DepositDialog::setShowHook([](DepositDialog& d) {
            date(&d, "CSdtDue")->setText("3/1/2010");
            date(&d, "CSdtAssess")->setText("6/1/2010");
            amt(&d, "CScurUndPmt")->setText("100");
            // Yes opens the box for the delinquency date, but this script leaves it unfilled. That
            // is what makes OK ask its question.
            opt(&d, "CSoptSevere")->findChildren<QRadioButton*>().front()->click();
            QVERIFY(date(&d, "CSdtDelNot")->isEnabled());
            btn(&d, "btnOK")->click();
        });
        DepositListDialog dlg;
        dlg.show();
        // No to the question does not drop the deposit: it is stored, but with the severe mark
        // off, as the last two checks show.
        msgs_->answer(MsgAnswer::No);
        btn(&dlg, "btnAdd")->click();
        QCOMPARE(msgs_->shown.size(), std::size_t(1)); // the question alone
        QVERIFY(msgs_->shown[0].text.starts_with("The IRC Sec. 6656(b)(1)(B) penalty can not be calculated"));
        QCOMPARE(msgs_->shown[0].buttons, MsgButtons::YesNo);
        QCOMPARE(gInit.nDeposits, Integer(1));
        QCOMPARE(gDeps[0].Severe, kFalse);
    }

    void depositNotesFollowTheFocus() {
        freshCase(D(2010, 1, 31));
        DepositListDialog list;
        // The one-deposit dialog comes from the list dialog, so it is not deleted here. It is
        // shown directly, without Add, which lets the test move the focus itself.
        DepositDialog* d = list.depDialog();
        d->show();
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        auto* note = child<QLabel>(d, "CSlblNote");
        // This is the No button: the note depends on where the focus is, not on the choice made.
        // Moving on to the due date box, which has no note, empties the label.
        opt(d, "CSoptSevere")->findChildren<QRadioButton*>().back()->setFocus();
        QVERIFY(note->text().startsWith("I.R.C. Sec. 6656(b)(1)(B) increases the penalty rate to 15%"));
        date(d, "CSdtDue")->editor()->setFocus();
        QCOMPARE(note->text(), QString());
        d->hide();
    }

    void negligence() {
        freshCase(D(1985, 4, 15));
        gInit.FlatNeg = kTrue;
        gInit.FlatNegAmt = Currency::fromUnits(3000);
        gInit.FlatNegAssess = D(1987, 3, 1);
        NegPenDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), QString("Negligence Penalty"));
        // The texts are compared whole, so the double space in the last caption counts. The
        // section signs are stored as UTF-8 and need fromUtf8().
        for (const char* t :
             {"\u00A76653(a)(1)(A)", "\u00A76653(a)(1)(B)", "Calculate Flat Rate (5%) Negligence Penalty",
              "Amount Subject to Flat Rate Negligence:", "Date Flat Rate Negligence Assessed:",
              "Calculate 50% of Interest Negligence Penalty",
              "Amount Subject to 50% of Interest Negligence:", "Date 50% of Interest  Negligence Assessed:"})
            QVERIFY2(labelShown(&dlg, QString::fromUtf8(t)), t);
        QCOMPARE(opt(&dlg, "CSoptFlatNegPen")->index(), 0);
        QCOMPARE(date(&dlg, "CSdtFlatAssess")->value(), D(1987, 3, 1));
        // The two halves of the dialog are independent: the flat rate penalty is on while the 50%
        // one is off and its amount is locked. Only the second half is changed here, after Yes has
        // opened its boxes.
        QCOMPARE(opt(&dlg, "CSOpt50Neg")->index(), 1);
        QVERIFY(!amt(&dlg, "CScur50UnderPmt")->isEnabled());
        opt(&dlg, "CSOpt50Neg")->findChildren<QRadioButton*>().front()->click();
        amt(&dlg, "CScur50UnderPmt")->setText("1200");
        date(&dlg, "CSdt50Assess")->setText("4/1/1987");
        grab(&dlg, "dlgInpNeg");
        btn(&dlg, "btnOK")->click();
        QCOMPARE(gInit.Neg50, kTrue);
        QCOMPARE(gInit.Neg50Amt, Currency::fromUnits(1200));
        QCOMPARE(gInit.Neg50Assess, D(1987, 4, 1));
        QCOMPARE(gInit.AnyPenalties, kTrue);
        QVERIFY(gMainWnd[Mnu::mnuPenNeg].checked);
        expectConfirmed();
        freshCase(D(1985, 4, 15));
        gInit.FlatNeg = kTrue;
        cancelKeepsCase<NegPenDialog>([](QWidget& d) { amt(&d, "CScurFlatUnderPmt")->setText("99"); });
    }

    void fraud() {
        // A due date before 9/4/1982 lies outside the range for the 50% penalty, so that list is
        // disabled and the notes say why. The flat penalty next to it can still be used.
        freshCase(D(1981, 4, 15));
        FraudPenDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), QString("Civil Fraud Penalty"));
        QVERIFY(labelShown(&dlg, QString::fromUtf8("\u00A76653(b)(1) or \u00A76663")));
        QVERIFY(labelShown(&dlg, QString::fromUtf8("\u00A76653(b)(2)")));
        QVERIFY(!opt(&dlg, "CSOpt50Fraud")->isEnabled());
        QCOMPARE(
            child<QPlainTextEdit>(&dlg, "txtFraudNotes")->toPlainText(),
            QString(
                "50% of interest fraud penalty is for return due dates between 9/4/1982 and 12/31/1988."));
        opt(&dlg, "CSoptFlatFraudPen")->findChildren<QRadioButton*>().front()->click();
        amt(&dlg, "CScurFlatUnderPmt")->setText("700");
        date(&dlg, "CSdtFlatAssess")->setText("5/1/1984");
        grab(&dlg, "dlgInpFraud");
        btn(&dlg, "btnOK")->click();
        QCOMPARE(gInit.FlatFraud, kTrue);
        QCOMPARE(gInit.FlatFraudAmt, Currency::fromUnits(700));
        QCOMPARE(gInit.FlatFraudAssess, D(1984, 5, 1));
        QVERIFY(gMainWnd[Mnu::mnuPenFraud].checked);
        expectConfirmed();
        // This due date lies inside the range, so the Cancel part runs with the 50% list available
        // too.
        freshCase(D(1985, 4, 15));
        cancelKeepsCase<FraudPenDialog>(
            [](QWidget& d) { opt(&d, "CSoptFlatFraudPen")->findChildren<QRadioButton*>().front()->click(); });
    }

    void substantialUnderstatement() {
        freshCase(D(1987, 4, 15));
        gInit.SUP = kTrue;
        gInit.SUPAmt = Currency::fromUnits(9000);
        gInit.SUPAssess = D(1988, 2, 1);
        // This rate is in whole percent, 25 for 25%, and shows as "25". The accuracy related rate
        // is a fraction instead, .25 for the same share.
        gInit.SUPRate = 25;
        int extOpened = 0;
        ScriptedMenuWindows menus;
        menus.dialogs[static_cast<std::size_t>(Mnu::mnuPenExtended)] = [&] { ++extOpened; };
        SUPDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(dlg.windowTitle(), QString("Substantial Underpayment Penalty"));
        for (const char* t : {"\u00A76661", "Calculate Substantial Understatement Penalty",
                              "Date Penalty Assessed:", "Understated Tax:", "Penalty Rate(10%=10):"})
            QVERIFY2(labelShown(&dlg, QString::fromUtf8(t)), t);
        QCOMPARE(child<gui::RateBox>(&dlg, "CSdblSUPrate")->text(), QString("25"));
        // Into the understated tax box: the hint with the section sign.
        amt(&dlg, "CScurUnderPmt")->editor()->setFocus();
        QVERIFY(child<QPlainTextEdit>(&dlg, "txtSUPNotes")
                    ->toPlainText()
                    .contains(QString::fromUtf8("I.R.C. \u00A76661")));
        amt(&dlg, "CScurUnderPmt")->setText("12000");
        grab(&dlg, "dlgInpSUP");
        // The focus has gone into the understated tax box but has not left it, so the Extended Due
        // Date dialog has not been asked for yet.
        QCOMPARE(extOpened, 0);
        btn(&dlg, "btnOK")->click();
        QCOMPARE(gInit.SUPAmt, Currency::fromUnits(12000));
        QCOMPARE(gInit.SUPRate, 25.0f);
        QCOMPARE(gInit.SUP, kTrue);
        expectConfirmed();
        freshCase(D(1987, 4, 15));
        cancelKeepsCase<SUPDialog>(
            [](QWidget& d) { opt(&d, "CSOptSUP")->findChildren<QRadioButton*>().front()->click(); });
    }

    void overvaluation() {
        freshCase(D(1984, 4, 15));
        int extOpened = 0;
        ScriptedMenuWindows menus;
        menus.dialogs[static_cast<std::size_t>(Mnu::mnuPenExtended)] = [&] { ++extOpened; };
        OValDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(dlg.windowTitle(), QString("Substantial Overvaluation Penalty"));
        for (const char* t :
             {"\u00A76669", "Calculate Overvaluation Penalty", "Underpayment Attributable to Overvaluation:",
              "Penalty Rate 10, 20 or 30(10%=10):", "Assessment Date:"})
            QVERIFY2(labelShown(&dlg, QString::fromUtf8(t)), t);
        // The penalty is off in a fresh case, so Yes is chosen before the amount, the rate and the
        // date are filled in.
        opt(&dlg, "CSOptOVal")->findChildren<QRadioButton*>().front()->click();
        // The amount box left for the rate box: the Extended Due Date dialog, then the rate hint.
        amt(&dlg, "CScurOValAmt")->editor()->setFocus();
        // The focus is already in the box when the amount is set, so the Tab that follows is a
        // real departure from it. That one step opens the other dialog and puts the rate hint in
        // the notes.
        amt(&dlg, "CScurOValAmt")->setText("4000");
        QTest::keyClick(amt(&dlg, "CScurOValAmt")->editor(), Qt::Key_Tab);
        QCOMPARE(extOpened, 1);
        QVERIFY(child<QPlainTextEdit>(&dlg, "txtOValNotes")
                    ->toPlainText()
                    .startsWith("Refer to I.R.C. Sec. 6669"));
        child<gui::RateBox>(&dlg, "CSdblOValRate")->setText("20");
        date(&dlg, "CSdtAssess")->setText("1/5/1986");
        grab(&dlg, "dlgInpOVal");
        btn(&dlg, "btnOK")->click();
        QCOMPARE(gInit.OVal, kTrue);
        QCOMPARE(gInit.OValAmt, Currency::fromUnits(4000));
        QCOMPARE(gInit.OValRate, 20.0f);
        QCOMPARE(gInit.OValAssess, D(1986, 1, 5));
        expectConfirmed();
    }

    // OK on a date box whose text is no date, or that is empty where the date is needed: one
    // warning, and the dialog stays open with the focus in that box and the case as it was.
    // An empty box where the field may hold no date is taken.
    void aDateThatIsNoDateKeepsTheDialogOpenAtItsBox_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("emptyIsNoDate");
        // The last member says whether OK may take the box empty. Thirteen boxes with three texts
        // each give 39 rows.
        const struct {
            const char *dialog, *box;
            bool emptyIsNoDate;
        } fields[] = {
            {"dlgInpFToP", "txtAssess", false},
            {"dlgInpFToP", "txt6651d1Start", false},
            {"dlgInpFToF", "txtAssess", false},
            {"dlgInpFToF", "txtFiled", false},
            {"dlgExtIP", "txtExtended", true},
            {"dlgOptRates", "CSdtStartCorpUPRate", false},
            {"dlgOptRates", "CSdtStartOPRate", false},
            {"dlgSusp", "CSdtSuspended", false},
            {"dlgSusp", "CSdtRestart", false},
            {"dlgDep", "CSdtDue", false},
            {"dlgDep", "CSdtAssess", false},
            {"dlgDep", "CSdtDelNot", true},
            {"dlgDep", "CSdtJep", true},
        };
        // 02/30/2017 has a day its month lacks and 13/01/2017 a month that does not exist; the
        // third text is empty. The row name joins all three parts, such as dlgInpFToP txtAssess
        // "02/30/2017", so a failure shows its box and text.
        for (const auto& f : fields)
            for (const char* text : {"02/30/2017", "13/01/2017", ""})
                QTest::newRow(qPrintable(QString("%1 %2 \"%3\"").arg(f.dialog, f.box, text)))
                    << f.dialog << f.box << text << f.emptyIsNoDate;
    }
    void aDateThatIsNoDateKeepsTheDialogOpenAtItsBox() {
        QFETCH(QString, dialog);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, emptyIsNoDate);
        // Every dialog opens with Yes and dates that pass.
        freshCase(D(1990, 4, 15));
        gInit.PayrollTax = kTrue;
        // The flags are on because a date box is disabled while its penalty or rate is off, and
        // the box under test has to be open.
        gInit.FtoPay = gInit.FtoP6651d1 = gInit.FtoFile = gInit.CorpUPRate = gInit.CorpOPRate = kTrue;
        gInit.FtoPAssess = D(1991, 6, 1);
        gInit.FtoP6651d1Start = D(1991, 7, 1);
        gInit.FtoFAssess = D(1991, 1, 1);
        gInit.FiledDate = D(1990, 9, 1);
        gInit.ExtDueDate = D(1990, 10, 15);
        gInit.CorpUPStart = D(1992, 1, 1);
        gInit.CorpOPStart = D(1996, 1, 1);
        gInit.SuspDate = D(2010, 5, 1);
        gInit.RestartDate = D(2011, 5, 1);
        ScriptedMenuWindows menus;
        menus.dialogs[static_cast<std::size_t>(Mnu::mnuPenExtended)] = [] {};
        // One of the two owners is filled and dlg only points into it. The deposit dialog belongs
        // to its list dialog, so the list has to live as long as dlg is used.
        std::unique_ptr<QDialog> owned;
        std::unique_ptr<DepositListDialog> list;
        QDialog* dlg = nullptr;
        if (dialog == "dlgInpFToP") owned = std::make_unique<FailPayDialog>();
        if (dialog == "dlgInpFToF") owned = std::make_unique<FailFileDialog>();
        if (dialog == "dlgExtIP") owned = std::make_unique<ExtDueDialog>();
        if (dialog == "dlgOptRates") owned = std::make_unique<OptRatesDialog>();
        if (dialog == "dlgSusp") owned = std::make_unique<SuspDialog>();
        if (owned) {
            dlg = owned.get();
        } else {
            list = std::make_unique<DepositListDialog>();
            dlg = list->depDialog();
            // These boxes are filled by hand, unlike the other dialogs, which load their dates
            // from the case. Yes for the severe rate comes before the delinquency date, whose box
            // it opens.
            date(dlg, "CSdtDue")->setText("3/1/2010");
            date(dlg, "CSdtAssess")->setText("6/1/2010");
            amt(dlg, "CScurUndPmt")->setText("100");
            opt(dlg, "CSoptSevere")->findChildren<QRadioButton*>().front()->click();
            date(dlg, "CSdtDelNot")->setText("4/1/2010");
            date(dlg, "CSdtJep")->setText("4/2/2010");
        }
        dlg->show();
        QApplication::setActiveWindow(dlg);
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        // Taken after the dialog is shown, because loading may itself fill in parts of the case.
        // Only what OK does is under test here.
        const std::string before = EncodeCase();
        gui::DateBox* field = date(dlg, qPrintable(box));
        QVERIFY(field->isEnabled());
        field->setText(text);
        btn(dlg, "btnOK")->click();
        // Where no date is allowed, an empty box is a valid entry: OK gives no message and closes
        // the dialog, and the checks for a refused date do not apply.
        if (text.isEmpty() && emptyIsNoDate) {
            QVERIFY(msgs_->shown.empty());
            QVERIFY(!dlg->isVisible());
            return;
        }
        // Being still visible is the real sign of a refused OK, since a dialog that has not been
        // finished already reports Rejected.
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->result(), int(QDialog::Rejected)); // not accepted (yet)
        QCOMPARE(msgs_->shown.size(), std::size_t(1));
        const QString warning = QString::fromStdString(msgs_->shown[0].text);
        // There are two wordings. An empty box ends in " date is empty."; a wrong date is quoted
        // as typed, as in " entered as 02/30/2017 is not valid."
        QVERIFY2(warning.contains(text.isEmpty() ? QString(" date is empty.")
                                                 : " entered as " + text + " is not valid."),
                 qPrintable(warning));
        QVERIFY(!warning.contains('_'));
        QCOMPARE(static_cast<QWidget*>(gui::InputControl::controlOf(QApplication::focusWidget())),
                 static_cast<QWidget*>(field));
        QCOMPARE(EncodeCase(), before);
        QCOMPARE(gSaved, kTrue);
        // freshCase() removed the recovery copy, so a file here could only come from the OK that
        // was refused.
        QVERIFY(!QFile::exists(QString::fromStdString(debugCopy())));
        dlg->hide();
    }

    // In every penalty dialog each Tab stop looks different while it has the focus (its focus
    // frame shows), all the way round the chain; in Accuracy Related, Enter on each stop up to
    // OK moves on as Tab does.
    void everyTabStopShowsItsFocus_data() {
        QTest::addColumn<QString>("dialog");
        for (const char* d : {"dlgInpFToP", "dlgInpFToF", "dlgExtIP", "dlgInpAcc", "dlgDep", "dlgInpDepPen",
                              "dlgInpNeg", "dlgInpFraud", "dlgInpSUP", "dlgInpOVal"})
            QTest::newRow(d) << d;
    }
    void everyTabStopShowsItsFocus() {
        QFETCH(QString, dialog);
        freshCase(D(1986, 4, 15));
        // Accuracy Related turns itself off for returns due before 1990, which would lock its
        // fields and leave them out of the Tab chain. The other dialogs keep the 1986 due date.
        if (dialog == "dlgInpAcc") gInit.DueDate = D(2010, 4, 15);
        // Penalties that are on have their boxes enabled. Disabled ones are skipped by Tab, so
        // their focus frames would go untested.
        gInit.FtoPay = gInit.FtoP6651d1 = gInit.FtoFile = gInit.AccRel = kTrue;
        gInit.FlatNeg = gInit.FlatFraud = gInit.SUP = gInit.OVal = kTrue;
        gInit.AccRelRate = 0.25f; // the rate box enabled, no rate option chosen
        gInit.StartPt.Tax = Currency::fromUnits(20000);
        ScriptedMenuWindows menus;
        menus.dialogs[static_cast<std::size_t>(Mnu::mnuPenExtended)] = [] {};
        std::unique_ptr<QDialog> owned;
        std::unique_ptr<DepositListDialog> list;
        if (dialog == "dlgInpFToP") owned = std::make_unique<FailPayDialog>();
        if (dialog == "dlgInpFToF") owned = std::make_unique<FailFileDialog>();
        if (dialog == "dlgExtIP") owned = std::make_unique<ExtDueDialog>();
        if (dialog == "dlgInpAcc") owned = std::make_unique<AccRelDialog>();
        if (dialog == "dlgInpNeg") owned = std::make_unique<NegPenDialog>();
        if (dialog == "dlgInpFraud") owned = std::make_unique<FraudPenDialog>();
        if (dialog == "dlgInpSUP") owned = std::make_unique<SUPDialog>();
        if (dialog == "dlgInpOVal") owned = std::make_unique<OValDialog>();
        if (!owned) list = std::make_unique<DepositListDialog>();
        QDialog* dlg = owned.get();
        // With the list dialog built, either the one-deposit dialog inside it or the list itself
        // is tested. The cast gives both branches of the choice a common type.
        if (list) dlg = dialog == "dlgDep" ? static_cast<QDialog*>(list->depDialog()) : list.get();
        if (dialog == "dlgDep") opt(dlg, "CSoptSevere")->findChildren<QRadioButton*>().front()->click();
        msgs_->answer(MsgAnswer::Ok);
        dlg->show();
        QApplication::setActiveWindow(dlg);
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        // This walk ends with the focus on a button. The round below can start from there, because
        // it goes on until it is back at its own starting point.
        if (dialog == "dlgInpAcc") enterMovesAsTabDoes(*dlg, opt(dlg, "CSOptAcc"));
        QWidget* start = QApplication::focusWidget();
        QVERIFY(start);
        QWidget* w = start;
        for (int stops = 0;; ++stops) {
            QVERIFY2(stops < 20, "the Tab chain does not come round");
            QWidget* field = gui::InputControl::controlOf(w);
            // For an editor inside an input control, the whole control is pictured, as the frame
            // may lie around the editor. A plain widget such as a push button has no such control
            // and stands for itself.
            if (!field) field = w;
            QVERIFY2(field->isVisible(), qPrintable(field->objectName()));
            // The same field is pictured twice, with the focus and after Tab has taken it away.
            // Equal pictures mean that the user could not see where the focus was.
            const QImage focused = field->grab().toImage();
            QTest::keyClick(w, Qt::Key_Tab);
            QWidget* next = QApplication::focusWidget();
            QVERIFY2(
                field->grab().toImage() != focused,
                qPrintable("no focus frame on " + field->objectName() + " " + w->metaObject()->className()));
            w = next;
            if (w == start) break;
        }
        dlg->hide();
    }

    // Penalties > Accuracy Related through the main window's command: the dialog, and after
    // its Cancel the Extended Due Date dialog, the penalty being on.
    void accuracyMenuOpensBothDialogs() {
        freshCase(D(2010, 4, 15));
        gInit.AccRel = kTrue;
        MenuWindowsOnly windows;
        QStringList seen;
        QTimer closer;
        // The timer keeps firing inside the event loop of each modal dialog, which is the only way
        // in while MenuCommand() has not returned.
        connect(&closer, &QTimer::timeout, this, [&] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                // A tick can find the dialog that the last one already cancelled. The same name
                // twice running is therefore neither noted nor clicked again, and the two dialogs
                // give exactly two entries.
                if (!seen.isEmpty() && seen.back() == m->objectName()) return;
                seen << m->objectName();
                if (auto* c = m->findChild<QPushButton*>("btnCancel")) c->click();
            }
        });
        closer.start(20);
        MenuCommand(Mnu::mnuPenAccuracy);
        closer.stop();
        QCOMPARE(seen, QStringList({"dlgInpAcc", "dlgExtIP"}));
        QCOMPARE(gInit.ExtDueDate, D(2010, 4, 15)); // the load filled it, Cancel keeps it
    }

    // Each menu item opens its dialog through the program's menu windows.
    void installedHooks() {
        // This uses the program's own table of menu windows instead of scripted handlers, so it
        // checks the link from each menu item to its dialog. What the dialogs do with the case is
        // left to the other tests.
        MenuWindowsOnly windows;
        const struct {
            Mnu item;
            const char* dialog;
        } items[] = {{Mnu::mnuOptionsInterest, "dlgOptRates"}, {Mnu::mnuOptionsSuspend, "dlgSusp"},
                     {Mnu::mnuPenFTPay, "dlgInpFToP"},         {Mnu::mnuPenFTFile, "dlgInpFToF"},
                     {Mnu::mnuPenExtended, "dlgExtIP"},        {Mnu::mnuPenAccuracy, "dlgInpAcc"},
                     {Mnu::mnuPenPR, "dlgInpDepPen"},          {Mnu::mnuPenNeg, "dlgInpNeg"},
                     {Mnu::mnuPenFraud, "dlgInpFraud"},        {Mnu::mnuPenSub, "dlgInpSUP"},
                     {Mnu::mnuPenOver, "dlgInpOVal"}};
        for (const auto& it : items) {
            QString seen;
            QTimer closer;
            connect(&closer, &QTimer::timeout, this, [&] {
                if (QWidget* m = QApplication::activeModalWidget()) {
                    // Only the first dialog's name is kept, but each modal window found is closed.
                    // A second one opened after it would otherwise keep openDialog() from
                    // returning.
                    if (seen.isEmpty()) seen = m->objectName();
                    m->close();
                }
            });
            closer.start(20);
            // The call blocks until the timer has closed the dialog, and its result says whether
            // the item has a dialog at all. File New has none, so the last check below expects
            // false.
            QVERIFY2(menuWindows()->openDialog(it.item), menuName(it.item));
            closer.stop();
            QVERIFY2(seen == it.dialog, qPrintable(QString(menuName(it.item)) + ": " + seen));
        }
        QVERIFY(!menuWindows()->openDialog(Mnu::mnuFileNew));
    }
};

// Supplies main() with a QApplication and runs the private slots as tests. The class is declared
// in a source file, so its generated meta-object code has to be included after it.
QTEST_MAIN(TestInputDialogs)
#include "test_input_dialogs.moc"
