// The failure to pay, failure to file and Extended Due Date dialogs' controllers. The dialogs
// (penalties/gui) implement the FormView.
#pragma once

#include "platform/form_view.h"

namespace ard {

// Opens the Extended Due Date dialog modally, as its menu item does (through the installed
// menu windows; none: nothing).
void ShowExtDueDate();

// dlgInpFToP: radCalcPen, txtAssess, txtAmtOnRet, rad6651d1, lbl6651d1, txt6651d1Start,
// lbl6651d1Note.
class FailPayController {
  public:
    explicit FailPayController(FormView& view) : view_(view) {}

    void InitFailPay();
    void EnableFailPayInputs(); // also a pick in radCalcPen
    void SetAmtOnRetText();
    void rad6651d1Click();
    void AssessLeft();
    void Start6651d1Left();
    // False when Yes is chosen and a date it needs is empty or no date: its warning is shown,
    // the focus is put into its box and nothing is stored.
    bool FailPayOK();
    // FailPayOK, the saved mark, the recovery copy; false (the dialog stays open) when
    // FailPayOK refused.
    bool OkClicked();

  private:
    FormView& view_;
};

// dlgInpFToF: radCalcPen, txtAssess, txtFiled.
class FailFileController {
  public:
    explicit FailFileController(FormView& view) : view_(view) {}

    void InitFailFile();
    void EnableFailFileInputs(); // also a pick in radCalcPen
    void AssessLeft();
    void ChkFiledDate(); // leaving txtFiled: the range check, then the Extended Due Date dialog
    bool FailFileOK();   // refuses as FailPayOK does
    bool OkClicked();

  private:
    FormView& view_;
};

// The two warnings about an extended due date: before the due date, on or after the stop date.
void ChkExtendedDate(Date d);

// dlgExtIP: txtExtended.
class ExtDueController {
  public:
    explicit ExtDueController(FormView& view) : view_(view) {}

    void InitExtDue();           // load; an unset extended due date becomes the due date at once
    void ValidateExtendedDate(); // leaving txtExtended
    // An empty box stores EmptyDate (the due date then serves); a text that is no date is
    // refused: false, nothing stored.
    bool OkClicked();

  private:
    FormView& view_;
};

} // namespace ard
