/*
 * Builds the negligence and civil fraud dialogs from one shared layout, each with a flat rate part
 * and a 50% of interest part. A constructor describes its parts in two PartTexts, build turns them
 * into controls, and wire connects what works alike in both dialogs. The constructor then connects
 * the two choices itself, loads the case through its controller and puts the focus on the first
 * choice. Built carries the controls between these steps.
 */
#include "penalties/gui/neg_fraud_dialogs.h"

#include "platform/gui/amount_box.h"
#include "platform/gui/date_box.h"
#include "platform/gui/option_list.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ard {

namespace {

// Texts of one part. choice is the object name of the Yes/No control, not something the user sees.
// The caption and heading are QString, since a heading is put together with the section sign at
// run time; the plain pointers refer to string literals and need no owner.
struct PartTexts {
    const char* choice;
    QString caption;
    QString heading;
    const char* amountLabel;
    const char* dateLabel;
};

// Index 0 is the flat rate part and index 1 the 50% of interest part, in the order of the
// PartTexts array. The struct frees nothing and is needed only while the constructor runs.
struct Built {
    gui::OptionList* choices[2];
    gui::AmountBox* amounts[2];
    gui::DateBox* dates[2];
    QPushButton* ok;
    QPushButton* cancel;
    QPlainTextEdit* notes;
};

} // namespace

// The two dialogs share their arrangement: heading, choice, amount, date for each part, then
// the buttons and the notes box under the fields.
class NegFraudLayout {
  public:
    // Taking the array by reference with its size makes the compiler reject any number of parts
    // other than two, which the loops and the arrays in Built rely on.
    template <class Dialog>
    static Built build(Dialog* d, const PartTexts (&parts)[2], const char* notesName) {
        Built b{};
        auto* grid = Dialog::formGrid();
        int row = 0;
        // Both dialogs use these same names for their boxes; only the choices and the notes box
        // are named by the caller. wire hands the names on to the controller as text, so a rename
        // here must be matched there.
        const char* amountNames[2] = {"CScurFlatUnderPmt", "CScur50UnderPmt"};
        const char* dateNames[2] = {"CSdtFlatAssess", "CSdt50Assess"};
        for (int i = 0; i < 2; ++i) {
            // The first part takes rows 0 to 3, row 4 is the gap, and the second part takes rows 5
            // to 8.
            if (i == 1) grid->setRowMinimumHeight(row++, 6);
            grid->addWidget(d->heading(parts[i].heading), row++, 0, 1, 2);
            b.choices[i] = d->yesNo(parts[i].choice, parts[i].caption);
            grid->addWidget(b.choices[i], row++, 0, 1, 2);
            b.amounts[i] = d->amountBox(amountNames[i]);
            // row is advanced once in each statement, so the order in which the arguments are
            // evaluated does not matter.
            d->addRow(grid, row++, d->label(parts[i].amountLabel, b.amounts[i]), b.amounts[i]);
            b.dates[i] = d->dateBox(dateNames[i]);
            d->addRow(grid, row++, d->label(parts[i].dateLabel, b.dates[i]), b.dates[i]);
        }
        b.ok = d->button("btnOK", "OK");
        b.cancel = d->button("btnCancel", "Cancel");
        b.notes = new QPlainTextEdit(d);
        b.notes->setObjectName(notesName);
        b.notes->setReadOnly(true);
        b.notes->setFixedHeight(96);
        b.notes->setTabChangesFocus(true);
        // With the bar always present, short and long notes wrap at the same width.
        b.notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        d->setNotesBox(b.notes);
        auto* layout = d->mainLayout();
        layout->addLayout(grid);
        layout->addLayout(d->buttonRow(b.ok, b.cancel));
        layout->addWidget(b.notes);
        d->tabOrder({b.choices[0], b.amounts[0], b.dates[0], b.choices[1], b.amounts[1], b.dates[1], b.ok,
                     b.cancel, b.notes});
        d->setFormWidth(500);
        return b;
    }

