// dlgInit: the Initial Inputs dialog. The rules live in InitDlgController; this is the view.
#pragma once

#include "platform/gui/input_dialog.h"
#include "shell/init_inputs.h"

class QCheckBox;
class QLabel;
class QListWidget;

namespace ard {

namespace gui {
class AmountBox;
class DateBox;
class LineBox;
class NumberBox;
class OptionList;
class TextBox;
} // namespace gui

// InputDialog stands first among the bases because Qt's meta-object compiler needs the QObject
// side of a multiply derived class to come first; InitDlgView is a plain interface.
class InitInputsDialog : public gui::InputDialog, public InitDlgView {
    Q_OBJECT
  public:
    explicit InitInputsDialog(QWidget* parent = nullptr);

    // InitDlgView
    std::string text(Box box) const override;
    void setText(Box box, const std::string& text) override;
    double dateValue(Box box) const override;
    void setDateEmpty(Box box) override;
    void focusBox(Box box) override;
    int radStart() const override;
    void setRadStart(int index) override;
    int radPR() const override;
    void setRadPR(int index) override;
    bool corpTaxpayer() const override;
    void setCorpTaxpayer(bool on) override;
    void setAuthorities(const std::vector<std::string>& listTexts, int selected) override;
    int authorityIndex() const override;
    void setStopDaysEnabled(bool on) override;

    // There is no range check: the enum value is the index, so the array must have a filled slot
    // for the value passed.
    gui::LineBox* box(Box b) const { return boxes_[static_cast<int>(b)]; }

  private:
    // The controller is handed this dialog while the dialog is still being built. That works
    // because its constructor only keeps the reference and calls nothing on the view.
    InitDlgController controller_{*this};
    gui::TextBox* txtName_;
    gui::TextBox* txt2ndLine_;
    gui::DateBox* txtStart_;
    gui::DateBox* txtStop_;
    gui::DateBox* txtDueDate_;
    gui::AmountBox* txtInitBal_;
    gui::NumberBox* txtStopDays_;
    // Indexed by the integer value of Box, from txtName at 0 to txtStopDays at 6. A new Box value
    // needs a larger array, and reordering the enum moves the slots.
    gui::LineBox* boxes_[7];
    gui::OptionList* radStart_;
    gui::OptionList* radPR_;
    QCheckBox* chkCorp_;
    QListWidget* lstAuth_;
    QLabel* lblStopDays_;
};

} // namespace ard
