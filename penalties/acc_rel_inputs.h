// The Accuracy Related Penalty dialog's controller (dlgInpAcc): CSOptAcc, CScurUnderPmt,
// optNormalRate, optEconomicSubstanceRate, optOtherRate, txtAccuracyRelatedPenaltyRate,
// txtAccNotes.
#pragma once

#include "platform/form_view.h"

#include <string>

namespace ard {

// A rate as the rate box shows it, ".#0": two decimals, no leading zero (.20, 1.50).
std::string FormatAccRate(Single rate);

// The hint a field of the dialog puts into the notes box; "" for none.
std::string AccRelHint(const std::string& ctl);

class AccRelController {
  public:
    explicit AccRelController(FormView& view) : view_(view) {}

    void InitAccRelPen();
    void CSOptAccClick();
    void SetAccRelRate();
    // False, after a warning, when the rate box holds no number: nothing is stored and the
    // dialog stays open.
    bool AccRelPenOK();
    bool OkClicked();

  private:
    FormView& view_;
};

} // namespace ard
