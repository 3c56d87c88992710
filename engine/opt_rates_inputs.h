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
    void DlgOptRatesData();
    // OK: DlgOptRatesData, the saved mark, the recovery copy. The dialog closes itself.
    void OkClicked();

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
    // True when the dates were stored.
    bool DlgSuspData();
    void OkClicked();

  private:
    FormView& view_;
};

} // namespace ard
