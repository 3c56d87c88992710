/*
 * Drives the list of additional charges and its entry dialog through their controllers, with fake
 * views in place of windows. A test stores a callback that plays the user; the controller runs it
 * when Add or Edit opens the dialog, and it fills the boxes and clicks OK or Cancel. The outcome
 * is then read from the global case record and charge list, the lines shown, the messages
 * collected and the saved flag. Because the callback is called from inside the click, it must be
 * set before the controller is called, and it stays in place until another replaces it.
 */
#include "list_fixture.h"

using namespace listtest;
using Box = ChrgDlgView::Box;

namespace {

class ChrgListTest : public ListTest {
  protected:
    FakeChrgList view;
    ChrgListController list{view};

    // Adds one charge as a user would, through the dialog and its checks, so a refused entry
    // leaves nothing behind. The callback outlives this call inside the view, which is why it
    // captures the texts by copy.
    void add(const std::string& desc, const std::string& liab, const std::string& start,
             const std::string& total, const std::string& tax, const std::string& pen) {
        view.dlg.user = [=](FakeChrgDlg& d) {
            d.type(desc, liab, start, total, tax, pen);
            d.rules.OkClicked();
        };
        list.AddChrgClick();
    }
    std::vector<Date> liabDates() const {
        std::vector<Date> v;
        // The count sets the bound, not the list's size: an empty list still holds one
        // placeholder, which is no charge.
        for (Integer i = 0; i < gInit.nCharges; ++i)
            v.push_back(gChrgs[i].LiabDate);
        return v;
    }
};

TEST_F(ChrgListTest, ChargesAreKeptAndListedInLiabilityDateOrder) {
    // The period is set wide enough to hold the liability dates below; otherwise their date
    // warnings would break the check that no message was shown.
    gInit.StartPt.PtDate = D(1, 1, 2003);
    gInit.StopPt.PtDate = D(12, 31, 2006);
    list.InitChrgIP();
    EXPECT_FALSE(view.editDelete);
    EXPECT_EQ(view.dialogLoads, 1); // loaded with the list
    add("March", "3/1/2005", "3/1/2005", "100", "100", "0");
    EXPECT_TRUE(gMainWnd[Mnu::mnuInputsCharges].checked);
    // This charge is entered second but is dated earlier, so it has to be inserted before the
    // first and not appended.
    add("January", "1/15/2004", "1/15/2004", "200", "200", "0");
    add("June", "6/30/2004", "7/1/2004", "300", "0", "300");
    EXPECT_EQ(liabDates(), (std::vector<Date>{D(1, 15, 2004), D(6, 30, 2004), D(3, 1, 2005)}));
    EXPECT_EQ(view.lines,
              (std::vector<std::string>{"01/15/2004 January         ", "06/30/2004 June            ",
                                        "03/01/2005 March           "}));
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(gSaved, kFalse);

    // Editing the first to a later liability date moves its line down.
    view.selected = 0;
    // Adding has already cleared the flag, so it is set again here to prove that Edit clears it by
    // itself.
    gSaved = kTrue;
    view.dlg.user = [](FakeChrgDlg& d) {
        d.boxes[Box::CSdtLiab] = "12/1/2005";
        d.rules.OkClicked();
    };
    list.EditChrg();
    EXPECT_EQ(liabDates(), (std::vector<Date>{D(6, 30, 2004), D(3, 1, 2005), D(12, 1, 2005)}));
    EXPECT_EQ(gChrgs[2].Desc.str(), "January         ");
    EXPECT_EQ(gSaved, kFalse);
}

// 300 to tax and 150 to penalty make 450 of the 500. The user is warned, yet the charge is stored
// with the amounts as typed.
TEST_F(ChrgListTest, PartsThatDoNotAddUpAreOnlyAWarning) {
    add("Levy", "5/1/2010", "5/1/2010", "500", "300", "150");
    ASSERT_EQ(texts(),
              std::vector<std::string>{"The additional charge of 500 has not been completely allocated "
                                       "between tax, and penalty which total 450."});
    EXPECT_EQ(msgs.shown[0].title, "WARNING");
    ASSERT_EQ(gInit.nCharges, 1);
    EXPECT_EQ(gChrgs[0].Amount, M("500"));
    EXPECT_EQ(gChrgs[0].ToTax, M("300"));
    EXPECT_EQ(gChrgs[0].ToPen, M("150"));
    EXPECT_EQ(gChrgs[0].IntStartDate, D(5, 1, 2010));
}

TEST_F(ChrgListTest, RefusedChargesLeaveTheCaseAsItWas) {
    struct Row {
        const char *what, *liab, *total;
        bool cancel;
        std::vector<std::string> texts;
    } rows[] = {
        {"no date",
         "13/45/2010",
         "100",
         false,
         {"The Charge date entered as 13/45/2010 is not valid.  Unless it is changed, somewhere at an "
          "inconvenient moment this program is likely to abort.",
          "Charge not added!"}},
        {"after the stop date",
         "7/1/2010",
         "100",
         false,
         {"Addition to Tax liability date is on or after the stop date of the interest calculation.  "
          "Unreliable "
          "results or an unplanned termination may occurr if this is not corrected. You might want to use "
          "6/29/2010 instead.",
          "Charge not added!"}},
        {"zero total", "5/1/2010", "", false, {"Charge not added!"}},
        {"cancel", "5/1/2010", "100", true, {"Charge not added!"}},
    };
    // After each refusal the count, the placeholder and the saved flag must be unchanged. A zero
    // total and a cancelled dialog give no reason of their own, just the closing message.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        msgs.shown.clear();
        view.dlg.user = [&](FakeChrgDlg& d) {
            // The total is typed as the tax too, so the parts add up and no allocation warning
            // joins the expected texts.
            d.type("X", r.liab, "5/1/2010", r.total, r.total, "0");
            if (r.cancel)
                d.rules.CancelClicked();
            else
                d.rules.OkClicked();
        };
        list.AddChrgClick();
        EXPECT_EQ(texts(), r.texts);
        EXPECT_EQ(gInit.nCharges, 0);
        EXPECT_EQ(gChrgs.size(), 1u);
        EXPECT_EQ(gSaved, kTrue);
    }
}

