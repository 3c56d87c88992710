#include "engine/gui/charges_list_dialog.h"

#include "engine/gui/charge_dialog.h"
#include "engine/gui/list_lines.h"
#include "shell/error.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ard {

void ChargesList(QWidget* parent) {
    ChargesListDialog dlg(parent);
    dlg.exec();
}

template <class F> void ChargesListDialog::guarded(F&& f) {
    try {
        f();
    } catch (const ProgramEnded&) {
        programEnded_ = true;
        unload();
    }
}

ChargesListDialog::ChargesListDialog(QWidget* parent) : gui::InputDialog(parent) {
    setObjectName("dlgChrgAll");
    setWindowTitle("Other Charges");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    lstChrg_ = new QListWidget(this);
    lstChrg_->setObjectName("lstChrg");
    lstChrg_->setMinimumSize(300, 220);
    auto* lblList = new QLabel("Date of Liability  && Desc.:", this);
    lblList->setBuddy(lstChrg_);

    auto button = [this](const char* text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    auto* btnClose = button("&Close", "btnClose");
    auto* btnAdd = button("&Add", "btnAdd");
    btnEdit_ = button("&Edit", "btnEdit");
    btnDelete_ = button("&Delete", "btnDelete");

    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(lblList);
    left->addWidget(lstChrg_, 1);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    buttons->addSpacing(lblList->sizeHint().height() + 6);
    for (QPushButton* b : {btnClose, btnAdd, btnEdit_, btnDelete_}) {
        b->setFixedWidth(std::max(b->sizeHint().width(), 96));
        buttons->addWidget(b);
    }
    buttons->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(14);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    QWidget* order[] = {lstChrg_, btnClose, btnAdd, btnEdit_, btnDelete_};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    connect(btnAdd, &QPushButton::clicked, this, [this] { guarded([&] { rules_.AddChrgClick(); }); });
    connect(btnEdit_, &QPushButton::clicked, this, [this] { guarded([&] { rules_.EditChrg(); }); });
    connect(btnDelete_, &QPushButton::clicked, this, [this] { guarded([&] { rules_.DelChrg(); }); });
    connect(btnClose, &QPushButton::clicked, this, [this] { guarded([&] { rules_.CloseClicked(); }); });

    guarded([&] { rules_.InitChrgIP(); });
    lstChrg_->setFocus();
}

ChargesListDialog::~ChargesListDialog() {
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
    if (!chrgDlg_) chrgDlg_ = new ChargeDialog(this);
    return *chrgDlg_;
}

void ChargesListDialog::unload() {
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
