// The payments and other charges lists with their one-record dialogs, on the offscreen
// platform: add, edit, delete with its question, no item selected, and the payments list's
// Close with the arrangement. With ARD_GRAB_DIR set, a picture of each window.
// moc need not read the engine's headers (their standard headers trip its parser).
#ifndef Q_MOC_RUN
#include "engine/gui/charge_dialog.h"
#include "engine/gui/charges_list_dialog.h"
#include "engine/gui/payment_dialog.h"
#include "engine/gui/payments_list_dialog.h"
#include "platform/gui/amount_box.h"
#include "platform/gui/date_box.h"
#include "platform/gui/progress_bar.h"
#include "platform/gui/text_box.h"
#include "case/case_record.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"
#include "platform/window_events.h"
#include "tests/rate_fixture.h"
#endif

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "grab.h"

using namespace ard;
using guitest::grab;
using PBox = PmtDlgView::Box;
using CBox = ChrgDlgView::Box;

namespace {
// Arguments go month, day, year, as the dialogs show dates, and are turned round for DateSerial:
// D(5, 1, 2010) is the first of May.
Date D(int m, int d, int y) {
    return DateSerial(y, m, d);
}
// Amounts are given as text, so a value such as 11965.97 does not pass through a floating-point
// number in the test.
Currency M(const char* t) {
    return Currency::fromText(t);
}

// The 0.04 is the yearly rate behind the expected amounts. Compounded daily over 31 days it gives
// a factor of about 0.0034028, so 34.03 on 10,000.00; at another rate the 34.03 and 16.96 below
// must be worked out again.
VbList<RateRec> rates() {
    return testrates::quarterly(2008, 2013, 4, 0.04f, 0.03f);
}

// Gives null when no button has that object name. The callers use the result at once, so the names
// must match those set in the dialogs.
QPushButton* button(QWidget* w, const char* name) {
    return w->findChild<QPushButton*>(name);
}

// Runs f inside the modal loop that the next click opens; a failed check inside f still
// closes the dialog, so the test ends instead of waiting.
void whenShown(std::function<void()> f) {
    // Must be called before the click. The zero timer can fire only when an event loop runs, and
    // that is the loop of the dialog the click opens. The click does not return until that loop
    // ends, which is why the functions passed in may hold the test's locals by reference.
    QTimer::singleShot(0, [f = std::move(f)] {
        f();
        // A failed QVERIFY or QCOMPARE returns from f alone, so control still gets here. If f has
        // already closed the dialog with OK, Cancel or Escape, it is no longer the active modal
        // widget and nothing more is done.
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            modal->done(QDialog::Rejected);
    });
}

// The offscreen platform activates no window by itself; the focus goes only to the active one.
void activate(QWidget* w) {
    QApplication::setActiveWindow(w);
    // On failure this returns from the helper only; the failure is recorded, but the caller
    // carries on with its next line.
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// A button of a list: when the dialog it opened closes, the list is the active window again,
// as the window manager makes it (the offscreen platform leaves the hidden dialog active).
void press(QWidget* list, const char* name) {
    // When the button opens a dialog, the click comes back after that dialog has closed, so the
    // lines after a press see the finished result.
    QTest::mouseClick(button(list, name), Qt::LeftButton);
    QApplication::setActiveWindow(list);
}

// Types into a box and leaves it with Tab, as a person does.
void typeAndLeave(gui::LineBox* box, const QString& text) {
    box->editor()->setFocus();
    // Without the selection the keys would be inserted into the text already there instead of
    // replacing it.
    box->editor()->selectAll();
    QTest::keyClicks(box->editor(), text);
    // The work done on leaving a box, such as the split of a payment or the warning about a date,
    // hangs on this change of focus. Setting the text alone does not move the focus.
    QTest::keyClick(box->editor(), Qt::Key_Tab);
}
} // namespace

// Qt Test runs init before and cleanup after each test function, so every test begins with the
// same small case although the case lives in globals. The tests drive the real dialogs with clicks
// and keys, then check three places: the widgets, the global records and the messages recorded in
// msgs.
class TestInputLists : public QObject {
    Q_OBJECT
  private:
    // Lives from init to cleanup. It records each message in place of a box on the screen and
    // hands out the answers queued with answer().
    ScriptedMessages* msgs = nullptr;
    // One directory for the whole run, removed when the test object goes.
    QTemporaryDir programDir;

