// The substantial understatement (dlgInpSUP: CSOptSUP, CSdtAssess, CScurUnderPmt,
// CSdblSUPrate, txtSUPNotes) and overvaluation (dlgInpOVal: CSOptOVal, CScurOValAmt,
// CSdblOValRate, CSdtAssess, txtOValNotes) dialogs' controllers.
#pragma once

#include "platform/form_view.h"

#include <string>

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
    // The rate box gains the focus: the default rate for the dates, unless the box holds a
    // rate of the user's (typed, or stored in the case).
    void SetSUPRate();
    // False when Yes is chosen and the assessment date is no date: its warning, the focus in
    // its box, nothing stored.
    bool SUPPenOK();
    bool OkClicked();

  private:
    FormView& view_;
    bool rateFromCase_ = false;
    bool defaultShown_ = false;
    std::string shownDefault_; // what the box held when the default was last put in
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
    // False when Yes is chosen and the assessment date is no date: its warning, the focus in
    // its box, nothing stored.
    bool OValPenOK();
    bool OkClicked();

  private:
    FormView& view_;
};

} // namespace ard
