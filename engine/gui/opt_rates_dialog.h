// dlgOptRates ("Optional Rates", Options > Interest Rates). The rules live in
// OptRatesController; this is the view.
#pragma once

#include "platform/gui/form_dialog.h"
#include "engine/opt_rates_inputs.h"

namespace ard {

class OptRatesDialog : public gui::FormDialog {
    Q_OBJECT
  public:
    explicit OptRatesDialog(QWidget* parent = nullptr);

  private:
    OptRatesController controller_{view_};
};

// Options > Interest Rates... (mnuOptionsInterest): the dialog, modal.
void ShowOptRatesDialog();

} // namespace ard