// Without an interest start date the charge would never bear interest: refused on Add and on
// Edit, with a warning naming the box.
TEST_F(ChrgListTest, AChargeWithoutAValidInterestStartDateIsRefused) {
    const auto warning = [](const std::string& text) {
        const std::string tail = "  A charge bears interest from that date, so it must be entered.";
        // An empty box is named as empty: its mask is not quoted.
        if (text == "__/__/____") return "The Date Interest Runs on Charge is empty." + tail;
        return "The Date Interest Runs on Charge entered as " + text + " is not a valid date." + tail;
    };
    for (const char* start : {"__/__/____", "2/30/2010"}) {
        SCOPED_TRACE(start);
        msgs.shown.clear();
        add("New", "5/1/2010", start, "100", "100", "0");
        EXPECT_EQ(texts(), (std::vector<std::string>{warning(start), "Charge not added!"}));
        EXPECT_EQ(gInit.nCharges, 0);
        EXPECT_EQ(gSaved, kTrue);
    }

    // The same charge with a valid start date is accepted, which shows that the date alone caused
    // the refusals above.
    add("New", "5/1/2010", "5/2/2010", "100", "100", "0");
    ASSERT_EQ(gInit.nCharges, 1);
    EXPECT_EQ(gChrgs[0].IntStartDate, D(5, 2, 2010));

    // Edit fills the boxes from the record, then the user empties the interest start box.
    gSaved = kTrue;
    msgs.shown.clear();
    view.selected = 0;
    FakeChrgDlg seen;
    view.dlg.user = [&](FakeChrgDlg& d) {
        // Keeps the boxes as Edit filled them, before the user's changes overwrite them.
        seen.boxes = d.boxes;
        d.boxes[Box::CSdtIntStart] = "__/__/____";
        // The amounts are changed along with the date, so a record written before the check would
        // show 250 instead of 100 afterwards.
        d.boxes[Box::CScurChrg] = "250";
        d.boxes[Box::CScurTax] = "250";
        d.rules.OkClicked();
    };
    list.EditChrg();
    EXPECT_EQ(seen.boxes[Box::CSdtLiab], "5/1/2010");
    EXPECT_EQ(seen.boxes[Box::CSdtIntStart], "5/2/2010");
    EXPECT_EQ(seen.boxes[Box::CScurChrg], "100");
    EXPECT_EQ(seen.boxes[Box::CStxtDesc], "New             ");
    // A refused Edit shows the warning alone; the message about a charge not added belongs to Add.
    EXPECT_EQ(texts(), std::vector<std::string>{warning("__/__/____")});
    EXPECT_EQ(gChrgs[0].IntStartDate, D(5, 2, 2010));
    EXPECT_EQ(gChrgs[0].Amount, M("100"));
    EXPECT_EQ(gSaved, kTrue);
}

