// The payroll deposit list (dlgInpDepPen) and the one-deposit dialog (dlgDep): the module
// that keeps gDeps and gInit.nDeposits in step, sorted by due date. The list dialog
// implements DepListView; the one-deposit dialog is a FormView with CSdtDue, CSdtAssess,
// CScurUndPmt, CSoptSevere, CSdtDelNot, CSdtJep and CSlblNote.
#pragma once

#include "case/case_record.h"
#include "platform/form_view.h"

#include <string>

namespace ard {

class DepListView {
  public:
    virtual ~DepListView() = default;
    virtual void clearList() = 0;
    virtual void addListItem(const std::string& text) = 0;
    virtual int selectedIndex() const = 0; // -1 when no line is selected
    virtual void setEditDeleteEnabled(bool on) = 0;
    // dlgDep modally; returns when its OK or Cancel hides it.
    virtual void showDepDialog() = 0;
};

// The note dlgDep shows while a field has the focus; "" for a field without one.
std::string DepNote(const std::string& ctl);

class DepPenController {
  public:
    DepPenController(DepListView& list, FormView& dep) : list_(list), dep_(dep) {}

    void InitDepPen();
    void AddDepClick();
    void EditDepPen();
    void DelDeposit();
    void FillDepositList();
    static void SortDeposits();
    void EnableDepEditDel();
    void DisableDepEditDel();
    // Shows dlgDep, reads it into dep; true when the required deposit read is not 0.
    bool AddDepPen(DepRec& dep);
    void TutorialClick();

    // dlgDep
    void SevereOptClick();
    void EnableSevereDates();
    void DisableSevereDates();
    void DueLeft();
    void dlgDep_CSdtAssess_CheckDate(); // leaving CSdtAssess
    // False, after a warning, for a due or assessment date that is empty or no date, an amount
    // below 0, or (6656(b)(1)(B) applying) a notice or jeopardy date that is no date: the
    // focus goes to that box and the dialog stays open. True: the dialog then hides.
    bool DepOKClick();
    void DepCancelClick(); // the dialog then hides
    void FieldFocusIn(const std::string& ctl);
    void FieldLeft(const std::string& ctl);

  private:
    DepListView& list_;
    FormView& dep_;
};

} // namespace ard
