// frmDispIP: the Inputs text of the live case, modeless, and the buttons that open its lists
// as grids (dlgIPGrid).
#pragma once

#include "reports/gui/report_window.h"
#include "case/storage.h"

class QPlainTextEdit;
class QPushButton;

namespace ard {

class InputsWindow : public ReportWindow {
    Q_OBJECT
  public:
    explicit InputsWindow(QWidget* parent = nullptr);
    QPlainTextEdit* text() const { return txtIP_; }
    QPushButton* paymentsButton() const { return btnPmts_; }
    QPushButton* chargesButton() const { return btnCharges_; }
    QPushButton* depositsButton() const { return btnDep_; }

    static InputsWindow* instance(); // loads it
    static InputsWindow* loaded();   // nullptr when not loaded

  private:
    void openGrid(Integer kind);
    QPlainTextEdit* txtIP_;
    QPushButton* btnPmts_;
    QPushButton* btnCharges_;
    QPushButton* btnDep_;
};

// Puts the Inputs text of gInit into the window, replacing what it held.
void DispInputs();

} // namespace ard
