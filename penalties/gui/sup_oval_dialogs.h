// dlgInpSUP ("Substantial Underpayment Penalty") and dlgInpOVal ("Substantial Overvaluation
// Penalty"). The rules live in their controllers; these are the views.
#pragma once

#include "platform/gui/form_dialog.h"
#include "penalties/sup_oval_inputs.h"

namespace ard {

class SUPDialog : public gui::FormDialog {
    Q_OBJECT
  public:
    explicit SUPDialog(QWidget* parent = nullptr);

  private:
    SUPController controller_{view_};
};

class OValDialog : public gui::FormDialog {
    Q_OBJECT
  public:
    explicit OValDialog(QWidget* parent = nullptr);

  private:
    OValController controller_{view_};
};

// Inputs > Penalties > Substantial Underpayment (mnuPenSub) and Overvaluation (mnuPenOver),
// hidden and disabled menu items: the dialogs, modal.
void ShowSUPDialog();
void ShowOValDialog();

} // namespace ard
