/*
 * Shows the inputs of the live case as one read-only text, with three buttons that open its lists
 * as grids. DispInputs makes the text from gInit and puts it into the single window held by
 * gInputsWindow. A button goes through openGrid, which passes its choice to the modal grid dialog
 * in the global gIPGridKind. The counts in gInit decide which buttons are enabled.
 */
#include "reports/gui/inputs_window.h"

#include "reports/gui/input_grid_dialog.h"
#include "case/globals.h"
#include "reports/inputs_text.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ard {

namespace {
// Becomes null by itself when the window is deleted on closing, so it never dangles.
QPointer<InputsWindow> gInputsWindow;
}

InputsWindow::InputsWindow(QWidget* parent) : ReportWindow("frmDispIP", "Inputs", false, parent) {
    txtIP_ = new QPlainTextEdit(this);
    txtIP_->setObjectName("txtIP");
    txtIP_->setReadOnly(true);
    txtIP_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtIP_->setLineWrapMode(QPlainTextEdit::NoWrap); // the window widens to its widest line
    QFont f("MS Sans Serif");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    f.setBold(true);
    txtIP_->setFont(f);
    // Font and wrap mode must be set by now: setContent measures the text at once, and fits the
    // window only to a box that does not wrap.
    setContent(txtIP_);

    btnPmts_ = new QPushButton("Payments", this);
    btnPmts_->setObjectName("btnPmts");
    btnCharges_ = new QPushButton("Other Charges", this);
    btnCharges_->setObjectName("btnCharges");
    btnDep_ = new QPushButton("Payroll Liabilities", this);
    btnDep_->setObjectName("btnDep");
    // Each goes in just before Close, so this order is the order on screen.
    for (QPushButton* b : {btnPmts_, btnCharges_, btnDep_})
        addButton(b);

    followCase();

    connect(btnCharges_, &QPushButton::clicked, this, [this] { openGrid(1); });
    connect(btnDep_, &QPushButton::clicked, this, [this] { openGrid(2); });
    connect(btnPmts_, &QPushButton::clicked, this, [this] { openGrid(3); });
    resize(520, 460);
}

void InputsWindow::followCase() {
    btnDep_->setEnabled(gInit.nDeposits >= 1);
    btnCharges_->setEnabled(gInit.nCharges >= 1);
    btnPmts_->setEnabled(gInit.nPmts >= 1);
}

bool InputsWindow::event(QEvent* event) {
    // The lists change in the input dialogs, which are modal: when one closes the window is
    // unblocked, and it is activated before the user can press one of its buttons.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate:
    case QEvent::WindowUnblocked:
        followCase();
        break;
    default:
        break;
    }
    return ReportWindow::event(event);
}

void InputsWindow::openGrid(Integer kind) {
    followCase();
    const QPushButton* button = kind == 1 ? btnCharges_ : kind == 2 ? btnDep_ : btnPmts_;
    if (!button->isEnabled()) return; // the list was emptied since the window last looked
    // Set before dlg is built, because its constructor reads the kind to pick title and list: 2
    // fills the payroll deposits.
    gIPGridKind = kind;
    InputGridDialog dlg(this);
    dlg.exec();
}

InputsWindow* InputsWindow::instance() {
    return reportWindowInstance(gInputsWindow);
}

InputsWindow* InputsWindow::loaded() {
    return gInputsWindow;
}

void DispInputs() {
    // Made before the window is touched, so an exception here leaves the earlier text standing.
    const std::string text = InputsText(gInit);
    InputsWindow* w = InputsWindow::instance();
    w->text()->setPlainText(reportTextForBox(text));
    w->followCase();
}

} // namespace ard