    // The texts in the order shown, without titles or buttons. Comparing the whole list also
    // catches a message too many or one out of order.
    QStringList shown() const {
        QStringList l;
        for (const auto& r : msgs->shown)
            l << QString::fromStdString(r.text);
        return l;
    }

  private slots:
    void init() {
        ResetGlobals();
        ResetMainWindowState();
        // The dialogs write DEBUG.INT when they close, and this sends it to the temporary
        // directory.
        gProgramDir = programDir.path().toStdString();
        setProgramEnd(&EndThrows());
        ClearInputs(gPmts, gChrgs, gDeps, gInit);
        gRates = rates();
        gInit.TaxAuth = "US  ";
        // 10,000.00 of tax from 3/31/2010. The payment dates used with this case fall between here
        // and the stop date; 5/1/2010 is 31 days on.
        gInit.StartPt.PtDate = D(3, 31, 2010);
        gInit.StartPt.Tax = M("10000");
        gInit.StopPt.PtDate = D(6, 30, 2010);
        gInit.DueDate = D(3, 15, 2010);
        // Starts as saved, so that a later kFalse can only come from what the test did.
        gSaved = kTrue;
        msgs = new ScriptedMessages;
    }
    void cleanup() {
        delete msgs;
        msgs = nullptr;
        // Takes out the handler that init put in, so it does not outlast the test.
        setProgramEnd(nullptr);
    }

    // One list dialog is kept through all the steps, and each step starts from the records the one
    // before left: two payments added, the first edited and then deleted, and two adds refused
    // with one payment remaining.
    void paymentsAddEditDelete() {
        PaymentsListDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), QString("Payments"));
        QCOMPARE(button(&dlg, "btnAdd")->text(), QString("&Add"));
        QCOMPARE(button(&dlg, "btnClose")->text(), QString("&Close"));
        // With an empty list there is nothing to edit; the same button is checked again as enabled
        // after the first Add.
        QVERIFY(!button(&dlg, "btnEdit")->isEnabled());
        QVERIFY(!dlg.findChild<QCheckBox*>("chkMinPRPenalty")->isVisible()); // not a payroll case
        QVERIFY(!button(&dlg, "btnPRhint")->isVisible());
        auto* lst = dlg.findChild<QListWidget*>("lstPmt");

        // Add: the amount left with Tab works the IRS split out for the date.
        bool sawDialog = false;
        whenShown([&] {
            auto* p = dlg.loadedPaymentDialog();
            QVERIFY(p && p->isVisible());
            // Shows that the function ran at all. If the click opened no dialog, the checks in
            // here would not have been made by the time press returns.
            sawDialog = true;
            QCOMPARE(p->windowTitle(), QString("Payment Information"));
            QVERIFY(p->findChild<QCheckBox*>("chkIRSMethod")->isChecked());
            // While the IRS method is checked the split is worked out by the program, and its
            // boxes take no typing.
            QVERIFY(!p->box(PBox::CScurTax)->isEnabled());
            activate(p);
            typeAndLeave(p->box(PBox::CStxtDesc), "Check 101");
            // The date goes in before the amount, because leaving the amount box works out the
            // interest up to this date.
            p->box(PBox::CSdtPmt)->setText("5/1/2010");
            typeAndLeave(p->box(PBox::CScurPmt), "12000");
            // 10,000.00 at 4% over the 31 days to 5/1/2010 is 34.03; the rest goes to tax.
            QCOMPARE(M(p->text(PBox::CScurTax).c_str()), M("11965.97"));
            QCOMPARE(M(p->text(PBox::CScurPen).c_str()), Currency());
            QCOMPARE(M(p->text(PBox::CScurInt).c_str()), M("34.03"));
            grab(p, "payment_dialog");
            QTest::mouseClick(button(p, "btnOK"), Qt::LeftButton);
        });
        press(&dlg, "btnAdd");
        QVERIFY(sawDialog);
        QCOMPARE(gInit.nPmts, Integer(1));
        // The stored parts add up to the payment: 34.03 + 11,965.97 = 12,000.00. The tax part is
        // simply the remainder and is not held to the 10,000.00 of tax in the case.
        QCOMPARE(gPmts[0].Amount, M("12000"));
        QCOMPARE(gPmts[0].ToInt, M("34.03"));
        QCOMPARE(gPmts[0].ToTax, M("11965.97"));
        // "I" is stored when the IRS method made the split; the second payment, with the box
        // unchecked, gets "T".
        QCOMPARE(gPmts[0].Method.str(), std::string("I"));
        QCOMPARE(lst->count(), 1);
        // A row is the date with leading zeros, a space, and the description filled out to 16
        // characters, so the trailing blanks belong to the expected text.
        QCOMPARE(lst->item(0)->text(), QString("05/01/2010 Check 101       "));
        QVERIFY(button(&dlg, "btnEdit")->isEnabled());
        QVERIFY(gMainWnd[Mnu::mnuInputsPayments].checked);
        QCOMPARE(gSaved, kFalse);
        QVERIFY(msgs->shown.empty());

