// dlgInpAcc ("Accuracy Related Penalty"). The rules live in AccRelController; this is the view.
#pragma once

#include "platform/gui/form_dialog.h"
#include "penalties/acc_rel_inputs.h"

namespace ard {

class AccRelDialog : public gui::FormDialog {
    Q_OBJECT
  public:
    explicit AccRelDialog(QWidget* parent = nullptr);

  private:
    AccRelController controller_{view_};
};

// Inputs > Penalties > Accuracy Related (mnuPenAccuracy): the dialog, modal. The menu's
// command then opens the Extended Due Date dialog when the penalty is on.
void ShowAccRelDialog();

} // namespace ard