TEST_F(ChrgListTest, DeleteAsksAndTheOnlyChargeLeavesThePlaceholder) {
    add("A", "4/1/2010", "4/1/2010", "100", "100", "0");
    add("B", "5/1/2010", "5/1/2010", "200", "200", "0");
    msgs.shown.clear();
    // Nothing is selected yet, so both Delete and Edit answer with a message and leave the list
    // alone.
    list.DelChrg();
    EXPECT_EQ(texts(),
              std::vector<std::string>{"No item selected!  Please click on the item you want to select."});
    list.EditChrg();
    EXPECT_EQ(msgs.shown.size(), 2u);

    msgs.shown.clear();
    view.selected = 0;
    msgs.answer(MsgAnswer::No);
    list.DelChrg();
    EXPECT_EQ(texts(), std::vector<std::string>{
                           "Do you want to delete charge information for charge liability date 4/1/2010?"});
    EXPECT_EQ(msgs.shown[0].title, "WARNING!");
    EXPECT_EQ(msgs.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(gInit.nCharges, 2);

    // The selection is made anew before each call. No answer is scripted this time, and the
    // question counts as answered with Yes.
    view.selected = 0;
    list.DelChrg(); // Yes
    ASSERT_EQ(gInit.nCharges, 1);
    // The second charge has moved up to index 0.
    EXPECT_EQ(gChrgs[0].Amount, M("200"));
    view.selected = 0;
    list.DelChrg();
    EXPECT_EQ(gInit.nCharges, 0);
    // Deleting the last charge blanks the remaining element instead of leaving an empty list.
    ASSERT_EQ(gChrgs.size(), 1u);
    EXPECT_EQ(gChrgs[0].Amount, Currency());
    EXPECT_TRUE(view.lines.empty());
    EXPECT_FALSE(gMainWnd[Mnu::mnuInputsCharges].checked);
    EXPECT_TRUE(view.editDelete);
}

// The rules are called directly on the dialog's boxes, without opening it from the list. The
// balance is the total less both parts, an empty box counting as zero: 1,000.50 - 200 = 800.50,
// then 1,000.50 - 1,200 - 1,000 = -1,199.50.
TEST_F(ChrgListTest, LeavingTheBoxesChecksAndShowsTheRest) {
    FakeChrgDlg& d = view.dlg;
    d.type("X", "3/31/2010", "", "1000.5", "200", "");
    d.rules.CalcUnallocCharge();
    EXPECT_EQ(d.balance, "Unallocated: 800.50");
    d.boxes[Box::CScurTax] = "1200";
    d.boxes[Box::CScurPen] = "1000";
    d.rules.CalcUnallocCharge();
    EXPECT_EQ(d.balance, "Unallocated: -1,199.50");
    d.rules.CSdtLiab_LostFocus();
    ASSERT_EQ(msgs.shown.size(), 1u);
    // A search confined to position 0 tests that the text begins with these words.
    EXPECT_EQ(msgs.shown[0].text.rfind("Addition to Tax liability date is on or before the start date", 0),
              0u);
    EXPECT_EQ(gInit.nCharges, 0);
}

// Closing the list is no save of the case and no change to it, so the saved flag keeps its value.
TEST_F(ChrgListTest, CloseWritesTheRecoveryCopyOnly) {
    list.InitChrgIP();
    list.CloseClicked();
    EXPECT_TRUE(view.unloaded);
    EXPECT_TRUE(recoveryCopyWritten());
    EXPECT_EQ(gSaved, kTrue);
}

} // namespace
