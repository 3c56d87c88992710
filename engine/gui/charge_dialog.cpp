/*
 * Builds the window for one charge and hands what the user does to rules_, which works on the
 * boxes through the view methods here. A Box value becomes a widget in box(), on which text,
 * setText and setDate all rest. Leaving a box or clicking a button runs its rule inside guarded.
 * showModal returns once hideDialog has ended the event loop; the window itself lives on, so the
 * box contents and the remembered focus carry over to the next showing.
 */
#include "engine/gui/charge_dialog.h"

#include "engine/gui/record_dialog_parts.h"
#include "platform/gui/amount_box.h"
#include "platform/gui/date_box.h"
#include "platform/gui/single_byte_text.h"
#include "platform/gui/text_box.h"
#include "case/error.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace ard {

ChargeDialog::ChargeDialog(QWidget* parent) : gui::InputDialog(parent) {
    setObjectName("dlgChrgInd");
    setWindowTitle("Addition To Tax");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    txtDesc_ = new gui::TextBox(this);
    txtDesc_->setObjectName("CStxtDesc");
    // The list line of a charge shows a 16-character description, so no more can be typed here.
    txtDesc_->setMaxLength(16);
    txtDesc_->setFixedWidth(170);
    dtLiab_ = new gui::DateBox(this);
    dtLiab_->setObjectName("CSdtLiab");
    dtIntStart_ = new gui::DateBox(this);
    dtIntStart_->setObjectName("CSdtIntStart");
    for (gui::DateBox* d : {dtLiab_, dtIntStart_})
        d->setFixedWidth(110);
    curChrg_ = new gui::AmountBox(this);
    curChrg_->setObjectName("CScurChrg");
    curTax_ = new gui::AmountBox(this);
    curTax_->setObjectName("CScurTax");
    curPen_ = new gui::AmountBox(this);
    curPen_->setObjectName("CScurPen");
    for (gui::AmountBox* a : {curChrg_, curTax_, curPen_})
        a->setFixedWidth(150);
    lblBalance_ = new QLabel("Unallocated:", this);
    lblBalance_->setObjectName("CSLblBalance");
    lblBalance_->setTextFormat(Qt::PlainText);

    auto label = [this](const char* text, QWidget* buddy) { return FieldCaption(this, text, buddy); };
    auto* heading = new QLabel("Indicate How Charge Was Allocated --", this);

    auto* grid = NewFieldGrid();
    int row = 0;
    grid->addWidget(label("Description of Charge:", txtDesc_), row, 0);
    grid->addWidget(txtDesc_, row++, 1, Qt::AlignLeft);
    grid->addWidget(label("Date of Liability:", dtLiab_), row, 0);
    grid->addWidget(dtLiab_, row++, 1, Qt::AlignLeft);
    grid->addWidget(label("Date Interest Runs on Charge:", dtIntStart_), row, 0);
    grid->addWidget(dtIntStart_, row++, 1, Qt::AlignLeft);
    grid->addWidget(label("Total Charge:", curChrg_), row, 0);
    grid->addWidget(curChrg_, row++, 1, Qt::AlignLeft);
    grid->addWidget(lblBalance_, row++, 1);
    // row is 5 here and is still the heading's own row, because it moves on only in the next
    // statement. The 8 extra pixels end up above the heading, which is aligned to the bottom.
    grid->setRowMinimumHeight(row, heading->sizeHint().height() + 8);
    grid->addWidget(heading, row++, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(label("Applied As Tax:", curTax_), row, 0);
    grid->addWidget(curTax_, row++, 1, Qt::AlignLeft);
    grid->addWidget(label("Applied As Penalties:", curPen_), row, 0);
    grid->addWidget(curPen_, row++, 1, Qt::AlignLeft);
    // row is now 8, one past the last field. This empty row takes the spare height, so the fields
    // stay together at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnMinimumWidth(1, 190);

    QPushButton* ok;
    QPushButton* cancel;
    // ok and cancel have no value until OkCancelColumn sets them, so the tab chain and the
    // connections must come after this call.
    LayFieldsAndButtons(this, grid, OkCancelColumn(this, ok, cancel));

    SetTabChain({txtDesc_, dtLiab_, dtIntStart_, curChrg_, curTax_, curPen_, ok, cancel});

    connect(dtLiab_, &gui::InputControl::leaving, this,
            [this] { guarded([&] { rules_.CSdtLiab_LostFocus(); }); });
    // The three amounts share one rule, which is not told which of them was left.
    for (gui::AmountBox* a : {curChrg_, curTax_, curPen_})
        connect(a, &gui::InputControl::leaving, this,
                [this] { guarded([&] { rules_.CalcUnallocCharge(); }); });
    connect(ok, &QPushButton::clicked, this, [this] { guarded([&] { rules_.OkClicked(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { guarded([&] { rules_.CancelClicked(); }); });

    setMinimumWidth(520);
}

// A new Box value needs a case here. Without one it falls through to the null pointer, and setDate
// would then do nothing, without any message.
gui::LineBox* ChargeDialog::box(Box b) const {
    switch (b) {
    case Box::CStxtDesc:
        return txtDesc_;
    case Box::CSdtLiab:
        return dtLiab_;
    case Box::CSdtIntStart:
        return dtIntStart_;
    case Box::CScurChrg:
        return curChrg_;
    case Box::CScurTax:
        return curTax_;
    case Box::CScurPen:
        return curPen_;
    }
    return nullptr;
}

std::string ChargeDialog::text(Box b) const {
    return BoxText(box(b), txtDesc_);
}

void ChargeDialog::setText(Box b, const std::string& t) {
    SetBoxText(box(b), txtDesc_, t);
}

void ChargeDialog::setDate(Box b, Date d) {
    // The cast gives null for a text or amount box, so a date sent to one of those is ignored.
    if (auto* dateBox = qobject_cast<gui::DateBox*>(box(b))) gui::InitCSDateCtrl(d, dateBox);
}

void ChargeDialog::setBalanceCaption(const std::string& caption) {
    lblBalance_->setText(gui::fromSingleByte(caption));
}

void ChargeDialog::focusDesc() {
    txtDesc_->setFocus();
}

// The base class's reject is not called, so the window stays up until a rule calls hideDialog.
// closeAtEnd goes to QDialog::reject directly and so passes this rule by.
void ChargeDialog::reject() {
    // Escape and the close box are the dialog's Cancel: what it shows is not taken.
    guarded([&] { rules_.CancelClicked(); });
}

void ChargeDialog::hideDialog() {
    // Hiding the window clears its focus; the next showing gives it back where it was.
    lastFocus_ = focusWidget();
    // Ends the exec in showModal. Its result is not used there, so accept serves whether the
    // entries were taken or dropped.
    accept();
}

void ChargeDialog::showModal() {
    // lastFocus_ is null before the first hiding, and becomes null again if the remembered widget
    // is destroyed; the description then gets the focus.
    if (lastFocus_)
        lastFocus_->setFocus();
    else
        txtDesc_->setFocus();
    exec();
}

} // namespace ard
