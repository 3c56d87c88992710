// dlgInpNeg ("Negligence Penalty") and dlgInpFraud ("Civil Fraud Penalty"): two parts each,
// a Yes/No choice with its amount and assessment date. The rules live in their controllers.
#pragma once

#include "platform/gui/form_dialog.h"
#include "penalties/neg_fraud_inputs.h"

namespace ard {

class NegPenDialog : public gui::FormDialog {
    Q_OBJECT
  public:
    explicit NegPenDialog(QWidget* parent = nullptr);

  private:
    NegPenController controller_{view_};
};

class FraudPenDialog : public gui::FormDialog {
    Q_OBJECT
  public:
    explicit FraudPenDialog(QWidget* parent = nullptr);

  private:
    FraudPenController controller_{view_};
};

// Inputs > Penalties > Negligence (mnuPenNeg) and Fraud (mnuPenFraud), hidden and disabled
// menu items: the dialogs, modal.
void ShowNegPenDialog();
void ShowFraudPenDialog();

} // namespace ard
