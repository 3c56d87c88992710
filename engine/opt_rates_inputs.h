// The Optional Rates and Suspended Interest Inputs dialogs' controllers: fill from the case,
// the rules of their fields and OK. The dialogs (engine/gui) implement the FormView.
#pragma once

#include "case/storage.h"
#include "platform/form_view.h"

namespace ard {

// Only warns: a due date outside 1/1/85 to 12/31/89 for the tax motivated rates.
void ChkTaxMotivated(Flag flag, Date dueDate);

// dlgOptRates: radTaxMot, radCorpUPRate, CSdtStartCorpUPRate, radCorpOPRate, CSdtStartOPRate.
class OptRatesController {
  public:
    explicit OptRatesController(FormView& view) : view_(view) {}

    void InitDlgOptRates();
    void radCorpUPRateClick();
    void radCorpOPRateClick();
    void SetDefaultCorpUPRateDate();
    void SetDefaultCorpOPRateDate();
    void ChkCorpUPDate(); // leaving CSdtStartCorpUPRate
    void ChkCorpOPDate(); // leaving CSdtStartOPRate
    void ChkTaxMotDate(); // a pick in radTaxMot
    // False when an option turned on has a start date that is no date (an empty box is no
    // start date): its warning is shown, the focus is put into its box and nothing is stored.
    bool DlgOptRatesData();
    // OK: DlgOptRatesData, the saved mark, the recovery copy. True when the dialog is to close.
    bool OkClicked();

  private:
    FormView& view_;
};

// dlgSusp: CSdtSuspended, CSdtRestart.
class SuspController {
  public:
    explicit SuspController(FormView& view) : view_(view) {}

    void InitDlgSusp();
    void SuspendedLeft();
    void RestartLeft();
    // Both boxes hold dates; else the warning for the first that does not (empty or no
    // date), the focus put into it, false.
    bool DatesAreDates();
    // True when the dates were stored.
    bool DlgSuspData();
    // DatesAreDates refused: false, the dialog stays open. Else DlgSuspData, the saved mark
    // when it stored, the recovery copy, true.
    bool OkClicked();

  private:
    FormView& view_;
};

} // namespace ard
