// dlgSusp ("Suspended Interest Inputs", Options > Suspend Interest). The rules live in
// SuspController; this is the view.
#pragma once

#include "platform/gui/form_dialog.h"
#include "engine/opt_rates_inputs.h"

namespace ard {

class SuspDialog : public gui::FormDialog {
    Q_OBJECT
  public:
    explicit SuspDialog(QWidget* parent = nullptr);

  private:
    SuspController controller_{view_};
};

// Options > Suspend Interest... (mnuOptionsSuspend): the dialog, modal.
void ShowSuspDialog();

} // namespace ard
