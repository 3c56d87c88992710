/*
 * Builds the window for one payment and hands each user action to rules_, which reads and fills
 * the boxes, captions and check box through the view methods here. Amounts are acted on when their
 * box is left, and the IRS check box when it is clicked. The payment date has a check of its own
 * from the base class, whose outcome the rules can ask for through dateWarnedOnLeave. showModal
 * blocks until hideDialog ends it, and the window can then be filled and shown again for another
 * payment.
 */
#include "engine/gui/payment_dialog.h"

#include "engine/gui/record_dialog_parts.h"
#include "platform/gui/amount_box.h"
#include "platform/gui/date_box.h"
#include "platform/gui/single_byte_text.h"
#include "platform/gui/text_box.h"
#include "case/error.h"
#include "engine/interest.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace ard {

PaymentDialog::PaymentDialog(QWidget* parent) : gui::InputDialog(parent) {
    setObjectName("dlgPmtInd");
    setWindowTitle("Payment Information");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    txtDesc_ = new gui::TextBox(this);
    txtDesc_->setObjectName("CStxtDesc");
    txtDesc_->setMaxLength(16);
    dtPmt_ = new gui::DateBox(this);
    dtPmt_->setObjectName("CSdtPmt");
    curPmt_ = new gui::AmountBox(this);
    curPmt_->setObjectName("CScurPmt");
    curTax_ = new gui::AmountBox(this);
    curTax_->setObjectName("CScurTax");
    curPen_ = new gui::AmountBox(this);
    curPen_->setObjectName("CScurPen");
    curInt_ = new gui::AmountBox(this);
    curInt_->setObjectName("CScurInt");
    for (gui::AmountBox* a : {curPmt_, curTax_, curPen_, curInt_})
        a->setFixedWidth(150);
    dtPmt_->setFixedWidth(110);
    txtDesc_->setFixedWidth(170);

    chkIRS_ = new QCheckBox("Use IRS Allocation Method", this);
    chkIRS_->setObjectName("chkIRSMethod");
    enterMovesOn(chkIRS_);

    // The name is given just for the three labels that are kept as members, because
    // setPartsEnabled switches them along with their boxes; the other captions pass null.
    auto label = [this](const char* text, QWidget* buddy, const char* name) {
        return FieldCaption(this, text, buddy, name);
    };
    lblTax_ = label("Allocate To Tax:", curTax_, "CSlblTax");
    lblPen_ = label("Allocate To Penalties:", curPen_, "CSlblPen");
    lblInt_ = label("Allocate To Interest:", curInt_, "CSlblInt");
    lblBalance_ = new QLabel("Unallocated:", this);
    lblBalance_->setObjectName("CSLblBalance");
    lblMaxInt_ = new QLabel("Max. Interest:", this);
    lblMaxInt_->setObjectName("CSlblMaxInt");
    for (QLabel* l : {lblBalance_, lblMaxInt_})
        l->setTextFormat(Qt::PlainText);

    auto* grid = NewFieldGrid();
    int row = 0;
    grid->addWidget(label("Description of Payment:", txtDesc_, nullptr), row, 0);
    grid->addWidget(txtDesc_, row++, 1, Qt::AlignLeft);
    grid->addWidget(label("Payment Date", dtPmt_, nullptr), row, 0);
    grid->addWidget(dtPmt_, row++, 1, Qt::AlignLeft);
    grid->addWidget(label("Payment Amount:", curPmt_, nullptr), row, 0);
    grid->addWidget(curPmt_, row++, 1, Qt::AlignLeft);
    grid->addWidget(lblBalance_, row++, 1);
    grid->addWidget(lblMaxInt_, row++, 1);
    grid->addWidget(chkIRS_, row++, 1);
    grid->addWidget(lblTax_, row, 0);
    grid->addWidget(curTax_, row++, 1, Qt::AlignLeft);
    grid->addWidget(lblPen_, row, 0);
    grid->addWidget(curPen_, row++, 1, Qt::AlignLeft);
    grid->addWidget(lblInt_, row, 0);
    grid->addWidget(curInt_, row++, 1, Qt::AlignLeft);
    // row is 9 here, the first row below the interest box. It takes the spare height and keeps the
    // fields together.
    grid->setRowStretch(row, 1);
    grid->setColumnMinimumWidth(1, 190);

    QPushButton* ok;
    QPushButton* cancel;
    // OkCancelColumn gives ok and cancel their values; they must not be used before this.
    LayFieldsAndButtons(this, grid, OkCancelColumn(this, ok, cancel));

    SetTabChain({txtDesc_, dtPmt_, curPmt_, chkIRS_, curTax_, curPen_, curInt_, ok, cancel});

    // Starts the check that setDate resets and dateWarnedOnLeave asks about, all on this same box.
    checkDateOnLeave(dtPmt_, "Payment");
    for (gui::AmountBox* a : {curPmt_, curTax_, curPen_})
        connect(a, &gui::InputControl::leaving, this, [this] { guarded([&] { rules_.PartLeft(); }); });
    // Interest has a rule of its own, so curInt_ must stay out of the loop above, or leaving it
    // would run both.
    connect(curInt_, &gui::InputControl::leaving, this, [this] { guarded([&] { rules_.InterestLeft(); }); });
    // clicked: every change of the box by the user, by mouse or by key, and none by the program.
    connect(chkIRS_, &QCheckBox::clicked, this, [this] { guarded([&] { rules_.IRSMethodClick(); }); });
    connect(ok, &QPushButton::clicked, this, [this] { guarded([&] { rules_.OkClicked(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { guarded([&] { rules_.CancelClicked(); }); });

    setMinimumWidth(500);
}

// text and setText find their widget here, so a new Box value needs a case. The null at the end is
// reached only by a value without one.
gui::LineBox* PaymentDialog::box(Box b) const {
    switch (b) {
    case Box::CStxtDesc:
        return txtDesc_;
    case Box::CSdtPmt:
        return dtPmt_;
    case Box::CScurPmt:
        return curPmt_;
    case Box::CScurTax:
        return curTax_;
    case Box::CScurPen:
        return curPen_;
    case Box::CScurInt:
        return curInt_;
    }
    return nullptr;
}

std::string PaymentDialog::text(Box b) const {
    return BoxText(box(b), txtDesc_);
}

void PaymentDialog::setText(Box b, const std::string& t) {
    SetBoxText(box(b), txtDesc_, t);
}

void PaymentDialog::setDate(Date d) {
    // The outcome of the last check belongs to the old date. Dropping it before the new date goes
    // in keeps it from being taken for a check of the next payment.
    forgetDateCheck(dtPmt_);
    gui::InitCSDateCtrl(d, dtPmt_);
}

bool PaymentDialog::irsChecked() const {
    return chkIRS_->isChecked();
}

void PaymentDialog::setIrsChecked(bool on) {
    // setChecked does not emit clicked, so IRSMethodClick does not run. A caller that changes the
    // box has to bring the allocation boxes in line itself with setPartsEnabled.
    chkIRS_->setChecked(on);
}

void PaymentDialog::setPartsEnabled(bool on) {
    // The list type is spelled out because boxes and labels are different classes, and the
    // compiler could not settle on one pointer type by itself.
    for (QWidget* w : std::initializer_list<QWidget*>{curTax_, curPen_, curInt_, lblTax_, lblPen_, lblInt_})
        w->setEnabled(on);
}

void PaymentDialog::setMaxIntCaption(const std::string& caption) {
    lblMaxInt_->setText(gui::fromSingleByte(caption));
}

void PaymentDialog::setBalanceCaption(const std::string& caption) {
    lblBalance_->setText(gui::fromSingleByte(caption));
}

void PaymentDialog::focusDesc() {
    txtDesc_->setFocus();
}

// The window is not closed here directly; that is left to the rule, through hideDialog. closeAtEnd
// skips the rule by calling QDialog::reject itself.
void PaymentDialog::reject() {
    // Escape and the close box are the dialog's Cancel: what it shows is not taken.
    guarded([&] { rules_.CancelClicked(); });
}

void PaymentDialog::hideDialog() {
    // Used for any ending, since showModal ignores the result of exec. Whether the entries count
    // is decided in the rules, not by accept.
    accept();
}

bool PaymentDialog::dateWarnedOnLeave() const {
    return dateCheckedAsIs(dtPmt_);
}

void PaymentDialog::showModal() {
    // OK and Cancel leave the focus in the description, but hiding the window clears it.
    txtDesc_->setFocus();
    // Blocks until hideDialog is called or closeAtEnd ends the dialog. The boxes must be filled
    // before this, and they can still be read after it.
    exec();
}

} // namespace ard
