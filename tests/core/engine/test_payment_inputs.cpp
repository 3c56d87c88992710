#include "list_fixture.h"

#include "case/amount_text.h"
#include "engine/pmt_allocation.h"
#include "payroll_fixture.h"
#include "platform/documents.h"
#include "reports/amount_format.h"

using namespace listtest;
using Box = PmtDlgView::Box;

namespace {

// IRS order: tax, then penalties, then interest, excess back to tax.
TEST(PmtAllocation, IRSSplitFollowsTheOrderAndAlwaysAddsUp) {
    // Each row is split against 1,000 of tax, 100 of penalty and 50 of interest, 1,150 in all.
    // With 1120, tax and penalty take 1,100 and only 20 is left for interest; with 1200 everything
    // is covered and the 50 left over raises tax to 1,050.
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
        // The sum has to match to the ten-thousandth, because the dialog refuses a payment whose
        // parts are off by even 0.0001. The 0.0001 row shows that the smallest amount is not lost.
        EXPECT_EQ(s.ToTax + s.ToPen + s.ToInt, M(r.amount));
    }
    // Nothing owed: the whole payment goes to tax.
    const PmtSplit none = IRSSplit(M("250"), Currency(), Currency(), Currency());
    EXPECT_EQ(none.ToTax, M("250"));
}

TEST(PmtAllocation, MaxInterestIsInProportionToWhatIsOwed) {
    // 575 is half of the 1,150 owed, so at most half of the 50 of interest, 25, is in proportion.
    EXPECT_EQ(MaxInterest(M("575"), M("1000"), M("100"), M("50")), M("25"));
    // Only interest owed: the whole payment.
    EXPECT_EQ(MaxInterest(M("300"), Currency(), Currency(), M("40")), M("300"));
    // Nothing owed at all has no proportion; no interest part is in proportion.
    EXPECT_EQ(MaxInterest(M("300"), Currency(), Currency(), Currency()), Currency());
    // Converted to Currency half to even at the fourth decimal: 100 x 1/3.
    EXPECT_EQ(MaxInterest(M("100"), M("1"), M("1"), M("1")), M("33.3333"));

    // The check allows one cent above the limit: 25.01 equals 25 + 0.01 and passes, 25.02 is above
    // it. A limit that is not above zero after adding the cent switches the check off, whatever
    // the interest part is.
    EXPECT_FALSE(InterestPartTooHigh(M("25.01"), M("25")));
    EXPECT_TRUE(InterestPartTooHigh(M("25.02"), M("25")));
    EXPECT_FALSE(InterestPartTooHigh(M("5"), M("-0.01"))); // M + 0.01 not above 0
}

