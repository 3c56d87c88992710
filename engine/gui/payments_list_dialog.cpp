/*
 * Shows the payments as a list with its buttons, and below it the controls for arranging payments
 * against payroll penalties. Clicks go to rules_, which answers through the view methods: lines,
 * selection, enabled buttons, captions and two gauges for long calculations. Those calculations
 * run on the window's own thread, and processEvents lets the window react in between. The payment
 * dialog is made on first request and kept until unload, which ends the list.
 */
#include "engine/gui/payments_list_dialog.h"

#include "engine/gui/list_lines.h"
#include "engine/gui/payment_dialog.h"
#include "engine/gui/record_dialog_parts.h"
#include "platform/gui/progress_bar.h"
#include "platform/gui/single_byte_text.h"
#include "case/error.h"
#include "engine/interest.h"
#include "platform/window_events.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ard {

namespace {
// The gauges count in whole steps. Halves round away from zero, so 12.5 becomes 13; the rounded
// value has to fit an int.
int gaugeValue(Single v) {
    return static_cast<int>(std::lround(v));
}
} // namespace

void PaymentsList(QWidget* parent) {
    PaymentsListDialog dlg(parent);
    dlg.exec();
}

PaymentsListDialog::PaymentsListDialog(QWidget* parent) : gui::InputDialog(parent) {
    setObjectName("dlgPmts");
    setWindowTitle("Payments");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The four keep their width when the wide hint button stands below them.
    const RecordListParts parts =
        MakeRecordList(this, "lstPmt", "Date of Payment  && Desc.:", Qt::AlignHCenter);
    lstPmt_ = parts.list;
    QPushButton* btnClose = parts.close;
    QPushButton* btnAdd = parts.add;
    btnEdit_ = parts.edit;
    btnDelete_ = parts.del;
    btnPRhint_ = ListButton(this, "&Hint to Minimize Payroll Penalties", "btnPRhint");
    // Goes into the same column as the four buttons made by MakeRecordList, and so ends up below
    // them.
    parts.buttons->addWidget(btnPRhint_);

    chkMinPRPenalty_ = new QCheckBox("Auto Arrange Payments to Minimize Payroll Penalties", this);
    chkMinPRPenalty_->setObjectName("chkMinPRPenalty");

    lblPermutations_ = new QLabel("Determine all variations:", this);
    lblPermutations_->setObjectName("lblPermutations");
    lblLowPenalty_ = new QLabel("Calculate penalties:", this);
    lblLowPenalty_->setObjectName("lblLowPenalty");
    lblVariations_ = new QLabel(this);
    lblVariations_->setObjectName("lblVariations");
    lblVariations_->setTextFormat(Qt::PlainText);
    gauPermutations_ = new gui::ProgressBar(this);
    gauPermutations_->setObjectName("gauPermutations");
    gauPenalties_ = new gui::ProgressBar(this);
    gauPenalties_->setObjectName("gauPenalties");

    auto* top = new QHBoxLayout;
    top->setSpacing(14);
    // The list side has the only stretch factor, so a wider window widens the list and not the
    // buttons.
    top->addLayout(parts.left, 1);
    top->addLayout(parts.buttons);

    auto* gauges = new QGridLayout;
    gauges->setHorizontalSpacing(8);
    gauges->addWidget(lblPermutations_, 0, 0, Qt::AlignRight);
    gauges->addWidget(gauPermutations_, 0, 1);
    gauges->addWidget(lblLowPenalty_, 1, 0, Qt::AlignRight);
    gauges->addWidget(gauPenalties_, 1, 1);
    gauges->addWidget(lblVariations_, 2, 1);
    gauges->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(10);
    layout->addLayout(top, 1);
    layout->addWidget(chkMinPRPenalty_);
    layout->addLayout(gauges);

    // The check box comes before the hint button here, although the button was made first; without
    // this call the tab order would follow creation.
    SetTabChain({lstPmt_, btnClose, btnAdd, btnEdit_, btnDelete_, chkMinPRPenalty_, btnPRhint_});

    connect(btnAdd, &QPushButton::clicked, this, [this] { guarded([&] { rules_.AddPmtClick(); }); });
    connect(btnEdit_, &QPushButton::clicked, this, [this] { guarded([&] { rules_.EditPmt(); }); });
    connect(btnDelete_, &QPushButton::clicked, this, [this] { guarded([&] { rules_.DelPmt(); }); });
    connect(btnClose, &QPushButton::clicked, this, [this] { guarded([&] { rules_.CloseClicked(); }); });
    connect(btnPRhint_, &QPushButton::clicked, this, [this] { guarded([&] { rules_.HintClicked(); }); });

    // New widgets appear with their window unless hidden, so the gauges are switched off before
    // the first showing.
    setProgressVisible(false);
    // Runs once the list, the buttons and the check box exist, because the rules fill and switch
    // them through this view.
    guarded([&] { rules_.InitPmtIP(); });
    lstPmt_->setFocus();
}

