// dlgInpDepPen ("Payroll Tax Deposit Penalties"), the deposit list, and dlgDep ("Payroll
// Deposit Information"), the one-deposit dialog it keeps loaded and shows for Add and Edit.
// The rules live in DepPenController; these are the views.
#pragma once

#include "platform/gui/form_dialog.h"
#include "penalties/deposit_inputs.h"

#include <functional>

class QListWidget;
class QPushButton;

namespace ard {

class DepositDialog : public gui::FormDialog {
    Q_OBJECT
  public:
    explicit DepositDialog(QWidget* parent = nullptr);
    void setController(DepPenController* c) { controller_ = c; }

    // OK and Cancel hide the dialog; it stays loaded. The window's close box counts as Cancel.
    void reject() override;

    // Run in place of a modal showing (tests: fill the fields and press a button).
    static void setShowHook(std::function<void(DepositDialog&)> hook);
    void showModal();

  private:
    DepPenController* controller_ = nullptr;
};

class DepositListDialog : public gui::FormDialog, public DepListView {
    Q_OBJECT
  public:
    explicit DepositListDialog(QWidget* parent = nullptr);

    DepositDialog* depDialog() const { return dep_; }
    DepPenController& controller() { return controller_; }

    // DepListView
    void clearList() override;
    void addListItem(const std::string& text) override;
    int selectedIndex() const override;
    void setEditDeleteEnabled(bool on) override;
    void showDepDialog() override;

  private:
    DepositDialog* dep_;
    DepPenController controller_;
    QListWidget* lstDep_;
    QPushButton* btnEdit_;
    QPushButton* btnDelete_;
};

// Inputs > Penalties > Payroll (mnuPenPR), once the menu has found a payroll case: the list,
// modal.
void ShowDepositListDialog();

} // namespace ard
