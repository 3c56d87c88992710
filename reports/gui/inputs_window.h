// frmDispIP: the Inputs text of the live case, modeless, and the buttons that open its lists
// as grids (dlgIPGrid). The buttons follow the lists' counts whenever the window is shown,
// activated, refilled or freed from a modal dialog, not only when it loads.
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

    // Each list's button enabled when the case counts one record or more.
    void followCase();

  protected:
    bool event(QEvent* event) override;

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
