// The report windows: the Report Choices dialog, the screen dispatcher's order and modality,
// and the summary, detailed analysis and Inputs windows with their grids. With ARD_GRAB_DIR
// set, a picture of each.
// Qt first: moc reads the C++20 library headers only after Qt's own.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/gui/check_list.h"
#include "platform/gui/grid.h"
#include "platform/gui/qt_file_boxes.h"
#include "reports/gui/detail_window.h"
#include "reports/gui/display_master.h"
#include "reports/gui/input_grid_dialog.h"
#include "reports/gui/inputs_window.h"
#include "reports/gui/program_printer.h"
#include "reports/gui/report_choices_dialog.h"
#include "reports/gui/summary_window.h"
#include "case/case_file.h"
#include "case/date.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/messages.h"
#include "engine/interest.h"
#include "platform/file_boxes.h"
#include "reports/amount_format.h"
#include "reports/detail_cells.h"
#include "reports/inputs_text.h"
#include "reports/print_road.h"
#include "reports/printer.h"
#include "reports/recording_printer.h"
#include "reports/report_choices.h"
#include "reports/summary.h"
#include "shell/main_commands.h"
#include "shell/main_menu_state.h"
#include "tests/rate_fixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace ard;

namespace {

void grab(QWidget* w, const char* name) {
    QByteArray folder = qgetenv("ARD_GRAB_DIR");
    if (folder.isEmpty()) return;
    w->grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
}

// Runs `act` on the next modal window that opens (other than those already open).
void onNextModal(std::function<void(QWidget*)> act) {
    QWidget* before = QApplication::activeModalWidget();
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, before, act] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == before || !m->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        QPointer<QWidget> window = m;
        act(m);
        // A failed check leaves the window open: close it so the test ends instead of waiting.
        if (window && window->isVisible()) window->close();
    });
    timer->start();
}

void click(QWidget* w, const char* button) {
    auto* b = w->findChild<QPushButton*>(button);
    QVERIFY2(b, button);
    b->click();
}

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void closeReportWindows() {
    for (QWidget* w :
         {static_cast<QWidget*>(SummaryWindow::loaded()), static_cast<QWidget*>(DetailWindow::loaded()),
          static_cast<QWidget*>(InputsWindow::loaded())})
        if (w) w->close();
    flushDeletes();
}

Date D(int m, int d, int y) {
    return DateSerial(y, m, d);
}

// Quarterly federal rates, 2008 through 2013.
void loadRates() {
    gRates = testrates::quarterly(2008, 2013, 4, 0.04f, 0.03f);
}

void plainCase() {
    ResetGlobals();
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    loadRates();
    gInit.TaxAuth = "US  ";
    gInit.Taxpayer = "John Q. Sample";
    gInit.SecondLine = "Form 1040, 2009";
    gInit.DueDate = D(4, 15, 2010);
    gInit.StartPt.PtDate = D(4, 15, 2010);
    gInit.StartPt.Tax = Currency::fromText("10000");
    gInit.StopPt.PtDate = D(6, 30, 2012);
}

void addPayment(Date d, const char* amount) {
    PmtRec p;
    p.Desc = "Check";
    p.PmtDate = d;
    p.Amount = Currency::fromText(amount);
    p.ToTax = p.Amount;
    p.Method = "T";
    if (gInit.nPmts == 0)
        gPmts[0] = p;
    else
        gPmts.push_back(p);
    gInit.nPmts = static_cast<Integer>(gPmts.size());
}

// Report Choices answered by a script: each show stores the next mask, or (nullopt) cancels.
struct ScriptedChoices {
    ScriptedChoices() {
        setReportChoicesBox([this](bool printer) {
            roads.push_back(printer);
            if (next >= 0) gRptChoices = next;
        });
    }
    ~ScriptedChoices() { setReportChoicesBox(nullptr); }
    Long next = -1; // -1: Cancel
    std::vector<bool> roads;
};

