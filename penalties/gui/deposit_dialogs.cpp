/*
 * Provides the deposit list and the single-deposit dialog, two views run by one DepPenController.
 * The list dialog owns both the other dialog and the controller, and gives the controller to the
 * deposit dialog by pointer. A button in the list calls the controller, which works back through
 * the DepListView methods to fill the list or show the deposit dialog. That dialog is only hidden
 * between uses, so its widgets live as long as the list.
 */
#include "penalties/gui/deposit_dialogs.h"

#include "platform/gui/amount_box.h"
#include "platform/gui/date_box.h"
#include "platform/gui/label.h"
#include "platform/gui/option_list.h"
#include "platform/gui/single_byte_text.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ard {

namespace {
// A static inside the function is built on first use, so setting the hook does not depend on
// start-up order. All deposit dialogs share it.
std::function<void(DepositDialog&)>& showHook() {
    static std::function<void(DepositDialog&)> h;
    return h;
}
} // namespace

// An empty function brings back the normal modal showing.
void DepositDialog::setShowHook(std::function<void(DepositDialog&)> hook) {
    showHook() = std::move(hook);
}

DepositDialog::DepositDialog(QWidget* parent)
    : gui::FormDialog("dlgDep", "Payroll Deposit Information", parent) {
    auto* due = dateBox("CSdtDue");
    auto* assess = dateBox("CSdtAssess");
    auto* amount = amountBox("CScurUndPmt");
    auto* severe = yesNo("CSoptSevere", "Does " + gui::sectionSign() + "6656(b)(1)(B) Apply:");
    auto* delNot = dateBox("CSdtDelNot");
    auto* jep = dateBox("CSdtJep");
    auto* ok = button("btnOK", "OK");
    auto* cancel = button("btnCancel", "Cancel");
    auto* note = new gui::Label(QString(), this);
    note->setObjectName("CSlblNote");
    note->setWordWrap(true);
    // Reserves three lines for the note, so that short texts do not change its height.
    note->setMinimumHeight(note->fontMetrics().lineSpacing() * 3);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* grid = formGrid();
    addRow(grid, 0, label("Due Date for Deposit:", due), due);
    addRow(grid, 1, label("Assessment Date:", assess), assess);
    addRow(grid, 2, label("Required Deposit:", amount), amount);
    grid->addWidget(severe, 3, 0, 1, 2);
    addRow(grid, 4, label("Date of Earliest Delinquency Notice:", delNot), delNot);
    addRow(grid, 5, label("Date of Demand for Immediate Payment (Jeopardy Assessment):", jep), jep);
    grid->setColumnStretch(1, 1);

    auto* layout = mainLayout();
    layout->addLayout(grid);
    layout->addLayout(buttonRow(ok, cancel));
    layout->addWidget(note);
    tabOrder({due, assess, amount, severe, delNot, jep, ok, cancel});
    setFormWidth(560);

    // The pointer is tested when a signal arrives, not when it is connected, because the
    // controller is set only after this constructor has finished. Until then the field events do
    // nothing.
    auto run = [this](auto f) {
        guarded([&] {
            if (controller_) f(*controller_);
        });
    };
    connect(due, &gui::InputControl::leaving, this, [run] { run([](DepPenController& c) { c.DueLeft(); }); });
    connect(assess, &gui::InputControl::leaving, this,
            [run] { run([](DepPenController& c) { c.dlgDep_CSdtAssess_CheckDate(); }); });
    connect(severe, &gui::OptionList::picked, this,
            [run](int) { run([](DepPenController& c) { c.SevereOptClick(); }); });
    // These three fields share their handlers and are told apart by object name. The name is
    // copied into each lambda, since the loop's own variable is gone by the time a signal comes.
    for (gui::InputControl* f : std::initializer_list<gui::InputControl*>{severe, delNot, jep}) {
        const std::string name = f->objectName().toStdString();
        connect(f, &gui::InputControl::focusIn, this,
                [run, name] { run([&](DepPenController& c) { c.FieldFocusIn(name); }); });
        connect(f, &gui::InputControl::leaving, this,
                [run, name] { run([&](DepPenController& c) { c.FieldLeft(name); }); });
    }
    connect(ok, &QPushButton::clicked, this, [this, run] {
        // Starts as false, so a refused entry, or a call that ends early, leaves the dialog open
        // with what was typed. With no controller set, OK just hides it.
        bool accepted = false;
        run([&](DepPenController& c) { accepted = c.DepOKClick(); });
        if (accepted || !controller_) hide();
    });
    connect(cancel, &QPushButton::clicked, this, &DepositDialog::reject);
}

