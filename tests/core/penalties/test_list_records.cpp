// What the three input lists share: an Add that finds the array and its count out of step
// reports it and lets the array decide; deleting the only record leaves the placeholder and
// unchecks the list's menu item.
#include "dialog_controls.h"
#include "fake_form_view.h"
#include "list_fixture.h"

#include "penalties/deposit_inputs.h"

#include <functional>

using namespace listtest;

namespace {

// Runs the same two tests over payments, charges and deposits. Each list is described by a row of
// functions that add, resize, count and delete through its own controller and fake views, so the
// test bodies name no list. The records live in the global arrays and their counts in gInit, which
// the rows share, so each pass calls SetUp again before it touches them. A new list joins both
// tests by getting a row in lists().
class ListRecords : public ListTest {
  protected:
    // Runs more than once per test, by the framework and then for each row, so whatever is added
    // here must bear being repeated on the same depForm.
    void SetUp() override {
        ListTest::SetUp();
        formtest::addDepositControls(depForm);
    }

    // The pair holds the array's length and gInit's count, both widened to long long so that the
    // three lists compare alike.
    struct List {
        const char* name;
        Mnu menu;
        std::function<void()> add;      // one record of 100.00 on 5/1/2010, through its dialog
        std::function<void(int)> size;  // the array made this long, filled with records
        std::function<void(int)> count; // the count set
        std::function<std::pair<long long, long long>()> sizeAndCount;
        std::function<Currency(int)> amountAt;
        std::function<void()> deleteFirst;  // the first line selected, Delete answered Yes
        std::function<bool()> editDelete;   // the list's Edit and Delete buttons
        std::function<std::size_t()> lines; // the list box's lines
        const char* mismatch;               // the Add's message for an array of 3 and a count of 2
        // What editDelete must give once the only record is deleted: payments and charges leave
        // the buttons on, deposits turns them off.
        bool editDeleteAfterLast;
    };

    // The functions capture this and act on the globals and the fixture's fakes. Rows from
    // separate calls therefore work on the same lists, but none may outlive the fixture.
    std::vector<List> lists() {
        return {
            {"payments", Mnu::mnuInputsPayments,
             [this] {
                 // Set before the click, because the dialog runs inside AddPmtClick and needs its
                 // user by then.
                 pmtView.dlg.user = [](FakePmtDlg& d) {
                     d.type("P", "5/1/2010", "100");
                     d.rules.OkClicked();
                 };
                 pmtList.AddPmtClick();
             },
             [](int n) {
                 gPmts.redim(n);
                 for (int i = 0; i < n; ++i) {
                     // The filler records are dated 4/1/2010, before the 5/1/2010 of the added
                     // one, so the new record belongs last by date as well as by order of entry.
                     // Their 1.00 cannot be mistaken for its 100.00.
                     gPmts[i].PmtDate = D(4, 1, 2010);
                     gPmts[i].Amount = gPmts[i].ToTax = M("1");
                 }
             },
             [](int n) { gInit.nPmts = static_cast<Integer>(n); },
             [] { return std::pair<long long, long long>(gPmts.size(), gInit.nPmts); },
             [](int i) { return gPmts[i].Amount; },
             [this] {
                 // The delete works on the selected line, so the selection comes first; the Yes to
                 // its question is queued by the test.
                 pmtView.selected = 0;
                 pmtList.DelPmt();
             },
             [this] { return pmtView.editDelete; }, [this] { return pmtView.lines.size(); },
             "AddPmtClick error! nPmts 3 and gInit.nPmts 2 should be the same.", true},
            {"charges", Mnu::mnuInputsCharges,
             [this] {
                 chrgView.dlg.user = [](FakeChrgDlg& d) {
                     d.type("C", "5/1/2010", "5/1/2010", "100", "100", "0");
                     d.rules.OkClicked();
                 };
                 chrgList.AddChrgClick();
             },
             [](int n) {
                 gChrgs.redim(n);
                 for (int i = 0; i < n; ++i)
                     gChrgs[i].LiabDate = gChrgs[i].IntStartDate = D(4, 1, 2010);
             },
             [](int n) { gInit.nCharges = static_cast<Integer>(n); },
             [] { return std::pair<long long, long long>(gChrgs.size(), gInit.nCharges); },
             [](int i) { return gChrgs[i].Amount; },
             [this] {
                 chrgView.selected = 0;
                 chrgList.DelChrg();
             },
             [this] { return chrgView.editDelete; }, [this] { return chrgView.lines.size(); },
             "AddChrgClick error! nChrgs 3 and gInit.nCharges 2 should be the same.", true},
            {"deposits", Mnu::mnuPenPR,
             [this] {
                 // The deposit dialog is played by a queued step that fills depForm and calls
                 // DepOKClick on the same controller. Each add queues a step of its own.
                 depList.script.push_back([this] {
                     depForm.type("CSdtDue", "5/1/2010");
                     depForm.type("CSdtAssess", "6/1/2010");
                     depForm.type("CScurUndPmt", "100");
                     // An entry refused by the dialog fails here, not later as a puzzling count.
                     EXPECT_TRUE(deposits.DepOKClick());
                 });
                 deposits.AddDepClick();
             },
             [](int n) {
                 gDeps.redim(n);
                 for (int i = 0; i < n; ++i)
                     gDeps[i].DueDate = D(4, 1, 2010);
             },
             [](int n) { gInit.nDeposits = static_cast<Integer>(n); },
             [] { return std::pair<long long, long long>(gDeps.size(), gInit.nDeposits); },
             [](int i) { return gDeps[i].ReqDeposit; },
             [this] {
                 depList.selected = 0;
                 deposits.DelDeposit();
             },
             [this] { return depList.editDelete; }, [this] { return depList.items.size(); },
             "AddDepClick error! nDeposits 3 and gInit.nDeposits 2 should be the same.", false},
        };
    }

