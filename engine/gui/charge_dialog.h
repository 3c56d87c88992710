// dlgChrgInd: one other charge. The rules live in ChrgDlgController; this is the view.
#pragma once

// moc need not read the engine's headers (their standard headers trip its parser).
#ifndef Q_MOC_RUN
#include "engine/charge_inputs.h"
#endif
#include "platform/gui/input_dialog.h"

#include <QPointer>

class QLabel;

namespace ard {

namespace gui {
class AmountBox;
class DateBox;
class LineBox;
class TextBox;
} // namespace gui

class ChargeDialog : public gui::InputDialog, public ChrgDlgView {
    Q_OBJECT
  public:
    explicit ChargeDialog(QWidget* parent = nullptr);

    // ChrgDlgView
    std::string text(Box box) const override;
    void setText(Box box, const std::string& text) override;
    void setDate(Box box, Date d) override;
    void setBalanceCaption(const std::string& caption) override;
    void focusDesc() override;
    void hideDialog() override;
    void showModal() override;

    gui::LineBox* box(Box b) const;

  protected:
    void closeAtEnd() override { QDialog::reject(); } // not the Cancel rules
    void reject() override;

  private:
    ChrgDlgController rules_{*this};
    gui::TextBox* txtDesc_;
    gui::DateBox* dtLiab_;
    gui::DateBox* dtIntStart_;
    gui::AmountBox* curChrg_;
    gui::AmountBox* curTax_;
    gui::AmountBox* curPen_;
    QLabel* lblBalance_;
    QPointer<QWidget> lastFocus_;
};

} // namespace ard
