// The Accuracy Related Penalty dialog's controller (dlgInpAcc): CSOptAcc, CScurUnderPmt,
// optNormalRate, optEconomicSubstanceRate, optOtherRate, txtAccuracyRelatedPenaltyRate,
// txtAccNotes.
#pragma once

#include "platform/form_view.h"

#include <string>

namespace ard {

// A rate as the rate box shows it: no leading zero, two decimals or as many more as the rate
// has, up to four (.20, .225, .3333).
std::string FormatAccRate(Single rate);

// The hint a field of the dialog puts into the notes box; "" for none.
std::string AccRelHint(const std::string& ctl);

class AccRelController {
  public:
    explicit AccRelController(FormView& view) : view_(view) {}

    void InitAccRelPen();
    void CSOptAccClick();
    void SetAccRelRate();
    // False, after a warning, when the rate box holds no number or one outside 0 < rate <= 1:
    // nothing is stored and the dialog stays open.
    bool AccRelPenOK();
    bool OkClicked();

  private:
    FormView& view_;
};

} // namespace ard
