// dlgPmtInd: one payment. The rules live in PmtDlgController; this is the view.
#pragma once

// moc need not read the engine's headers (their standard headers trip its parser).
#ifndef Q_MOC_RUN
#include "engine/payment_inputs.h"
#endif
#include "platform/gui/input_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace ard {

namespace gui {
class AmountBox;
class DateBox;
class LineBox;
class TextBox;
} // namespace gui

class PaymentDialog : public gui::InputDialog, public PmtDlgView {
    Q_OBJECT
  public:
    explicit PaymentDialog(QWidget* parent = nullptr);

    // PmtDlgView
    std::string text(Box box) const override;
    void setText(Box box, const std::string& text) override;
    void setDate(Date d) override;
    bool irsChecked() const override;
    void setIrsChecked(bool on) override;
    void setPartsEnabled(bool on) override;
    void setMaxIntCaption(const std::string& caption) override;
    void setBalanceCaption(const std::string& caption) override;
    void focusDesc() override;
    void hideDialog() override;
    void showModal() override;
    bool dateWarnedOnLeave() const override;

    gui::LineBox* box(Box b) const;

  protected:
    void closeAtEnd() override { QDialog::reject(); } // not the Cancel rules
    void reject() override;

  private:
    PmtDlgController rules_{*this};
    gui::TextBox* txtDesc_;
    gui::DateBox* dtPmt_;
    gui::AmountBox* curPmt_;
    gui::AmountBox* curTax_;
    gui::AmountBox* curPen_;
    gui::AmountBox* curInt_;
    QCheckBox* chkIRS_;
    QLabel* lblTax_;
    QLabel* lblPen_;
    QLabel* lblInt_;
    QLabel* lblMaxInt_;
    QLabel* lblBalance_;
};

} // namespace ard
