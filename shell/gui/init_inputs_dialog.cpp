#include "shell/gui/init_inputs_dialog.h"

#include "shell/date.h"
#include "shell/error.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace ard {

namespace {
using Box = InitDlgView::Box;

QString fromBytes(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
std::string toBytes(const QString& s) { return s.toLatin1().toStdString(); }

bool isDateBox(Box b) { return b == Box::txtStart || b == Box::txtStop || b == Box::txtDueDate; }

bool inside(QWidget* w, QWidget* area) { return w && (w == area || area->isAncestorOf(w)); }
} // namespace

template <class F>
void InitInputsDialog::guarded(F&& f) {
    // The end of the program inside a rule returns here only under a test's end hook.
    try {
        f();
    } catch (const ProgramEnded&) {
        programEnded_ = true;
        reject();
    }
}

InitInputsDialog::InitInputsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("dlgInit");
    setWindowTitle("Initial Inputs");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    const char* names[7] = {"txtName", "txt2ndLine", "txtStart", "txtStop", "txtDueDate", "txtInitBal", "txtStopDays"};
    for (int i = 0; i < 7; ++i) {
        boxes_[i] = new QLineEdit(this);
        boxes_[i]->setObjectName(names[i]);
        boxes_[i]->installEventFilter(this);
    }
    for (Box b : {Box::txtStart, Box::txtStop, Box::txtDueDate}) {
        box(b)->setPlaceholderText("__/__/____");
        box(b)->setMaxLength(10);
        box(b)->setFixedWidth(110);
    }
    box(Box::txtName)->setMaxLength(52);
    box(Box::txt2ndLine)->setMaxLength(52);
    box(Box::txtInitBal)->setFixedWidth(140);
    box(Box::txtInitBal)->setAlignment(Qt::AlignRight);
    box(Box::txtInitBal)->setValidator(
        new QRegularExpressionValidator(QRegularExpression(R"(\s*-?[0-9,]*\.?[0-9]{0,4}\s*)"), this));
    box(Box::txtStopDays)->setFixedWidth(60);
    box(Box::txtStopDays)->setValidator(new QIntValidator(0, 32767, this));

    auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };

    radStart_ = new QGroupBox("Starting Situation", this);
    radStart_->setObjectName("radStart");
    startGroup_ = new QButtonGroup(this);
    auto* under = new QRadioButton("&Underpayment", radStart_);
    auto* over = new QRadioButton("O&verpayment", radStart_);
    startGroup_->addButton(under, 0);
    startGroup_->addButton(over, 1);
    auto* sl = new QVBoxLayout(radStart_);
    sl->addWidget(under);
    sl->addWidget(over);

    radPR_ = new QGroupBox("Payroll Tax", this);
    radPR_->setObjectName("radPR");
    prGroup_ = new QButtonGroup(this);
    auto* yes = new QRadioButton("Yes", radPR_);
    auto* no = new QRadioButton("No", radPR_);
    prGroup_->addButton(yes, 0);
    prGroup_->addButton(no, 1);
    auto* pl = new QVBoxLayout(radPR_);
    pl->addWidget(yes);
    pl->addWidget(no);
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(under), static_cast<QAbstractButton*>(over),
                               static_cast<QAbstractButton*>(yes), static_cast<QAbstractButton*>(no)})
        b->installEventFilter(this);

    chkCorp_ = new QCheckBox("Corporate Taxpayer", this);
    chkCorp_->setObjectName("chkCorpTaxpayer");
    chkCorp_->installEventFilter(this);

    lstAuth_ = new QListWidget(this);
    lstAuth_->setObjectName("lstTaxingAuthority");
    lstAuth_->installEventFilter(this);
    lstAuth_->setFixedHeight(120);

    lblStopDays_ = new QLabel("Number of Days Before Check Date Interest Is To Stop on Refund(0-30):", this);
    lblStopDays_->setObjectName("lblStopDays");
    lblStopDays_->setBuddy(box(Box::txtStopDays));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->addWidget(label("Taxpayer:", box(Box::txtName)), 0, 0);
    grid->addWidget(box(Box::txtName), 0, 1, 1, 3);
    grid->addWidget(label("Optional 2nd Line:", box(Box::txt2ndLine)), 1, 0);
    grid->addWidget(box(Box::txt2ndLine), 1, 1, 1, 3);
    grid->addWidget(label("Start Calculation:", box(Box::txtStart)), 2, 0);
    grid->addWidget(box(Box::txtStart), 2, 1, Qt::AlignLeft);
    grid->addWidget(label("End Calculation:", box(Box::txtStop)), 3, 0);
    grid->addWidget(box(Box::txtStop), 3, 1, Qt::AlignLeft);
    grid->addWidget(label("Due Date of Return:", box(Box::txtDueDate)), 4, 0);
    grid->addWidget(box(Box::txtDueDate), 4, 1, Qt::AlignLeft);
    grid->addWidget(label("Intitial Balance:", box(Box::txtInitBal)), 5, 0);
    grid->addWidget(box(Box::txtInitBal), 5, 1, Qt::AlignLeft);

    auto* options = new QVBoxLayout;
    options->setSpacing(8);
    options->addWidget(radStart_);
    options->addWidget(radPR_);
    options->addWidget(chkCorp_);
    options->addStretch(1);
    grid->addLayout(options, 2, 2, 5, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* stopRow = new QHBoxLayout;
    stopRow->addWidget(lblStopDays_);
    stopRow->addWidget(box(Box::txtStopDays));
    stopRow->addStretch(1);

    auto* authRow = new QHBoxLayout;
    auto* authLabel = new QLabel("Rate Table:", this);
    authLabel->setBuddy(lstAuth_);
    authLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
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

    // Labels of the grid share the first column; the rate table label lines up with them.
    authLabel->setMinimumWidth(grid->itemAtPosition(4, 0)->widget()->sizeHint().width());

    setTabOrder(box(Box::txtName), box(Box::txt2ndLine));
    setTabOrder(box(Box::txt2ndLine), box(Box::txtStart));
    setTabOrder(box(Box::txtStart), box(Box::txtStop));
    setTabOrder(box(Box::txtStop), box(Box::txtDueDate));
    setTabOrder(box(Box::txtDueDate), box(Box::txtInitBal));
    setTabOrder(box(Box::txtInitBal), under);
    setTabOrder(under, over);
    setTabOrder(over, box(Box::txtStopDays));
    setTabOrder(box(Box::txtStopDays), yes);
    setTabOrder(yes, no);
    setTabOrder(no, chkCorp_);
    setTabOrder(chkCorp_, lstAuth_);
    setTabOrder(lstAuth_, ok);
    setTabOrder(ok, cancel);

    connect(startGroup_, &QButtonGroup::idClicked, this, [this](int) { guarded([&] { controller_.ShowStopDaysField(); }); });
    connect(ok, &QPushButton::clicked, this, [this] {
        guarded([&] {
            controller_.OkClicked();
            accept();
        });
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(qApp, &QApplication::focusChanged, this, &InitInputsDialog::focusMoved);

    controller_.InitDlgInit();
    setMinimumWidth(620);
    box(Box::txtName)->setFocus();
}

QLineEdit* InitInputsDialog::box(Box b) const { return boxes_[static_cast<int>(b)]; }

std::string InitInputsDialog::text(Box b) const { return toBytes(box(b)->text()); }

void InitInputsDialog::setText(Box b, const std::string& t) { box(b)->setText(fromBytes(t)); }

double InitInputsDialog::dateValue(Box b) const {
    Date d = EmptyDate;
    if (!isDateBox(b) || !ParseDateText(text(b), d)) return EmptyDate;
    return d;
}

void InitInputsDialog::setDateEmpty(Box b) { box(b)->clear(); }

int InitInputsDialog::radStart() const { return startGroup_->checkedId() == 1 ? 1 : 0; }

void InitInputsDialog::setRadStart(int index) {
    if (auto* b = startGroup_->button(index)) b->setChecked(true);
}

int InitInputsDialog::radPR() const { return prGroup_->checkedId() == 0 ? 0 : 1; }

void InitInputsDialog::setRadPR(int index) {
    if (auto* b = prGroup_->button(index)) b->setChecked(true);
}

bool InitInputsDialog::corpTaxpayer() const { return chkCorp_->isChecked(); }

void InitInputsDialog::setCorpTaxpayer(bool on) { chkCorp_->setChecked(on); }

void InitInputsDialog::setAuthorities(const std::vector<std::string>& listTexts, int selected) {
    lstAuth_->clear();
    for (const auto& t : listTexts) lstAuth_->addItem(fromBytes(t));
    lstAuth_->setCurrentRow(selected);
    if (QListWidgetItem* item = lstAuth_->item(selected)) lstAuth_->scrollToItem(item);
}

int InitInputsDialog::authorityIndex() const {
    auto sel = lstAuth_->selectedItems();
    return sel.isEmpty() ? -1 : lstAuth_->row(sel.first());
}

void InitInputsDialog::setStopDaysEnabled(bool on) {
    lblStopDays_->setEnabled(on);
    box(Box::txtStopDays)->setEnabled(on);
}

bool InitInputsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            // Enter moves to the next field; the default button does not fire.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void InitInputsDialog::focusMoved(QWidget* old, QWidget* now) {
    // Leaving a field means the focus went to another field of this dialog; a message box or
    // another window taking the focus is not leaving.
    if (!old || !now || now->window() != this || old->window() != this) return;
    guarded([&] {
        if (inside(old, radStart_) && !inside(now, radStart_)) controller_.ShowStopDaysField();
        if (inside(old, radPR_) && !inside(now, radPR_)) controller_.WarnPayrollBalance();
        if (old == box(Box::txtStop)) controller_.StopBoxLeft();
    });
}

} // namespace ard