// The penalty windows recorded in place of their producers.
struct RecordedPenalties {
    RecordedPenalties() : saved(penaltyScreens()) {
        penaltyScreens().payroll = [this](InitRec&) { log.push_back("payroll"); };
        penaltyScreens().accuracy = [this](InitRec&) { log.push_back("accuracy"); };
        penaltyScreens().failFilePay = [this] {
            log.push_back("failfilepay");
            // Modal: nothing after it in the order has opened yet.
            laterOpenAtFtoFP = DetailWindow::loaded() || SummaryWindow::loaded() || InputsWindow::loaded();
        };
    }
    ~RecordedPenalties() { penaltyScreens() = saved; }
    PenaltyScreens saved;
    std::vector<std::string> log;
    bool laterOpenAtFtoFP = false;
};

} // namespace

class TestReportWindows : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        plainCase();
        setEndHook([](int code) { throw ProgramEnded{code}; });
    }
    void cleanup() {
        closeReportWindows();
        setEndHook(nullptr);
        ResetGlobals();
    }

    void reportChoicesDialog() {
        ReportChoicesDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), QString("Report Choices"));
        gui::CheckList* list = dlg.choices();
        QCOMPARE(list->objectName(), QString("chkReport"));
        QCOMPARE(list->count(), 6);
        const char* texts[] = {"Inputs",
                               "Summary of Results",
                               "Detailed Analysis",
                               "Failure To File or Pay",
                               "Accuracy Related Pen",
                               "Payroll Deposit Pen"};
        const Long values[] = {1, 2, 4, 8, 16, 32};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(list->itemText(i), QString(texts[i]));
            QCOMPARE(list->itemValue(i), values[i]);
            QVERIFY(!list->isChecked(i));
        }
        QCOMPARE(dlg.okButton()->text(), QString("OK"));
        QCOMPARE(dlg.cancelButton()->text(), QString("Cancel"));
        QCOMPARE(dlg.setupButton()->text(), QString("Setup"));
        QVERIFY(dlg.setupButton()->isHidden());
        grab(&dlg, "report_choices");
    }

    void reportChoicesOkCancelAndSetup() {
        ScriptedFileBoxes boxes;
        gRptChoices = 0;

        // OK stores the sum of the checked values.
        onNextModal([](QWidget* w) {
            auto* dlg = qobject_cast<ReportChoicesDialog*>(w);
            QVERIFY(dlg);
            QVERIFY(dlg->setupButton()->isHidden());
            dlg->choices()->setChecked(1, true);
            dlg->choices()->setChecked(5, true);
            click(dlg, "btnOK");
        });
        ShowReportChoicesDialog(false);
        QCOMPARE(gRptChoices, 34);

        // The next load shows no choice; Cancel keeps the previous mask.
        onNextModal([](QWidget* w) {
            auto* dlg = qobject_cast<ReportChoicesDialog*>(w);
            for (int i = 0; i < 6; ++i)
                QVERIFY(!dlg->choices()->isChecked(i));
            dlg->choices()->setChecked(0, true);
            click(dlg, "btnCancel");
        });
        ShowReportChoicesDialog(false);
        QCOMPARE(gRptChoices, 34);

        // The close box does the same.
        onNextModal([](QWidget* w) {
            qobject_cast<ReportChoicesDialog*>(w)->choices()->setChecked(2, true);
            w->close();
        });
        ShowReportChoicesDialog(false);
        QCOMPARE(gRptChoices, 34);

        // The printer road shows Setup; its box leaves the dialog open; OK with nothing
        // checked stores 0.
        bool stillOpen = false;
        onNextModal([&](QWidget* w) {
            auto* dlg = qobject_cast<ReportChoicesDialog*>(w);
            QVERIFY(dlg->setupButton()->isVisible());
            grab(dlg, "report_choices_printer");
            click(dlg, "btnPrnSetup");
            stillOpen = dlg->isVisible();
            click(dlg, "btnOK");
        });
        ShowReportChoicesDialog(true);
        QVERIFY(stillOpen);
        QCOMPARE(int(boxes.printerShown.size()), 1);
        QCOMPARE(boxes.printerShown[0].title, std::string("Print Reports"));
        QCOMPARE(boxes.printerShown[0].flags, 0x10000CL);
        QCOMPARE(gRptChoices, 0);
    }

    void enterMovesOnInTheListAndTheGrid() {
        gRptChoices = 5;
        // The focus after Enter, by name: the windows are gone when the checks run.
        QString focusAfter;
        bool openAfter = false;
        auto focusName = [] {
            QWidget* f = QApplication::focusWidget();
            return f ? QString(f->metaObject()->className()) + ":" + f->objectName() : QString();
        };
        // The offscreen platform activates no window by itself; the focus goes only to the
        // active one.
        auto activate = [](QWidget* w) {
            QApplication::setActiveWindow(w);
            QVERIFY(QTest::qWaitForWindowActive(w));
        };
        onNextModal([&](QWidget* w) {
            auto* dlg = qobject_cast<ReportChoicesDialog*>(w);
            activate(dlg);
            dlg->choices()->setFocus();
            QWidget* field = QApplication::focusWidget();
            QVERIFY(field && (field == dlg->choices() || dlg->choices()->isAncestorOf(field)));
            QTest::keyClick(field, Qt::Key_Return);
            focusAfter = focusName();
            openAfter = dlg->isVisible();
            QCOMPARE(dlg->choices()->value(), Long(0));
            click(dlg, "btnCancel");
        });
        ShowReportChoicesDialog(false);
        QVERIFY(openAfter);
        QCOMPARE(focusAfter, QString("QPushButton:btnOK"));
        QCOMPARE(gRptChoices, 5);

        DetailLines lines;
        lines.push_back(DetailLine{});
        onNextModal([&](QWidget* w) {
            auto* win = qobject_cast<DetailWindow*>(w);
            activate(win);
            win->grid()->setFocus();
            QTest::keyClick(win->grid(), Qt::Key_Return);
            focusAfter = focusName();
            openAfter = win->isVisible();
            click(win, "btnClose");
        });
        DetailIntDisp(lines);
        QVERIFY(openAfter);
        QCOMPARE(focusAfter, QString("QPushButton:btnPrn"));
    }

    void displayMasterOrderAndModality() {
        // Every report of the mask chosen and every condition met; the penalties are not in
        // the engine's run (no AnyPenalties), only in the dispatcher's conditions.
        gInit.nDeposits = 1;
        gInit.AccRel = -1;
        gInit.FtoFile = -1;
        ScriptedChoices choices;
        choices.next = 63;
        RecordedPenalties pen;
        bool laterOpenAtDetail = true;
        bool penaltiesBeforeDetail = false;
        onNextModal([&](QWidget* w) {
            QCOMPARE(w->objectName(), QString("frmRptDetail"));
            laterOpenAtDetail = SummaryWindow::loaded() || InputsWindow::loaded();
            penaltiesBeforeDetail = pen.log.size() == 3;
            click(w, "btnClose");
        });
        DisplayMaster();
        QCOMPARE(choices.roads, std::vector<bool>{false});
        QCOMPARE(pen.log, (std::vector<std::string>{"payroll", "accuracy", "failfilepay"}));
        QVERIFY(!pen.laterOpenAtFtoFP);
        QVERIFY(penaltiesBeforeDetail);
        QVERIFY(!laterOpenAtDetail);
        flushDeletes();
        QVERIFY(!DetailWindow::loaded()); // Close unloaded it
        QVERIFY(SummaryWindow::loaded() && SummaryWindow::loaded()->isVisible());
        QVERIFY(InputsWindow::loaded() && InputsWindow::loaded()->isVisible());
        QVERIFY(!SummaryWindow::loaded()->isModal());
        QVERIFY(!InputsWindow::loaded()->isModal());

        // A later View cancelled goes on with the previous mask, on the current case, and
        // refills the open windows in place.
        QPointer<SummaryWindow> summary = SummaryWindow::loaded();
        gInit.StartPt.Tax = Currency::fromText("20000");
        gInit.AccRel = 0;
        gInit.nDeposits = 0;
        gInit.FtoFile = 0;
        choices.next = -1;
        pen.log.clear();
        onNextModal([](QWidget* w) { click(w, "btnClose"); });
        DisplayMaster();
        QVERIFY(pen.log.empty()); // conditions no longer hold: skipped without a message
        QCOMPARE(SummaryWindow::loaded(), summary.data());
        QVERIFY(summary->text()->toPlainText().contains("Unpaid tax                         20,000.00"));
    }

    void displayMasterOnAWholeCase_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("all penalties") << "summary_all_penalties";
        QTest::newRow("payroll") << "summary_payroll";
    }

    void displayMasterOnAWholeCase() {
        // Case files with penalties, the real penalty windows and the federal table.
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/fed.tbl", dir.filePath("fed.tbl")));
        ResetGlobals();
        gProgramDir = dir.path().toStdString();
        const std::string base = std::string(ARD_TEST_DATA) + "/cases/" + name.toStdString();
        gFileName = base + ".int";
        QVERIFY(RetrieveData());
        ScriptedChoices choices;
        choices.next = 63;
        const bool ftofp = gInit.FtoFile != 0 || gInit.FtoPay != 0;
        std::vector<QString> expectedModal;
        if (ftofp) expectedModal.push_back("frmRptFailFilePay");
        expectedModal.push_back("frmRptDetail");

        // Each modal window in turn: what else is open then, and closed to go on.
        std::vector<QString> modal;
        std::vector<std::vector<QString>> openAt;
        std::function<void(QWidget*)> take = [&](QWidget* m) {
            modal.push_back(m->objectName());
            openAt.emplace_back();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w != m) openAt.back().push_back(w->objectName());
            grab(m, qPrintable(name + "_" + m->objectName()));
            if (modal.size() < expectedModal.size()) onNextModal(take);
            click(m, "btnClose");
        };
        onNextModal(take);
        DisplayMaster();
        QCOMPARE(modal, expectedModal);
        const auto openFirst = [&](const char* w) {
            return std::find(openAt[0].begin(), openAt[0].end(), QString(w)) != openAt[0].end();
        };
        QCOMPARE(openFirst("frmRptAccRelPen"), gInit.AccRel != 0);
        QCOMPARE(openFirst("frmRptPRDepPen"), gInit.nDeposits >= 1);
        QVERIFY(!openFirst("frmRptSummary") && !openFirst("frmDispIP") && !openFirst("frmRptDetail"));
        QVERIFY(SummaryWindow::loaded());
        QFile expected(QString::fromStdString(base + ".screen.txt"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QCOMPARE(SummaryWindow::loaded()->text()->toPlainText(),
                 reportTextForBox(expected.readAll().toStdString()));
        QVERIFY(InputsWindow::loaded() && InputsWindow::loaded()->isVisible());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmRptAccRelPen" || w->objectName() == "frmRptPRDepPen") w->close();
    }

    void displayMasterCancelledFirstAndEmptyMask() {
        ScriptedChoices choices; // Cancel before any OK: mask 0
        ScriptedMessages msgs;
        gRptChoices = 0;
        DisplayMaster();
        choices.next = 0; // OK with nothing checked
        DisplayMaster();
        QVERIFY(!SummaryWindow::loaded() && !DetailWindow::loaded() && !InputsWindow::loaded());
        QVERIFY(msgs.shown.empty());
    }

    void inputsOnlyRunsNoEngine() {
        // A stop date the rate table cannot serve: mask 1 still shows the Inputs.
        gInit.StopPt.PtDate = D(6, 30, 2030);
        ScriptedChoices choices;
        choices.next = 1;
        ScriptedMessages msgs;
        DisplayMaster();
        QVERIFY(msgs.shown.empty());
        QVERIFY(InputsWindow::loaded() && InputsWindow::loaded()->isVisible());
        QVERIFY(!SummaryWindow::loaded());
    }

    void refusedComputationOpensNothing() {
        gInit.StopPt.PtDate = D(6, 30, 2030);
        ScriptedChoices choices;
        choices.next = 7;
        ScriptedMessages msgs;
        DisplayMaster();
        QCOMPARE(int(msgs.shown.size()), 1); // the engine's warning, nothing after it
        QVERIFY(!SummaryWindow::loaded() && !DetailWindow::loaded() && !InputsWindow::loaded());
    }

    void anErrorOnTheScreenRoadEndsInRouteOutput() {
        QTemporaryDir dir;
        gProgramDir = dir.path().toStdString();
        gInit.nDeposits = 1;
        ScriptedChoices choices;
        choices.next = 32;
        RecordedPenalties pen;
        penaltyScreens().payroll = [](InitRec&) { raiseError(5); };
        ScriptedMessages msgs;
        msgs.answer(MsgAnswer::No); // no Save As
        bool ended = false;
        try {
            RouteOutput(0);
        } catch (const ProgramEnded&) {
            ended = true;
        }
        QVERIFY(ended);
        QVERIFY(!msgs.shown.empty());
        QCOMPARE(msgs.shown[0].text, ErrorQuestion(5, "Output.RouteOutput"));
    }

    void routeOutputScreenRoad() {
        ScriptedChoices choices;
        choices.next = 0;
        auto saved = mainCommandHooks().routeOutput;
        const PrintRoad savedRoad = ThePrintRoad();
        Printer* savedPrinter = setPrinter(nullptr);
        gui::QtFileBoxes qtBoxes;
        InstallReportWindows(qtBoxes);
        QCOMPARE(qtBoxes.printer(), &programPrinter());
        QVERIFY(ThePrintRoad().showReportChoices && ThePrintRoad().setNote &&
                ThePrintRoad().refreshMainWindow);
        ThePrintRoad().setNote("Printing Done");
        QCOMPARE(gMainWnd.note, std::string("Printing Done"));
        setReportChoicesBox([&](bool printer) { choices.roads.push_back(printer); });
        ViewReports();
        RouteOutput(5); // any kind but 1 is the screen
        QCOMPARE(choices.roads, (std::vector<bool>{false, false}));
        mainCommandHooks().routeOutput = saved;
        setPrintRoad(savedRoad);
        setPrinter(savedPrinter);
    }

    void printInAModalWindowStartsThePrinterRoad() {
        // The real dialog over the modal detailed analysis; OK with nothing checked prints
        // nothing, and the report window is still open and modal afterwards.
        RecordingPrinter printer;
        Printer* savedPrinter = setPrinter(&printer);
        auto savedBox = setReportChoicesBox(ShowReportChoicesDialog);
        gRptChoices = 0;
        DetailLines lines;
        lines.push_back(DetailLine{});
        bool setupShown = false, stillModal = false;
        onNextModal([&](QWidget* w) {
            QPointer<QWidget> detail = w;
            onNextModal([&](QWidget* choices) {
                QCOMPARE(choices->objectName(), QString("dlgRptChoices"));
                setupShown = qobject_cast<ReportChoicesDialog*>(choices)->setupButton()->isVisible();
                click(choices, "btnOK");
            });
            click(w, "btnPrn");
            stillModal = detail && detail->isVisible() && QApplication::activeModalWidget() == detail;
            click(w, "btnClose");
        });
        DetailIntDisp(lines);
        QVERIFY(setupShown);
        QVERIFY(stillModal);
        QCOMPARE(gRptChoices, 0);
        QVERIFY(printer.pages().empty());
        setReportChoicesBox(savedBox);
        setPrinter(savedPrinter);
    }

    void summaryWindow() {
        addPayment(D(1, 15, 2011), "4000");
        InitRec c = gInit;
        TimeLine tl;
        DetailLines lines;
        const Currency interest = GetInterest(c, lines, tl, gPmts, gChrgs);
        DispSummary(tl, c, interest);
        SummaryWindow* w = SummaryWindow::loaded();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->windowTitle(), QString("Summary"));
        QCOMPARE(w->text()->objectName(), QString("txtSumm"));
        QCOMPARE(w->printButton()->text(), QString("Print"));
        QCOMPARE(w->closeButton()->text(), QString("Close"));
        QVERIFY(w->text()->font().bold());
        QVERIFY(w->text()->font().fixedPitch() || QFontInfo(w->text()->font()).fixedPitch());
        // Only a vertical scroll bar: a line wider than the box wraps.
        QCOMPARE(w->text()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(w->text()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(w->text()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(w->text()->toPlainText(), reportTextForBox(SummaryText(tl, c, interest)));
        QVERIFY(w->text()->toPlainText().startsWith(
            "John Q. Sample\nForm 1040, 2009\nFrom 4/15/2010 to 6/30/2012\n"));
        grab(w, "summary");

        // Refilled in place, the one window.
        DispSummary(tl, c, Currency());
        QCOMPARE(SummaryWindow::loaded(), w);
        w->closeButton()->click();
        flushDeletes();
        QVERIFY(!SummaryWindow::loaded());
    }

    void detailWindow() {
        addPayment(D(1, 15, 2011), "4000");
        InitRec c = gInit;
        TimeLine tl;
        DetailLines lines;
        const Currency interest = GetInterest(c, lines, tl, gPmts, gChrgs);
        const int n = static_cast<int>(lines.size());
        QVERIFY(n > 2);
        onNextModal([&](QWidget* w) {
            auto* win = qobject_cast<DetailWindow*>(w);
            QVERIFY(win);
            QCOMPARE(win->windowTitle(), QString("Detailed Interest Analysis"));
            gui::Grid* g = win->grid();
            QCOMPARE(g->objectName(), QString("vsGrdIntDetail"));
            QCOMPARE(g->rows(), n + 2);
            QCOMPARE(g->cols(), 9);
            for (int col = 0; col < 9; ++col)
                QCOMPARE(g->text(0, col), QString(kDetailTitles[static_cast<std::size_t>(col)]));
            QCOMPARE(g->rowHeight(0), g->twipsToPixels(600));
            QCOMPARE(g->columnWidth(2), g->twipsToPixels(2600));
            QCOMPARE(g->columnWidth(8), g->twipsToPixels(1300));
            QCOMPARE(g->item(1, 8)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
            const DetailRow first = DetailCells(lines[0]);
            for (int col = 0; col < 9; ++col)
                QCOMPARE(g->text(1, col).toStdString(), first[static_cast<std::size_t>(col)]);
            QCOMPARE(g->text(n + 1, 0), QString("Ending"));
            QCOMPARE(g->text(n + 1, 1), QString("Interest"));
            QCOMPARE(g->text(n + 1, 8).trimmed().toStdString(), FormatAmount(interest));
            QVERIFY(g->text(n + 1, 4).isEmpty());
            QCOMPARE(win->printButton()->text(), QString("Print"));
            grab(win, "detail");
            click(win, "btnClose");
        });
        DetailIntDisp(lines);
        flushDeletes();
        QVERIFY(!DetailWindow::loaded());
    }

    void inputsWindowAndGrids() {
        addPayment(D(1, 15, 2011), "4000");
        addPayment(D(3, 1, 2011), "-1234.5");
        gPmts[0].ToTax = Currency::fromText("3000");
        gPmts[0].ToPen = Currency::fromText("400");
        gPmts[0].ToInt = Currency::fromText("600");
        gPmts[0].Method = "I";
        ChrgRec ch;
        ch.Desc = "Collection fee";
        ch.LiabDate = D(5, 1, 2011);
        ch.IntStartDate = D(6, 1, 2011);
        ch.Amount = Currency::fromText("250");
        gChrgs[0] = ch;
        gInit.nCharges = 1;
        gInit.FtoPay = -1;
        gInit.AmtOnRet = Currency::fromText("1234.50");

        InputsWindow* w = InputsWindow::instance();
        w->showModeless();
        DispInputs();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->windowTitle(), QString("Inputs"));
        QCOMPARE(w->text()->objectName(), QString("txtIP"));
        QCOMPARE(w->paymentsButton()->text(), QString("Payments"));
        QCOMPARE(w->chargesButton()->text(), QString("Other Charges"));
        QCOMPARE(w->depositsButton()->text(), QString("Payroll Liabilities"));
        QCOMPARE(w->closeButton()->text(), QString("Close"));
        QVERIFY(!w->findChild<QPushButton*>("btnPrn"));
        QVERIFY(w->paymentsButton()->isEnabled());
        QVERIFY(w->chargesButton()->isEnabled());
        QVERIFY(!w->depositsButton()->isEnabled());
        QCOMPARE(w->text()->toPlainText(), reportTextForBox(InputsText(gInit)));
        QVERIFY(w->text()->toPlainText().contains("\nUnpaid Tax Shown On Return: 1234.5\n"));
        grab(w, "inputs");

        // The payments grid: 3 rows for two payments, the parts stored with each.
        onNextModal([](QWidget* m) {
            auto* dlg = qobject_cast<InputGridDialog*>(m);
            QVERIFY(dlg);
            QCOMPARE(dlg->windowTitle(), QString("Partial Payment Inputs"));
            gui::Grid* g = dlg->grid();
            QCOMPARE(g->rows(), 3);
            QCOMPARE(g->cols(), 7);
            QCOMPARE(g->text(0, 4), QString("APPLIED TO PENALTIES"));
            QCOMPARE(g->text(1, 3), QString("3,000.00"));
            QCOMPARE(g->text(1, 4), QString("400.00"));
            QCOMPARE(g->text(1, 5), QString("600.00"));
            QCOMPARE(g->text(1, 6), QString("I"));
            QCOMPARE(g->text(2, 2), QString("-1,234.50"));
            QCOMPARE(g->item(1, 0)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
            grab(dlg, "grid_payments");
            click(dlg, "btnClose");
        });
        w->paymentsButton()->click();
        QCOMPARE(gIPGridKind, Integer(3));

        onNextModal([](QWidget* m) {
            auto* dlg = qobject_cast<InputGridDialog*>(m);
            QCOMPARE(dlg->windowTitle(), QString("Other Charge Inputs"));
            gui::Grid* g = dlg->grid();
            QCOMPARE(g->rows(), 2);
            QCOMPARE(g->cols(), 4);
            QCOMPARE(g->text(1, 0), QString("Collection fee  "));
            QCOMPARE(g->text(1, 3), QString("250.00"));
            QCOMPARE(g->columnWidth(0), g->twipsToPixels(2600));
            grab(dlg, "grid_charges");
            click(dlg, "btnClose");
        });
        w->chargesButton()->click();
        QCOMPARE(gIPGridKind, Integer(1));

        // A later refill takes the current case but leaves the buttons as they loaded.
        DepRec d;
        d.DueDate = D(1, 15, 2011);
        d.AssessDate = D(2, 1, 2012);
        d.ReqDeposit = Currency::fromText("5000");
        gDeps[0] = d;
        gInit.nDeposits = 1;
        gInit.Taxpayer = "Jane Doe";
        DispInputs();
        QCOMPARE(InputsWindow::loaded(), w);
        QVERIFY(w->text()->toPlainText().startsWith("Taxpayer: Jane Doe"));
        QVERIFY(!w->depositsButton()->isEnabled());

        gIPGridKind = 2;
        InputGridDialog deps;
        QCOMPARE(deps.windowTitle(), QString("Payroll Deposit Inputs"));
        QCOMPARE(deps.grid()->rows(), 2);
        QCOMPARE(deps.grid()->text(0, 1), QString("PENALTY ASSESSMENT DATE"));
        QCOMPARE(deps.grid()->text(1, 2), QString("5,000.00"));
        deps.show();
        QVERIFY(QTest::qWaitForWindowExposed(&deps));
        grab(&deps, "grid_deposits");
    }
};

QTEST_MAIN(TestReportWindows)
#include "test_report_windows.moc"
