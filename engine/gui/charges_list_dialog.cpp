/*
 * Shows the charges as a list with its buttons and runs the matching rule of rules_ on each click.
 * The rules answer through the view methods: they refill the lines, ask for the selected one and
 * switch Edit and Delete. The one-charge dialog belongs to this window, is made on first request
 * and is reused until unload deletes it and ends the list.
 */
#include "engine/gui/charges_list_dialog.h"

#include "engine/gui/charge_dialog.h"
#include "engine/gui/list_lines.h"
#include "engine/gui/record_dialog_parts.h"
#include "case/error.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

namespace ard {

void ChargesList(QWidget* parent) {
    ChargesListDialog dlg(parent);
    dlg.exec();
}

ChargesListDialog::ChargesListDialog(QWidget* parent) : gui::InputDialog(parent) {
    setObjectName("dlgChrgAll");
    setWindowTitle("Other Charges");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    const RecordListParts parts = MakeRecordList(this, "lstChrg", "Date of Liability  && Desc.:");
    lstChrg_ = parts.list;
    QPushButton* btnClose = parts.close;
    QPushButton* btnAdd = parts.add;
    btnEdit_ = parts.edit;
    btnDelete_ = parts.del;

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(14);
    layout->addLayout(parts.left, 1);
    layout->addLayout(parts.buttons);

    SetTabChain({lstChrg_, btnClose, btnAdd, btnEdit_, btnDelete_});

    connect(btnAdd, &QPushButton::clicked, this, [this] { guarded([&] { rules_.AddChrgClick(); }); });
    connect(btnEdit_, &QPushButton::clicked, this, [this] { guarded([&] { rules_.EditChrg(); }); });
    connect(btnDelete_, &QPushButton::clicked, this, [this] { guarded([&] { rules_.DelChrg(); }); });
    connect(btnClose, &QPushButton::clicked, this, [this] { guarded([&] { rules_.CloseClicked(); }); });

    // The first fill has to wait until the list and buttons exist, since the rules reach them
    // through this view.
    guarded([&] { rules_.InitChrgIP(); });
    lstChrg_->setFocus();
}

ChargesListDialog::~ChargesListDialog() {
    // After unload the QPointer is already null, and deleting null does nothing.
    delete chrgDlg_.data();
}

void ChargesListDialog::setLines(const std::vector<std::string>& lines) {
    SetListLines(lstChrg_, lines);
}

int ChargesListDialog::selectedIndex() const {
    return SelectedListLine(lstChrg_);
}

void ChargesListDialog::setEditDeleteEnabled(bool on) {
    btnEdit_->setEnabled(on);
    btnDelete_->setEnabled(on);
}

ChrgDlgView& ChargesListDialog::chargeDialog() {
    // References handed out earlier stay good until unload, because the same dialog is returned
    // each time.
    if (!chrgDlg_) chrgDlg_ = new ChargeDialog(this);
    return *chrgDlg_;
}

void ChargesListDialog::unload() {
    // Set first, so that a reject arriving from here on goes to the base class and does not start
    // the Close rule again.
    closing_ = true;
    delete chrgDlg_.data();
    accept();
}

void ChargesListDialog::reject() {
    // Escape and the close box end the list the way its Close does: the list has no Cancel.
    if (closing_) {
        gui::InputDialog::reject();
        return;
    }
    guarded([&] { rules_.CloseClicked(); });
}

} // namespace ard
