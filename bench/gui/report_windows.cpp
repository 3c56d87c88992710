// What the report windows cost on a large case: a federal case of 5,000 payments from 1976 to
// 2018 viewed with Inputs, Summary and Detailed Analysis chosen, then viewed again while the
// first Summary and Inputs windows are still open, and last its payments grid opened from the
// Inputs window. Prints the time from the view to the windows painted and the process's
// resident memory with the windows open.
//
//   bench_report_windows [--program-dir DIR] [--payments N] [--save FILE]
//
// Run it under the display the figures are wanted for (QT_QPA_PLATFORM=offscreen or an X
// display); the rate tables are read from DIR (default: the executable's folder). With --save
// it only writes the case to FILE, to be opened in the program.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include "platform/gui/grid.h"
#include "reports/gui/detail_window.h"
#include "reports/gui/display_master.h"
#include "reports/gui/input_grid_dialog.h"
#include "reports/gui/inputs_window.h"
#include "reports/gui/summary_window.h"
#include "case/case_file.h"
#include "case/case_record.h"
#include "case/date.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/rate_tables.h"
#include "reports/report_choices.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

using namespace ard;

namespace {

// Kilobytes of a /proc/self/status line ("VmRSS", "VmHWM").
long statusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
    return -1;
}

double mb(long kb) {
    return static_cast<double>(kb) / 1024.0;
}

void setUpCase(int payments) {
    ResetGlobals();
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    OpenRates("US  ");
    gInit.TaxAuth = "US  ";
    gInit.Taxpayer = "Large Case Corporation";
    gInit.SecondLine = "Form 1120, 1975";
    gInit.DueDate = DateSerial(1976, 3, 15);
    gInit.StartPt.PtDate = DateSerial(1976, 3, 15);
    gInit.StartPt.Tax = Currency::fromText("123456789");
    gInit.StopPt.PtDate = DateSerial(2018, 6, 30);
    gPmts.clear();
    const Date first = DateSerial(1976, 4, 1);
    const double step = (DateSerial(2018, 6, 1) - first) / payments;
    for (int i = 0; i < payments; ++i) {
        PmtRec p;
        p.Desc = "Installment";
        p.PmtDate = static_cast<Date>(static_cast<long>(first + i * step));
        p.Amount = Currency::fromText("20000");
        p.ToTax = p.Amount;
        p.Method = "T";
        gPmts.push_back(p);
    }
    gInit.nPmts = static_cast<Integer>(payments);
}

// Runs `act` on the next modal window to open.
void onNextModal(std::function<void(QWidget*)> act) {
    QWidget* before = QApplication::activeModalWidget();
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, before, act] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == before || !m->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(m);
    });
    timer->start();
}

void paintNow(QWidget* w) {
    if (w) w->repaint();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::string programDir = QCoreApplication::applicationDirPath().toStdString();
    int payments = 5000;
    std::string save;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--program-dir") programDir = argv[++i];
        if (a == "--payments") payments = std::stoi(argv[++i]);
        if (a == "--save") save = argv[++i];
    }
    setProgramEnd(&EndThrows());
    gProgramDir = programDir;
    try {
        setUpCase(payments);
    } catch (const ProgramEnded&) {
        std::fprintf(stderr, "no federal rate table in %s\n", programDir.c_str());
        return 1;
    }
    if (!save.empty()) return SaveData(save) ? 0 : 1;
    ScriptedReportWindows choices;
    choices.choose = [](bool) {
        gRptChoices = kRptInputs | kRptSummary | kRptDetail;
        return true;
    };
    app.processEvents();
    const long before = statusKb("VmRSS");

    // The first view: the engine run, then the detailed analysis (modal) is painted; after it
    // is closed the summary and the Inputs window.
    QElapsedTimer clock;
    qint64 detailPainted = 0;
    int detailRows = 0;
    onNextModal([&](QWidget* w) {
        paintNow(w);
        detailPainted = clock.elapsed();
        detailRows = DetailWindow::loaded() ? DetailWindow::loaded()->grid()->rows() : 0;
        w->findChild<QPushButton*>("btnClose")->click();
    });
    clock.start();
    DisplayMaster();
    paintNow(SummaryWindow::loaded());
    paintNow(InputsWindow::loaded());
    const qint64 allPainted = clock.elapsed();
    app.processEvents();

    // The second view, with the first Summary and Inputs windows still open: the memory while
    // all three are open.
    long withDetail = 0;
    onNextModal([&](QWidget* w) {
        paintNow(w);
        app.processEvents();
        withDetail = statusKb("VmRSS");
        w->findChild<QPushButton*>("btnClose")->click();
    });
    clock.restart();
    DisplayMaster();
    const qint64 secondView = clock.elapsed();
    app.processEvents();

    // The payments grid over the Inputs window.
    long withGrid = 0;
    qint64 gridPainted = 0;
    onNextModal([&](QWidget* w) {
        paintNow(w);
        gridPainted = clock.elapsed();
        app.processEvents();
        withGrid = statusKb("VmRSS");
        w->findChild<QPushButton*>("btnClose")->click();
    });
    clock.restart();
    InputsWindow::loaded()->paymentsButton()->click();

    std::printf("platform                         %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("payments                         %d\n", payments);
    std::printf("detail grid rows                 %d\n", detailRows);
    std::printf("view to detailed analysis shown  %lld ms\n", static_cast<long long>(detailPainted));
    std::printf("view to all three windows shown  %lld ms\n", static_cast<long long>(allPainted));
    std::printf("second view, windows refilled    %lld ms\n", static_cast<long long>(secondView));
    std::printf("payments grid shown              %lld ms\n", static_cast<long long>(gridPainted));
    std::printf("resident before the view         %.1f MB\n", mb(before));
    std::printf("resident, three windows open     %.1f MB\n", mb(withDetail));
    std::printf("resident, payments grid open     %.1f MB\n", mb(withGrid));
    std::printf("resident peak                    %.1f MB\n", mb(statusKb("VmHWM")));
    return 0;
}
