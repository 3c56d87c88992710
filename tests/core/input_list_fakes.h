// Headless stand-ins for the payments, charges and deposit dialogs: boxes as texts, and a "user"
// that fills the one-record dialog and presses OK or Cancel when it is shown.
#pragma once

#include "case/date.h"
#include "case/globals.h"
#include "engine/charge_inputs.h"
#include "engine/payment_inputs.h"
#include "engine/payroll_arrange.h"
#include "penalties/deposit_inputs.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace listtest {

using namespace ard;

// An empty date becomes the mask an untouched date box shows, not an empty string.
inline std::string dateBoxText(Date d) {
    return d == EmptyDate ? std::string("__/__/____") : FormatShortDate(d);
}

// Keeps the boxes as texts and lets a test callback play the user while the dialog is shown. The
// real controller sits in rules and works on this same object, so a test drives the rules through
// the boxes.
struct FakePmtDlg : PmtDlgView {
    std::map<Box, std::string> boxes;
    bool irs = false;
    bool partsEnabled = true;
    std::string maxInt = "Max. Interest:";
    std::string balance = "Unallocated:";
    bool shown = false;
    int modalCount = 0;
    std::function<void(FakePmtDlg&)> user; // run when the dialog is shown; must press OK or Cancel

    // The date box needs its mask from the start, because text() supplies a default only for the
    // amount boxes.
    FakePmtDlg() { boxes[Box::CSdtPmt] = "__/__/____"; }
    std::string text(Box b) const override {
        // Looks the box up without creating it, so a box nobody wrote to reads as empty text.
        auto it = boxes.find(b);
        std::string t = it == boxes.end() ? std::string() : it->second;
        // An empty amount box reads "0"; the description and the date are returned as they are.
        if (b != Box::CStxtDesc && b != Box::CSdtPmt && t.empty()) return "0";
        return t;
    }
    void setText(Box b, const std::string& t) override { boxes[b] = t; }
    void setDate(Date d) override { boxes[Box::CSdtPmt] = dateBoxText(d); }
    bool irsChecked() const override { return irs; }
    void setIrsChecked(bool on) override { irs = on; }
    void setPartsEnabled(bool on) override { partsEnabled = on; }
    void setMaxIntCaption(const std::string& c) override { maxInt = c; }
    void setBalanceCaption(const std::string& c) override { balance = c; }
    void focusDesc() override {}
    void hideDialog() override { shown = false; }
    // Runs the whole showing before it returns: the callback acts while shown is true, and
    // hideDialog can clear the flag early. With no callback set the dialog closes at once, as if
    // nothing had been pressed.
    void showModal() override {
        shown = true;
        ++modalCount;
        if (user) user(*this);
        shown = false;
    }
    bool warnedOnLeave = false;
    bool dateWarnedOnLeave() const override { return warnedOnLeave; }

    // Declared after the boxes and captions, so these exist when the controller is given the
    // dialog.
    PmtDlgController rules{*this};
    // What a user does: type the boxes, then OK.
    void type(const std::string& desc, const std::string& date, const std::string& amount) {
        boxes[Box::CStxtDesc] = desc;
        boxes[Box::CSdtPmt] = date;
        boxes[Box::CScurPmt] = amount;
        // Called once after all three boxes are filled, so the controller sees the complete entry
        // and not a half-typed one.
        rules.PartLeft();
    }
};

// Logs each call as text in order, so a test can check both the captions and where a beep fell
// among them.
struct FakeProgress : ArrangeProgress {
    std::vector<std::string> calls;
    void setVariations(const std::string& c) override { calls.push_back("variations " + c); }
    void beep() override { calls.push_back("beep"); }
};

struct FakePmtList : PmtListView {
    std::vector<std::string> lines;
    int selected = -1;
    bool editDelete = true;
    bool arrangeVisible = true;
    bool arrange = false;
    bool progressVisible = false;
    std::vector<bool> progressShown;
    bool unloaded = false;
    FakeProgress bars;
    FakePmtDlg dlg;

