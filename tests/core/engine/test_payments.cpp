/*
 * Tests the allocation of payments from the arithmetic up to the list window. IntToDate supplies
 * the tax, penalty and interest owed on a date, and several dialog tests take their expected
 * values from it and from MaxInterest, so they check that the dialog agrees with those functions.
 * The list tests go through PmtListController, which opens the fake dialog, lets the callback in
 * view.dlg.user act, and then stores or refuses the payment. Case, payments and the saved mark are
 * globals, so a test sets the mark and clears msgs.shown just before the step it wants to observe.
 * The last tests close the window of a payroll case with the arrangement asked for.
 */
#include "list_fixture.h"

#include "engine/pmt_allocation.h"
#include "payroll_fixture.h"
#include "reports/amount_format.h"
#include "shell/init_inputs.h"

using namespace listtest;
using Box = PmtDlgView::Box;

namespace {

// IRS order: tax, then penalties, then interest, excess back to tax.
TEST(PmtAllocation, IRSSplitFollowsTheOrderAndAlwaysAddsUp) {
    // Owed in each row are 1,000 of tax, 100 of penalty and 50 of interest. 1050 leaves 50 for the
    // penalty and nothing for interest; 1150 pays everything exactly; 1200 has 50 too much, which
    // tax takes.
    struct Row {
        const char *amount, *tax, *pen, *intr;
    } rows[] = {
        {"600", "600", "0", "0"},       {"1120", "1000", "100", "20"}, {"1150", "1000", "100", "50"},
        {"1200", "1050", "100", "50"},  {"1050", "1000", "50", "0"},   {"1100", "1000", "100", "0"},
        {"0.0001", "0.0001", "0", "0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.amount);
        const PmtSplit s = IRSSplit(M(r.amount), M("1000"), M("100"), M("50"));
        EXPECT_EQ(s.ToTax, M(r.tax));
        EXPECT_EQ(s.ToPen, M(r.pen));
        EXPECT_EQ(s.ToInt, M(r.intr));
        // This guards the excess rule: a split that simply stopped at the 1,150 owed would lose 50
        // of the 1200 row.
        EXPECT_EQ(s.ToTax + s.ToPen + s.ToInt, M(r.amount));
    }
    // Nothing owed: the whole payment goes to tax.
    const PmtSplit none = IRSSplit(M("250"), Currency(), Currency(), Currency());
    EXPECT_EQ(none.ToTax, M("250"));
}

TEST(PmtAllocation, MaxInterestIsInProportionToWhatIsOwed) {
    // The limit is payment x interest / total owed: 575 x 50 / 1,150 = 25.
    EXPECT_EQ(MaxInterest(M("575"), M("1000"), M("100"), M("50")), M("25"));
    // Only interest owed: the whole payment.
    EXPECT_EQ(MaxInterest(M("300"), Currency(), Currency(), M("40")), M("300"));
    // Nothing owed at all has no proportion; no interest part is in proportion.
    EXPECT_EQ(MaxInterest(M("300"), Currency(), Currency(), Currency()), Currency());
    // Converted to Currency half to even at the fourth decimal: 100 x 1/3.
    EXPECT_EQ(MaxInterest(M("100"), M("1"), M("1"), M("1")), M("33.3333"));

    // A cent of tolerance is added to the limit and only an amount above the result counts as too
    // high, so 25.01 is still accepted against 25.
    EXPECT_FALSE(InterestPartTooHigh(M("25.01"), M("25")));
    EXPECT_TRUE(InterestPartTooHigh(M("25.02"), M("25")));
    EXPECT_FALSE(InterestPartTooHigh(M("5"), M("-0.01"))); // M + 0.01 not above 0
}

// Adds helpers that put payments straight into the case, past the dialog and its checks, so that
// the tests of IntToDate do not depend on the list code.
class IntToDateTest : public ListTest {
  protected:
    static void store(std::initializer_list<PmtRec> list) {
        // The old payments go first, so a test can call this more than once. The count is set from
        // the array afterwards, because both have to agree for the case to be consistent.
        gPmts.clear();
        for (const PmtRec& p : list)
            gPmts.push_back(p);
        gInit.nPmts = static_cast<Integer>(gPmts.size());
    }
    // The parts are what the test chooses and Amount follows from them, so the record is fully
    // allocated whatever is passed in.
    static PmtRec pmt(Date d, const char* tax, const char* pen = "0", const char* intr = "0") {
        PmtRec p;
        p.Desc = "P";
        p.PmtDate = d;
        p.ToTax = M(tax);
        p.ToPen = M(pen);
        p.ToInt = M(intr);
        p.Amount = p.ToTax + p.ToPen + p.ToInt;
        return p;
    }
};

TEST_F(IntToDateTest, CutsTheCaseAtTheDateAndNetsEarlierPayments) {
    TLPoint bare;
    // The interest without payments is kept as the yardstick for the two cases below, which are
    // compared with it and not with fixed figures.
    const Currency noPayments = IntToDate("5/1/2010", bare);
    EXPECT_GT(noPayments, Currency());
    EXPECT_EQ(bare.Tax, M("10000"));
    EXPECT_EQ(bare.Penalty, Currency());

    // A payment on the date itself is not yet made (an edited payment never counts against
    // itself); one after it neither.
    store({pmt(D(5, 1, 2010), "4000"), pmt(D(6, 1, 2010), "1000")});
    TLPoint same;
    // Neither payment may count here: the one of 5/1/2010 falls on the date asked for and the one
    // of 6/1/2010 after it, so both interest and tax match the case without payments.
    EXPECT_EQ(IntToDate("5/1/2010", same), noPayments);
    EXPECT_EQ(same.Tax, M("10000"));

    // One the day before lowers the tax by its part and the interest by its interest part.
    store({pmt(D(4, 30, 2010), "4000", "0", "10")});
    TLPoint before;
    const Currency withEarlier = IntToDate("5/1/2010", before);
    EXPECT_EQ(before.Tax, M("6000"));
    // The drop has to be more than the 10 of interest paid, because the last day then bears
    // interest on about 6,023 and not on about 10,033.
    EXPECT_LT(withEarlier, noPayments - M("10"));

    // The case itself is untouched: its stop date and its payments' split.
    EXPECT_EQ(gInit.StopPt.PtDate, D(6, 30, 2010));
    EXPECT_EQ(gPmts[0].ToTax, M("4000"));
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(IntToDateTest, TextThatIsNoDateGivesZeroAfterTheWarning) {
    TLPoint totals;
    // A value other than zero, to show that a failed date leaves totals as the caller had it and
    // does not clear it.
    totals.Tax = M("7");
    EXPECT_EQ(IntToDate("__/__/____", totals), Currency());
    EXPECT_EQ(totals.Tax, M("7"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text,
              "The Payment date entered as __/__/____ is not valid.  Unless it is changed, "
              "somewhere at an inconvenient moment this program is likely to abort.");
}

// --- the one-payment dialog's own rules ---

class PmtDialogTest : public IntToDateTest {
  protected:
    FakePmtDlg dlg;
    // Goes through the rules object, so a box is read here the same way as when the dialog
    // computes with it.
    Currency amt(Box b) const { return dlg.rules.amount(b); }
};

TEST_F(PmtDialogTest, IRSBoxWorksTheSplitOutForTheDate) {
    TLPoint t;
    // Worked out before the dialog is used; t then holds the tax and penalty owed on the same
    // date, which the maximum interest further down needs.
    const Currency owed = IntToDate("5/1/2010", t);
    dlg.irs = true;
    dlg.boxes[Box::CSdtPmt] = "5/1/2010";
    dlg.boxes[Box::CScurPmt] = "12000";
    // The box state is set first, since the click handler reads it to choose between making the
    // split and opening the parts.
    dlg.rules.IRSMethodClick();
    EXPECT_EQ(amt(Box::CScurInt), owed);
    EXPECT_EQ(amt(Box::CScurPen), Currency());
    // The payment is larger than everything owed, so interest is paid in full and tax takes all
    // the rest, including what exceeds the tax owed.
    EXPECT_EQ(amt(Box::CScurTax), M("12000") - owed); // the excess goes back to tax
    EXPECT_FALSE(dlg.partsEnabled);
    EXPECT_EQ(dlg.balance, "Unallocated:"); // not written while the box is checked

    // Unchecked: the parts open, the maximum interest and the unallocated rest are shown.
    dlg.irs = false;
    dlg.rules.IRSMethodClick();
    EXPECT_TRUE(dlg.partsEnabled);
    // The expected text is built with the same formatting the dialog uses, and the limit is worked
    // out for the whole payment of 12,000, not for the part typed as interest.
    EXPECT_EQ(dlg.maxInt, "Max. Interest: " + FormatAmount(MaxInterest(M("12000"), t.Tax, t.Penalty, owed)));
    EXPECT_EQ(dlg.balance, "Unallocated: 0.00");
    dlg.boxes[Box::CScurTax] = "1000.5";
    dlg.rules.PartLeft();
    // The interest made by the split is still in its box after unchecking, so it is taken off the
    // payment along with the newly typed tax part.
    EXPECT_EQ(dlg.balance, "Unallocated: " + FormatAmount(M("12000") - M("1000.5") - owed));
}

TEST_F(PmtDialogTest, TypedInterestAboveTheProportionIsWarnedButKept) {
    TLPoint t;
    const Currency owed = IntToDate("5/1/2010", t);
    const Currency most = MaxInterest(M("5000"), t.Tax, t.Penalty, owed);
    dlg.irs = false;
    dlg.boxes[Box::CSdtPmt] = "5/1/2010";
    dlg.boxes[Box::CScurPmt] = "5000";
    // The box text has to carry all four decimals: with the amount rounded to cents, the test
    // would no longer stand exactly on the edge of the tolerance.
    dlg.boxes[Box::CScurInt] = PlainAmountText(most + M("0.01"));
    dlg.rules.InterestLeft();
    EXPECT_TRUE(msgs.shown.empty());

    // One cent more than the tolerance allows. The message names the limit itself, without the
    // tolerance, so its figure is lower than the amount that set it off.
    dlg.boxes[Box::CScurInt] = PlainAmountText(most + M("0.02"));
    dlg.rules.InterestLeft();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text,
              "The allocation of the payment to interest may be too high since it exceeds $" +
                  FormatAmount(most) + "!");
    EXPECT_EQ(msgs.shown[0].title, "WARNING");
    // The user has the last word: after the warning the box still holds the typed amount.
    EXPECT_EQ(amt(Box::CScurInt), most + M("0.02"));
}

TEST_F(PmtDialogTest, DateBeyondTheRateTableLeavesTheBoxesAsTheyWere) {
    dlg.irs = true;
    // Starts opposite to what is expected, so the locked parts at the end prove that the click
    // locked them although it then failed.
    dlg.partsEnabled = true;
    dlg.boxes[Box::CSdtPmt] = "6/1/2015";
    dlg.boxes[Box::CScurPmt] = "10";
    dlg.boxes[Box::CScurTax] = "5";
    dlg.boxes[Box::CScurPen] = "3";
    dlg.boxes[Box::CScurInt] = "2";
    // The exception passes through to the caller, so code that runs this handler has to expect
    // ComputationRefused; the warning has been shown by then.
    EXPECT_THROW(dlg.rules.IRSMethodClick(), ComputationRefused);
    EXPECT_EQ(dlg.boxes[Box::CScurTax], "5");
    EXPECT_EQ(dlg.boxes[Box::CScurPen], "3");
    EXPECT_EQ(dlg.boxes[Box::CScurInt], "2");
    EXPECT_FALSE(dlg.partsEnabled);   // the parts still follow the box
    EXPECT_EQ(msgs.shown.size(), 1u); // the engine's warning, once
}

// Amounts each box takes but whose sums do not fit are refused with the warning, the boxes and
// the program as they were.
TEST_F(PmtDialogTest, AmountsTooLargeToTotalAreRefused) {
    dlg.irs = false;
    dlg.boxes[Box::CSdtPmt] = "5/1/2010";
    // Times ten thousand this just fits a signed 64-bit integer. The payment less a tax part of
    // the same size below zero is twice as much and does not fit.
    dlg.boxes[Box::CScurPmt] = "922337203685477";
    dlg.boxes[Box::CScurTax] = "-922337203685477";
    dlg.balance = "Unallocated: 1.00";
    EXPECT_THROW(dlg.rules.PartLeft(), ComputationRefused);
    // The rest has to be worked out completely before the line is written, otherwise a failure
    // could leave it blank or half changed.
    EXPECT_EQ(dlg.balance, "Unallocated: 1.00");
    EXPECT_EQ(dlg.boxes[Box::CScurTax], "-922337203685477");
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "The amounts of this case are too large to compute.  Nothing was computed; "
                                  "please check the amounts and rates entered.");
    // Checked after the exception was caught: the running mark must be taken back on the failing
    // path too, not only on a normal return.
    EXPECT_FALSE(inComputation());
}

// --- the list ---

class PmtListTest : public ListTest {
  protected:
    // Declared ahead of the controller, which is built with a reference to it; members are
    // constructed in the order they are declared.
    FakePmtList view;
    PmtListController list{view};

    // Add through the dialog with the IRS split, as a user does: date, then amount.
    void add(const std::string& desc, const std::string& date, const std::string& amount) {
        // Captured by value, as the callback outlives this call inside view.dlg. A test that opens
        // the dialog again sets its own callback first.
        view.dlg.user = [=](FakePmtDlg& d) {
            d.type(desc, date, amount);
            d.rules.OkClicked();
        };
        list.AddPmtClick();
    }
    // Add with typed parts.
    void addTyped(const std::string& date, const std::string& amount, const std::string& tax,
                  const std::string& pen, const std::string& intr) {
        view.dlg.user = [=](FakePmtDlg& d) {
            d.boxes[Box::CSdtPmt] = date;
            d.boxes[Box::CScurPmt] = amount;
            // Unchecking and then calling the handler opens the parts as a click would. The typed
            // values follow, and OK comes last because it judges the finished allocation.
            d.irs = false;
            d.rules.IRSMethodClick();
            d.boxes[Box::CScurTax] = tax;
            d.boxes[Box::CScurPen] = pen;
            d.boxes[Box::CScurInt] = intr;
            d.rules.OkClicked();
        };
        list.AddPmtClick();
    }
};

TEST_F(PmtListTest, FirstPaymentIsStoredListedAndMarked) {
    list.InitPmtIP();
    // With no payment in the case there is nothing to edit or delete, so both buttons start
    // disabled; the first added payment enables them.
    EXPECT_FALSE(view.editDelete);
    EXPECT_FALSE(view.arrangeVisible);
    add("Check 101", "5/1/2010", "2500");
    ASSERT_EQ(gInit.nPmts, 1);
    ASSERT_EQ(gPmts.size(), 1u);
    const PmtRec& p = gPmts[0];
    EXPECT_EQ(p.Desc.str(), "Check 101       ");
    EXPECT_EQ(p.PmtDate, D(5, 1, 2010));
    EXPECT_EQ(p.Amount, M("2500"));
    EXPECT_EQ(p.ToTax, M("2500")); // less than the tax owed: all to tax
    EXPECT_EQ(p.ToInt + p.ToPen, Currency());
    EXPECT_EQ(p.Method.str(), "I");
    // The list writes month and day with two digits, unlike the 5/1/2010 of the messages, and
    // shows the description with its padding to 16 characters.
    EXPECT_EQ(view.lines, std::vector<std::string>{"05/01/2010 Check 101       "});
    EXPECT_TRUE(view.editDelete);
    EXPECT_TRUE(gMainWnd[Mnu::mnuInputsPayments].checked);
    EXPECT_EQ(gSaved, kFalse);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(PmtListTest, DateOrderWarningOnlyForAnEarlierDateInACaseNotPayroll) {
    // Only the first row may warn: the second payment is earlier than 5/1/2010 and the case is not
    // payroll. The last row has the same dates and differs only in being payroll.
    struct Row {
        bool payroll;
        const char* second;
        bool warned;
    } rows[] = {{false, "4/15/2010", true},
                {false, "5/1/2010", false},
                {false, "5/2/2010", false},
                {true, "4/15/2010", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.second);
        // Starts each row with an empty case; the payroll flag is set after it, so that it holds
        // for both payments added in that row.
        SetUp();
        msgs.shown.clear();
        gInit.PayrollTax = r.payroll ? kTrue : kFalse;
        add("A", "5/1/2010", "100");
        add("B", r.second, "100");
        ASSERT_EQ(gInit.nPmts, 2);
        EXPECT_EQ(gPmts[1].Desc.str().substr(0, 1), "B"); // stays where it was put
        if (r.warned) {
            // The warning must come once, at the second payment; the first has no earlier payment
            // to be compared with.
            ASSERT_EQ(msgs.shown.size(), 1u);
            EXPECT_EQ(
                msgs.shown[0].text,
                "Payments have to be entered in chronological order for this program to be accurate.  This "
                "payment is not in chronological order! This payment date: 4/15/2010. Previous payment "
                "date entered: 5/1/2010.");
            EXPECT_EQ(msgs.shown[0].title, "WARNING");
            EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Exclamation);
        } else {
            EXPECT_TRUE(msgs.shown.empty());
        }
    }
}

TEST_F(PmtListTest, RefusedPaymentsLeaveTheCaseAsItWas) {
    add("Kept", "5/1/2010", "100");
    // Put back after the setup payment, which marked the case as changed, so that a refusal
    // setting the mark would show.
    gSaved = kTrue;
    // Each row brings its own user and the complete list of messages expected. Comparing whole
    // lists also catches a message too many or in the wrong order.
    struct Row {
        const char* what;
        std::function<void(FakePmtDlg&)> user;
        std::vector<std::string> texts;
    } rows[] = {
        {"zero amount",
         [](FakePmtDlg& d) {
             d.type("X", "5/1/2010", "");
             d.rules.OkClicked();
         },
         {"Payment not added!"}},
        {"cancel",
         [](FakePmtDlg& d) {
             d.type("X", "5/1/2010", "300");
             d.rules.CancelClicked();
         },
         {"Payment not added!"}},
        {"on the start date",
         [](FakePmtDlg& d) {
             // Equal to the start date, the edge of the rule: only a later date is accepted, and
             // the message suggests the first such day.
             d.boxes[Box::CSdtPmt] = "3/31/2010";
             d.boxes[Box::CScurPmt] = "300";
             d.rules.OkClicked();
         },
         {"Payment date is on or before the start date of the interest calculation.  Unreliable results or "
          "an "
          "unplanned termination may occurr if this is not corrected. You might want to use 4/1/2010 "
          "instead.",
          "Payment not added!"}},
        {"parts a ten-thousandth over",
         [](FakePmtDlg& d) {
             d.irs = false;
             d.boxes[Box::CSdtPmt] = "5/1/2010";
             d.boxes[Box::CScurPmt] = "1000";
             d.boxes[Box::CScurTax] = "900.0001";
             d.boxes[Box::CScurPen] = "100";
             d.rules.OkClicked();
         },
         {"The payment of 1000 has not been completely allocated between tax, interest and penalty which "
          "total "
          "1000.0001.",
          "Payment not added!"}},
        {"parts a ten-thousandth under",
         [](FakePmtDlg& d) {
             d.irs = false;
             d.boxes[Box::CSdtPmt] = "5/1/2010";
             d.boxes[Box::CScurPmt] = "1234.5";
             // The other side of the exact match: 1,234.4999 is 0.0001 short of 1,234.5 and is
             // refused just like an amount over.
             d.boxes[Box::CScurTax] = "1234.4999";
             d.boxes[Box::CScurPen] = "0";
             d.boxes[Box::CScurInt] = "0";
             d.rules.OkClicked();
         },
         {"The payment of 1234.5 has not been completely allocated between tax, interest and penalty which "
          "total 1234.4999.",
          "Payment not added!"}},
    };
    for (auto& r : rows) {
        SCOPED_TRACE(r.what);
        msgs.shown.clear();
        view.dlg.user = r.user;
        list.AddPmtClick();
        EXPECT_EQ(texts(), r.texts);
        // The payment stored before the loop must survive each row alone, both in the count and in
        // the array.
        EXPECT_EQ(gInit.nPmts, 1);
        EXPECT_EQ(gPmts.size(), 1u);
        EXPECT_EQ(gSaved, kTrue);
    }
    EXPECT_EQ(msgs.shown.back().title, "WARNING");
}

TEST_F(PmtListTest, DateTextThatIsNoDateKeepsTheDateTheRecordHad) {
    add("No date", "__/__/____", "100");
    ASSERT_EQ(gInit.nPmts, 1);
    EXPECT_EQ(gPmts[0].PmtDate, 0.0);    // a new payment: 12/30/1899
    EXPECT_EQ(gPmts[0].ToTax, M("100")); // IntToDate gave nothing owed: all to tax
    EXPECT_FALSE(msgs.shown.empty());
    // rfind with position 0 can only match at the very beginning, so this tests that the message
    // starts with the text, whatever follows it.
    EXPECT_EQ(msgs.shown[0].text.rfind("The Payment date entered as __/__/____ is not valid.", 0), 0u);

    // Edited with a date, then edited back to no date: the date stays.
    view.selected = 0;
    view.dlg.user = [](FakePmtDlg& d) {
        d.boxes[Box::CSdtPmt] = "5/3/2010";
        d.rules.OkClicked();
    };
    // A valid date replaces the 0.0 the record had. This sets up the second edit, where the date
    // text is unreadable again and the stored date has to win.
    list.EditPmt();
    EXPECT_EQ(gPmts[0].PmtDate, D(5, 3, 2010));
    view.selected = 0;
    view.dlg.user = [](FakePmtDlg& d) {
        d.boxes[Box::CSdtPmt] = "__/__/____";
        d.rules.OkClicked();
    };
    list.EditPmt();
    EXPECT_EQ(gPmts[0].PmtDate, D(5, 3, 2010));
}

TEST_F(PmtListTest, EditFillsTheDialogAndReplacesInPlace) {
    add("First", "5/1/2010", "100");
    // 200 + 0 + 100 makes the full 300, so OK accepts the typed parts, and the method is recorded
    // as T and not I.
    addTyped("5/10/2010", "300", "200", "0", "100");
    ASSERT_EQ(gInit.nPmts, 2);
    EXPECT_EQ(gPmts[1].Method.str(), "T");

    msgs.shown.clear();
    list.EditPmt();
    EXPECT_EQ(texts(),
              std::vector<std::string>{"No item selected!  Please click on the item you want to select."});

    // The typed payment comes back unchecked with its parts open.
    view.selected = 1;
    // Set to the opposite of what is expected, so that the callback can tell whether opening the
    // payment really opened its parts.
    view.dlg.partsEnabled = false;
    FakePmtDlg seen;
    view.dlg.user = [&](FakePmtDlg& d) {
        // Records what the dialog was filled with before this callback types over the description;
        // afterwards view.dlg would show the edited text.
        seen.boxes = d.boxes;
        seen.irs = d.irs;
        seen.partsEnabled = d.partsEnabled;
        d.boxes[Box::CStxtDesc] = "Second, edited";
        d.rules.OkClicked();
    };
    gSaved = kTrue;
    list.EditPmt();
    EXPECT_EQ(seen.boxes[Box::CSdtPmt], "5/10/2010");
    EXPECT_EQ(seen.boxes[Box::CScurPmt], "300");
    EXPECT_EQ(seen.boxes[Box::CScurTax], "200");
    EXPECT_EQ(seen.boxes[Box::CScurInt], "100");
    EXPECT_FALSE(seen.irs);
    EXPECT_TRUE(seen.partsEnabled);
    // Only the description was typed, so the entry has to stay at index 1 and keep its parts, with
    // the new text padded to 16 characters.
    EXPECT_EQ(gPmts[1].Desc.str(), "Second, edited  ");
    EXPECT_EQ(gPmts[1].ToInt, M("100"));
    EXPECT_EQ(view.lines[1], "05/10/2010 Second, edited  ");
    EXPECT_EQ(gSaved, kFalse);

    // Cancel: nothing changes, no message.
    msgs.shown.clear();
    view.selected = 0;
    // Kept so that the amount after the cancelled edit can be compared with the one before, while
    // the dialog itself still holds the 999.
    const PmtRec before = gPmts[0];
    view.dlg.user = [](FakePmtDlg& d) {
        d.boxes[Box::CScurPmt] = "999";
        d.rules.CancelClicked();
    };
    list.EditPmt();
    EXPECT_EQ(gPmts[0].Amount, before.Amount);
    EXPECT_TRUE(msgs.shown.empty());
    // OK with nothing changed is no change to the case.
    gSaved = kTrue;
    view.selected = 1;
    view.dlg.user = [](FakePmtDlg& d) { d.rules.OkClicked(); };
    list.EditPmt();
    // Pressing OK writes back equal values, which must not make the user save the case again.
    EXPECT_EQ(gSaved, kTrue);
    EXPECT_EQ(gPmts[1].Desc.str(), "Second, edited  ");
    // An IRS payment comes back checked with the parts locked.
    view.selected = 0;
    view.dlg.user = [&](FakePmtDlg& d) {
        // The boxes are not copied this time; only the IRS box and the lock on the parts matter
        // for this payment.
        seen.irs = d.irs;
        seen.partsEnabled = d.partsEnabled;
        d.rules.CancelClicked();
    };
    list.EditPmt();
    EXPECT_TRUE(seen.irs);
    EXPECT_FALSE(seen.partsEnabled);
}

TEST_F(PmtListTest, DeleteAsksThenMovesTheLaterPaymentsDown) {
    add("A", "4/1/2010", "100");
    add("B", "5/1/2010", "200");
    add("C", "6/1/2010", "300");
    msgs.shown.clear();
    list.DelPmt();
    EXPECT_EQ(texts(),
              std::vector<std::string>{"No item selected!  Please click on the item you want to select."});

    msgs.shown.clear();
    view.selected = 1;
    // Answering No must change nothing, so three payments are still expected. The question names
    // the selected payment by its date, which lets the user see which one would go.
    msgs.answer(MsgAnswer::No);
    list.DelPmt();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "Do you want to delete payment information for payment date 5/1/2010?");
    EXPECT_EQ(msgs.shown[0].title, "WARNING!");
    EXPECT_EQ(msgs.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(gInit.nPmts, 3);

    gSaved = kTrue;
    view.selected = 1;
    msgs.answer(MsgAnswer::Yes);
    list.DelPmt();
    ASSERT_EQ(gInit.nPmts, 2);
    ASSERT_EQ(gPmts.size(), 2u);
    EXPECT_EQ(gPmts[0].Amount, M("100"));
    // The payment of 300 has closed the gap at index 1; the count, the array and the list lines
    // must all drop to two.
    EXPECT_EQ(gPmts[1].Amount, M("300"));
    EXPECT_EQ(view.lines.size(), 2u);
    EXPECT_EQ(gSaved, kFalse);
}

TEST_F(PmtListTest, DeletingTheOnlyPaymentLeavesThePlaceholder) {
    // A charge is put into the case as a neighbour, to show that deleting a payment touches
    // neither the charges nor their count.
    ChrgRec c;
    c.Amount = M("5");
    gChrgs[0] = c;
    gInit.nCharges = 1;
    add("Only", "5/1/2010", "100");
    view.selected = 0;
    list.DelPmt();
    EXPECT_EQ(gInit.nPmts, 0);
    // The array never shrinks to nothing: one blank record stays while the count is 0. Code that
    // walks the payments must therefore go by gInit.nPmts and not by the array size.
    ASSERT_EQ(gPmts.size(), 1u);
    EXPECT_EQ(gPmts[0].Amount, Currency());
    EXPECT_EQ(gPmts[0].PmtDate, 0.0);
    EXPECT_TRUE(view.lines.empty());
    EXPECT_FALSE(gMainWnd[Mnu::mnuInputsPayments].checked);
    EXPECT_TRUE(view.editDelete); // they stay on and then tell that nothing is selected
    EXPECT_EQ(gInit.nCharges, 1);
    EXPECT_EQ(gChrgs[0].Amount, M("5"));

    add("Again", "5/2/2010", "50");
    EXPECT_EQ(gInit.nPmts, 1);
    // The new payment takes the place of the blank record; appended behind it, the array would
    // have two entries for a count of 1.
    EXPECT_EQ(gPmts.size(), 1u);
    EXPECT_TRUE(gMainWnd[Mnu::mnuInputsPayments].checked);
}

TEST_F(PmtListTest, AddReportsACountMismatchAndTheArrayDecides) {
    // Makes the two counts disagree on purpose: three records in the array, but a count of 2.
    // Their dates lie before the added payment, so no date warning can come first.
    gPmts.redim(3);
    for (long long i = 0; i < 3; ++i) {
        gPmts[i].PmtDate = D(4, 1, 2010);
        gPmts[i].Amount = gPmts[i].ToTax = M("1");
    }
    gInit.nPmts = 2;
    add("Fourth", "5/1/2010", "100");
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_EQ(msgs.shown[0].text, "AddPmtClick error! nPmts 3 and gInit.nPmts 2 should be the same.");
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::None);
    EXPECT_EQ(msgs.shown[0].title, kProgramTitle);
    // The new count is the array's 3 plus one. Going by the stored count of 2 would give 3 and
    // overwrite the third payment.
    EXPECT_EQ(gInit.nPmts, 4);
    EXPECT_EQ(gPmts.size(), 4u);
    EXPECT_EQ(gPmts[3].Amount, M("100"));
}

TEST_F(PmtListTest, OpeningShowsTheArrangementOnlyInAPayrollCase) {
    // In a payroll case the arrangement box is visible and takes its state from MinPRPenalty each
    // time the window opens, as the second call with the flag off shows.
    gInit.PayrollTax = kTrue;
    gInit.MinPRPenalty = kTrue;
    list.InitPmtIP();
    EXPECT_TRUE(view.arrangeVisible);
    EXPECT_TRUE(view.arrange);
    gInit.MinPRPenalty = kFalse;
    list.InitPmtIP();
    EXPECT_FALSE(view.arrange);
    gInit.PayrollTax = kFalse;
    // Left checked from before, the box must be cleared on opening a case that is not payroll, not
    // merely hidden.
    view.arrange = true;
    list.InitPmtIP();
    EXPECT_FALSE(view.arrangeVisible);
    EXPECT_FALSE(view.arrange);
}

TEST_F(PmtListTest, CloseWritesTheRecoveryCopyAndClearsTheArrangementFlag) {
    add("A", "5/1/2010", "100");
    gSaved = kTrue;
    // Set to see it cleared by the close. The saved mark stays kTrue, so neither this nor the
    // recovery copy counts as a change to the case.
    gInit.MinPRPenalty = kTrue;
    list.CloseClicked();
    EXPECT_EQ(gInit.MinPRPenalty, kFalse);
    EXPECT_TRUE(view.unloaded);
    EXPECT_TRUE(recoveryCopyWritten());
    EXPECT_EQ(gSaved, kTrue);
    EXPECT_TRUE(view.progressShown.empty());
}

TEST_F(PmtListTest, HintTellsWhatToSearchFor) {
    list.HintClicked();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "When the help file comes up, search for MATCH PAYROLL.");
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(msgs.shown[0].title, kProgramTitle);
}

