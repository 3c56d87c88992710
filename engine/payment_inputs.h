// The payments list (dlgPmts) and the one-payment dialog (dlgPmtInd): their rules, on the
// case's payment array. The dialogs implement the two views.
#pragma once

#include "case/case_record.h"

#include <string>
#include <vector>

namespace ard {

class ArrangeProgress;

// The no-selection warning of the lists.
void NoItemSelectedMsg();

class PmtDlgView {
  public:
    enum class Box { CStxtDesc, CSdtPmt, CScurPmt, CScurTax, CScurPen, CScurInt };

    virtual ~PmtDlgView() = default;
    // The description as single bytes; the date box's text ("__/__/____" when empty); an
    // amount box's text (always a number, "0" when empty).
    virtual std::string text(Box box) const = 0;
    virtual void setText(Box box, const std::string& text) = 0;
    // CSdtPmt through InitCSDateCtrl: EmptyDate empties it.
    virtual void setDate(Date d) = 0;
    virtual bool irsChecked() const = 0;
    // From the program: runs none of the box's handlers.
    virtual void setIrsChecked(bool on) = 0;
    // The three part boxes and their labels.
    virtual void setPartsEnabled(bool on) = 0;
    virtual void setMaxIntCaption(const std::string& caption) = 0;  // CSlblMaxInt
    virtual void setBalanceCaption(const std::string& caption) = 0; // CSLblBalance
    virtual void focusDesc() = 0;
    virtual void hideDialog() = 0;
    // Modal; returns when OK or Cancel has hidden the dialog.
    virtual void showModal() = 0;
    // Whether the date box's warning for its present text was shown when the box was left.
    virtual bool dateWarnedOnLeave() const = 0;

    // The stored payment the dialog edits (its index in gPmts), kNoPayment for a new one:
    // what is owed on its date leaves exactly that payment out.
    void setEditedIndex(Integer index) { editedIndex_ = index; }
    Integer editedIndex() const { return editedIndex_; }

  private:
    Integer editedIndex_ = -1;
};

// The rules of the one-payment dialog's own fields.
class PmtDlgController {
  public:
    explicit PmtDlgController(PmtDlgView& view) : view_(view) {}

    static constexpr Integer kModeMethod = 6;
    static constexpr Integer kModeLeaveInterest = 5;

    Currency CalcIRSPmtInt(const std::string& dateText, Integer mode);
    void CalcUnallocPmt();
    void IRSMethodClick();
    void SetPmtLblsState();
    void EnablePmtLbls();
    void DisablePmtLbls();

    // Leaving the amount, tax or penalty box; leaving the interest box.
    void PartLeft() { CalcUnallocPmt(); }
    void InterestLeft();
    void OkClicked();
    void CancelClicked();

    Currency amount(PmtDlgView::Box box) const;

  private:
    PmtDlgView& view_;
};

class PmtListView {
  public:
    virtual ~PmtListView() = default;
    // lstPmt, one line per payment as single bytes; refilling leaves no line selected.
    virtual void setLines(const std::vector<std::string>& lines) = 0;
    virtual int selectedIndex() const = 0; // -1: none
    virtual void setEditDeleteEnabled(bool on) = 0;
    // chkMinPRPenalty and btnPRhint.
    virtual void setArrangeVisible(bool on) = 0;
    virtual bool arrangeChecked() const = 0;
    virtual void setArrangeChecked(bool on) = 0;
    // lblLowPenalty, lblPermutations, gauPenalties, gauPermutations and lblVariations.
    virtual void setProgressVisible(bool on) = 0;
    virtual ArrangeProgress* progress() = 0;
    // dlgPmtInd, created on first use.
    virtual PmtDlgView& paymentDialog() = 0;
    // Unloads the list and then the one-payment dialog.
    virtual void unload() = 0;
};

class PmtListController {
  public:
    explicit PmtListController(PmtListView& view) : view_(view) {}

    void InitPmtIP();
    void FillPmtLst();
    void AddPmtClick();
    bool AddPmt(PmtRec& rec);
    void EditPmt();
    void DelPmt();
    void CloseClicked();
    void HintClicked();
    void EnablePmts();
    void DisablePmts();

  private:
    PmtListView& view_;
};

// The list line of a payment: "mm/dd/yyyy", a blank, the 16-character description.
std::string PmtListLine(const PmtRec& p);

} // namespace ard