// Cancel, Esc and the close box all end up here, so the controller hears of each. The base reject
// is not called; hiding is enough to end the exec loop.
void DepositDialog::reject() {
    guarded([&] {
        if (controller_) controller_->DepCancelClick();
    });
    hide();
}

void DepositDialog::showModal() {
    // With a hook set, the dialog is shown without blocking, the hook acts on it, and it is hidden
    // again even if the hook pressed no button.
    if (showHook()) {
        show();
        showHook()(*this);
        hide();
        return;
    }
    exec();
}

// Members are set up in the order they are declared, so dep_ must stay ahead of controller_, which
// takes its view. The controller also receives this object while lstDep_ and the buttons are still
// unset, so it must not call back until they are made below.
DepositListDialog::DepositListDialog(QWidget* parent)
    : gui::FormDialog("dlgInpDepPen", "Payroll Tax Deposit Penalties", parent), dep_(new DepositDialog(this)),
      controller_(*this, dep_->view()) {
    dep_->setController(&controller_);
    dep_->setModal(true);

    lstDep_ = new QListWidget(this);
    lstDep_->setObjectName("lstDep");
    lstDep_->setMinimumHeight(180);
    auto* caption = new QLabel("Deposit Due Date:", this);
    caption->setObjectName("csLabel1");
    caption->setBuddy(lstDep_);
    auto* btnAdd = button("btnAdd", "&Add");
    btnEdit_ = button("btnEdit", "&Edit");
    btnDelete_ = button("btnDelete", "&Delete");
    auto* btnClose = button("btnClose", "&Close");
    auto* btnTutorial = button("btnTutorial", "&Tutorial");

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    for (QPushButton* b : {btnAdd, btnEdit_, btnDelete_, btnClose})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(btnTutorial);

    auto* listCol = new QVBoxLayout;
    listCol->addWidget(caption);
    listCol->addWidget(lstDep_, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(12);
    layout->addLayout(listCol, 1);
    layout->addLayout(buttons);
    // Tab goes from the list up the button column from Close to Add, not down it as the buttons
    // are laid out.
    tabOrder({lstDep_, btnClose, btnDelete_, btnEdit_, btnAdd, btnTutorial});
    lstDep_->setMinimumWidth(220);

    connect(btnAdd, &QPushButton::clicked, this, [this] { guarded([&] { controller_.AddDepClick(); }); });
    connect(btnEdit_, &QPushButton::clicked, this, [this] { guarded([&] { controller_.EditDepPen(); }); });
    connect(btnDelete_, &QPushButton::clicked, this, [this] { guarded([&] { controller_.DelDeposit(); }); });
    // Close ends the dialog directly, without a call to the controller.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnTutorial, &QPushButton::clicked, this,
            [this] { guarded([&] { controller_.TutorialClick(); }); });

    // Waits until the list and the buttons exist, since the DepListView methods use them.
    guarded([&] { controller_.InitDepPen(); });
    lstDep_->setFocus();
}

void DepositListDialog::clearList() {
    lstDep_->clear();
}

void DepositListDialog::addListItem(const std::string& text) {
    lstDep_->addItem(gui::fromSingleByte(text));
}

// Uses the selection rather than the current row, because a row can be current without being
// selected. No selection gives -1.
int DepositListDialog::selectedIndex() const {
    const auto sel = lstDep_->selectedItems();
    return sel.isEmpty() ? -1 : lstDep_->row(sel.first());
}

void DepositListDialog::setEditDeleteEnabled(bool on) {
    btnEdit_->setEnabled(on);
    btnDelete_->setEnabled(on);
}

void DepositListDialog::showDepDialog() {
    // Each showing starts in the due date box.
    dep_->findChild<QWidget*>("CSdtDue")->setFocus();
    // Returns only after the deposit dialog has been hidden, so the caller can go on with the
    // finished entry.
    dep_->showModal();
}

void ShowDepositListDialog() {
    gui::ShowModal<DepositListDialog>();
}

} // namespace ard
