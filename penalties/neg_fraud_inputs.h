// The negligence (dlgInpNeg) and civil fraud (dlgInpFraud) dialogs' controllers. Both
// dialogs hold the same fields: the flat part CSoptFlatNegPen / CSoptFlatFraudPen,
// CScurFlatUnderPmt, CSdtFlatAssess; the 50% part CSOpt50Neg / CSOpt50Fraud,
// CScur50UnderPmt, CSdt50Assess; the notes box txtNegNotes / txtFraudNotes.
#pragma once

#include "platform/form_view.h"

#include <string>

namespace ard {

class NegPenController {
  public:
    explicit NegPenController(FormView& view) : view_(view) {}

    void InitNegPen();
    void EnableFlatNeg(); // a pick in the flat choice list
    void Enable50Neg();   // a pick in the 50% choice list
    void DisableFlatNeg();
    void Disable50Neg();
    void FieldFocusIn(const std::string& ctl); // hints
    void DateLeft(const std::string& ctl);
    // False when an assessment date of a part answered Yes is no date (an empty box is none):
    // its warning, the focus in its box, nothing stored.
    bool NegPenOK();
    bool OkClicked();

  private:
    FormView& view_;
};

class FraudPenController {
  public:
    explicit FraudPenController(FormView& view) : view_(view) {}

    void InitFraudPen();
    void EnableFlatFraud();
    void Enable50Fraud();
    void DisableFlatFraud();
    void Disable50Fraud();
    void FraudAmtNote();
    void FieldFocusIn(const std::string& ctl);
    void DateLeft(const std::string& ctl);
    // False when an assessment date of a part answered Yes is no date (an empty box is none):
    // its warning, the focus in its box, nothing stored.
    bool FraudPenOK();
    bool OkClicked();

  private:
    FormView& view_;
};

} // namespace ard
