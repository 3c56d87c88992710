// The payroll deposit list and the one-deposit dialog's rules: gDeps and its count kept in
// step and sorted by due date, the menu mark, the 6656(b)(1)(B) question.
#include "input_fixture.h"
#include "input_list_fakes.h"
#include "penalties/deposit_inputs.h"

#include <functional>
#include <vector>

using namespace ard;
using namespace formtest;

namespace {

class Deposits : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        // The controls and the payroll flag are in place before InitDepPen runs, so the controller
        // starts as it would for a payroll case.
        addDepositControls(v);
        gInit.PayrollTax = kTrue;
        c.InitDepPen();
    }

    // The user fills the dialog and presses OK.
    std::function<void()> enter(const char* due, const char* amount, const char* assess = "6/1/2010") {
        // The callback runs later, inside AddDepClick, when enter has already returned, so it
        // copies its arguments. Only the pointers are copied: pass literals or strings that
        // outlive the showing.
        return [=, this] {
            v.type("CSdtDue", due);
            v.type("CSdtAssess", assess);
            v.type("CScurUndPmt", amount);
            c.DepOKClick();
        };
    }
    void add(const char* due, const char* amount) {
        // The script has to be queued before the click, because AddDepClick shows the dialog and
        // runs it before returning.
        list.script.push_back(enter(due, amount));
        c.AddDepClick();
    }
    // No deposits, no messages, the case saved: the next row of a table starts afresh.
    void reset() {
        // The count of 0 is what marks the list as empty; gDeps keeps an element. list.items is
        // left alone, so tests that call reset judge by the globals and messages, not by the
        // visible rows.
        gDeps.redim(1);
        gInit.nDeposits = 0;
        msgs.shown.clear();
        gSaved = kTrue;
    }

    listtest::FakeDepList list;
    // Declared after list because members are built in order and the controller is given list at
    // construction.
    DepPenController c{list, v};
};

TEST_F(Deposits, FirstAddShowsTheDepositAndChecksTheMenu) {
    EXPECT_FALSE(list.editDelete);
    add("1/15/2010", "5000");
    EXPECT_EQ(list.items, std::vector<std::string>{"01/15/2010"});
    EXPECT_TRUE(list.editDelete);
    EXPECT_TRUE(gMainWnd[Mnu::mnuPenPR].checked);
    EXPECT_EQ(gInit.nDeposits, 1);
    EXPECT_EQ(gDeps.size(), 1u);
    EXPECT_EQ(gDeps[0].ReqDeposit, Currency::fromUnits(5000));
    EXPECT_EQ(gDeps[0].DueDate, D(2010, 1, 15));
    // Dates not given are no dates, not 12/30/1899.
    EXPECT_EQ(gDeps[0].DelNotDate, EmptyDate);
    EXPECT_EQ(gDeps[0].JepDate, EmptyDate);
    EXPECT_EQ(gInit.AnyPenalties, kTrue);
    EXPECT_EQ(gSaved, kFalse);
    EXPECT_EQ(v.focus, "CSdtDue");
}

TEST_F(Deposits, NoAmountOrCancelAddsNothing) {
    // OK gives no warning of its own for an empty amount, unlike a negative one. The deposit is
    // turned down after the dialog closes, with the same single message as a Cancel.
    add("1/15/2010", "");
    list.script.push_back([this] {
        v.type("CScurUndPmt", "400");
        c.DepCancelClick();
    });
    c.AddDepClick();
    ASSERT_EQ(msgs.shown.size(), 2u);
    for (const auto& m : msgs.shown) {
        EXPECT_EQ(m.text, "Deposit not added!");
        EXPECT_EQ(m.title, "WARNING");
    }
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(gInit.nDeposits, 0);
    EXPECT_EQ(gSaved, kTrue);
}

TEST_F(Deposits, TheListStaysSortedByDueDate) {
    add("2/1/2010", "100");
    add("1/1/2010", "200");
    add("3/1/2010", "300");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(list.items, (std::vector<std::string>{"01/01/2010", "02/01/2010", "03/01/2010"}));
    EXPECT_EQ(gInit.nDeposits, 3);
    // The 200 was added second but is due first, so whole deposits must move, not only the dates
    // shown in the list.
    EXPECT_EQ(gDeps[0].ReqDeposit, Currency::fromUnits(200));
}