    void setLines(const std::vector<std::string>& l) override {
        lines = l;
        // New lines drop the selection, so a test must select again after each refill.
        selected = -1;
    }
    int selectedIndex() const override { return selected; }
    void setEditDeleteEnabled(bool on) override { editDelete = on; }
    void setArrangeVisible(bool on) override { arrangeVisible = on; }
    bool arrangeChecked() const override { return arrange; }
    void setArrangeChecked(bool on) override { arrange = on; }
    void setProgressVisible(bool on) override {
        progressVisible = on;
        // Keeps the history as well as the latest state: a bar shown and hidden within one action
        // leaves progressVisible false but records true, false.
        progressShown.push_back(on);
    }
    ArrangeProgress* progress() override { return &bars; }
    // Hands out the same dialog every time, so its boxes keep their texts from one showing to the
    // next unless the controller resets them.
    PmtDlgView& paymentDialog() override { return dlg; }
    void unload() override { unloaded = true; }
};

struct FakeChrgDlg : ChrgDlgView {
    std::map<Box, std::string> boxes;
    std::string balance = "Unallocated:";
    int modalCount = 0;
    std::function<void(FakeChrgDlg&)> user;

    FakeChrgDlg() {
        boxes[Box::CSdtLiab] = "__/__/____";
        boxes[Box::CSdtIntStart] = "__/__/____";
    }
    std::string text(Box b) const override {
        auto it = boxes.find(b);
        std::string t = it == boxes.end() ? std::string() : it->second;
        // Just the three amount boxes default to "0"; the dates get their masks in the
        // constructor.
        if ((b == Box::CScurChrg || b == Box::CScurTax || b == Box::CScurPen) && t.empty()) return "0";
        return t;
    }
    void setText(Box b, const std::string& t) override { boxes[b] = t; }
    // Takes the box as well as the date because this dialog has two date boxes, unlike the payment
    // dialog.
    void setDate(Box b, Date d) override { boxes[b] = dateBoxText(d); }
    void setBalanceCaption(const std::string& c) override { balance = c; }
    void focusDesc() override {}
    void hideDialog() override {}
    // The showing lasts as long as the callback; modalCount tells a test how often the dialog came
    // back.
    void showModal() override {
        ++modalCount;
        if (user) user(*this);
    }

    ChrgDlgController rules{*this};
    // Only fills the boxes. No controller method is called here, so a test that needs one must
    // call it itself.
    void type(const std::string& desc, const std::string& liab, const std::string& start,
              const std::string& total, const std::string& tax, const std::string& pen) {
        boxes[Box::CStxtDesc] = desc;
        boxes[Box::CSdtLiab] = liab;
        boxes[Box::CSdtIntStart] = start;
        boxes[Box::CScurChrg] = total;
        boxes[Box::CScurTax] = tax;
        boxes[Box::CScurPen] = pen;
    }
};

struct FakeChrgList : ChrgListView {
    std::vector<std::string> lines;
    int selected = -1;
    bool editDelete = true;
    bool unloaded = false;
    int dialogLoads = 0;
    FakeChrgDlg dlg;

    void setLines(const std::vector<std::string>& l) override {
        lines = l;
        selected = -1;
    }
    int selectedIndex() const override { return selected; }
    void setEditDeleteEnabled(bool on) override { editDelete = on; }
    ChrgDlgView& chargeDialog() override {
        // Counts each request for the dialog, though the object handed out is the same one.
        ++dialogLoads;
        return dlg;
    }
    void unload() override { unloaded = true; }
};

// The deposit list box and the showings of dlgDep, each answered by the next step of a script.
class FakeDepList : public DepListView {
  public:
    // Leaves selected as it is, so a test sets the index itself after a refill.
    void clearList() override { items.clear(); }
    void addListItem(const std::string& t) override { items.push_back(t); }
    int selectedIndex() const override { return selected; }
    void setEditDeleteEnabled(bool on) override { editDelete = on; }
    void showDepDialog() override {
        ++showings;
        // An unplanned showing fails the test and returns, so the caller carries on instead of
        // calling an empty function.
        if (script.empty()) {
            ADD_FAILURE() << "dlgDep shown without a script step";
            return;
        }
        // The step is copied and taken off the script before it runs, so a step that shows the
        // dialog again gets the next step and not itself.
        auto step = script.front();
        script.erase(script.begin());
        step();
    }

    std::vector<std::string> items;
    int selected = -1;
    bool editDelete = true;
    int showings = 0;
    std::vector<std::function<void()>> script;
};

} // namespace listtest