// Base for the tests that need interest worked out on a date. PmtDialogTest derives from it as
// well, so the dialog tests start from the same case of 10,000.00 at 4% from 3/31/2010.
class IntToDateTest : public ListTest {
  protected:
    static void store(std::initializer_list<PmtRec> list) {
        gPmts.clear();
        for (const PmtRec& p : list)
            gPmts.push_back(p);
        gInit.nPmts = static_cast<Integer>(gPmts.size());
    }
    // Amount is built from the three parts, so a record made here is always fully allocated: 4000
    // of tax and 10 of interest give a payment of 4,010. The default zeros let a row name the tax
    // part alone.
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

// 10,000.00 at 4% compounded daily: 34.03 over the 31 days to 5/1/2010. The copy cut at the
// date counts every stored payment dated on or before it but the one being edited (by its
// index, wherever its stored date lies).
TEST_F(IntToDateTest, CutsTheCaseAtTheDateAndLeavesOutOnlyTheEditedPayment) {
    // The tax column is what is still owed after the counted payments, and interest is the value
    // IntToDate returns. The edited column is an index into stored, or kNoPayment when a new
    // payment is being entered and every stored one up to the date counts.
    struct Row {
        const char* what;
        std::vector<PmtRec> stored;
        Integer edited;
        const char *tax, *interest;
    } rows[] = {
        {"no payments", {}, kNoPayment, "10000", "34.03"},
        {"one the same day, a new payment", {pmt(D(5, 1, 2010), "4000")}, kNoPayment, "6000", "34.03"},
        {"one the same day, edited", {pmt(D(5, 1, 2010), "4000")}, 0, "10000", "34.03"},
        {"two the same day, the second edited",
         {pmt(D(5, 1, 2010), "4000"), pmt(D(5, 1, 2010), "1000")},
         1,
         "6000",
         "34.03"},
        {"two the same day, a new payment",
         {pmt(D(5, 1, 2010), "4000"), pmt(D(5, 1, 2010), "1000")},
         kNoPayment,
         "5000",
         "34.03"},
        {"one after the date", {pmt(D(5, 2, 2010), "1000")}, kNoPayment, "10000", "34.03"},
        {"edited and moved to a later date", {pmt(D(4, 30, 2010), "4000")}, 0, "10000", "34.03"},
        // 32.93 over 30 days, less the 10.00 paid, then a day on 6,022.93: 0.66.
        {"one the day before", {pmt(D(4, 30, 2010), "4000", "0", "10")}, kNoPayment, "6000", "23.59"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        gPmts.clear();
        for (const PmtRec& p : r.stored)
            gPmts.push_back(p);
        // With no payments the array still holds one blank entry while nPmts is 0. That is why the
        // count below comes from r.stored.size(): taken from gPmts it would be 1 and the blank
        // entry would pass for a payment.
        if (gPmts.empty()) gPmts.redim(1);
        gInit.nPmts = static_cast<Integer>(r.stored.size());
        // Taken before the call, so that the loop at the end can show that working on the cut copy
        // left the stored tax parts alone.
        const VbList<PmtRec> before = gPmts;
        TLPoint totals;
        // Interest is the return value, while tax and penalty come back through totals. With two
        // payments on 5/1/2010 and the second edited, only the 4,000 counts and 6,000 of tax is
        // left; the interest stays 34.03, since a payment made on the last day has shortened no
        // day's interest and these have no interest part.
        EXPECT_EQ(IntToDate("5/1/2010", totals, r.edited), M(r.interest));
        EXPECT_EQ(totals.Tax, M(r.tax));
        EXPECT_EQ(totals.Penalty, Currency());
        // The case itself is untouched: its stop date and its payments.
        EXPECT_EQ(gInit.StopPt.PtDate, D(6, 30, 2010));
        for (std::size_t i = 0; i < r.stored.size(); ++i)
            EXPECT_EQ(gPmts[i].ToTax, before[i].ToTax);
    }
    EXPECT_TRUE(msgs.shown.empty());
}

// A date on or before the start owes no interest yet (the engine's walk would run backwards).
TEST_F(IntToDateTest, NoInterestOnOrBeforeTheStartDate) {
    // On the start date the tax of 10,000 is already owed but no day has passed; on 3/1/2010 the
    // tax is not owed yet either, hence 0. Only the first element names std::pair; the second
    // takes its type from it.
    for (const auto& [date, tax] : {std::pair{"3/31/2010", "10000"}, {"3/1/2010", "0"}}) {
        SCOPED_TRACE(date);
        TLPoint totals;
        EXPECT_EQ(IntToDate(date, totals), Currency());
        EXPECT_EQ(totals.Tax, M(tax));
    }
    // The day after the start is the first that bears interest, which fixes the upper edge of the
    // rule tested above.
    TLPoint next;
    EXPECT_EQ(IntToDate("4/1/2010", next), M("1.10")); // one day: 10,000 x .04 / 365
}

TEST_F(IntToDateTest, TextThatIsNoDateGivesZeroAfterTheWarning) {
    TLPoint totals;
    totals.Tax = M("7");
    EXPECT_EQ(IntToDate("__/__/____", totals), Currency());
    EXPECT_EQ(totals.Tax, M("7"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "The Payment date is empty.  Enter a date such as 4/15/2018.");
}

// --- the one-payment dialog's own rules ---

class PmtDialogTest : public IntToDateTest {
  protected:
    FakePmtDlg dlg;
    // Reads a box through the dialog's own conversion, so the tests compare amounts and do not
    // depend on how the text is written.
    Currency amt(Box b) const { return dlg.rules.amount(b); }
};

// 10,000.00 at 4% over the 31 days to 5/1/2010: 34.03 of interest. A 12,000.00 payment splits
// 11,965.97 / 34.03; in proportion its interest part is at most 34.03 / 10,034.03 of it, 40.70.
TEST_F(PmtDialogTest, IRSBoxWorksTheSplitOutForTheDate) {
    // IRSMethodClick acts on the state the box has when it is called and does not turn it over
    // itself. The test therefore sets irs before each call, as the real box would have changed
    // before its click is handled.
    dlg.irs = true;
    dlg.boxes[Box::CSdtPmt] = "5/1/2010";
    dlg.boxes[Box::CScurPmt] = "12000";
    dlg.rules.IRSMethodClick();
    EXPECT_EQ(amt(Box::CScurInt), M("34.03"));
    EXPECT_EQ(amt(Box::CScurPen), Currency());
    EXPECT_EQ(amt(Box::CScurTax), M("11965.97")); // the excess goes back to tax
    EXPECT_FALSE(dlg.partsEnabled);
    EXPECT_EQ(dlg.balance, "Unallocated:"); // not written while the box is checked

    // Unchecked: the parts open, the maximum interest and the unallocated rest are shown.
    dlg.irs = false;
    dlg.rules.IRSMethodClick();
    EXPECT_TRUE(dlg.partsEnabled);
    EXPECT_EQ(dlg.maxInt, "Max. Interest: 40.70");
    EXPECT_EQ(dlg.balance, "Unallocated: 0.00");
    // The interest of 34.03 stays in its box after the IRS box is unchecked, so the rest is
    // 12,000.00 - 1,000.50 - 34.03 = 10,965.47.
    dlg.boxes[Box::CScurTax] = "1000.5";
    dlg.rules.PartLeft();
    EXPECT_EQ(dlg.balance, "Unallocated: 10,965.47");
}

// For 5,000.00 the largest interest part is 16.9573 (shown 16.96); a cent above passes.
TEST_F(PmtDialogTest, TypedInterestAboveTheProportionIsWarnedButKept) {
    dlg.irs = false;
    dlg.boxes[Box::CSdtPmt] = "5/1/2010";
    dlg.boxes[Box::CScurPmt] = "5000";
    // 16.9673 is the limit of 16.9573 plus the allowed cent, exactly on the edge. The comparison
    // has to use all four decimals: measured against the rounded 16.96 of the message, 16.9674
    // would still be below 16.97 and pass.
    dlg.boxes[Box::CScurInt] = "16.9673";
    dlg.rules.InterestLeft();
    EXPECT_TRUE(msgs.shown.empty());

    dlg.boxes[Box::CScurInt] = "16.9674";
    dlg.rules.InterestLeft();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text,
              "The allocation of the payment to interest may be too high since it exceeds $16.96!");
    EXPECT_EQ(msgs.shown[0].title, "WARNING");
    // The warning only informs; the typed amount must not be cut down to the limit.
    EXPECT_EQ(amt(Box::CScurInt), M("16.9674"));
}

// On or before the start date nothing is owed but the tax: no negative interest part.
TEST_F(PmtDialogTest, NoNegativeInterestPartOnOrBeforeTheStart) {
    // The tax lies between the two payments tried: 100 is below 101.21 and all of it is tax, while
    // 150 is 48.79 above it, and that excess has to go back to tax and not into interest.
    gInit.StartPt.Tax = M("101.21");
    dlg.irs = true;
    dlg.boxes[Box::CSdtPmt] = "3/31/2010";
    dlg.boxes[Box::CScurPmt] = "100";
    dlg.rules.IRSMethodClick();
    EXPECT_EQ(amt(Box::CScurTax), M("100"));
    EXPECT_EQ(amt(Box::CScurInt), Currency());
    dlg.boxes[Box::CScurPmt] = "150";
    // While the IRS box is checked, leaving a box works the split out again, so the new amount of
    // 150 needs no second click on the IRS box.
    dlg.rules.PartLeft();
    EXPECT_EQ(amt(Box::CScurTax), M("150"));
    EXPECT_EQ(amt(Box::CScurInt), Currency());
}

TEST_F(PmtDialogTest, DateBeyondTheRateTableLeavesTheBoxesAsTheyWere) {
    dlg.irs = true;
    // Set to true first, so that the false expected at the end can only come from the click. The
    // three parts below add up to the 10 paid, as an earlier allocation would have left them.
    dlg.partsEnabled = true;
    dlg.boxes[Box::CSdtPmt] = "6/1/2015";
    dlg.boxes[Box::CScurPmt] = "10";
    dlg.boxes[Box::CScurTax] = "5";
    dlg.boxes[Box::CScurPen] = "3";
    dlg.boxes[Box::CScurInt] = "2";
    // The refusal has to come before the first box is written; otherwise the dialog would show a
    // mix of old and new parts.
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
    // This is the largest whole amount that fits a 64-bit count of ten-thousandths. Each box can
    // hold it, but the unallocated rest is the payment less the tax part, and subtracting the
    // negative tax doubles the amount past the limit.
    dlg.boxes[Box::CScurPmt] = "922337203685477";
    dlg.boxes[Box::CScurTax] = "-922337203685477";
    // A recognisable text, to show that a refused computation leaves the balance line as it stood.
    dlg.balance = "Unallocated: 1.00";
    EXPECT_THROW(dlg.rules.PartLeft(), ComputationRefused);
    EXPECT_EQ(dlg.balance, "Unallocated: 1.00");
    EXPECT_EQ(dlg.boxes[Box::CScurTax], "-922337203685477");
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "The amounts of this case are too large to compute.  Nothing was computed; "
                                  "please check the amounts and rates entered.");
    // The exception leaves from the middle of a computation, and the mark that one is running must
    // be gone by the time the caller catches it.
    EXPECT_FALSE(inComputation());
}

// --- the list ---

class PmtListTest : public ListTest {
  protected:
    // The controller is given a reference to the view, so view has to be declared, and thus
    // constructed, before list.
    FakePmtList view;
    PmtListController list{view};