class PmtArrangeCloseTest : public payrolltest::PayrollTest {
  protected:
    // Needs the payroll case and its deposits, which ListTest does not supply here; the view, the
    // controller and the message recorder are therefore members of its own.
    FakePmtList view;
    PmtListController list{view};
    ScriptedMessages msgs;
};

TEST_F(PmtArrangeCloseTest, CloseWithTheBoxCheckedArrangesAndMarksTheCase) {
    tiedInTableOrder();
    gSaved = kTrue;
    // Opening comes first because it sets the arrangement box from the case; the box is checked
    // after it, as a user would do before closing.
    list.InitPmtIP();
    view.arrange = true;
    list.CloseClicked();
    std::string order;
    for (const PmtRec& p : gPmts)
        order += p.Desc.trimmed();
    // The new order is read back from the descriptions, so it shows that whole records moved and
    // not just single fields. Since the order changed, the case is marked as changed below.
    EXPECT_EQ(order, "P1P0P3P2");
    // The progress display is shown once and hidden once, in that order, so it does not stay up
    // after the arrangement is done.
    EXPECT_EQ(view.progressShown, (std::vector<bool>{true, false}));
    EXPECT_FALSE(view.arrange);
    EXPECT_EQ(gInit.MinPRPenalty, kFalse);
    EXPECT_EQ(gSaved, kFalse);
    EXPECT_TRUE(view.unloaded);
    EXPECT_EQ(view.bars.calls.front(), "variations Variations to Consider: 24");
    EXPECT_EQ(view.bars.calls.back(), "beep");
}

