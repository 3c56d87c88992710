// dlgRptChoices: the check list of reports both roads begin with. OK stores the sum of the
// checked values in gRptChoices; Cancel and the close box leave it.
#pragma once

#include "platform/gui/input_dialog.h"

class QPushButton;

namespace ard::gui {
class CheckList;
}

namespace ard {

class ReportChoicesDialog : public gui::InputDialog {
    Q_OBJECT
  public:
    explicit ReportChoicesDialog(QWidget* parent = nullptr);

    gui::CheckList* choices() const { return chkReport_; }
    QPushButton* okButton() const { return btnOK_; }
    QPushButton* cancelButton() const { return btnCancel_; }
    QPushButton* setupButton() const { return btnPrnSetup_; }

  private:
    gui::CheckList* chkReport_;
    QPushButton* btnOK_;
    QPushButton* btnCancel_;
    QPushButton* btnPrnSetup_;
};

// Loads the dialog, Setup shown on the printer road, and waits until it closes; true when
// it was closed by OK.
bool ShowReportChoicesDialog(bool printerRoad);

} // namespace ard