TEST_F(Deposits, AddResetsTheDialog) {
    // Fills the dialog once, so that values left over from this deposit would show up in the next
    // Add.
    add("2/1/2010", "100");
    list.script.push_back([this] {
        EXPECT_EQ(v.text("CSdtDue"), kEmptyDateText);
        EXPECT_EQ(v.text("CScurUndPmt"), "0");
        EXPECT_EQ(v.index("CSoptSevere"), kNo);
        EXPECT_FALSE(v.enabled("CSdtDelNot"));
        c.DepCancelClick();
    });
    c.AddDepClick();
}

TEST_F(Deposits, SevereWithoutDatesAsksAndNoClearsIt) {
    list.script.push_back([this] {
        // The trailing () runs the entry at once, OK included, so Severe is picked only after OK's
        // checks have passed. The question therefore comes from AddDepClick once the dialog has
        // closed.
        enter("3/1/2010", "100")();
        v.pick("CSoptSevere", kYes);
        c.SevereOptClick();
        EXPECT_TRUE(v.enabled("CSdtDelNot"));
    });
    msgs.answer(MsgAnswer::No);
    c.AddDepClick();
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_EQ(msgs.shown[0].text,
              "The IRC Sec. 6656(b)(1)(B) penalty can not be calculated without either the date of "
              "the first delinquency notice or the date of the jeopardy assessment.  Do you want "
              "to enter one of those dates now?");
    EXPECT_EQ(msgs.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(msgs.shown[0].title, "WARNING");
    EXPECT_EQ(gDeps[0].Severe, kFalse);
}

TEST_F(Deposits, SevereYesShowsTheDialogAgainAndKeepsANoticeDate) {
    list.script.push_back([this] {
        enter("3/1/2010", "100")();
        v.pick("CSoptSevere", kYes);
    });
    // The second showing types nothing but the notice date, so the Severe choice must survive from
    // the first. One of the two dates is enough: JepDate stays empty.
    list.script.push_back([this] {
        v.type("CSdtDelNot", "4/1/2010");
        c.DepOKClick();
    });
    msgs.answer(MsgAnswer::Yes);
    c.AddDepClick();
    EXPECT_EQ(list.showings, 2);
    EXPECT_EQ(gDeps[0].Severe, kTrue);
    EXPECT_EQ(gDeps[0].DelNotDate, D(2010, 4, 1));
    EXPECT_EQ(gDeps[0].JepDate, EmptyDate);
}

TEST_F(Deposits, DeleteTheSecondOfThreeAndNoKeepsAll) {
    add("1/1/2010", "1");
    add("2/1/2010", "2");
    add("3/1/2010", "3");
    // Rows count from 0, so this selects 2/1/2010. After the Yes, the deposit of 3 moves down from
    // index 2 to index 1.
    list.selected = 1;
    msgs.answer(MsgAnswer::No);
    c.DelDeposit();
    EXPECT_EQ(gInit.nDeposits, 3);
    msgs.answer(MsgAnswer::Yes);
    c.DelDeposit();
    EXPECT_EQ(list.items, (std::vector<std::string>{"01/01/2010", "03/01/2010"}));
    EXPECT_EQ(gInit.nDeposits, 2);
    EXPECT_EQ(gDeps.size(), 2u);
    EXPECT_EQ(gDeps[1].ReqDeposit, Currency::fromUnits(3));
}

TEST_F(Deposits, EditLoadsTheDepositAndCancelChangesNothing) {
    add("2/1/2010", "5000");
    // Set directly in gDeps, so the dialog can get these values only by loading the stored
    // deposit.
    gDeps[0].Severe = kTrue;
    gDeps[0].JepDate = D(2010, 5, 1);
    gDeps[0].DelNotDate = 0; // as a deposit added without it by an earlier edition holds it
    list.selected = 0;
    msgs.shown.clear();
    // The add above set gSaved to kFalse; it is put back so that a change made by the cancelled
    // Edit would be seen.
    gSaved = kTrue;
    list.script.push_back([this] {
        EXPECT_EQ(v.text("CSdtDue"), "2/1/2010");
        EXPECT_EQ(v.text("CScurUndPmt"), "5000");
        EXPECT_EQ(v.index("CSoptSevere"), kYes);
        EXPECT_TRUE(v.enabled("CSdtJep"));
        EXPECT_EQ(v.text("CSdtJep"), "5/1/2010");
        EXPECT_EQ(v.text("CSdtDelNot"), "12/30/1899"); // date 0 is a date
        c.DepCancelClick();
    });
    c.EditDepPen();
    // A cancelled Edit is silent, whereas a cancelled Add warns that nothing was added.
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(gSaved, kTrue);
    EXPECT_EQ(gDeps[0].ReqDeposit, Currency::fromUnits(5000));
}

TEST_F(Deposits, EditMovesTheDepositToItsPlace) {
    add("1/1/2010", "1");
    add("2/1/2010", "2");
    list.selected = 0;
    list.script.push_back([this] {
        // Only the date is retyped; the amount of 1 comes from the loaded deposit and must travel
        // with it from index 0 to index 1.
        v.type("CSdtDue", "3/1/2010");
        c.DepOKClick();
    });
    c.EditDepPen();
    EXPECT_EQ(list.items, (std::vector<std::string>{"02/01/2010", "03/01/2010"}));
    EXPECT_EQ(gDeps[1].ReqDeposit, Currency::fromUnits(1));
}

TEST_F(Deposits, NothingSelectedDoesNothing) {
    add("1/1/2010", "1");
    list.selected = -1;
    msgs.shown.clear();
    c.EditDepPen();
    c.DelDeposit();
    EXPECT_TRUE(msgs.shown.empty());
    // The one showing is the add's own; neither call opened the dialog.
    EXPECT_EQ(list.showings, 1);
}

// OK keeps the dialog open, after a warning, on a due date that is no date or an amount below
// 0; the deposit stored is the one finally accepted.
TEST_F(Deposits, OKRefusesADueDateThatIsNoDateOrANegativeAmount) {
    struct Row {
        const char *due, *amount, *focus, *warning;
    } rows[] = {
        {"", "9", "CSdtDue", "The Deposit Due date is empty.  Enter a date such as 4/15/2018."},
        {"2/30/2010", "9", "CSdtDue",
         "The Deposit Due date entered as 2/30/2010 is not valid.  Unless it is changed, somewhere at an "
         "inconvenient moment this program is likely to abort."},
        {"3/1/2010", "-9", "CScurUndPmt", "The Required Deposit must be more than 0."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.due);
        reset();
        bool firstOK = true;
        // Capturing r and firstOK by reference is sound because AddDepClick runs the script within
        // the same pass of the loop. enter is not used here, since it drops the result of
        // DepOKClick.
        list.script.push_back([&, this] {
            v.type("CSdtDue", r.due);
            v.type("CSdtAssess", "6/1/2010");
            v.type("CScurUndPmt", r.amount);
            firstOK = c.DepOKClick();
            EXPECT_EQ(v.focus, r.focus);
            // The dialog is still open: the user mends the box and presses OK again.
            v.type("CSdtDue", "3/1/2010");
            v.type("CScurUndPmt", "9");
            EXPECT_TRUE(c.DepOKClick());
        });
        c.AddDepClick();
        EXPECT_FALSE(firstOK);
        // Exactly one message: the second OK raises no warning and the Add that follows succeeds
        // quietly.
        EXPECT_EQ(texts(), std::vector<std::string>{r.warning});
        ASSERT_EQ(gInit.nDeposits, 1);
        EXPECT_EQ(gDeps[0].DueDate, D(2010, 3, 1));
        EXPECT_EQ(gDeps[0].ReqDeposit, Currency::fromUnits(9));
    }
}

// Should the dialog close without its OK's checks, nothing without a due date or a positive
// amount is stored.
TEST_F(Deposits, ADepositWithoutADueDateOrAPositiveAmountIsNeverStored) {
    struct Row {
        const char *due, *amount;
    } rows[] = {{"", "9"}, {"3/1/2010", "-9"}, {"3/1/2010", "0"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.due);
        reset();
        // Neither OK nor Cancel is pressed, so only the checks made after the dialog closes can
        // stop the deposit.
        list.script.push_back([&, this] {
            v.type("CSdtDue", r.due);
            v.type("CScurUndPmt", r.amount);
        });
        c.AddDepClick();
        EXPECT_EQ(texts(), std::vector<std::string>{"Deposit not added!"});
        EXPECT_EQ(gInit.nDeposits, 0);
        EXPECT_EQ(gSaved, kTrue);
    }
}

// Cancel in the showing that follows the 6656(b)(1)(B) question cancels the whole Add or Edit.
TEST_F(Deposits, CancelInTheRepeatedShowingStoresNothing) {
    // Queues two showings and one Yes: the first accepts the deposit with Severe and no dates,
    // which raises the question, and the second cancels.
    const auto severeThenCancel = [this](const char* due) {
        list.script.push_back([=, this] {
            enter(due, "100")();
            v.pick("CSoptSevere", kYes);
            // Both dates are emptied because either one would keep the question from being asked.
            v.type("CSdtDelNot", "");
            v.type("CSdtJep", "");
        });
        list.script.push_back([this] { c.DepCancelClick(); });
        msgs.answer(MsgAnswer::Yes);
    };
    severeThenCancel("3/1/2010");
    c.AddDepClick();
    EXPECT_EQ(list.showings, 2);
    EXPECT_EQ(texts().back(), "Deposit not added!");
    EXPECT_EQ(gInit.nDeposits, 0);
    EXPECT_EQ(gSaved, kTrue);

    add("2/1/2010", "5000");
    gSaved = kTrue;
    list.selected = 0;
    severeThenCancel("4/1/2010");
    c.EditDepPen();
    ASSERT_EQ(gInit.nDeposits, 1);
    // The first showing had accepted 4/1/2010 and 100, yet the stored deposit still reads 2/1/2010
    // and 5000: nothing may be written to gDeps before the last showing is accepted.
    EXPECT_EQ(gDeps[0].DueDate, D(2010, 2, 1));
    EXPECT_EQ(gDeps[0].ReqDeposit, Currency::fromUnits(5000));
    EXPECT_EQ(gDeps[0].Severe, kFalse);
    EXPECT_EQ(gSaved, kTrue);
}

TEST_F(Deposits, LeavingTheDateBoxesChecksTheRange) {
    v.type("CSdtDue", "1/1/1980");
    c.DueLeft();
    EXPECT_TRUE(shownStarting("The deposit due date is on or before the start date"));
    v.type("CSdtAssess", "1/1/2019");
    c.dlgDep_CSdtAssess_CheckDate();
    EXPECT_TRUE(shownStarting("The deposit assessment date is on or after the stop date"));
    // Drops the two range warnings so that the count below covers the empty date alone.
    msgs.shown.clear();
    v.type("CSdtAssess", "");
    c.dlgDep_CSdtAssess_CheckDate();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text,
              "The Deposit penalty assessement date is empty.  Enter a date such as 4/15/2018.");
}

TEST_F(Deposits, NotesFollowTheFocus) {
    c.FieldFocusIn("CSdtJep");
    EXPECT_TRUE(v.text("CSlblNote").starts_with("Enter date notice and demand for immediate payment"));
    c.FieldLeft("CSdtJep");
    EXPECT_EQ(v.text("CSlblNote"), "");
}

TEST_F(Deposits, TutorialOpensTheManualAfterItsNotice) {
    // A stub is enough for the manual, since the test checks only that one file was handed to the
    // opener.
    testutil::writeFile(dir.file("manvexa.pdf"), "%PDF");
    setHelpFile(dir.file("manvexa.pdf"));
    c.TutorialClick();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "When the help file comes up, search for EXAMPLES.");
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(msgs.shown[0].title, kProgramTitle);
    EXPECT_EQ(opener.files.size(), 1u);
}

} // namespace
