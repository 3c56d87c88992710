/*
 * Builds the form for the dates on which interest is suspended and restarted, and leaves the rules
 * to the controller. Each date is checked as its box is left, and OK goes through the controller's
 * OkClicked.
 */
#include "engine/gui/susp_dialog.h"

#include "platform/gui/date_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ard {

SuspDialog::SuspDialog(QWidget* parent) : gui::FormDialog("dlgSusp", "Suspended Interest Inputs", parent) {
    auto* susp = dateBox("CSdtSuspended");
    auto* restart = dateBox("CSdtRestart");
    auto* ok = button("btnOK", "OK");
    auto* cancel = button("btnCancel", "Cancel");

    auto* grid = formGrid();
    grid->addWidget(heading("6601(c)"), 0, 0, 1, 2);
    addRow(grid, 1, label("Date Interest Is Suspended:", susp), susp);
    addRow(grid, 2, label("Date Suspended Interest Is Restarted:", restart), restart);
    grid->setColumnStretch(1, 1);

    auto* layout = mainLayout();
    layout->addLayout(grid);
    layout->addLayout(buttonRow(ok, cancel));
    tabOrder({susp, restart, ok, cancel});
    setFormWidth(380);

    connect(susp, &gui::InputControl::leaving, this,
            [this] { guarded([&] { controller_.SuspendedLeft(); }); });
    connect(restart, &gui::InputControl::leaving, this,
            [this] { guarded([&] { controller_.RestartLeft(); }); });
    wireOkCancel(ok, cancel, [this] { return controller_.OkClicked(); });

    // Runs last among the set-up steps, when both date boxes exist for the controller to work on.
    // The focus then goes to the suspension date, the first stop in the tab order.
    guarded([&] { controller_.InitDlgSusp(); });
    susp->setFocus();
}

void ShowSuspDialog() {
    gui::ShowModal<SuspDialog>();
}

} // namespace ard
