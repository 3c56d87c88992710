/*
 * Builds the optional rates form and ties its controls to the controller, which holds the rules.
 * The constructor creates the controls, lays them out, sets the tab order, connects the signals
 * and finally lets the controller initialise the form. From then on, picking an option or leaving
 * a date box runs the matching controller method inside guarded.
 */
#include "engine/gui/opt_rates_dialog.h"

#include "platform/gui/date_box.h"
#include "platform/gui/option_list.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ard {

OptRatesDialog::OptRatesDialog(QWidget* parent) : gui::FormDialog("dlgOptRates", "Optional Rates", parent) {
    auto* radTaxMot = yesNo("radTaxMot", "Tax Motivated Rates For Returns Due Before 1/1/90", false);
    auto* radCorpUP = yesNo("radCorpUPRate", "Use Large Corporation Underpayment Rate After 12/31/90", false);
    auto* dtUP = dateBox("CSdtStartCorpUPRate");
    auto* radCorpOP = yesNo("radCorpOPRate", "Use Large Corporation Overpayment Rate After 12/31/94", false);
    auto* dtOP = dateBox("CSdtStartOPRate");
    auto* ok = button("btnOK", "OK");
    auto* cancel = button("btnCancel", "Cancel");

    auto* grid = formGrid();
    grid->addWidget(heading("6621(c) *OLD*"), 0, 0, 1, 2);
    grid->addWidget(radTaxMot, 1, 0, 1, 2);
    grid->addWidget(heading("6621(c) *NEW*"), 2, 0, 1, 2);
    grid->addWidget(radCorpUP, 3, 0, 1, 2);
    // The start date labels line up with the lists' captions above them.
    auto* lblUP = label("Start Date for Corporate Underpayment Rate:", dtUP);
    auto* lblOP = label("Start Date for Corporate Overpayment Rate:", dtOP);
    for (QLabel* l : {lblUP, lblOP})
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    addRow(grid, 4, lblUP, dtUP);
    grid->addWidget(radCorpOP, 5, 0, 1, 2);
    addRow(grid, 6, lblOP, dtOP);
    // The second column takes any spare width, so the label column does not spread when the form
    // is wider than its contents.
    grid->setColumnStretch(1, 1);

    auto* layout = mainLayout();
    layout->addLayout(grid);
    layout->addLayout(buttonRow(ok, cancel));
    tabOrder({radTaxMot, radCorpUP, dtUP, radCorpOP, dtOP, ok, cancel});

    // The picked value is ignored in all three option handlers, since the controller methods take
    // no argument and the controller was constructed on the form's view.
    connect(radTaxMot, &gui::OptionList::picked, this,
            [this](int) { guarded([&] { controller_.ChkTaxMotDate(); }); });
    connect(radCorpUP, &gui::OptionList::picked, this,
            [this](int) { guarded([&] { controller_.radCorpUPRateClick(); }); });
    connect(radCorpOP, &gui::OptionList::picked, this,
            [this](int) { guarded([&] { controller_.radCorpOPRateClick(); }); });
    // The dates are checked when the box is left, not on each keystroke, so a half-typed date is
    // not judged.
    connect(dtUP, &gui::InputControl::leaving, this,
            [this] { guarded([&] { controller_.ChkCorpUPDate(); }); });
    connect(dtOP, &gui::InputControl::leaving, this,
            [this] { guarded([&] { controller_.ChkCorpOPDate(); }); });
    wireOkCancel(ok, cancel, [this] { return controller_.OkClicked(); });

    // Comes after the controls exist and are connected, because the controller works on this form
    // through its view.
    guarded([&] { controller_.InitDlgOptRates(); });
    radTaxMot->setFocus();
}

void ShowOptRatesDialog() {
    gui::ShowModal<OptRatesDialog>();
}

} // namespace ard
