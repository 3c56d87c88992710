/*
 * Lays out the Initial Inputs dialog and gives its controller plain access to the controls. The
 * constructor makes the widgets, arranges them, sets the tab order, connects the signals and last
 * lets controller_ fill the fields. After that, leaving certain fields or pressing OK calls the
 * controller, which decides what is allowed. The methods below the constructor only read, set,
 * focus or enable controls and hold no rules of their own. Text is turned between Qt's strings and
 * single-byte strings at this border.
 */
#include "shell/gui/init_inputs_dialog.h"

#include "platform/gui/amount_box.h"
#include "platform/gui/date_box.h"
#include "platform/gui/number_box.h"
#include "platform/gui/option_list.h"
#include "platform/gui/single_byte_text.h"
#include "platform/gui/text_box.h"
#include "case/error.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ard {

namespace {
using Box = InitDlgView::Box;
} // namespace

InitInputsDialog::InitInputsDialog(QWidget* parent) : gui::InputDialog(parent) {
    setObjectName("dlgInit");
    setWindowTitle("Initial Inputs");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    txtName_ = new gui::TextBox(this);
    txt2ndLine_ = new gui::TextBox(this);
    txtStart_ = new gui::DateBox(this);
    txtStop_ = new gui::DateBox(this);
    txtDueDate_ = new gui::DateBox(this);
    txtInitBal_ = new gui::AmountBox(this);
    txtStopDays_ = new gui::NumberBox(this);
    // The two arrays run in parallel: entry i of the second names entry i of the first, and boxes_
    // keeps the same order. A new box has to be put at the same place in both, and the count of 7
    // raised in the arrays and the loop.
    gui::LineBox* all[7] = {txtName_,    txt2ndLine_, txtStart_,   txtStop_,
                            txtDueDate_, txtInitBal_, txtStopDays_};
    const char* names[7] = {"txtName",    "txt2ndLine", "txtStart",   "txtStop",
                            "txtDueDate", "txtInitBal", "txtStopDays"};
    for (int i = 0; i < 7; ++i) {
        boxes_[i] = all[i];
        boxes_[i]->setObjectName(names[i]);
    }
    txtName_->setMaxLength(52);
    txt2ndLine_->setMaxLength(52);
    for (gui::DateBox* d : {txtStart_, txtStop_, txtDueDate_})
        d->setFixedWidth(110);
    txtInitBal_->setFixedWidth(150);
    txtStopDays_->setFixedWidth(60);
    // The days are kept in a 16-bit field: a longer number would end the program with an
    // overflow on OK. Four digits hold anything the 0-30 of the label asks for and more.
    txtStopDays_->editor()->setMaxLength(4);

    // Makes a right-aligned label tied to its field, so that the pair belongs together for Qt as
    // well as for the eye.
    auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };

    radStart_ = new gui::OptionList("Starting Situation", {"&Underpayment", "O&verpayment"}, this);
    radStart_->setObjectName("radStart");
    radPR_ = new gui::OptionList("Payroll Tax", {"Yes", "No"}, this);
    radPR_->setObjectName("radPR");
    chkCorp_ = new QCheckBox("Corporate Taxpayer", this);
    chkCorp_->setObjectName("chkCorpTaxpayer");
    lstAuth_ = new QListWidget(this);
    lstAuth_->setObjectName("lstTaxingAuthority");
    lstAuth_->setFixedHeight(120);
    // The check box and the list are plain Qt widgets, not controls from the gui classes used for
    // the other fields, so they are registered here one by one.
    enterMovesOn(chkCorp_);
    enterMovesOn(lstAuth_);

    lblStopDays_ = new QLabel("Number of Days Before Check Date Interest Is To Stop on Refund(0-30):", this);
    lblStopDays_->setObjectName("lblStopDays");
    lblStopDays_->setBuddy(txtStopDays_);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->addWidget(label("Taxpayer:", txtName_), 0, 0);
    // The two name lines run across columns 1 to 3, while dates and balance stay in column 1 and
    // leave columns 2 and 3 free for the options from row 2 on.
    grid->addWidget(txtName_, 0, 1, 1, 3);
    grid->addWidget(label("Optional 2nd Line:", txt2ndLine_), 1, 0);
    grid->addWidget(txt2ndLine_, 1, 1, 1, 3);
    grid->addWidget(label("Start Calculation:", txtStart_), 2, 0);
    grid->addWidget(txtStart_, 2, 1, Qt::AlignLeft);
    grid->addWidget(label("End Calculation:", txtStop_), 3, 0);
    grid->addWidget(txtStop_, 3, 1, Qt::AlignLeft);
    QLabel* dueLabel = label("Due Date of Return:", txtDueDate_);
    grid->addWidget(dueLabel, 4, 0);
    grid->addWidget(txtDueDate_, 4, 1, Qt::AlignLeft);
    grid->addWidget(label("Intitial Balance:", txtInitBal_), 5, 0);
    grid->addWidget(txtInitBal_, 5, 1, Qt::AlignLeft);
    // Row 6 holds no field. It takes the spare height, so the rows above do not spread out when
    // the options beside them are taller.
    grid->setRowStretch(6, 1);

    auto* options = new QVBoxLayout;
    options->setSpacing(8);
    options->addWidget(radStart_);
    options->addWidget(radPR_);
    options->addWidget(chkCorp_);
    options->addStretch(1);
    // Starts at row 2 and spans five rows, thus rows 2 to 6, including the stretching row, and the
    // two columns 2 and 3.
    grid->addLayout(options, 2, 2, 5, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* stopRow = new QHBoxLayout;
    stopRow->addWidget(lblStopDays_);
    stopRow->addWidget(txtStopDays_);
    stopRow->addStretch(1);

    auto* authRow = new QHBoxLayout;
    auto* authLabel = new QLabel("Rate Table:", this);
    authLabel->setBuddy(lstAuth_);
    authLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // In line with the labels above it.
    authLabel->setMinimumWidth(dueLabel->sizeHint().width());
    authRow->addWidget(authLabel);
    authRow->addWidget(lstAuth_, 1);

    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("btnOK");
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("btnCancel");
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(10);
    layout->addLayout(grid);
    layout->addLayout(stopRow);
    layout->addLayout(authRow);
    layout->addLayout(buttons);

    // The order in which Tab visits the fields. It differs from the order of creation, so it is
    // set by hand, and only now that all widgets exist. The starting situation comes before the
    // stop days, since the choice made there bears on that field.
    QWidget* order[] = {txtName_,     txt2ndLine_, txtStart_, txtStop_, txtDueDate_, txtInitBal_, radStart_,
                        txtStopDays_, radPR_,      chkCorp_,  lstAuth_, ok,          cancel};
    // Links each widget to its follower: 13 entries make 12 links, and the last entry has none to
    // set.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // Runs on a pick as well as on leaving, so the stop days field follows the choice at once and
    // is put right again when the group is left. The handlers that call the controller go through
    // guarded, because Qt does not support an exception leaving a slot.
    connect(radStart_, &gui::OptionList::picked, this,
            [this](int) { guarded([&] { controller_.ShowStopDaysField(); }); });
    connect(radStart_, &gui::InputControl::leaving, this,
            [this] { guarded([&] { controller_.ShowStopDaysField(); }); });
    connect(radPR_, &gui::InputControl::leaving, this,
            [this] { guarded([&] { controller_.WarnPayrollBalance(); }); });
    connect(txtStop_, &gui::InputControl::leaving, this,
            [this] { guarded([&] { controller_.StopBoxLeft(); }); });
    connect(ok, &QPushButton::clicked, this, [this] {
        guarded([&] {
            // Closes only when the controller agrees; on false the dialog stays open with the
            // entries as they are.
            if (controller_.OkClicked()) accept();
        });
    });
    // Goes straight to reject without asking the controller, so its OK handling does not run.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Comes after all widgets are made and placed, because the controller reaches them through the
    // methods below and would meet null pointers any earlier.
    controller_.InitDlgInit();
    setMinimumWidth(620);
    txtName_->setFocus();
}

