/*
 * Builds two penalty entry forms on a shared pattern. Each constructor creates the controls by
 * name, lays them out, connects their signals to controller calls and only then lets the
 * controller initialise the form. The controller is built over the inherited view_, so the
 * constructors pass on events and hold no penalty rules beyond a starting rate text. Each
 * controller call made from a signal or during start-up runs inside guarded.
 */
#include "penalties/gui/sup_oval_dialogs.h"

#include "platform/gui/amount_box.h"
#include "platform/gui/date_box.h"
#include "platform/gui/option_list.h"
#include "platform/gui/rate_box.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ard {

namespace {
// Hints are output, so the box is read-only and Tab moves on to the next control. The scroll bar
// is permanent, so the text width stays the same whether a hint is short or long.
QPlainTextEdit* notesBox(QWidget* parent, const char* name) {
    auto* n = new QPlainTextEdit(parent);
    n->setObjectName(name);
    n->setReadOnly(true);
    n->setTabChangesFocus(true);
    n->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return n;
}

} // namespace

SUPDialog::SUPDialog(QWidget* parent)
    : gui::FormDialog("dlgInpSUP", "Substantial Underpayment Penalty", parent) {
    auto* ok = button("btnOK", "OK");
    auto* cancel = button("btnCancel", "Cancel");
    auto* opt = yesNo("CSOptSUP", "Calculate Substantial Understatement Penalty");
    auto* assess = dateBox("CSdtAssess");
    auto* amount = amountBox("CScurUnderPmt");
    auto* rate = rateBox("CSdblSUPrate");
    // Written before InitSUPPen runs at the end of the constructor, so a rate the controller puts
    // in this box replaces the starting text.
    rate->setText(" 25");
    auto* notes = notesBox(this, "txtSUPNotes");
    notes->setFixedHeight(96);
    setNotesBox(notes);

    auto* head = new QHBoxLayout;
    head->addWidget(heading(gui::sectionSign() + "6661"));
    head->addStretch(1);
    head->addWidget(ok);
    head->addWidget(cancel);

    auto* grid = formGrid();
    grid->addWidget(opt, 0, 0, 1, 2);
    addRow(grid, 1, label("Date Penalty Assessed:", assess), assess);
    addRow(grid, 2, label("Understated Tax:", amount), amount);
    addRow(grid, 3, label("Penalty Rate(10%=10):", rate), rate);

    auto* layout = mainLayout();
    layout->addLayout(head);
    layout->addLayout(grid);
    layout->addWidget(notes);
    tabOrder({ok, cancel, opt, assess, amount, rate, notes});
    setFormWidth(460);

    // The picked index is dropped because EnableSUP takes no argument.
    connect(opt, &gui::OptionList::picked, this, [this](int) { guarded([&] { controller_.EnableSUP(); }); });
    connect(amount, &gui::InputControl::focusIn, this,
            [this] { guarded([&] { controller_.AmountFocusIn(); }); });
    connect(amount, &gui::InputControl::leaving, this,
            [this] { guarded([&] { controller_.AmountLeft(); }); });
    connect(assess, &gui::InputControl::leaving, this,
            [this] { guarded([&] { controller_.AssessLeft(); }); });
    connect(rate, &gui::InputControl::focusIn, this, [this] { guarded([&] { controller_.SetSUPRate(); }); });
    wireOkCancel(ok, cancel, [this] { return controller_.OkClicked(); });

    // Has to follow the creation of the controls: the controller was given just view_, not
    // pointers to the boxes.
    guarded([&] { controller_.InitSUPPen(); });
    ok->setFocus(); // first in the tab order
}

OValDialog::OValDialog(QWidget* parent)
    : gui::FormDialog("dlgInpOVal", "Substantial Overvaluation Penalty", parent) {
    auto* opt = yesNo("CSOptOVal", "Calculate Overvaluation Penalty");
    auto* amount = amountBox("CScurOValAmt");
    auto* rate = rateBox("CSdblOValRate");
    rate->setText(" 10");
    // SUPDialog uses this control name too. The two do not clash, because each dialog has its own
    // view_ and its own controller.
    auto* assess = dateBox("CSdtAssess");
    auto* ok = button("btnOK", "OK");
    auto* cancel = button("btnCancel", "Cancel");
    auto* notes = notesBox(this, "txtOValNotes");
    // The rate table hint keeps its columns.
    QFont mono("Courier New");
    // If Courier New is not installed, the hint asks Qt for another typewriter face; a
    // proportional font would pull the columns apart.
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPointSize(9);
    notes->setFont(mono);
    // A line too wide for the box scrolls sideways, since wrapping it would break a table row in
    // two.
    notes->setLineWrapMode(QPlainTextEdit::NoWrap);
    notes->setFixedHeight(96);
    setNotesBox(notes);

    auto* grid = formGrid();
    grid->addWidget(heading(gui::sectionSign() + "6669"), 0, 0, 1, 2);
    grid->addWidget(opt, 1, 0, 1, 2);
    addRow(grid, 2, label("Underpayment Attributable to Overvaluation:", amount), amount);
    addRow(grid, 3, label("Penalty Rate 10, 20 or 30(10%=10):", rate), rate);
    addRow(grid, 4, label("Assessment Date:", assess), assess);

    auto* layout = mainLayout();
    layout->addLayout(grid);
    layout->addLayout(buttonRow(ok, cancel));
    layout->addWidget(notes);
    // Unlike SUPDialog, the fields come before the buttons here, following the layout from top to
    // bottom.
    tabOrder({opt, amount, rate, assess, ok, cancel, notes});
    setFormWidth(500);

    connect(opt, &gui::OptionList::picked, this, [this](int) { guarded([&] { controller_.EnableOVal(); }); });
    connect(amount, &gui::InputControl::leaving, this,
            [this] { guarded([&] { controller_.AmountLeft(); }); });
    connect(rate, &gui::InputControl::focusIn, this, [this] { guarded([&] { controller_.RateFocusIn(); }); });
    connect(assess, &gui::InputControl::leaving, this,
            [this] { guarded([&] { controller_.AssessLeft(); }); });
    wireOkCancel(ok, cancel, [this] { return controller_.OkClicked(); });

    guarded([&] { controller_.InitOValPen(); });
    // Moves the start of keyboard entry to the first control of the tab order, after InitOValPen
    // has set up the form.
    opt->setFocus();
}

void ShowSUPDialog() {
    gui::ShowModal<SUPDialog>();
}

void ShowOValDialog() {
    gui::ShowModal<OValDialog>();
}

} // namespace ard