PaymentsListDialog::~PaymentsListDialog() {
    // Does nothing after unload, which has already deleted the dialog and so left the QPointer
    // null.
    delete pmtDlg_.data();
}

void PaymentsListDialog::setLines(const std::vector<std::string>& lines) {
    SetListLines(lstPmt_, lines);
}

int PaymentsListDialog::selectedIndex() const {
    return SelectedListLine(lstPmt_);
}

void PaymentsListDialog::setEditDeleteEnabled(bool on) {
    btnEdit_->setEnabled(on);
    btnDelete_->setEnabled(on);
}

void PaymentsListDialog::setArrangeVisible(bool on) {
    // The check box and the hint button are shown or hidden together; the gauges are switched
    // separately by setProgressVisible.
    chkMinPRPenalty_->setVisible(on);
    btnPRhint_->setVisible(on);
}

bool PaymentsListDialog::arrangeChecked() const {
    return chkMinPRPenalty_->isChecked();
}

void PaymentsListDialog::setArrangeChecked(bool on) {
    // No handler is connected to this box. Its state takes effect only when the rules ask for it
    // through arrangeChecked.
    chkMinPRPenalty_->setChecked(on);
}

void PaymentsListDialog::setProgressVisible(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{lblLowPenalty_, lblPermutations_, gauPenalties_,
                                                      gauPermutations_, lblVariations_})
        w->setVisible(on);
}

PmtDlgView& PaymentsListDialog::paymentDialog() {
    // One dialog serves both adding and editing, so it may still hold the previous payment until
    // the rules fill it anew.
    if (!pmtDlg_) pmtDlg_ = new PaymentDialog(this);
    return *pmtDlg_;
}

void PaymentsListDialog::unload() {
    // Must come before accept, so that a reject during the closing goes to the base class and does
    // not run the Close rule a second time.
    closing_ = true;
    accept();
    // accept hides the list and asks its event loop to end, but returns here first, so the payment
    // dialog is gone before exec returns. References from paymentDialog() are dead after this
    // line.
    delete pmtDlg_.data();
}

void PaymentsListDialog::reject() {
    // Escape and the close box end the list the way its Close does: the list has no Cancel.
    if (closing_) {
        gui::InputDialog::reject();
        return;
    }
    guarded([&] { rules_.CloseClicked(); });
}

void PaymentsListDialog::setVariations(const std::string& caption) {
    lblVariations_->setText(gui::fromSingleByte(caption));
}

void PaymentsListDialog::processEvents() {
    // Handlers of this window may run inside this call, Close among them, so a rule that calls it
    // cannot count on the state being unchanged afterwards.
    DoEvents();
}

void PaymentsListDialog::setPermutationsRange(Single min, Single max) {
    // One payment gives the range 0 to 0, which the bar takes as busy; keep it a plain gauge.
    gauPermutations_->setRange(gaugeValue(min), std::max(gaugeValue(max), gaugeValue(min) + 1));
}

// Rounded the same way as the range, so a value equal to the maximum fills the gauge whenever the
// range was not widened.
void PaymentsListDialog::setPermutationsValue(Single value) {
    gauPermutations_->setValue(gaugeValue(value));
}

// The top is kept at least one step above the bottom here too: 0 to 0.4 rounds to 0 to 0 and
// becomes 0 to 1, while 0 to 24 stays as it is.
void PaymentsListDialog::setPenaltiesRange(Single min, Single max) {
    gauPenalties_->setRange(gaugeValue(min), std::max(gaugeValue(max), gaugeValue(min) + 1));
}

void PaymentsListDialog::setPenaltiesValue(Single value) {
    gauPenalties_->setValue(gaugeValue(value));
}

void PaymentsListDialog::beep() {
    Beep();
}

} // namespace ard
