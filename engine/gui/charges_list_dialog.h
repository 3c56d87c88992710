// dlgChrgAll: the other charges list, and the entry of Inputs > Other Charges. The rules live
// in ChrgListController; this is the view.
#pragma once

// moc need not read the engine's headers (their standard headers trip its parser).
#ifndef Q_MOC_RUN
#include "engine/charge_inputs.h"
#endif
#include "platform/gui/input_dialog.h"

#include <QPointer>

class QListWidget;
class QPushButton;

namespace ard {

class ChargeDialog;

// Inputs > Other Charges: the list, modal, until its Close.
void ChargesList(QWidget* parent);

class ChargesListDialog : public gui::InputDialog, public ChrgListView {
    Q_OBJECT
  public:
    explicit ChargesListDialog(QWidget* parent = nullptr);
    ~ChargesListDialog() override;

    // ChrgListView
    void setLines(const std::vector<std::string>& lines) override;
    int selectedIndex() const override;
    void setEditDeleteEnabled(bool on) override;
    ChrgDlgView& chargeDialog() override;
    void unload() override;

    ChargeDialog* loadedChargeDialog() const { return chrgDlg_; }

  protected:
    void closeAtEnd() override { unload(); }
    void reject() override;

  private:
    ChrgListController rules_{*this};
    QListWidget* lstChrg_;
    QPushButton* btnEdit_;
    QPushButton* btnDelete_;
    QPointer<ChargeDialog> chrgDlg_;
    bool closing_ = false;
};

} // namespace ard
