// dlgPmts: the payments list, and the entry of Inputs > Payments. The rules live in
// PmtListController; this is the view, and what the arrangement shows while it runs.
#pragma once

// moc need not read the engine's headers (their standard headers trip its parser).
#ifndef Q_MOC_RUN
#include "engine/payment_inputs.h"
#include "engine/payroll_arrange.h"
#endif
#include "platform/gui/input_dialog.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace ard {

namespace gui {
class ProgressBar;
}
class PaymentDialog;

// Inputs > Payments, after the shell's PaymentsWarning: the list, modal, until its Close.
void PaymentsList(QWidget* parent);

class PaymentsListDialog : public gui::InputDialog, public PmtListView, public ArrangeProgress {
    Q_OBJECT
  public:
    explicit PaymentsListDialog(QWidget* parent = nullptr);
    ~PaymentsListDialog() override;

    // PmtListView
    void setLines(const std::vector<std::string>& lines) override;
    int selectedIndex() const override;
    void setEditDeleteEnabled(bool on) override;
    void setArrangeVisible(bool on) override;
    bool arrangeChecked() const override;
    void setArrangeChecked(bool on) override;
    void setProgressVisible(bool on) override;
    ArrangeProgress* progress() override { return this; }
    PmtDlgView& paymentDialog() override;
    void unload() override;

    // ArrangeProgress
    void setVariations(const std::string& caption) override;
    void processEvents() override;
    void setPermutationsRange(Single min, Single max) override;
    void setPermutationsValue(Single value) override;
    void setPenaltiesRange(Single min, Single max) override;
    void setPenaltiesValue(Single value) override;
    void beep() override;

    // The one-payment dialog while it is loaded (null before the first Add or Edit).
    PaymentDialog* loadedPaymentDialog() const { return pmtDlg_; }

  protected:
    void closeAtEnd() override { unload(); }
    void reject() override;

  private:
    PmtListController rules_{*this};
    QListWidget* lstPmt_;
    QPushButton* btnEdit_;
    QPushButton* btnDelete_;
    QPushButton* btnPRhint_;
    QCheckBox* chkMinPRPenalty_;
    QLabel* lblPermutations_;
    QLabel* lblLowPenalty_;
    QLabel* lblVariations_;
    gui::ProgressBar* gauPermutations_;
    gui::ProgressBar* gauPenalties_;
    QPointer<PaymentDialog> pmtDlg_;
    bool closing_ = false;
};

} // namespace ard
