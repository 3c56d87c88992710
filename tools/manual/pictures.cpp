// Pictures of the real windows, built as the program builds them and filled from the example
// case files, grabbed on the offscreen platform.
#include "engine/gui/charge_dialog.h"
#include "engine/gui/opt_rates_dialog.h"
#include "engine/gui/payment_dialog.h"
#include "engine/gui/payments_list_dialog.h"
#include "engine/gui/susp_dialog.h"
#include "penalties/gui/deposit_dialogs.h"
#include "penalties/gui/fail_file_pay_dialogs.h"
#include "reports/gui/report_choices_dialog.h"
#include "reports/gui/summary_window.h"
#include "shell/gui/init_inputs_dialog.h"
#include "shell/gui/main_window.h"
#include "case/amount_text.h"
#include "case/case_file.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "engine/interest_run.h"
#include "manual_parts.h"
#include "reports/summary.h"
#include "shell/file_commands.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace manual {

namespace {

// Loads one example at a time into the core's globals and collects pictures of windows built while
// it is loaded. Call open() before building a window that shows case data, since the next open()
// replaces that data for all of them.
class Grabber {
  public:
    explicit Grabber(const Sources& src) : src_(src) {
        // Whatever the windows write beside the program (the recovery copy) goes to scratch.
        ard::gProgramDir = scratchProgramDir(src).toStdString();
    }

    // Resets the case and the main window's state first, so nothing of the previous example shows
    // in the next pictures. A failed read ends the program, so callers can rely on a loaded case
    // afterwards.
    void open(const QString& example) {
        ard::ResetGlobals();
        ard::ResetMainWindowState();
        // Set after ResetGlobals, so the scratch folder holds whatever the reset does to this
        // global.
        ard::gProgramDir = scratchProgramDir(src_).toStdString();
        ard::gFileName = QDir(src_.examples).filePath(example + ".int").toStdString();
        if (!ard::RetrieveData()) {
            std::fprintf(stderr, "manualpdf: cannot open the example %s\n", qPrintable(example));
            std::exit(1);
        }
    }

    // The name plus ".png" is the key insertPictures looks up, so it must be what a chapter writes
    // in {{picture:NAME}}: lower-case letters and underscores only.
    void grab(const QString& name, QWidget& w) {
        w.show();
        // The window has to be shown and its pending events handled before the grab, or the
        // picture could miss its final layout.
        settle();
        const QImage image = w.grab().toImage();
        pictures.images.insert(name + ".png", image);
        // Kept beside the scratch files, to be looked at.
        image.save(QDir(src_.work).filePath(name + ".png"));
        w.hide();
    }

    Pictures pictures;

  private:
    // Handling events can post new ones, such as a layout followed by a repaint, so one pass may
    // not be enough.
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    // Held by reference: the Sources given to the constructor must outlive the Grabber.
    const Sources& src_;
};

void grabMainWindow(Grabber& g) {
    g.open("federal_underpayment");
    // open() has just reset this state, so the note, buttons and menu entries to be pictured are
    // set by hand.
    ard::gMainWnd.note = "Next Step: Click on the Inputs menu to enter other information";
    ard::gMainWnd.viewButtonVisible = ard::gMainWnd.printButtonVisible = ard::gMainWnd.saveButtonVisible =
        true;
    ard::gMainWnd[ard::Mnu::mnuFilePrint].enabled = true;
    ard::gMainWnd[ard::Mnu::mnuViewReports].enabled = true;
    ard::MainWindow w;
    // Called directly so that the window takes up the state set above before it is measured and
    // grabbed.
    w.mainStateChanged();
    // At 640 units wide the picture fits the manual's text width of about 656 (6.93 in * 96 - 8),
    // so insertPictures does not shrink it.
    w.resize(640, w.sizeHint().height());
    g.grab("main_window", w);

    // The Inputs menu as it drops down, beside its Penalties submenu.
    for (QAction* top : w.menuBar()->actions()) {
        // A menu bar action without a drop-down has a null menu, hence the test before it is used.
        QMenu* menu = top->menu();
        if (!menu || top->objectName() != "mnuInputs") continue;
        g.grab("menu_inputs", *menu);
        for (QAction* item : menu->actions())
            if (item->menu() && item->objectName() == "mnuInputsPenalties")
                g.grab("menu_penalties", *item->menu());
    }
}

// Each dialog lives in its own block, so it is destroyed before the next is built or another
// example is opened.
void grabCaseWindows(Grabber& g) {
    g.open("federal_underpayment");
    {
        ard::InitInputsDialog dlg;
        g.grab("initial_inputs", dlg);
    }
    {
        // The example must hold at least one payment; its first record is copied into the dialog
        // field by field.
        const ard::PmtRec& p = ard::gPmts[0];
        ard::PaymentDialog dlg;
        dlg.setText(ard::PmtDlgView::Box::CStxtDesc, p.Desc.trimmed());
        dlg.setDate(p.PmtDate);
        dlg.setText(ard::PmtDlgView::Box::CScurPmt, ard::PlainNumber(p.Amount));
        dlg.setText(ard::PmtDlgView::Box::CScurTax, ard::PlainNumber(p.ToTax));
        dlg.setText(ard::PmtDlgView::Box::CScurPen, ard::PlainNumber(p.ToPen));
        dlg.setText(ard::PmtDlgView::Box::CScurInt, ard::PlainNumber(p.ToInt));
        dlg.setIrsChecked(true);
        dlg.setPartsEnabled(false);
        g.grab("payment", dlg);
    }
    // These three open empty on this case, as Add and the Options menu show them.
    {
        ard::ChargeDialog dlg;
        g.grab("charge", dlg);
    }
    {
        ard::OptRatesDialog dlg;
        g.grab("optional_rates", dlg);
    }
    {
        ard::SuspDialog dlg;
        g.grab("suspended_interest", dlg);
    }
    {
        ard::ReportChoicesDialog dlg;
        g.grab("report_choices", dlg);
    }
    {
        // Runs the engine on the case open() loaded and shows the text from SummaryText, the
        // function casetool report prints from.
        const ard::InterestRun run = ard::RunInterest();
        ard::SummaryWindow w;
        w.text()->setPlainText(QString::fromStdString(ard::SummaryText(run.tl, run.copy, run.totalInterest)));
        g.grab("summary", w);
    }

    g.open("fail_file_pay");
    {
        ard::FailPayDialog dlg;
        g.grab("failure_to_pay", dlg);
    }
    {
        ard::FailFileDialog dlg;
        g.grab("failure_to_file", dlg);
    }

    g.open("payroll_deposits");
    {
        ard::PaymentsListDialog dlg;
        g.grab("payments_payroll", dlg);
    }
    {
        ard::DepositListDialog dlg;
        g.grab("deposits", dlg);
    }
}

} // namespace

QSizeF Pictures::logicalSize(const QString& name) const {
    const auto it = images.constFind(name);
    // insertPictures takes an empty size as a missing picture and stops with an error.
    if (it == images.cend()) return {};
    // Pixels over density: a grab 1280 pixels wide at ratio 2 counts as 640.
    return QSizeF(it->size()) / it->devicePixelRatio();
}

Pictures grabWindows(const Sources& src) {
    Grabber g(src);
    grabMainWindow(g);
    grabCaseWindows(g);
    // Leaves no example case in the globals for whatever runs after the pictures.
    ard::ResetGlobals();
    return g.pictures;
}

} // namespace manual