    // The controller is captured by reference and must outlive the connections; both constructors
    // pass their own controller_.
    template <class Dialog, class Controller> static void wire(Dialog* d, Controller& c, const Built& b) {
        for (int i = 0; i < 2; ++i) {
            // The two boxes have different types, so the list names their common base, which
            // carries the signals used here.
            for (gui::InputControl* f : std::initializer_list<gui::InputControl*>{b.amounts[i], b.dates[i]}) {
                // Copied into the handler by value, because the loop's variables are gone when the
                // signal arrives.
                const std::string name = f->objectName().toStdString();
                QObject::connect(f, &gui::InputControl::focusIn, d,
                                 [d, &c, name] { d->guarded([&] { c.FieldFocusIn(name); }); });
            }
            const std::string date = b.dates[i]->objectName().toStdString();
            // Only the dates are checked on leaving; the amount boxes report just their focus.
            QObject::connect(b.dates[i], &gui::InputControl::leaving, d,
                             [d, &c, date] { d->guarded([&] { c.DateLeft(date); }); });
        }
        d->wireOkCancel(b.ok, b.cancel, [&c] { return c.OkClicked(); });
    }
};

NegPenDialog::NegPenDialog(QWidget* parent) : gui::FormDialog("dlgInpNeg", "Negligence Penalty", parent) {
    const QString s = gui::sectionSign();
    const PartTexts parts[2] = {
        {"CSoptFlatNegPen", "Calculate Flat Rate (5%) Negligence Penalty", s + "6653(a)(1)(A)",
         "Amount Subject to Flat Rate Negligence:", "Date Flat Rate Negligence Assessed:"},
        {"CSOpt50Neg", "Calculate 50% of Interest Negligence Penalty", s + "6653(a)(1)(B)",
         "Amount Subject to 50% of Interest Negligence:", "Date 50% of Interest  Negligence Assessed:"}};
    const Built b = NegFraudLayout::build(this, parts, "txtNegNotes");
    // Enter in the notes box moves on as well.
    enterMovesOn(b.notes);
    NegFraudLayout::wire(this, controller_, b);
    // The choices are connected here and not in wire because the controller methods have different
    // names in the two dialogs.
    connect(b.choices[0], &gui::OptionList::picked, this,
            [this](int) { guarded([&] { controller_.EnableFlatNeg(); }); });
    connect(b.choices[1], &gui::OptionList::picked, this,
            [this](int) { guarded([&] { controller_.Enable50Neg(); }); });
    // Loading waits until the controls exist and are connected.
    guarded([&] { controller_.InitNegPen(); });
    b.choices[0]->setFocus();
}

FraudPenDialog::FraudPenDialog(QWidget* parent)
    : gui::FormDialog("dlgInpFraud", "Civil Fraud Penalty", parent) {
    const QString s = gui::sectionSign();
    // Each heading starts with s, a QString, so that the literals can be joined to it one after
    // the other; two bare literals could not be added.
    const PartTexts parts[2] = {
        {"CSoptFlatFraudPen", "Calculate Flat Rate Fraud Penalty", s + "6653(b)(1) or " + s + "6663",
         "Amount Subject to Flat Rate Fraud:", "Date Flat Rate Fraud Assessed:"},
        {"CSOpt50Fraud", "Calculate 50% of Interest Fraud Penalty", s + "6653(b)(2)",
         "Amount Subject to 50% of Interest Fraud:", "Date 50% of Interest  Fraud Assessed:"}};
    const Built b = NegFraudLayout::build(this, parts, "txtFraudNotes");
    // Has to follow build, since it takes the object names from the finished controls.
    NegFraudLayout::wire(this, controller_, b);
    connect(b.choices[0], &gui::OptionList::picked, this,
            [this](int) { guarded([&] { controller_.EnableFlatFraud(); }); });
    connect(b.choices[1], &gui::OptionList::picked, this,
            [this](int) { guarded([&] { controller_.Enable50Fraud(); }); });
    guarded([&] { controller_.InitFraudPen(); });
    b.choices[0]->setFocus();
}

void ShowNegPenDialog() {
    gui::ShowModal<NegPenDialog>();
}

void ShowFraudPenDialog() {
    gui::ShowModal<FraudPenDialog>();
}

} // namespace ard
