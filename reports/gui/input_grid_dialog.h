// dlgIPGrid: one list of the case as a grid, modal over the Inputs window; gIPGridKind says
// which (1 other charges, 2 payroll deposits, 3 payments).
#pragma once

#include "platform/gui/input_dialog.h"
#include "case/storage.h"

class QPushButton;

namespace ard::gui {
class Grid;
}

namespace ard {

class InputGridDialog : public gui::InputDialog {
    Q_OBJECT
  public:
    explicit InputGridDialog(QWidget* parent = nullptr);
    gui::Grid* grid() const { return vsGrdDispIP_; }
    QPushButton* closeButton() const { return btnClose_; }

  private:
    gui::Grid* vsGrdDispIP_;
    QPushButton* btnClose_;
};

// Each fill runs its setup first; the setups take the number of elements of the list.
void FillChrgGrd(gui::Grid* g);
void FillDepGrd(gui::Grid* g);
void FillPmtGrd(gui::Grid* g);
void SetupChrgGrd(gui::Grid* g, Integer n);
void SetupDepGrd(gui::Grid* g, Integer n);
void SetupPmtGrd(gui::Grid* g, Integer n);

} // namespace ard