        // A second one, its split typed.
        whenShown([&] {
            auto* p = dlg.loadedPaymentDialog();
            activate(p);
            QCOMPARE(p->text(PBox::CScurPmt), std::string("0")); // emptied by Add
            typeAndLeave(p->box(PBox::CStxtDesc), "Typed");
            p->box(PBox::CSdtPmt)->setText("6/1/2010");
            typeAndLeave(p->box(PBox::CScurPmt), "300");
            // Unchecks the IRS method, which opens the three split boxes. It has to come before
            // typing into them.
            QTest::mouseClick(p->findChild<QCheckBox*>("chkIRSMethod"), Qt::LeftButton);
            QVERIFY(p->box(PBox::CScurTax)->isEnabled());
            QVERIFY(p->findChild<QLabel*>("CSlblMaxInt")->text().startsWith("Max. Interest: "));
            typeAndLeave(p->box(PBox::CScurTax), "300");
            typeAndLeave(p->box(PBox::CScurPen), "0");
            typeAndLeave(p->box(PBox::CScurInt), "0");
            // The payment less its parts: 300 - 300 - 0 - 0 leaves nothing over.
            QCOMPARE(p->findChild<QLabel*>("CSLblBalance")->text(), QString("Unallocated: 0.00"));
            grab(p, "payment_dialog_typed");
            QTest::mouseClick(button(p, "btnOK"), Qt::LeftButton);
        });
        press(&dlg, "btnAdd");
        QCOMPARE(gInit.nPmts, Integer(2));
        QCOMPARE(gPmts[1].Method.str(), std::string("T"));
        grab(&dlg, "payments_list");

        // Edit with nothing selected, then the first.
        press(&dlg, "btnEdit");
        QCOMPARE(shown(), QStringList{"No item selected!  Please click on the item you want to select."});
        lst->setCurrentRow(0);
        whenShown([&] {
            auto* p = dlg.loadedPaymentDialog();
            // Compares the date itself, so the way the box writes it does not matter.
            QCOMPARE(static_cast<gui::DateBox*>(p->box(PBox::CSdtPmt))->value(), D(5, 1, 2010));
            QCOMPARE(p->text(PBox::CScurPmt), std::string("12000"));
            // 15 characters, so the row checked after the edit ends in one blank.
            p->setText(PBox::CStxtDesc, "Check 101 again");
            QTest::mouseClick(button(p, "btnOK"), Qt::LeftButton);
        });
        press(&dlg, "btnEdit");
        QCOMPARE(lst->item(0)->text(), QString("05/01/2010 Check 101 again "));