    // Add through the dialog with the IRS split, as a user does: date, then amount.
    void add(const std::string& desc, const std::string& date, const std::string& amount) {
        // The callback copies the strings because it stays in view.dlg after this function has
        // returned; captured references would then point at parameters that no longer exist.
        view.dlg.user = [=](FakePmtDlg& d) {
            d.type(desc, date, amount);
            d.rules.OkClicked();
        };
        list.AddPmtClick();
    }
    // Add with typed parts.
    void addTyped(const std::string& date, const std::string& amount, const std::string& tax,
                  const std::string& pen, const std::string& intr) {
        // Date and amount go in before the click because the click works with both, and the parts
        // are typed last, once unchecking the box has opened them.
        view.dlg.user = [=](FakePmtDlg& d) {
            d.boxes[Box::CSdtPmt] = date;
            d.boxes[Box::CScurPmt] = amount;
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
    EXPECT_FALSE(view.editDelete);
    EXPECT_FALSE(view.arrangeVisible);
    add("Check 101", "5/1/2010", "2500");
    ASSERT_EQ(gInit.nPmts, 1);
    ASSERT_EQ(gPmts.size(), 1u);
    const PmtRec& p = gPmts[0];
    // The description is stored at a fixed width of 16 characters: the nine of Check 101 are
    // followed by seven blanks, and the list line carries the blanks too.
    EXPECT_EQ(p.Desc.str(), "Check 101       ");
    EXPECT_EQ(p.PmtDate, D(5, 1, 2010));
    EXPECT_EQ(p.Amount, M("2500"));
    EXPECT_EQ(p.ToTax, M("2500")); // less than the tax owed: all to tax
    EXPECT_EQ(p.ToInt + p.ToPen, Currency());
    EXPECT_EQ(p.Method.str(), "I");
    EXPECT_EQ(view.lines, std::vector<std::string>{"05/01/2010 Check 101       "});
    EXPECT_TRUE(view.editDelete);
    EXPECT_TRUE(gMainWnd[Mnu::mnuInputsPayments].checked);
    // gSaved turns false as soon as the case differs from what was last saved. Tests that look for
    // a change, or for none, set it to kTrue just before the step they check.
    EXPECT_EQ(gSaved, kFalse);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(PmtListTest, DateOrderWarningOnlyForAnEarlierDateInACaseNotPayroll) {
    // Each second payment is measured against a first one of 5/1/2010. The same day is still in
    // order, only an earlier one is warned about, and a payroll case takes payments in whatever
    // order they come.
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
        // Called by hand because each row needs a fresh case; without it the payments of the
        // earlier rows would still be there and the count of 2 would fail from the second row on.
        SetUp();
        msgs.shown.clear();
        gInit.PayrollTax = r.payroll ? kTrue : kFalse;
        add("A", "5/1/2010", "100");
        add("B", r.second, "100");
        ASSERT_EQ(gInit.nPmts, 2);
        EXPECT_EQ(gPmts[1].Desc.str().substr(0, 1), "B"); // stays where it was put
        if (r.warned) {
            // The warning does not refuse the payment: both are stored by now, and the
            // earlier-dated one is not sorted to the front.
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
    // Adding the first payment has marked the case as changed, so the mark is put back to show
    // that a refused payment does not set it again.
    gSaved = kTrue;
    // The texts are the messages in the order they appear: first the reason, where there is one to
    // give, then the closing line that nothing was added. A zero amount and a cancel show only the
    // closing line.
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
             // The start date itself is refused too, since interest begins a day later; the
             // message offers that next day, 4/1/2010.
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
             // The parts make 900.0001 + 100 = 1,000.0001 against a payment of 1,000, so there is
             // no rounding allowance. The interest box is not typed and adds nothing to the total.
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
        // The count and the array size are checked apart, since an entry appended before the
        // refusal could show in one and not in the other.
        EXPECT_EQ(gInit.nPmts, 1);
        EXPECT_EQ(gPmts.size(), 1u);
        EXPECT_EQ(gSaved, kTrue);
    }
    EXPECT_EQ(msgs.shown.back().title, "WARNING");
}

// A payment without a date would count from 12/30/1899 on: refused on Add and on Edit. The
// date check's warning comes once: on OK only when leaving the date box did not show it.
TEST_F(PmtListTest, APaymentWhoseDateIsNoDateIsRefused) {
    const std::string warning = "The Payment date entered as 13/45/2010 is not valid.  Unless it is changed, "
                                "somewhere at an inconvenient moment this program is likely to abort.";
    for (bool warnedOnLeave : {false, true}) {
        SCOPED_TRACE(warnedOnLeave);
        msgs.shown.clear();
        // Plays both ways of reaching OK: with the warning already given when the date box was
        // left, OK must refuse without repeating it; otherwise OK has to give it itself.
        view.dlg.warnedOnLeave = warnedOnLeave;
        add("No date", "13/45/2010", "100");
        std::vector<std::string> expected{"Payment not added!"};
        // The reason has to come before the line that nothing was added, so it is put at the
        // front.
        if (!warnedOnLeave) expected.insert(expected.begin(), warning);
        EXPECT_EQ(texts(), expected);
        EXPECT_EQ(gInit.nPmts, 0);
        EXPECT_EQ(gSaved, kTrue);
    }
    // The allocation made while the date is no date says nothing and owes nothing.
    EXPECT_EQ(view.dlg.boxes[Box::CScurTax], "100");

    view.dlg.warnedOnLeave = false;
    add("Dated", "5/3/2010", "100");
    ASSERT_EQ(gInit.nPmts, 1);
    gSaved = kTrue;
    msgs.shown.clear();
    view.selected = 0;
    view.dlg.user = [](FakePmtDlg& d) {
        d.boxes[Box::CSdtPmt] = "13/45/2010";
        d.boxes[Box::CScurPmt] = "250";
        d.rules.PartLeft();
        d.rules.OkClicked();
    };
    // Editing shows only the date warning; the line about a payment not added belongs to Add. The
    // 250 typed in the dialog must not reach the record either, as the old amount and date are
    // kept together.
    list.EditPmt();
    EXPECT_EQ(texts(), std::vector<std::string>{warning});
    EXPECT_EQ(gPmts[0].PmtDate, D(5, 3, 2010));
    EXPECT_EQ(gPmts[0].Amount, M("100"));
    EXPECT_EQ(gSaved, kTrue);
}

// An edited payment is left out of what is owed on its date; a new one leaves out none
// (tax 1,000.00, 600.00 of it paid on 6/1/2010).
TEST_F(PmtListTest, TheSplitCountsEveryOtherPaymentOfTheSameDay) {
    gInit.StartPt.Tax = M("1000");
    add("First", "6/1/2010", "600");
    ASSERT_EQ(gPmts[0].ToTax, M("600"));
    // 1,000.00 over the 62 days to 6/1/2010: 6.82 of interest; 400.00 of tax is left.
    add("Second", "6/1/2010", "600");
    ASSERT_EQ(gInit.nPmts, 2);
    // The 600.00 covers the 400.00 of tax left, no penalty and 6.82 of interest. The other 193.18
    // goes back to tax: 400.00 + 193.18 = 593.18.
    EXPECT_EQ(gPmts[1].ToInt, M("6.82"));
    EXPECT_EQ(gPmts[1].ToPen, Currency());
    EXPECT_EQ(gPmts[1].ToTax, M("593.18"));

    // Editing the first leaves out only the first: the second has paid the interest and all
    // but 406.82 of the tax, so the rest of 1,100.00 goes back to tax.
    view.selected = 0;
    view.dlg.user = [](FakePmtDlg& d) {
        d.boxes[Box::CScurPmt] = "1100";
        d.rules.PartLeft();
        d.rules.OkClicked();
    };
    list.EditPmt();
    // Without the first payment 1,000.00 - 593.18 = 406.82 of tax is owed and no interest. The
    // 693.18 beyond that returns to tax, giving 1,100. Had the second payment been left out too,
    // 6.82 would have gone to interest.
    EXPECT_EQ(gPmts[0].ToTax, M("1100"));
    EXPECT_EQ(gPmts[0].ToInt, Currency());
    EXPECT_EQ(gPmts[1].ToTax, M("593.18"));
}

TEST_F(PmtListTest, EditFillsTheDialogAndReplacesInPlace) {
    add("First", "5/1/2010", "100");
    addTyped("5/10/2010", "300", "200", "0", "100");
    ASSERT_EQ(gInit.nPmts, 2);
    EXPECT_EQ(gPmts[1].Method.str(), "T");

    msgs.shown.clear();
    // Nothing is selected after the payments are added, so Edit has to stop at the message without
    // opening the dialog.
    list.EditPmt();
    EXPECT_EQ(texts(),
              std::vector<std::string>{"No item selected!  Please click on the item you want to select."});

    // The typed payment comes back unchecked with its parts open.
    view.selected = 1;
    // Locked beforehand, so that the open parts seen in the callback must come from EditPmt
    // filling the dialog.
    view.dlg.partsEnabled = false;
    FakePmtDlg seen;
    view.dlg.user = [&](FakePmtDlg& d) {
        // The state is copied on entry, before the callback changes the description, and so holds
        // what EditPmt put into the dialog.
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
    EXPECT_EQ(gPmts[1].Desc.str(), "Second, edited  ");
    EXPECT_EQ(gPmts[1].ToInt, M("100"));
    EXPECT_EQ(view.lines[1], "05/10/2010 Second, edited  ");
    EXPECT_EQ(gSaved, kFalse);

    // Cancel: nothing changes, no message.
    msgs.shown.clear();
    view.selected = 0;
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
    // OK alone does not mark the case as changed; the mark depends on whether the record differs
    // from the one it replaces.
    EXPECT_EQ(gSaved, kTrue);
    EXPECT_EQ(gPmts[1].Desc.str(), "Second, edited  ");
    // An IRS payment comes back checked with the parts locked.
    view.selected = 0;
    view.dlg.user = [&](FakePmtDlg& d) {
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
    // The first round answers No and must leave all three payments; the selection is set again
    // before the second round, so the test does not depend on what the refused delete leaves
    // selected.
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
    // C moves from index 2 to index 1, and array, count and list lines all shrink together.
    EXPECT_EQ(gPmts[1].Amount, M("300"));
    EXPECT_EQ(view.lines.size(), 2u);
    EXPECT_EQ(gSaved, kFalse);
}

TEST_F(PmtListTest, OpeningShowsTheArrangementOnlyInAPayrollCase) {
    gInit.PayrollTax = kTrue;
    gInit.MinPRPenalty = kTrue;
    list.InitPmtIP();
    EXPECT_TRUE(view.arrangeVisible);
    EXPECT_TRUE(view.arrange);
    gInit.MinPRPenalty = kFalse;
    list.InitPmtIP();
    EXPECT_FALSE(view.arrange);
    gInit.PayrollTax = kFalse;
    // Checked by hand to show that opening a case that is not payroll clears the box as well as
    // hiding it; a hidden box left checked would still count when the window closes.
    view.arrange = true;
    list.InitPmtIP();
    EXPECT_FALSE(view.arrangeVisible);
    EXPECT_FALSE(view.arrange);
}

TEST_F(PmtListTest, CloseWritesTheRecoveryCopyAndClearsTheArrangementFlag) {
    add("A", "5/1/2010", "100");
    gSaved = kTrue;
    // The flag lasts only while the window is open. Clearing it on close must not mark the case as
    // changed, and with the box unchecked no progress display appears.
    gInit.MinPRPenalty = kTrue;
    list.CloseClicked();
    EXPECT_EQ(gInit.MinPRPenalty, kFalse);
    EXPECT_TRUE(view.unloaded);
    EXPECT_TRUE(recoveryCopyWritten());
    EXPECT_EQ(gSaved, kTrue);
    EXPECT_TRUE(view.progressShown.empty());
}

// The manual is not there: after the hint, the box that names where it should be.
TEST_F(PmtListTest, HintTellsWhatToSearchFor) {
    list.HintClicked();
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[0].text, "When the help file comes up, search for MATCH PAYROLL.");
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(msgs.shown[0].title, kProgramTitle);
    EXPECT_EQ(msgs.shown[1].text.rfind("The manual could not be opened: " + helpFile(), 0), 0u);
}

class PmtArrangeCloseTest : public payrolltest::PayrollTest {
  protected:
    // This fixture builds on the payroll case and not on ListTest, so it brings its own view,
    // controller and message recorder.
    FakePmtList view;
    PmtListController list{view};
    ScriptedMessages msgs;
};

TEST_F(PmtArrangeCloseTest, CloseWithTheBoxCheckedArrangesAndMarksTheCase) {
    tiedInTableOrder();
    gSaved = kTrue;
    list.InitPmtIP();
    // Checked only after InitPmtIP, which sets the box from gInit.MinPRPenalty and would undo an
    // earlier setting.
    view.arrange = true;
    list.CloseClicked();
    std::string order;
    for (const PmtRec& p : gPmts)
        order += p.Desc.trimmed();
    // Each pair of neighbours has changed places. The 24 variations reported below are the 4 x 3 x
    // 2 x 1 orders of the four payments.
    EXPECT_EQ(order, "P1P0P3P2");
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
    // The two payments have the same date and amount, so swapping them gains nothing. P0 has to
    // stay in front and the case unchanged, although the arrangement was asked for.
    list.CloseClicked();
    EXPECT_EQ(gPmts[0].Desc.trimmed(), "P0");
    EXPECT_EQ(gSaved, kTrue);
}

} // namespace

namespace {

TEST_F(PmtArrangeCloseTest, TenPaymentsOnlyWarnWithAHelpButton) {
    addDeposit(D(1, 1, 2010), "100");
    // Stored latest first: payment 9 on 1/10/2010 down to payment 0 on 1/1/2010. A payment 9 still
    // in front afterwards shows that the order was not touched.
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
    EXPECT_EQ(gSaved, kTrue);
    // The warning replaces the arrangement but does not stop the close: the flag is cleared and
    // the window unloaded as usual.
    EXPECT_EQ(gInit.MinPRPenalty, kFalse);
    EXPECT_TRUE(view.unloaded);
}

} // namespace
