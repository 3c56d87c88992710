// The substantial understatement (dlgInpSUP: CSOptSUP, CSdtAssess, CScurUnderPmt,
// CSdblSUPrate, txtSUPNotes) and overvaluation (dlgInpOVal: CSOptOVal, CScurOValAmt,
// CSdblOValRate, CSdtAssess, txtOValNotes) dialogs' controllers.
#pragma once

#include "platform/form_view.h"

namespace ard {

void SUPThresholdMsg();
void OValThresholdMsg();

class SUPController {
  public:
    explicit SUPController(FormView& view) : view_(view) {}

    void InitSUPPen();
    void DisableSUP();
    void EnableSUP(); // a pick in CSOptSUP
    void FillSUPPen();
    void AmountFocusIn();
    void AmountLeft();
    void AssessLeft(); // the range check, then the Extended Due Date dialog
    void SetSUPRate(); // the rate box gains the focus
    void SUPPenOK();
    void OkClicked();

  private:
    FormView& view_;
};

class OValController {
  public:
    explicit OValController(FormView& view) : view_(view) {}

    void InitOValPen();
    void DisableOVal();
    void EnableOVal();
    void FillOValPen();
    void AmountLeft(); // the threshold warning, then the Extended Due Date dialog
    void RateFocusIn();
    void AssessLeft();
    void OValPenOK();
    void OkClicked();

  private:
    FormView& view_;
};

} // namespace ard