std::string InitInputsDialog::text(Box b) const {
    // The two name lines were created as TextBox in the constructor, which is what makes this cast
    // valid. They hand over their bytes directly; the other boxes go through the conversion from
    // Qt text.
    if (b == Box::txtName || b == Box::txt2ndLine) return static_cast<gui::TextBox*>(box(b))->bytes();
    return gui::toSingleByte(box(b)->text());
}

void InitInputsDialog::setText(Box b, const std::string& t) {
    // The counterpart of text(): the same two boxes take bytes, the others converted text. The two
    // methods have to treat the same boxes alike, or a value would not come back as it was set.
    if (b == Box::txtName || b == Box::txt2ndLine)
        static_cast<gui::TextBox*>(box(b))->setBytes(t);
    else
        box(b)->setText(gui::fromSingleByte(t));
}

double InitInputsDialog::dateValue(Box b) const {
    // The cast gives null for a box that is not a date box, and the answer is then EmptyDate, not
    // an error.
    if (auto* d = qobject_cast<gui::DateBox*>(box(b))) return d->value();
    return EmptyDate;
}

void InitInputsDialog::focusBox(Box b) {
    box(b)->setFocus(Qt::OtherFocusReason);
}

void InitInputsDialog::setDateEmpty(Box b) {
    // For a box of another kind this does nothing.
    if (auto* d = qobject_cast<gui::DateBox*>(box(b))) d->setValue(EmptyDate);
}

int InitInputsDialog::radStart() const {
    return radStart_->index();
}
void InitInputsDialog::setRadStart(int index) {
    radStart_->setIndex(index);
}
int InitInputsDialog::radPR() const {
    return radPR_->index();
}
void InitInputsDialog::setRadPR(int index) {
    radPR_->setIndex(index);
}
bool InitInputsDialog::corpTaxpayer() const {
    return chkCorp_->isChecked();
}
void InitInputsDialog::setCorpTaxpayer(bool on) {
    chkCorp_->setChecked(on);
}

void InitInputsDialog::setAuthorities(const std::vector<std::string>& listTexts, int selected) {
    // The old entries go first, so a second call replaces the list. Rows follow the order of
    // listTexts, which makes a row number the index into that vector.
    lstAuth_->clear();
    for (const auto& t : listTexts)
        lstAuth_->addItem(gui::fromSingleByte(t));
    lstAuth_->setCurrentRow(selected);
    // item() gives null when selected is outside the list, for instance -1 for no choice; there is
    // then nothing to scroll to.
    if (QListWidgetItem* item = lstAuth_->item(selected)) lstAuth_->scrollToItem(item);
}

int InitInputsDialog::authorityIndex() const {
    // Asks for the selection and not the current row, because in Qt a row can be current without
    // being selected. With nothing selected the answer is -1, which callers must not use as an
    // index.
    auto sel = lstAuth_->selectedItems();
    return sel.isEmpty() ? -1 : lstAuth_->row(sel.first());
}

void InitInputsDialog::setStopDaysEnabled(bool on) {
    // The label goes grey along with its field, so the question does not look open when no answer
    // can be typed.
    lblStopDays_->setEnabled(on);
    txtStopDays_->setEnabled(on);
}

} // namespace ard