    // Members are built in the order they are declared, so each view stands before the controller
    // that is given it.
    FakePmtList pmtView;
    PmtListController pmtList{pmtView};
    FakeChrgList chrgView;
    ChrgListController chrgList{chrgView};
    formtest::FakeFormView depForm;
    FakeDepList depList;
    DepPenController deposits{depList, depForm};
};

TEST_F(ListRecords, AddReportsACountMismatchAndTheArrayDecides) {
    for (const List& l : lists()) {
        SCOPED_TRACE(l.name);
        SetUp();
        l.size(3);
        l.count(2);
        // Drops earlier messages, so that the mismatch report must be the first one the add gives.
        msgs.shown.clear();
        l.add();
        ASSERT_FALSE(msgs.shown.empty());
        EXPECT_EQ(msgs.shown[0].text, l.mismatch);
        EXPECT_EQ(msgs.shown[0].icon, MsgIcon::None);
        EXPECT_EQ(msgs.shown[0].title, kProgramTitle);
        // The new length comes from the array: 3 + 1 = 4, and the count is brought to 4 as well.
        // Had the count of 2 decided, both would be 3.
        EXPECT_EQ(l.sizeAndCount(), (std::pair<long long, long long>(4, 4)));
        EXPECT_EQ(l.amountAt(3), M("100")); // the new record is last
    }
}

TEST_F(ListRecords, DeletingTheOnlyRecordLeavesThePlaceholder) {
    for (const List& l : lists()) {
        SCOPED_TRACE(l.name);
        SetUp();
        // The other lists hold one record each, which the delete leaves alone.
        for (const List& other : lists())
            if (other.name != l.name) {
                other.size(1);
                other.count(1);
            }
        l.add();
        ASSERT_EQ(l.sizeAndCount(), (std::pair<long long, long long>(1, 1)));
        EXPECT_TRUE(gMainWnd[l.menu].checked);
        // Set to saved so that the change to kFalse at the end shows that the delete marks the
        // case as changed.
        gSaved = kTrue;
        // Queued beforehand, since the question is asked inside the delete.
        msgs.answer(MsgAnswer::Yes);
        l.deleteFirst();
        // The array keeps one element when the list is empty; only the count of 0 tells that it is
        // no record. Code that goes through the list must therefore heed the count.
        EXPECT_EQ(l.sizeAndCount(), (std::pair<long long, long long>(1, 0)));
        // The element left over is blank, not the deleted record with its 100.00.
        EXPECT_EQ(l.amountAt(0), Currency());
        EXPECT_EQ(l.lines(), 0u);
        for (const List& other : lists()) {
            if (other.name == l.name) continue;
            EXPECT_EQ(other.sizeAndCount(), (std::pair<long long, long long>(1, 1))) << other.name;
        }
        EXPECT_FALSE(gMainWnd[l.menu].checked);
        EXPECT_EQ(l.editDelete(), l.editDeleteAfterLast);
        EXPECT_EQ(gSaved, kFalse);
        // The next Add makes the array one element long again.
        l.add();
        // A length of 1 with a count of 0 is the empty list, so the placeholder is taken over by
        // the new record. Adding behind it would give a length of 2.
        EXPECT_EQ(l.sizeAndCount(), (std::pair<long long, long long>(1, 1)));
        EXPECT_TRUE(gMainWnd[l.menu].checked);
    }
}

} // namespace