        // Delete: No keeps it, Yes removes it.
        msgs->shown.clear();
        lst->setCurrentRow(0);
        // The question comes up inside the press, so its answer has to be waiting beforehand.
        msgs->answer(MsgAnswer::No);
        press(&dlg, "btnDelete");
        // The question writes the date without leading zeros, unlike the row in the list.
        QCOMPARE(shown(),
                 QStringList{"Do you want to delete payment information for payment date 5/1/2010?"});
        QCOMPARE(msgs->shown[0].title, std::string("WARNING!"));
        QCOMPARE(gInit.nPmts, Integer(2));
        lst->setCurrentRow(0);
        msgs->answer(MsgAnswer::Yes);
        press(&dlg, "btnDelete");
        QCOMPARE(gInit.nPmts, Integer(1));
        QCOMPARE(lst->count(), 1);
        // The remaining row is the second payment, which shows that the selected record went and
        // the other moved up.
        QVERIFY(lst->item(0)->text().startsWith("06/01/2010 Typed"));

        // A refused Add says so.
        msgs->shown.clear();
        whenShown([&] { QTest::mouseClick(button(dlg.loadedPaymentDialog(), "btnCancel"), Qt::LeftButton); });
        press(&dlg, "btnAdd");
        QCOMPARE(shown(), QStringList{"Payment not added!"});
        // Escape is Cancel too, though the boxes hold an acceptable payment.
        msgs->shown.clear();
        whenShown([&] {
            auto* p = dlg.loadedPaymentDialog();
            p->setText(PBox::CSdtPmt, "5/5/2010");
            p->setText(PBox::CScurPmt, "10");
            p->setText(PBox::CScurTax, "10");
            QTest::keyClick(p, Qt::Key_Escape);
        });
        press(&dlg, "btnAdd");
        QCOMPARE(shown(), QStringList{"Payment not added!"});
        QCOMPARE(gInit.nPmts, Integer(1));

