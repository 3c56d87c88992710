// The other charges list (dlgChrgAll) and the one-charge dialog (dlgChrgInd): their rules,
// on the case's charge array, which they keep sorted by liability date.
#pragma once

#include "case/case_record.h"

#include <string>
#include <vector>

namespace ard {

class ChrgDlgView {
  public:
    enum class Box { CStxtDesc, CSdtLiab, CSdtIntStart, CScurChrg, CScurTax, CScurPen };

    virtual ~ChrgDlgView() = default;
    // The description as single bytes; a date box's text ("__/__/____" when empty); an
    // amount box's text.
    virtual std::string text(Box box) const = 0;
    virtual void setText(Box box, const std::string& text) = 0;
    // A date box through InitCSDateCtrl: EmptyDate empties it.
    virtual void setDate(Box box, Date d) = 0;
    virtual void setBalanceCaption(const std::string& caption) = 0; // CSLblBalance
    virtual void focusDesc() = 0;
    virtual void hideDialog() = 0;
    // Modal; returns when OK or Cancel has hidden the dialog.
    virtual void showModal() = 0;
};

// The rules of the one-charge dialog's own fields.
class ChrgDlgController {
  public:
    explicit ChrgDlgController(ChrgDlgView& view) : view_(view) {}

    void CalcUnallocCharge();
    void CSdtLiab_LostFocus();
    void OkClicked();
    void CancelClicked();
    Currency amount(ChrgDlgView::Box box) const;

  private:
    ChrgDlgView& view_;
};

class ChrgListView {
  public:
    virtual ~ChrgListView() = default;
    // lstChrg, one line per charge as single bytes; refilling leaves no line selected.
    virtual void setLines(const std::vector<std::string>& lines) = 0;
    virtual int selectedIndex() const = 0; // -1: none
    virtual void setEditDeleteEnabled(bool on) = 0;
    // dlgChrgInd, loaded (not shown) when the list opens.
    virtual ChrgDlgView& chargeDialog() = 0;
    // Unloads the one-charge dialog and then the list.
    virtual void unload() = 0;
};

class ChrgListController {
  public:
    explicit ChrgListController(ChrgListView& view) : view_(view) {}

    void InitChrgIP();
    void FillChrgLst();
    void AddChrgClick();
    bool AddChrgPen(ChrgRec& rec);
    void EditChrg();
    void DelChrg();
    void CloseClicked();
    void EnableChrgEditDel();
    void DisableChrgEditDel();

  private:
    ChrgListView& view_;
};

// gChrgs ascending by liability date, every element (the placeholder of an empty list too).
void SortChrg();

// The list line of a charge: "mm/dd/yyyy" liability date, a blank, the 16-character description.
std::string ChrgListLine(const ChrgRec& c);

} // namespace ard