TEST_F(PmtArrangeCloseTest, AnOrderLeftAsItWasIsNoChange) {
    addDeposit(D(1, 1, 2010), "100");
    addPayment(D(1, 1, 2010), "100", "P0");
    addPayment(D(1, 1, 2010), "100", "P1");
    gSaved = kTrue;
    view.arrange = true;
    // Swapping two payments of equal date and amount brings nothing, so the order stays and gSaved
    // with it; the mark follows a real change of order, not the mere request.
    list.CloseClicked();
    EXPECT_EQ(gPmts[0].Desc.trimmed(), "P0");
    EXPECT_EQ(gSaved, kTrue);
}

} // namespace

namespace {

TEST_F(PmtArrangeCloseTest, TenPaymentsOnlyWarnWithAHelpButton) {
    addDeposit(D(1, 1, 2010), "100");
    // Ten payments are entered in reverse date order, so an arrangement that did run would have
    // had cause to move them. They have 3,628,800 possible orders, against 24 for four payments.
    for (int i = 9; i >= 0; --i)
        addPayment(D(1, 1 + i, 2010), "10", std::to_string(i).c_str());
    gSaved = kTrue;
    view.arrange = true;
    list.CloseClicked();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].helpButton);
    EXPECT_EQ(msgs.shown[0].title, "WARNING");
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(gPmts[0].Desc.trimmed(), "9");
    // Nothing was rearranged, so the case still counts as saved, yet the window closes and the
    // flag is cleared as after an arrangement.
    EXPECT_EQ(gSaved, kTrue);
    EXPECT_EQ(gInit.MinPRPenalty, kFalse);
    EXPECT_TRUE(view.unloaded);
}

} // namespace