        press(&dlg, "btnClose");
        QVERIFY(!dlg.isVisible());
        // Closing the list also lets go of its payment dialog, so a pointer to it must not be kept
        // beyond this point.
        QVERIFY(!dlg.loadedPaymentDialog());
        QVERIFY(QFile::exists(programDir.filePath("DEBUG.INT")));
    }

    // What the one-payment dialog does as a person uses it: the amount typed and OK clicked
    // at once (the split made on leaving the amount box is the one stored); the interest
    // warning, then OK; a date that is no date, told once and refused; Enter as Tab.
    void paymentDialogAsUsed() {
        PaymentsListDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));

        whenShown([&] {
            auto* p = dlg.loadedPaymentDialog();
            activate(p);
            p->box(PBox::CSdtPmt)->setText("5/1/2010");
            p->box(PBox::CScurPmt)->editor()->setFocus();
            // No Tab follows: the focus is still in the amount box when OK is clicked, so the
            // click itself has to bring about the leaving and the split before the payment is
            // stored.
            QTest::keyClicks(p->box(PBox::CScurPmt)->editor(), "12000");
            QTest::mouseClick(button(p, "btnOK"), Qt::LeftButton);
        });
        press(&dlg, "btnAdd");
        QCOMPARE(gInit.nPmts, Integer(1));
        QCOMPARE(gPmts[0].ToTax, M("11965.97"));
        QCOMPARE(gPmts[0].ToInt, M("34.03"));
        // The next payments are worked out on the case without it.
        gPmts.redim(1);
        gInit.nPmts = 0;

        // Typed split: the largest interest part for 5,000.00 is 16.96; 20.00 is warned, kept.
        whenShown([&] {
            auto* p = dlg.loadedPaymentDialog();
            activate(p);
            p->box(PBox::CSdtPmt)->setText("5/1/2010");
            typeAndLeave(p->box(PBox::CScurPmt), "5000");
            QTest::mouseClick(p->findChild<QCheckBox*>("chkIRSMethod"), Qt::LeftButton);
            // 16.96 is the interest that goes with the tax the payment can cover: 5,000.00 /
            // 1.0034028 = 4,983.04 of tax, and 5,000.00 - 4,983.04 = 16.96.
            QCOMPARE(p->findChild<QLabel*>("CSlblMaxInt")->text(), QString("Max. Interest: 16.96"));
            // 4,980 + 0 + 20 makes up the full 5,000, so nothing is left unallocated and the
            // interest warning is the one message expected.
            typeAndLeave(p->box(PBox::CScurTax), "4980");
            typeAndLeave(p->box(PBox::CScurPen), "0");
            p->box(PBox::CScurInt)->editor()->setFocus();
            QTest::keyClicks(p->box(PBox::CScurInt)->editor(), "20");
            QTest::mouseClick(button(p, "btnOK"), Qt::LeftButton);
            // The list has not been cleared since the test began, so this also shows that the
            // first payment brought no message.
            QCOMPARE(shown(),
                     QStringList{"The allocation of the payment to interest may be too high since it "
                                 "exceeds $16.96!"});
        });
        press(&dlg, "btnAdd");
        QCOMPARE(gInit.nPmts, Integer(1));
        QCOMPARE(gPmts[0].ToInt, M("20"));
        QCOMPARE(gPmts[0].ToTax, M("4980"));
        QCOMPARE(gPmts[0].Method.str(), std::string("T"));

        // A date that is no date: its warning once (leaving the box), then the refusal.
        msgs->shown.clear();
        whenShown([&] {
            auto* p = dlg.loadedPaymentDialog();
            activate(p);
            // Neither month 13 nor day 45 exists. The Tab sets off the warning; the OK further on
            // must not repeat it.
            typeAndLeave(p->box(PBox::CSdtPmt), "13/45/2010");
            typeAndLeave(p->box(PBox::CScurPmt), "100");
            QTest::mouseClick(button(p, "btnOK"), Qt::LeftButton);
        });
        press(&dlg, "btnAdd");
        QCOMPARE(shown(), (QStringList{"The Payment date entered as 13/45/2010 is not valid.  Unless it is "
                                       "changed, somewhere at an inconvenient moment this program is likely "
                                       "to abort.",
                                       "Payment not added!"}));
        QCOMPARE(gInit.nPmts, Integer(1));

        // Enter moves on field by field, in the tab order.
        whenShown([&] {
            auto* p = dlg.loadedPaymentDialog();
            activate(p);
            QWidget* order[] = {p->box(PBox::CStxtDesc)->editor(), p->box(PBox::CSdtPmt)->editor(),
                                p->box(PBox::CScurPmt)->editor(), p->findChild<QCheckBox*>("chkIRSMethod")};
            order[0]->setFocus();
            // A valid date, so that passing through the box with Enter raises no warning.
            p->box(PBox::CSdtPmt)->setText("5/2/2010");
            // Three presses for four fields. Each round first checks that the focus has arrived,
            // and the last field is checked after the loop without a press of its own.
            for (int i = 0; i + 1 < 4; ++i) {
                QCOMPARE(QApplication::focusWidget(), order[i]);
                QTest::keyClick(order[i], Qt::Key_Return);
            }
            QCOMPARE(QApplication::focusWidget(), order[3]);
            QTest::mouseClick(button(p, "btnCancel"), Qt::LeftButton);
        });
        press(&dlg, "btnAdd");
        press(&dlg, "btnClose");
    }

    // The same walk with Enter as in the payment dialog, over six boxes and five presses. Both
    // dates are filled in first so that leaving their boxes finds valid dates.
    void chargeDialogEnterMovesOn() {
        ChargesListDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        whenShown([&] {
            auto* c = dlg.loadedChargeDialog();
            activate(c);
            QWidget* order[] = {c->box(CBox::CStxtDesc)->editor(),    c->box(CBox::CSdtLiab)->editor(),
                                c->box(CBox::CSdtIntStart)->editor(), c->box(CBox::CScurChrg)->editor(),
                                c->box(CBox::CScurTax)->editor(),     c->box(CBox::CScurPen)->editor()};
            c->box(CBox::CSdtLiab)->setText("5/1/2010");
            c->box(CBox::CSdtIntStart)->setText("5/1/2010");
            order[0]->setFocus();
            for (int i = 0; i + 1 < 6; ++i) {
                QCOMPARE(QApplication::focusWidget(), order[i]);
                QTest::keyClick(order[i], Qt::Key_Return);
            }
            QCOMPARE(QApplication::focusWidget(), order[5]);
            QTest::mouseClick(button(c, "btnCancel"), Qt::LeftButton);
        });
        press(&dlg, "btnAdd");
        // The dialog ended with Cancel, so moving through the fields with Enter must not have
        // stored a charge.
        QCOMPARE(gInit.nCharges, Integer(0));
        press(&dlg, "btnClose");
    }

    // Four deposits of 100 and four payments of 100 entered out of date order. Closing the list
    // with the check box on must try the orders, store the best one and switch the request off
    // again.
    void paymentsArrangedOnClose() {
        gInit.PayrollTax = kTrue;
        gInit.AnyPenalties = kTrue;
        gInit.StopPt.PtDate = D(12, 31, 2010);
        // Empties both arrays so that the records pushed below start at index 0.
        gDeps.clear();
        gPmts.clear();
        auto dep = [](Date d) {
            DepRec r;
            r.DueDate = d;
            r.ReqDeposit = M("100");
            gDeps.push_back(r);
        };
        auto pmt = [](Date d, const char* desc) {
            PmtRec p;
            p.Desc = desc;
            p.PmtDate = d;
            p.Amount = p.ToTax = M("100");
            p.Method = "I";
            gPmts.push_back(p);
        };
        dep(D(1, 1, 2010));
        dep(D(2, 1, 2010));
        dep(D(3, 1, 2010));
        dep(D(3, 1, 2010));
        pmt(D(2, 1, 2010), "P0");
        pmt(D(1, 1, 2010), "P1");
        pmt(D(3, 1, 2010), "P2");
        pmt(D(3, 1, 2010), "P3");
        // The counts do not follow the arrays and have to match the number of records pushed.
        gInit.nDeposits = 4;
        gInit.nPmts = 4;

        PaymentsListDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* chk = dlg.findChild<QCheckBox*>("chkMinPRPenalty");
        QVERIFY(chk->isVisible());
        QVERIFY(!chk->isChecked());
        QCOMPARE(chk->text(), QString("Auto Arrange Payments to Minimize Payroll Penalties"));
        QCOMPARE(button(&dlg, "btnPRhint")->text(), QString("&Hint to Minimize Payroll Penalties"));
        QVERIFY(!dlg.findChild<gui::ProgressBar*>("gauPenalties")->isVisible());
        grab(&dlg, "payments_list_payroll");

        // What the list shows when the window events are let run before the search.
        bool barsShown = false;
        QString variations;
        ScriptedWindowEvents events;
        // Called in the middle of the Close, when the search lets window events run. The bars can
        // be seen just then: they are checked as hidden before the click and again after it. The
        // findings are kept in locals and checked once press has returned.
        events.onPump = [&] {
            barsShown = dlg.findChild<gui::ProgressBar*>("gauPenalties")->isVisible() &&
                        dlg.findChild<gui::ProgressBar*>("gauPermutations")->isVisible() &&
                        dlg.findChild<QLabel*>("lblLowPenalty")->isVisible();
            variations = dlg.findChild<QLabel*>("lblVariations")->text();
            // Lets the window paint itself before its picture is taken.
            QCoreApplication::processEvents();
            grab(&dlg, "payments_list_arranging");
        };
        chk->setChecked(true);
        press(&dlg, "btnClose");
        QVERIFY(barsShown);
        // Four payments can stand in 4 x 3 x 2 x 1 = 24 orders.
        QCOMPARE(variations, QString("Variations to Consider: 24"));
        QVERIFY(!dlg.isVisible());
        QVERIFY(!dlg.findChild<gui::ProgressBar*>("gauPenalties")->isVisible());
        QVERIFY(!chk->isChecked());
        QString order;
        for (const PmtRec& p : gPmts)
            order += QString::fromStdString(p.Desc.trimmed());
        // By date this is 1/1, 2/1, 3/1, 3/1. P2 and P3 share date and amount, so the expected
        // text also fixes which of the two equal payments comes first.
        QCOMPARE(order, QString("P1P0P3P2"));
        // The arrangement is a request for one Close: the flag in the case is cleared along with
        // the check box.
        QCOMPARE(gInit.MinPRPenalty, kFalse);
        QCOMPARE(gSaved, kFalse);
        QVERIFY(QFile::exists(programDir.filePath("DEBUG.INT")));
    }

    void chargesAddSortedEditDelete() {
        // Moves the start back from 2010, so that the charges of 2004 to 2006 fall after it.
        gInit.StartPt.PtDate = D(1, 1, 2003);
        ChargesListDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), QString("Other Charges"));
        QVERIFY(dlg.loadedChargeDialog()); // loaded with the list
        QVERIFY(!button(&dlg, "btnDelete")->isEnabled());
        auto* lst = dlg.findChild<QListWidget*>("lstChrg");

        auto add = [&](const QString& desc, const QString& liab, const QString& total, const QString& tax,
                       const QString& pen, bool picture) {
            // The texts are copied into the function and only the dialog is held by reference.
            // Both dates of the charge get the same value.
            whenShown([=, &dlg] {
                auto* c = dlg.loadedChargeDialog();
                QVERIFY(c->isVisible());
                activate(c);
                typeAndLeave(c->box(CBox::CStxtDesc), desc);
                c->box(CBox::CSdtLiab)->setText(liab);
                c->box(CBox::CSdtIntStart)->setText(liab);
                typeAndLeave(c->box(CBox::CScurChrg), total);
                typeAndLeave(c->box(CBox::CScurTax), tax);
                typeAndLeave(c->box(CBox::CScurPen), pen);
                if (picture) grab(c, "charge_dialog");
                QTest::mouseClick(button(c, "btnOK"), Qt::LeftButton);
            });
            press(&dlg, "btnAdd");
        };
        // The later charge goes in first, so the order of the rows checked below comes from
        // sorting by liability date and not from the order of entry.
        add("Assessed later", "3/1/2005", "100", "100", "0", false);
        // 300 + 150 = 450 of the 500, which leaves 50 unallocated. The charge is still stored,
        // with a message.
        add("First levy", "1/15/2004", "500", "300", "150", true);
        QCOMPARE(dlg.loadedChargeDialog()->findChild<QLabel*>("CSLblBalance")->text(),
                 QString("Unallocated: 50.00"));
        QCOMPARE(shown(),
                 QStringList{"The additional charge of 500 has not been completely allocated between "
                             "tax, and penalty which total 450."});
        QCOMPARE(gInit.nCharges, Integer(2));
        QCOMPARE(lst->item(0)->text(), QString("01/15/2004 First levy      "));
        QCOMPARE(lst->item(1)->text(), QString("03/01/2005 Assessed later  "));
        QVERIFY(gMainWnd[Mnu::mnuInputsCharges].checked);
        grab(&dlg, "charges_list");

        // Edit the first to a later date: it moves down.
        lst->setCurrentRow(0);
        whenShown([&] {
            auto* c = dlg.loadedChargeDialog();
            QCOMPARE(static_cast<gui::DateBox*>(c->box(CBox::CSdtLiab))->value(), D(1, 15, 2004));
            QCOMPARE(c->text(CBox::CScurChrg), std::string("500"));
            c->box(CBox::CSdtLiab)->setText("6/30/2006");
            QTest::mouseClick(button(c, "btnOK"), Qt::LeftButton);
        });
        press(&dlg, "btnEdit");
        // 6/30/2006 now comes after the other charge's 3/1/2005, so the edited charge has gone
        // from row 0 to row 1.
        QCOMPARE(lst->item(1)->text(), QString("06/30/2006 First levy      "));

        msgs->shown.clear();
        // The edit has left no row selected, so Delete has nothing to ask about.
        press(&dlg, "btnDelete");
        QCOMPARE(shown(), QStringList{"No item selected!  Please click on the item you want to select."});
        msgs->shown.clear();
        // After the sorting, row 0 is the charge of 3/1/2005, the date the question must name.
        lst->setCurrentRow(0);
        press(&dlg, "btnDelete"); // answered Yes
        QCOMPARE(shown(),
                 QStringList{"Do you want to delete charge information for charge liability date 3/1/2005?"});
        QCOMPARE(gInit.nCharges, Integer(1));
        QCOMPARE(lst->count(), 1);

        press(&dlg, "btnClose");
        QVERIFY(!dlg.isVisible());
        QVERIFY(QFile::exists(programDir.filePath("DEBUG.INT")));
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc output is included after it;
// without that its meta-object would be missing at link time.
QTEST_MAIN(TestInputLists)
#include "test_input_lists.moc"
