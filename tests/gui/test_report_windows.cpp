// The report windows: the Report Choices dialog, the screen dispatcher's order and modality,
// and the summary, detailed analysis and Inputs windows with their grids, against figures
// worked out apart from the program. With ARD_GRAB_DIR set, a picture of each.
// Qt first: moc reads the C++20 library headers only after Qt's own.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "engine/gui/payment_dialog.h"
#include "engine/gui/payments_list_dialog.h"
#include "platform/gui/check_list.h"
#include "platform/gui/grid.h"
#include "platform/gui/line_box.h"
#include "platform/gui/qt_file_boxes.h"
#include "reports/gui/detail_window.h"
#include "reports/gui/display_master.h"
#include "reports/gui/input_grid_dialog.h"
#include "reports/gui/inputs_window.h"
#include "reports/gui/penalty_report_windows.h"
#include "reports/gui/program_printer.h"
#include "reports/gui/report_choices_dialog.h"
#include "reports/gui/summary_window.h"
#include "app/wiring.h"
#include "case/case_file.h"
#include "case/date.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"
#include "engine/interest.h"
#include "penalties/fail_file_pay.h"
#include "platform/file_boxes.h"
#include "reports/amount_format.h"
#include "reports/detail_cells.h"
#include "reports/inputs_text.h"
#include "reports/print_master.h"
#include "reports/printer.h"
#include "reports/recording_printer.h"
#include "reports/report_choices.h"
#include "reports/summary.h"
#include "shell/main_commands.h"
#include "tests/rate_fixture.h"
#include "tests/scoped_state.h"

#include "grab.h"
#include "grid_pixels.h"
#include "text_lines.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace ard;
using guitest::grab;

namespace {

// Runs `act` on the next modal window that opens (other than those already open).
void onNextModal(std::function<void(QWidget*)> act) {
    // The window already on top when the call is made is remembered and passed over. This lets a
    // callback that runs inside one modal window call onNextModal again for the window that will
    // open above it.
    QWidget* before = QApplication::activeModalWidget();
    auto* timer = new QTimer;
    // A modal window holds its caller in a nested event loop, where timers still fire. The
    // callback must therefore be set up before the blocking call that opens the window; set up
    // after it, it would come too late to answer that window.
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, before, act] {
        QWidget* m = QApplication::activeModalWidget();
        // Polling goes on while no modal window is up, while the one up is the window remembered
        // above, and while the new one is not yet visible, so `act` finds a window that is on the
        // screen.
        if (!m || m == before || !m->isVisible()) return;
        // Stopped before `act` runs: `act` may open a further modal loop, in which a timer still
        // running would fire and run `act` again. deleteLater is used because the timer is still
        // emitting its own signal here.
        timer->stop();
        timer->deleteLater();
        // `act` usually closes the window and may thereby destroy it. The QPointer then turns
        // null, so the check after the call does not touch a deleted widget.
        QPointer<QWidget> window = m;
        act(m);
        // A failed check leaves the window open: close it so the test ends instead of waiting.
        if (window && window->isVisible()) window->close();
    });
    timer->start();
}

// The button is found by its object name, not its caption. A click runs its handlers before it
// returns, so a button that opens a modal window keeps the caller here until that window closes.
// If the button is missing, the check fails and returns from this helper alone; the caller goes
// on.
void click(QWidget* w, const char* button) {
    auto* b = w->findChild<QPushButton*>(button);
    QVERIFY2(b, button);
    b->click();
}

void flushDeletes() {
    // Deletions asked for with deleteLater wait for the event loop, which a test function does not
    // return to by itself. Sending them now makes loaded() give null for a closed window straight
    // away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void closeReportWindows() {
    // loaded() gives null for a window that is not open, hence the test before close(). The casts
    // give the braced list one element type, which the range loop needs.
    for (QWidget* w :
         {static_cast<QWidget*>(SummaryWindow::loaded()), static_cast<QWidget*>(DetailWindow::loaded()),
          static_cast<QWidget*>(InputsWindow::loaded())})
        if (w) w->close();
    flushDeletes();
}

Date D(int m, int d, int y) {
    // The arguments come in the order the tests write their dates, month, day, year, and are
    // turned round for DateSerial: D(4, 15, 2010) is DateSerial(2010, 4, 15).
    return DateSerial(y, m, d);
}

// Quarterly federal rates, 2008 through 2013.
void loadRates() {
    // The table has to end well before 2030: inputsOnlyRunsNoEngine and
    // refusedComputationOpensNothing rely on a stop date of 6/30/2030 that it cannot serve. The
    // 4.0000 in the rate column of kDetailRows comes from the 0.04 here.
    gRates = testrates::quarterly(2008, 2013, 4, 0.04f, 0.03f);
}

// The figures in kDetailRows and the summary text of 684.13 rest on these values. A change of the
// dates, the tax or the rates means working those figures out again.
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

// Every penalty in the case as the dispatcher's conditions read it; the engine's run has none
// of them (no AnyPenalties).
void flagEveryPenalty() {
    // The conditions ask for a count of at least 1 and for flags that are not 0; -1 is the value
    // for yes, as the Inputs report shows by printing Yes for a FtoPay of -1.
    gInit.nDeposits = 1;
    gInit.AccRel = -1;
    gInit.FtoFile = -1;
}

// The whole amount goes to tax. A test that wants it divided between tax, penalties and interest
// overwrites the parts afterwards, as inputsWindowAndGrids does.
void addPayment(Date d, const char* amount) {
    PmtRec p;
    p.Desc = "Check";
    p.PmtDate = d;
    p.Amount = Currency::fromText(amount);
    p.ToTax = p.Amount;
    p.Method = "T";
    // The list keeps one cleared record even when the case has no payments, so the first payment
    // takes its place and later ones are appended. Appending the first too would leave an empty
    // payment in front and make the count 2.
    if (gInit.nPmts == 0)
        gPmts[0] = p;
    else
        gPmts.push_back(p);
    gInit.nPmts = static_cast<Integer>(gPmts.size());
}

// Report Choices answered by a script: each show stores the next mask, or (nullopt) cancels.
struct ScriptedChoices : ScriptedReportWindows {
    // The lambda holds `this`, so the object has to stay where it was built for as long as the
    // dispatcher may ask it. The road passed in does not change the answer; tests read the roads
    // asked for from `roads`.
    ScriptedChoices() {
        choose = [this](bool) {
            // The mask is written on OK alone, so a Cancel leaves the previous one in gRptChoices.
            // 0 counts as an OK with nothing checked, which is why Cancel needs a negative value.
            // `next` is not used up: the same answer is given until a test changes it.
            if (next >= 0) gRptChoices = next;
            return next >= 0;
        };
    }
    // The payroll analysis in its real window, as the program shows it.
    void showPayrollPenalty(const std::string& text) override { ShowPRPenWindow(text); }
    Long next = -1; // -1: Cancel
};

// The penalty windows recorded in place of their producers.
struct RecordedPenalties : PenaltyScreens {
    // setPenaltyScreens hands back the screens that were in place, and the destructor puts them
    // back. The recording thus lasts for the scope of the local variable, also when the test
    // leaves early through a failed check.
    RecordedPenalties() : saved(setPenaltyScreens(this)) {}
    ~RecordedPenalties() override { setPenaltyScreens(saved); }
    void payroll(InitRec&) override {
        // The error is raised before the log entry, so a failed payroll report leaves no trace in
        // `log`.
        if (payrollFails) raiseError(5);
        log.push_back("payroll");
    }
    void accuracy(InitRec&) override { log.push_back("accuracy"); }
    void failFilePay() override {
        log.push_back("failfilepay");
        // Modal: nothing after it in the order has opened yet.
        laterOpenAtFtoFP = DetailWindow::loaded() || SummaryWindow::loaded() || InputsWindow::loaded();
    }
    PenaltyScreens* saved;
    std::vector<std::string> log;
    // Starts false and is set in failFilePay alone, so it says something only together with a
    // "failfilepay" entry in the log.
    bool laterOpenAtFtoFP = false;
    bool payrollFails = false;
};

// The detailed analysis of plainCase() with a payment of 4,000.00 on 1/15/2011, worked out
// apart from the program: factor (1 + 0.04 / 365)^days - 1 (366 in 2012) with the rate as a
// Single, interest on tax plus accrued interest rounded to cents.
const char* const kDetailRows[][9] = {
    {"04/15/2010", "04/15/2010", "Start Interest  ", " 0.0000", "     10,000.00", "          0.00", "0",
     ".000000000", "          0.00"},
    {"04/16/2010", "06/30/2010", "Compound Int.   ", " 4.0000", "     10,000.00", "          0.00", "76",
     ".008363087", "         83.63"},
    {"07/01/2010", "09/30/2010", "Compound Int.   ", " 4.0000", "     10,000.00", "         83.63", "92",
     ".010132630", "        102.17"},
    {"10/01/2010", "12/31/2010", "Compound Int.   ", " 4.0000", "     10,000.00", "        185.80", "92",
     ".010132630", "        103.21"},
    {"01/01/2011", "01/15/2011", "Compound Int.   ", " 4.0000", "     10,000.00", "        289.01", "15",
     ".001645097", "         16.93"},
    {"01/15/2011", "01/15/2011", "Check           ", " 0.0000", "      6,000.00", "        305.94", "0",
     ".000000000", "          0.00"},
    {"01/16/2011", "03/31/2011", "Compound Int.   ", " 4.0000", "      6,000.00", "        305.94", "75",
     ".008252594", "         52.04"},
    {"04/01/2011", "06/30/2011", "Compound Int.   ", " 4.0000", "      6,000.00", "        357.98", "91",
     ".010021943", "         63.72"},
    {"07/01/2011", "09/30/2011", "Compound Int.   ", " 4.0000", "      6,000.00", "        421.70", "92",
     ".010132630", "         65.07"},
    {"10/01/2011", "12/31/2011", "Compound Int.   ", " 4.0000", "      6,000.00", "        486.77", "92",
     ".010132630", "         65.73"},
    {"01/01/2012", "03/31/2012", "Compound Int.   ", " 4.0000", "      6,000.00", "        552.50", "91",
     ".009994426", "         65.49"},
    {"04/01/2012", "06/30/2012", "Compound Int.   ", " 4.0000", "      6,000.00", "        617.99", "91",
     ".009994426", "         66.14"},
};

// One detail line with the widest amounts the grid shows.
DetailLine wideLine(Date d) {
    // The figures need not agree with one another, as they are shown and not computed. They
    // exercise the formats: the rate 0.105 appears as 10.5000, the factor 1.25 as 1.250000000 and
    // -98765432.1 as -98,765,432.10.
    DetailLine l;
    l.Desc = "Installment";
    l.BeginDate = l.EndDate = d;
    l.Rate = 0.105f;
    l.TaxPen = Currency::fromText("123456789");
    l.AccruedInt = Currency::fromText("-98765432.1");
    l.Days = 3182;
    l.Factor = 1.25;
    l.Interest = Currency::fromText("999999999.99");
    return l;
}

} // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after it. A failed
// check returns from the test function at once, so the clearing up of windows and globals belongs
// in cleanup() and not at the end of a test.
class TestReportWindows : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        plainCase();
        // With this in place the end of the program reaches the test as a ProgramEnded exception,
        // which anErrorOnTheScreenRoadEndsInRouteOutput catches.
        setProgramEnd(&EndThrows());
    }
    // The windows go first, because an open Inputs window follows the case and should not be left
    // showing one that is being reset.
    void cleanup() {
        closeReportWindows();
        setProgramEnd(nullptr);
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
        // Each value is a bit of its own, so a sum stands for exactly one set of reports: 63 is
        // the whole list, 7 the first three, and 34 is 2 + 32, the summary and the payroll report.
        const Long values[] = {1, 2, 4, 8, 16, 32};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(list->itemText(i), QString(texts[i]));
            QCOMPARE(list->itemValue(i), values[i]);
            QVERIFY(!list->isChecked(i));
        }
        QCOMPARE(dlg.okButton()->text(), QString("OK"));
        QCOMPARE(dlg.cancelButton()->text(), QString("Cancel"));
        QCOMPARE(dlg.setupButton()->text(), QString("Setup"));
        // isHidden() is true for a widget that was itself hidden, while a widget in a window not
        // yet shown is merely not visible. It therefore tells that the dialog hid the button.
        QVERIFY(dlg.setupButton()->isHidden());
        grab(&dlg, "report_choices");
    }

    void reportChoicesOkCancelAndSetup() {
        // Takes the place of the file and printer boxes, so that the Setup button opens no real
        // printer dialog, and keeps the title and flags it was asked for.
        ScriptedFileBoxes boxes;
        gRptChoices = 0;

        // OK stores the sum of the checked values.
        onNextModal([](QWidget* w) {
            auto* dlg = qobject_cast<ReportChoicesDialog*>(w);
            QVERIFY(dlg);
            QVERIFY(dlg->setupButton()->isHidden());
            // Items 1 and 5 carry the values 2 and 32, which gives the 34 expected below.
            dlg->choices()->setChecked(1, true);
            dlg->choices()->setChecked(5, true);
            click(dlg, "btnOK");
        });
        QVERIFY(ShowReportChoicesDialog(false));
        QCOMPARE(gRptChoices, 34);

        // The next load shows no choice; Cancel keeps the previous mask.
        onNextModal([](QWidget* w) {
            auto* dlg = qobject_cast<ReportChoicesDialog*>(w);
            for (int i = 0; i < 6; ++i)
                QVERIFY(!dlg->choices()->isChecked(i));
            // An item is checked before the Cancel so that a mask stored by mistake would show: it
            // would be 1 instead of the 34 left by the OK before.
            dlg->choices()->setChecked(0, true);
            click(dlg, "btnCancel");
        });
        QVERIFY(!ShowReportChoicesDialog(false));
        QCOMPARE(gRptChoices, 34);

        // The close box does the same.
        onNextModal([](QWidget* w) {
            // Item 2 has the value 4, so a close box that stored the choice would turn the 34 into
            // 4.
            qobject_cast<ReportChoicesDialog*>(w)->choices()->setChecked(2, true);
            w->close();
        });
        QVERIFY(!ShowReportChoicesDialog(false));
        QCOMPARE(gRptChoices, 34);

        // The printer road shows Setup; its box leaves the dialog open; OK with nothing
        // checked stores 0.
        bool stillOpen = false;
        onNextModal([&](QWidget* w) {
            auto* dlg = qobject_cast<ReportChoicesDialog*>(w);
            QVERIFY(dlg->setupButton()->isVisible());
            grab(dlg, "report_choices_printer");
            click(dlg, "btnPrnSetup");
            // Read between the two clicks, inside the callback, because the dialog has closed by
            // the time ShowReportChoicesDialog returns.
            stillOpen = dlg->isVisible();
            click(dlg, "btnOK");
        });
        QVERIFY(ShowReportChoicesDialog(true));
        QVERIFY(stillOpen);
        QCOMPARE(int(boxes.printerShown.size()), 1);
        QCOMPARE(boxes.printerShown[0].title, std::string("Print Reports"));
        QCOMPARE(boxes.printerShown[0].flags, 0x10000CL);
        // The mask was 34 before this OK, so 0 shows that an empty choice is stored and not passed
        // over as a Cancel is.
        QCOMPARE(gRptChoices, 0);
    }

    void enterMovesOnInTheListAndTheGrid() {
        // A mask that is neither 0 nor the value of a single item, so that a choice stored by the
        // Enter key would stand out at the end.
        gRptChoices = 5;
        // The focus after Enter, by name: the windows are gone when the checks run.
        QString focusAfter;
        bool openAfter = false;
        // Gives the class and object name of the widget that has the focus, as in
        // "QPushButton:btnOK", or an empty string when none has it. A string stays valid after the
        // window is gone, where a pointer would not.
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
            // The list may pass its focus on to a child widget. The key has to go to the widget
            // that really has the focus, so both the list and its descendants are accepted.
            QWidget* field = QApplication::focusWidget();
            QVERIFY(field && (field == dlg->choices() || dlg->choices()->isAncestorOf(field)));
            // In a Qt dialog Enter normally presses the default button. Here it has to move the
            // focus to OK without pressing it, so the dialog is still open afterwards and the list
            // still has no item checked.
            QTest::keyClick(field, Qt::Key_Return);
            focusAfter = focusName();
            openAfter = dlg->isVisible();
            QCOMPARE(dlg->choices()->value(), Long(0));
            click(dlg, "btnCancel");
        });
        QVERIFY(!ShowReportChoicesDialog(false));
        QVERIFY(openAfter);
        QCOMPARE(focusAfter, QString("QPushButton:btnOK"));
        QCOMPARE(gRptChoices, 5);

        DetailLines lines;
        // One default line gives the grid a row besides its titles and its total.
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
        // The grid follows the same rule as the list: Enter moves on to the next control, here the
        // Print button, and does not close the window.
        QCOMPARE(focusAfter, QString("QPushButton:btnPrn"));
    }

    void displayMasterOrderAndModality() {
        // Every report of the mask chosen and every condition met.
        flagEveryPenalty();
        ScriptedChoices choices;
        choices.next = 63;
        RecordedPenalties pen;
        // These two start at the failing value. If the detailed analysis never opened, the
        // callback would not run and the checks further down would fail instead of passing
        // unnoticed.
        bool laterOpenAtDetail = true;
        bool penaltiesBeforeDetail = false;
        // The callback runs while DisplayMaster is held inside the modal detailed analysis, so it
        // sees what has happened up to that point: the three penalty reports are done, and the
        // summary and Inputs are not yet open.
        onNextModal([&](QWidget* w) {
            QCOMPARE(w->objectName(), QString("frmRptDetail"));
            laterOpenAtDetail = SummaryWindow::loaded() || InputsWindow::loaded();
            penaltiesBeforeDetail = pen.log.size() == 3;
            click(w, "btnClose");
        });
        DisplayMaster();
        // One entry means the dialog was shown once, and false means the screen road; the printer
        // road passes true.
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

        // A later View cancelled computes nothing and opens nothing: the open windows keep
        // what they showed, though the case has changed since.
        QPointer<SummaryWindow> summary = SummaryWindow::loaded();
        QPointer<InputsWindow> inputs = InputsWindow::loaded();
        const QString summaryText = summary->text()->toPlainText();
        // Doubling the tax makes a second computation visible: the summary would then no longer
        // read 10,000.00.
        gInit.StartPt.Tax = Currency::fromText("20000");
        choices.next = -1;
        pen.log.clear();
        QWidget* modal = nullptr;
        {
            // Any modal window the cancelled View opened would be taken note of and closed.
            QTimer watch;
            // A timer of the test's own is used instead of onNextModal because no window is
            // expected. A callback that is never met would keep polling and take the first modal
            // window of a later test; this one ends with its block.
            watch.setInterval(5);
            connect(&watch, &QTimer::timeout, [&] {
                if (QWidget* m = QApplication::activeModalWidget()) {
                    modal = m;
                    m->close();
                }
            });
            watch.start();
            DisplayMaster();
        }
        QVERIFY(!modal);
        QVERIFY(pen.log.empty());
        QCOMPARE(choices.roads, (std::vector<bool>{false, false}));
        // The same window objects with the same text show that the cancelled View neither opened
        // them anew nor filled them again.
        QCOMPARE(SummaryWindow::loaded(), summary.data());
        QCOMPARE(summary->text()->toPlainText(), summaryText);
        QVERIFY(summaryText.contains("Unpaid tax                         10,000.00"));
        QCOMPARE(InputsWindow::loaded(), inputs.data());
        QVERIFY(!DetailWindow::loaded());
    }

    // No penalty windows installed: the other reports still open, in their order.
    void withoutPenaltyWindowsTheOtherReportsOpen() {
        flagEveryPenalty();
        ScriptedChoices choices;
        choices.next = 63;
        // The previous screens are kept in a variable because no helper object restores them here.
        PenaltyScreens* installed = setPenaltyScreens(nullptr);
        std::vector<QString> modal;
        onNextModal([&](QWidget* w) {
            modal.push_back(w->objectName());
            click(w, "btnClose");
        });
        DisplayMaster();
        // Put back before the checks: a failed check returns from the test, and a restore placed
        // after it would then be skipped, leaving later tests without penalty screens.
        setPenaltyScreens(installed);
        // The failure to file or pay report is modal too, so a list with the detailed analysis
        // alone shows that it did not open.
        QCOMPARE(modal, std::vector<QString>{"frmRptDetail"});
        QVERIFY(SummaryWindow::loaded() && InputsWindow::loaded());
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible() ||
                         (w->objectName() != "frmRptAccRelPen" && w->objectName() != "frmRptPRDepPen"),
                     qPrintable(w->objectName()));
    }

    // Qt Test runs displayMasterOnAWholeCase once for each row, with init() and cleanup() around
    // each. The column holds the stem of the case's files: name.int is the input and
    // name.screen.txt the expected summary.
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
        // The case set up by init() is dropped here, so that the one read from the file does not
        // mix with it.
        ResetGlobals();
        // The program directory is a temporary one holding a copy of the rate table, so files the
        // program puts there vanish with `dir`.
        gProgramDir = dir.path().toStdString();
        const std::string base = std::string(ARD_TEST_DATA) + "/cases/" + name.toStdString();
        gFileName = base + ".int";
        QVERIFY(RetrieveData());
        ScriptedChoices choices;
        choices.next = 63;
        ProgramPenaltyScreens penaltyWindows;
        // The expected windows follow from the case just read, so the same test serves cases with
        // and without this penalty.
        const bool ftofp = gInit.FtoFile != 0 || gInit.FtoPay != 0;
        std::vector<QString> expectedModal;
        if (ftofp) expectedModal.push_back("frmRptFailFilePay");
        expectedModal.push_back("frmRptDetail");

        // Each modal window in turn: what else is open then, and closed to go on.
        std::vector<QString> modal;
        std::vector<std::vector<QString>> openAt;
        // A std::function, because the callback has to name itself in order to wait for the window
        // after the current one.
        std::function<void(QWidget*)> take = [&](QWidget* m) {
            modal.push_back(m->objectName());
            openAt.emplace_back();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w != m) openAt.back().push_back(w->objectName());
            grab(m, name + "_" + m->objectName());
            // The next wait is set up before the current window is closed. The current one is then
            // the window onNextModal passes over, and the next is caught when it opens. With two
            // expected windows the first call finds 1 < 2 and waits again, the second finds 2 < 2
            // false and leaves no timer behind.
            if (modal.size() < expectedModal.size()) onNextModal(take);
            click(m, "btnClose");
        };
        onNextModal(take);
        DisplayMaster();
        QCOMPARE(modal, expectedModal);
        // Looks in the list taken at the first modal window. What is in it opened earlier and
        // stayed open without holding up the dispatcher.
        const auto openFirst = [&](const char* w) {
            return std::find(openAt[0].begin(), openAt[0].end(), QString(w)) != openAt[0].end();
        };
        // Equality checks both directions: the window must be there when the case has the penalty
        // and must be absent when it has not.
        QCOMPARE(openFirst("frmRptAccRelPen"), gInit.AccRel != 0);
        QCOMPARE(openFirst("frmRptPRDepPen"), gInit.nDeposits >= 1);
        QVERIFY(!openFirst("frmRptSummary") && !openFirst("frmDispIP") && !openFirst("frmRptDetail"));
        QVERIFY(SummaryWindow::loaded());
        QFile expected(QString::fromStdString(base + ".screen.txt"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        // The expected file is passed through reportTextForBox first, so that it is compared in
        // the form the text box is given.
        QCOMPARE(SummaryWindow::loaded()->text()->toPlainText(),
                 reportTextForBox(expected.readAll().toStdString()));
        QVERIFY(InputsWindow::loaded() && InputsWindow::loaded()->isVisible());
        // closeReportWindows() knows nothing of the penalty windows, so this test closes them
        // itself; otherwise they would still be open in the next one.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmRptAccRelPen" || w->objectName() == "frmRptPRDepPen") w->close();
    }

    void displayMasterCancelledFirstAndEmptyMask() {
        ScriptedChoices choices; // Cancel before any OK: mask 0
        // Messages are recorded instead of shown, so an unexpected warning appears in the final
        // check and does not wait for an answer.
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
        // The engine is not needed for the Inputs report alone. The same stop date with mask 7 is
        // refused in refusedComputationOpensNothing.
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
        // 7 is 1 + 2 + 4. The Inputs report is among the chosen ones and would need no engine by
        // itself, yet a refused computation ends the whole display, so it does not open either.
        choices.next = 7;
        ScriptedMessages msgs;
        DisplayMaster();
        QCOMPARE(int(msgs.shown.size()), 1); // the engine's warning, nothing after it
        QVERIFY(!SummaryWindow::loaded() && !DetailWindow::loaded() && !InputsWindow::loaded());
    }

    void amountsTooLargeForTheSummaryOpenNothing() {
        QTemporaryDir dir;
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/fed.tbl", dir.filePath("fed.tbl")));
        ResetGlobals();
        gProgramDir = dir.path().toStdString();
        gFileName = std::string(ARD_TEST_DATA) + "/cases/too_large.int";
        QVERIFY(RetrieveData());
        ScriptedChoices choices;
        choices.next = 7;
        ScriptedMessages msgs;
        DisplayMaster(); // no modal window may open: the detailed analysis comes after the refusal
        QCOMPARE(int(msgs.shown.size()), 1);
        QCOMPARE(QString::fromStdString(msgs.shown[0].text),
                 QString("The amounts of this case are too large to compute.  Nothing was computed; please "
                         "check the amounts and rates entered."));
        QVERIFY(!SummaryWindow::loaded() && !DetailWindow::loaded() && !InputsWindow::loaded());
    }

    void anErrorOnTheScreenRoadEndsInRouteOutput() {
        QTemporaryDir dir;
        gProgramDir = dir.path().toStdString();
        gInit.nDeposits = 1;
        ScriptedChoices choices;
        // With 32 and one deposit the payroll report is the one that is run, and RecordedPenalties
        // makes it raise error 5.
        choices.next = 32;
        RecordedPenalties pen;
        pen.payrollFails = true;
        ScriptedMessages msgs;
        msgs.answer(MsgAnswer::No); // no Save As
        bool ended = false;
        try {
            // 0 leads to the screen road. The error raised in the payroll report travels up to
            // RouteOutput, which asks its question; after the answer No the program ends, which
            // arrives here as ProgramEnded.
            RouteOutput(0);
        } catch (const ProgramEnded&) {
            ended = true;
        }
        QVERIFY(ended);
        QVERIFY(!msgs.shown.empty());
        // The place named in the message is RouteOutput and not the payroll report, which shows
        // where the error was handled.
        QCOMPARE(msgs.shown[0].text, ErrorQuestion(5, "Output.RouteOutput"));
    }

    void routeOutputScreenRoad() {
        MenuWindowsOnly menus;
        gui::QtFileBoxes qtBoxes;
        ReportWindows windows(qtBoxes);
        QCOMPARE(qtBoxes.printer(), &programPrinter());
        // Checked before ScriptedChoices is created, since that object then takes over as the
        // windows the report road asks.
        QCOMPARE(reportRoadWindows(), static_cast<ReportRoadWindows*>(&windows));
        ScriptedChoices choices; // answers Cancel
        ViewReports();
        RouteOutput(5); // any kind but 1 is the screen
        // Two entries, one from the menu command and one from RouteOutput(5), both for the screen.
        QCOMPARE(choices.roads, (std::vector<bool>{false, false}));
    }

    // The real dialog, OK and then Cancel, Escape or the close box, on both roads: after the
    // OK the choice is shown or printed; after the others no engine runs (the rate table is
    // gone, so a run would warn), no window opens and no job is sent.
    void cancelInReportChoicesDoesNothingOnBothRoads() {
        RecordingPrinter printer;
        // Declared after the printer it points to. C++ destroys locals in reverse order, so the
        // seam is gone before the printer is.
        const testutil::ScopedSeam paper(setPrinter, &printer);
        ScriptedReportWindows dialog;
        // The scripted windows pass the question on to the real dialog, so its own buttons, keys
        // and close box are put to the test.
        dialog.choose = ShowReportChoicesDialog;
        ScriptedMessages msgs;
        const std::function<void(QWidget*)> cancels[] = {
            [](QWidget* w) { click(w, "btnCancel"); },
            [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); },
            [](QWidget* w) { w->close(); },
        };
        // Gives back a callback that checks one item and presses OK. `item` is captured by value,
        // because the callback runs after this lambda has returned.
        auto ok = [](int item) {
            return [item](QWidget* w) {
                qobject_cast<ReportChoicesDialog*>(w)->choices()->setChecked(item, true);
                click(w, "btnOK");
            };
        };

        onNextModal(ok(1)); // Summary of Results
        DisplayMaster();
        QVERIFY(SummaryWindow::loaded());
        closeReportWindows();
        flushDeletes();
        // This OK leaves the mask at 1, the value that has to survive the three cancels below.
        onNextModal(ok(0)); // Inputs
        PrintMaster(1);
        QCOMPARE(printer.jobsSent(), 1);
        QCOMPARE(QString::fromStdString(gMainWnd.note), QString("Printing Done"));

        gRates.clear();
        // A text the program does not write by itself here, so a print run that got as far as
        // setting its note would be noticed.
        gMainWnd.note = "Unchanged";
        for (const auto& cancel : cancels) {
            onNextModal([&](QWidget* w) {
                // Item 2 would turn the mask from 1 into 4 if one of the cancels stored it.
                qobject_cast<ReportChoicesDialog*>(w)->choices()->setChecked(2, true);
                cancel(w);
            });
            DisplayMaster();
            flushDeletes();
            QVERIFY(!SummaryWindow::loaded() && !DetailWindow::loaded() && !InputsWindow::loaded());
            onNextModal([&](QWidget* w) {
                qobject_cast<ReportChoicesDialog*>(w)->choices()->setChecked(2, true);
                cancel(w);
            });
            PrintMaster(1);
            // The count stays at the one job sent before the loop. The check is inside the loop,
            // so a failure stops at the cancel that caused it.
            QCOMPARE(printer.jobsSent(), 1);
        }
        QCOMPARE(int(printer.pages().size()), 1);
        QCOMPARE(QString::fromStdString(gMainWnd.note), QString("Unchanged"));
        QCOMPARE(gRptChoices, Long(1));
        QVERIFY(msgs.shown.empty());
    }

    void printInAModalWindowStartsThePrinterRoad() {
        // The real dialog over the modal detailed analysis; OK with nothing checked prints
        // nothing, and the report window is still open and modal afterwards.
        RecordingPrinter printer;
        const testutil::ScopedSeam paper(setPrinter, &printer);
        ScriptedReportWindows dialog;
        dialog.choose = ShowReportChoicesDialog;
        gRptChoices = 0;
        DetailLines lines;
        lines.push_back(DetailLine{});
        bool setupShown = false, stillModal = false;
        onNextModal([&](QWidget* w) {
            QPointer<QWidget> detail = w;
            // Set up while the detailed analysis is the active modal window, so that one is passed
            // over and the dialog opening above it is taken.
            onNextModal([&](QWidget* choices) {
                QCOMPARE(choices->objectName(), QString("dlgRptChoices"));
                setupShown = qobject_cast<ReportChoicesDialog*>(choices)->setupButton()->isVisible();
                click(choices, "btnOK");
            });
            // Does not return until the Report Choices dialog has closed, so the next line sees
            // the state the user comes back to.
            click(w, "btnPrn");
            // The QPointer is tested first, in case the detailed analysis was destroyed while the
            // dialog was up.
            stillModal = detail && detail->isVisible() && QApplication::activeModalWidget() == detail;
            click(w, "btnClose");
        });
        DetailIntDisp(lines);
        QVERIFY(setupShown);
        QVERIFY(stillModal);
        QCOMPARE(gRptChoices, 0);
        QVERIFY(printer.pages().empty());
    }

    void summaryWindow() {
        addPayment(D(1, 15, 2011), "4000");
        InitRec c = gInit;
        TimeLine tl;
        DetailLines lines;
        // GetInterest fills the detail lines and the time line and returns the total interest.
        // DispSummary takes the unpaid tax and penalty payments from the time line and shows the
        // interest it is handed.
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
        // The columns of the summary are lined up with spaces, which works only when the
        // characters have one width. If the font asked for does not carry the flag, QFontInfo
        // tells what the font really in use has.
        QVERIFY(w->text()->font().fixedPitch() || QFontInfo(w->text()->font()).fixedPitch());
        // A vertical scroll bar; no line wraps, and a sideways one only past the screen's width.
        QCOMPARE(w->text()->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(w->text()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QVERIFY(!w->text()->horizontalScrollBar()->isVisible());
        QCOMPARE(w->text()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // 10,000.00 at 4% compounded daily, 4,000.00 of it paid on 1/15/2011: the interest of
        // the ten periods worked out by hand (see kDetailRows) adds up to 684.13.
        QCOMPARE(w->text()->toPlainText(), QString("John Q. Sample\n"
                                                   "Form 1040, 2009\n"
                                                   "From 4/15/2010 to 6/30/2012\n"
                                                   "\n"
                                                   "Note: Negative amounts are owed to the taxpayer\n"
                                                   "\n"
                                                   "Unpaid tax                          6,000.00\n"
                                                   "Interest                              684.13\n"
                                                   "Pmts allocated to penalties             0.00\n"
                                                   "                              --------------\n"
                                                   "\n"
                                                   "Total                               6,684.13\n"
                                                   "                              =============="));
        grab(w, "summary");

        // Refilled in place, the one window.
        DispSummary(tl, c, Currency());
        // The same pointer after a second DispSummary, this time with zero interest, shows that
        // the open window is filled again and no second one is made.
        QCOMPARE(SummaryWindow::loaded(), w);
        w->closeButton()->click();
        flushDeletes();
        QVERIFY(!SummaryWindow::loaded());
    }

    // A heading of the full 52 characters, and a long label beside an amount of trillions,
    // run past the summary's 44 columns: the window widens so each line shows whole on one
    // line, with no sideways scrolling, and stays centred on the screen.
    void summaryShowsEveryLineWhole() {
        InitRec c = gInit;
        c.Taxpayer = "Montgomery-Worthington Family Irrevocable Trust No 2";
        c.nPmts = 1;
        TimeLine tl;
        // The time line is written by hand instead of computed, which allows amounts of any size.
        // The tax comes from the start point and the amount allocated to penalties from the
        // payment point.
        TLPoint start;
        start.Tag = "STRT";
        start.Tax = Currency::fromText("99999999999999");
        TLPoint paid;
        paid.Tag = "PMT ";
        paid.Penalty = Currency::fromText("-99999999999999");
        tl.push_back(start);
        tl.push_back(paid);
        DispSummary(tl, c, Currency::fromText("1002194275056.73"));
        SummaryWindow* w = SummaryWindow::loaded();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QPlainTextEdit* box = w->text();
        QVERIFY(box->toPlainText().contains("\nPmts allocated to penalties -99,999,999,999,999.00\n"));
        QVERIFY(box->toPlainText().startsWith(c.Taxpayer.str().c_str()));
        // The helper returns a description of the first line that is not shown whole, or an empty
        // string, so a failure names the line.
        const QString broken = guitest::brokenLine(box);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        // A scroll bar whose maximum is 0 has nowhere to go: the widest line fits the box.
        QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
        const QRect screen = w->screen()->availableGeometry();
        QVERIFY(screen.contains(w->frameGeometry()));
        // Two pixels are allowed because the centre of a window or screen with an odd size is
        // rounded.
        QVERIFY(qAbs(w->frameGeometry().center().x() - w->screen()->geometry().center().x()) <= 2);
        grab(w, "summary_wide");
    }

    void detailWindow() {
        addPayment(D(1, 15, 2011), "4000");
        InitRec c = gInit;
        TimeLine tl;
        DetailLines lines;
        GetInterest(c, lines, tl, gPmts, gChrgs);
        const int n = static_cast<int>(lines.size());
        // Checked before the window opens: the loops in the callback read kDetailRows[row] for
        // each of the n rows, and more lines than the table has would read past its end.
        QCOMPARE(n, int(std::size(kDetailRows)));
        onNextModal([&](QWidget* w) {
            auto* win = qobject_cast<DetailWindow*>(w);
            QVERIFY(win);
            QCOMPARE(win->windowTitle(), QString("Detailed Interest Analysis"));
            gui::Grid* g = win->grid();
            QCOMPARE(g->objectName(), QString("vsGrdIntDetail"));
            // One title row, the twelve detail rows and the closing row with the total make 14.
            QCOMPARE(g->rows(), n + 2);
            QCOMPARE(g->cols(), 9);
            for (int col = 0; col < 9; ++col)
                QCOMPARE(g->text(0, col), QString(kDetailTitles[static_cast<std::size_t>(col)]));
            // At least the stated sizes, and more where a title or the widest text needs it.
            QVERIFY(g->rowHeight(0) >= g->twipsToPixels(600));
            QVERIFY(g->columnWidth(2) >= g->twipsToPixels(2600));
            for (int col : {0, 1, 3, 4, 5, 6, 7, 8})
                QVERIFY(g->columnWidth(col) >= g->twipsToPixels(1300));
            const QFontMetrics titles(g->titleFont());
            for (int col = 0; col < 9; ++col) {
                // Measures the title wrapped into its column, with 4 pixels kept back for the
                // cell's edges. The height of 1000 merely leaves room for the wrapping. A single
                // word too wide for the column makes r wider than the space, and too many lines
                // make it higher than the title row.
                const QRect r = titles.boundingRect(QRect(0, 0, g->columnWidth(col) - 4, 1000),
                                                    Qt::TextWordWrap, g->text(0, col));
                QVERIFY2(r.width() <= g->columnWidth(col) - 4 && r.height() <= g->rowHeight(0),
                         qPrintable(g->text(0, col)));
            }
            QCOMPARE(g->alignment(1, 8), Qt::AlignRight | Qt::AlignVCenter);
            for (int row = 0; row < n; ++row)
                for (int col = 0; col < 9; ++col)
                    QCOMPARE(g->text(row + 1, col), QString(kDetailRows[row][col]));
            QCOMPARE(g->text(n + 1, 0), QString("Ending"));
            QCOMPARE(g->text(n + 1, 1), QString("Interest"));
            // The total is the sum of the last column of kDetailRows, 83.63 + 102.17 + ... +
            // 66.14, set to the right in a field of 14 characters.
            QCOMPARE(g->text(n + 1, 8), QString("        684.13"));
            // The closing row totals the interest alone; the tax column stays empty.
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
        // The three parts add up to the payment: 3,000 + 400 + 600 = 4,000. Being different, they
        // show in the grid whether each one landed in its own column.
        gPmts[0].ToTax = Currency::fromText("3000");
        gPmts[0].ToPen = Currency::fromText("400");
        gPmts[0].ToInt = Currency::fromText("600");
        gPmts[0].Method = "I";
        ChrgRec ch;
        ch.Desc = "Collection fee";
        ch.LiabDate = D(5, 1, 2011);
        ch.IntStartDate = D(6, 1, 2011);
        ch.Amount = Currency::fromText("250");
        // As with payments, the first charge takes the place of the cleared record the list starts
        // with; the count is kept separately and has to be set along with it.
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
        // The buttons follow the counts of the case: there are two payments and one charge, but no
        // deposits yet.
        QVERIFY(!w->depositsButton()->isEnabled());
        // The lines of the case as the Inputs report lists them; an unset assessment date shows
        // as the date -32767.
        QCOMPARE(w->text()->toPlainText(),
                 QString("Taxpayer: %1\n"
                         "Optional Second Line: %2\n"
                         "\n"
                         "Date Due: 4/15/2010\n"
                         "Initially An Overstatement: No\n"
                         "Use Tax Motivated Interest Rates: No\n"
                         "Are There Any Penalties: No\n"
                         "Are There Any Partial Payments: Yes\n"
                         "Calculation Start Date: 4/15/2010\n"
                         "Calculation Stop Date: 6/30/2012\n"
                         "\n"
                         "Calculate Failure To File Penalty: No\n"
                         "Calculate Failure To Pay Penalty: Yes\n"
                         "Date Failure To Pay Assessed: 4/14/1810\n"
                         "Unpaid Tax Shown On Return: 1234.5\n"
                         "Calculate Failure To Pay 6651(d)(1) Penalty: No\n"
                         "\n"
                         "Calculate Other Penalty: No\n"
                         "Calculate Accuracy Related Penalty: No\n"
                         "\n"
                         "Use Corporate Underpayment Rate: No\n"
                         "Use Corporate Overpayment Rate: No\n"
                         "\n"
                         "Number of Days Before Chk Date Refund Interest Stops: 0\n")
                     .arg(QString("John Q. Sample").leftJustified(52),
                          QString("Form 1040, 2009").leftJustified(52)));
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
            // The input grids group the digits and show two decimals, so -1234.5 reads -1,234.50,
            // while the Inputs text above gives 1234.50 as 1234.5.
            QCOMPARE(g->text(2, 2), QString("-1,234.50"));
            QCOMPARE(g->alignment(1, 0), Qt::AlignRight | Qt::AlignVCenter);
            grab(dlg, "grid_payments");
            click(dlg, "btnClose");
        });
        w->paymentsButton()->click();
        // The button sets the kind before it opens the grid: 3 for payments, 1 for other charges,
        // 2 for payroll deposits.
        QCOMPARE(gIPGridKind, Integer(3));

        onNextModal([](QWidget* m) {
            auto* dlg = qobject_cast<InputGridDialog*>(m);
            QCOMPARE(dlg->windowTitle(), QString("Other Charge Inputs"));
            gui::Grid* g = dlg->grid();
            QCOMPARE(g->rows(), 2);
            QCOMPARE(g->cols(), 4);
            // Descriptions are filled with blanks to 16 characters; this one has 14 and gets two.
            QCOMPARE(g->text(1, 0), QString("Collection fee  "));
            QCOMPARE(g->text(1, 3), QString("250.00"));
            QCOMPARE(g->columnWidth(0), g->twipsToPixels(2600));
            grab(dlg, "grid_charges");
            click(dlg, "btnClose");
        });
        w->chargesButton()->click();
        QCOMPARE(gIPGridKind, Integer(1));

        // A later refill takes the current case, its lists' counts too.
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
        QVERIFY(w->depositsButton()->isEnabled());

        // Without the button the kind has to be set by hand, and before the dialog is built, since
        // the dialog chooses its title and rows from it.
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

    // The widest amounts are drawn whole in every amount column, and the titles stay at the
    // top when the rows scroll to the total.
    void detailGridShowsWholeAmountsUnderItsTitles() {
        DetailLines lines;
        // Two hundred rows are more than the window shows, so reaching the total needs scrolling.
        // Adding i to the date gives each row a day of its own.
        for (int i = 0; i < 200; ++i)
            lines.push_back(wideLine(D(1, 1, 2010) + i));
        // Row 0 of the grid holds the titles, so lines[3] is seen in grid row 4.
        lines[3].TaxPen = Currency::fromText("-99999999.99");
        onNextModal([&](QWidget* w) {
            auto* win = qobject_cast<DetailWindow*>(w);
            gui::Grid* g = win->grid();
            QCOMPARE(g->text(2, 4), QString("123,456,789.00"));
            QCOMPARE(g->text(4, 4), QString("-99,999,999.99"));
            QCOMPARE(g->text(2, 5), QString("-98,765,432.10"));
            QCOMPARE(g->text(2, 8), QString("999,999,999.99"));
            QCOMPARE(g->text(2, 3), QString("10.5000"));
            QCOMPARE(g->text(2, 7), QString("1.250000000"));
            for (auto [row, col] :
                 {std::pair{2, 4}, {4, 4}, {2, 5}, {2, 8}, {2, 0}, {2, 1}, {2, 3}, {2, 6}, {2, 7}}) {
                // The helper compares what is drawn in the cell and returns an empty string when
                // nothing is cut off.
                const QString cut = guitest::cutText(g, row, col);
                QVERIFY2(cut.isEmpty(), qPrintable(QString("column %1: %2").arg(col).arg(cut)));
            }
            QVERIFY(!g->horizontalScrollBar()->isVisible()); // every column in view
            const QString wrong = guitest::titlesScrollAway(g);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            grab(win, "detail_wide");
            click(win, "btnClose");
        });
        DetailIntDisp(lines);
    }

    // The Inputs window left open while the payments go from 2 to 0 to 1 in the payments
    // list: its Payments button and the grid it opens follow the count.
    // The Inputs text (in the window's proportional face) shows each line whole too: a heading
    // of 52 wide letters beside its label does not wrap, the window growing to it as it is
    // filled, on the screen.
    void inputsShowEveryLineWhole() {
        gInit.Taxpayer = std::string(52, 'W');
        gInit.FtoPay = -1;
        gInit.AmtOnRet = Currency::fromText("-99999999999999.99");
        InputsWindow* w = InputsWindow::instance();
        w->showModeless();
        DispInputs();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The window grows to its text as it is filled, which may take a few turns of the event
        // loop. The check is repeated until it holds or the time runs out.
        QTRY_VERIFY2(guitest::brokenLine(w->text()).isEmpty(), qPrintable(guitest::brokenLine(w->text())));
        QVERIFY(w->text()->toPlainText().contains("Unpaid Tax Shown On Return: -99999999999999.99"));
        QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
        grab(w, "inputs_wide");
    }

    void inputsWindowFollowsTheCase() {
        QTemporaryDir dir;
        gProgramDir = dir.path().toStdString(); // the list's recovery copy
        ScriptedMessages msgs;                  // each deletion answered Yes
        addPayment(D(1, 15, 2011), "4000");
        addPayment(D(3, 1, 2011), "1000");
        ScriptedChoices choices;
        choices.next = kRptInputs;
        DisplayMaster();
        InputsWindow* w = InputsWindow::loaded();
        QVERIFY(w && w->isVisible());
        QVERIFY(w->paymentsButton()->isEnabled());
        // Opens the payments grid through the button and returns its number of rows. The -1 it
        // starts with remains when no grid opens, which differs from the 1 of a grid with titles
        // alone.
        auto paymentRows = [&] {
            int rows = -1;
            onNextModal([&](QWidget* m) {
                rows = qobject_cast<InputGridDialog*>(m)->grid()->rows();
                click(m, "btnClose");
            });
            w->paymentsButton()->click();
            return rows;
        };
        QCOMPARE(paymentRows(), 3);

        onNextModal([](QWidget* m) {
            auto* lst = m->findChild<QListWidget*>("lstPmt");
            for (int i = 0; i < 2; ++i) {
                // Row 0 both times: after the first deletion the remaining payment has moved up
                // into it.
                lst->setCurrentRow(0);
                click(m, "btnDelete");
            }
            click(m, "btnClose");
        });
        PaymentsList(nullptr);
        QCOMPARE(gInit.nPmts, Integer(0));
        QCOMPARE(gPmts.size(), std::size_t(1)); // the cleared record the list keeps
        // The test has not called DispInputs since the deletions, so the change in the payments
        // list itself brought the open window up to date.
        QVERIFY(!w->paymentsButton()->isEnabled());
        gIPGridKind = 3;
        QCOMPARE(InputGridDialog().grid()->rows(), 1); // the titles alone, no cleared record

        onNextModal([](QWidget* m) {
            auto* list = qobject_cast<PaymentsListDialog*>(m);
            // Set up before Add is clicked, because that click does not return until the payment
            // dialog has closed. Close is pressed on the list after that.
            onNextModal([list](QWidget* p) {
                auto* dlg = list->loadedPaymentDialog();
                QCOMPARE(p, static_cast<QWidget*>(dlg));
                // Needed for the amount box to receive the focus and the typed keys.
                QApplication::setActiveWindow(dlg);
                dlg->box(PmtDlgView::Box::CStxtDesc)->setText("Levy");
                dlg->box(PmtDlgView::Box::CSdtPmt)->setText("2/1/2011");
                QLineEdit* amount = dlg->box(PmtDlgView::Box::CScurPmt)->editor();
                amount->setFocus();
                // With the old text selected, the typed digits replace it and are not added to it.
                amount->selectAll();
                QTest::keyClicks(amount, "2500");
                // Tab leaves the box as a user would. Clicking OK from code does not move the
                // focus, so without it the box would still be in the middle of its entry.
                QTest::keyClick(amount, Qt::Key_Tab);
                click(dlg, "btnOK");
            });
            click(m, "btnAdd");
            click(m, "btnClose");
        });
        PaymentsList(nullptr);
        QCOMPARE(gInit.nPmts, Integer(1));
        QVERIFY(w->paymentsButton()->isEnabled());
        int rows = -1;
        QString date;
        onNextModal([&](QWidget* m) {
            gui::Grid* g = qobject_cast<InputGridDialog*>(m)->grid();
            rows = g->rows();
            date = g->text(1, 1);
            click(m, "btnClose");
        });
        w->paymentsButton()->click();
        // The titles and the one new payment. The cleared record left by the deletions was reused
        // and does not show as a row of its own.
        QCOMPARE(rows, 2);
        QCOMPARE(date, QString("02/01/2011"));
    }

    // The input grids: the widest amounts drawn whole, the titles in view over a long list.
    void inputGridsShowWholeAmountsUnderTheirTitles() {
        // Even i gives 123456789 and odd i the negative amount, so grid row 1 holds the first and
        // row 2 the second; that is why the payments grid is examined at both rows below.
        for (int i = 0; i < 60; ++i)
            addPayment(D(1, 15, 2011) + i, i % 2 ? "-999999999.99" : "123456789");
        ChrgRec ch;
        ch.Desc = "Collection fee";
        ch.LiabDate = ch.IntStartDate = D(5, 1, 2011);
        ch.Amount = Currency::fromText("-99999999.99");
        gChrgs[0] = ch;
        gInit.nCharges = 1;
        DepRec d;
        d.DueDate = d.AssessDate = D(1, 15, 2011);
        d.ReqDeposit = Currency::fromText("123456789");
        gDeps[0] = d;
        gInit.nDeposits = 1;
        // One cell check for each grid: the kind to open, the row to look at and the columns in
        // which nothing may be cut.
        struct Kind {
            Integer kind;
            int row;
            std::vector<int> cols;
        };
        for (const Kind& k :
             {Kind{3, 2, {1, 2, 3}}, Kind{3, 1, {2, 3}}, Kind{1, 1, {1, 2, 3}}, Kind{2, 1, {0, 1, 2}}}) {
            gIPGridKind = k.kind;
            InputGridDialog dlg;
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            gui::Grid* g = dlg.grid();
            QVERIFY(!g->horizontalScrollBar()->isVisible()); // every column in view
            for (int col : k.cols) {
                const QString cut = guitest::cutText(g, k.row, col);
                QVERIFY2(cut.isEmpty(),
                         qPrintable(QString("grid %1 column %2: %3").arg(k.kind).arg(col).arg(cut)));
            }
            // The payments list alone is long enough to scroll; the other two have a single row.
            if (k.kind == 3) {
                QCOMPARE(g->text(2, 2), QString("-999,999,999.99"));
                const QString wrong = guitest::titlesScrollAway(g);
                QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
                grab(&dlg, "grid_payments_wide");
            }
        }
    }

    // Amounts, rates and totals wider than their fields are drawn whole in the detailed
    // analysis and the failure to file and pay grids, the window showing every column.
    void reportGridsShowFiguresWiderThanTheirFields() {
        DetailLines lines;
        lines.push_back(wideLine(D(1, 1, 2010)));
        lines[0].TaxPen = Currency::fromText("99999999999999");
        lines[0].AccruedInt = Currency::fromText("-98765432109876.54");
        lines[0].Interest = Currency::fromText("1234567890123.45");
        // Rates are kept as fractions and shown as percentages, so 12.5 reads 1250.0000.
        lines[0].Rate = 12.5f;
        onNextModal([&](QWidget* w) {
            gui::Grid* g = qobject_cast<DetailWindow*>(w)->grid();
            QCOMPARE(g->text(1, 4), QString("99,999,999,999,999.00"));
            QCOMPARE(g->text(1, 3), QString("1250.0000"));
            // With a single line the total in row 2 equals that line's interest.
            QCOMPARE(g->text(2, 8), QString("1,234,567,890,123.45"));
            QVERIFY(!g->horizontalScrollBar()->isVisible());
            for (auto [row, col] : {std::pair{1, 3}, {1, 4}, {1, 5}, {1, 8}, {2, 8}}) {
                const QString cut = guitest::cutText(g, row, col);
                QVERIFY2(cut.isEmpty(), qPrintable(QString("column %1: %2").arg(col).arg(cut)));
            }
            grab(w, "detail_wider");
            click(w, "btnClose");
        });
        DetailIntDisp(lines);

        FailFilePayRec m;
        m.CompDate = D(11, 15, 2015);
        m.NetUnpaidTax = Currency::fromText("99999999999999");
        m.GrossFtoF = Currency::fromText("-4999999999999.95");
        m.FtoPRate = 0.125f;
        m.FtoPPen = Currency::fromText("1234567890123.45");
        m.NetFtoF = Currency::fromText("-4999999999999.95");
        // The failure to file and pay window reads this global list, so records left in it would
        // move the rows the test looks at.
        gFailFilePay.clear();
        gFailFilePay.push_back(m);
        QString wrong;
        // Findings are collected in `wrong` and checked after the window has closed, since a
        // failed check in here would return from the callback alone and not from the test.
        onNextModal([&](QWidget* w) {
            auto* g = w->findChild<gui::Grid*>("vsGrdDispFailFilePay");
            if (g->horizontalScrollBar()->isVisible()) wrong = "the window hides columns";
            // Row 2 is the total row. Once something is found the other cells are passed over, so
            // the first finding is the one reported.
            for (auto [row, col] : {std::pair{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 4}, {2, 5}})
                if (wrong.isEmpty()) wrong = guitest::cutText(g, row, col);
            // 0.125 as a percentage with two decimals.
            if (g->text(1, 3) != "12.50") wrong = "the rate reads " + g->text(1, 3);
            grab(w, "fail_file_pay_wider");
            w->close();
        });
        FailFilePayDisp();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // The text columns fit their widest text as the amounts do, in the grid's font and again
    // when the font changes: no description, method or amount is cut.
    void inputGridsShowWholeTexts() {
        // A text that nearly fills the 16 characters, one that fills them, and a row of the letter
        // W, which is among the widest in a proportional font.
        const char* const descs[] = {"Huge payment", "Installment 2016", "WWWWWWWWWWWW"};
        for (const char* desc : descs) {
            addPayment(D(1, 15, 2011), "99999999999999");
            // addPayment gives each payment the description Check, so the text is replaced in the
            // record just added, the last one.
            gPmts[static_cast<std::size_t>(gInit.nPmts - 1)].Desc = desc;
        }
        ChrgRec ch;
        ch.Desc = "WWWWWWWWWWWWWWWW";
        ch.LiabDate = ch.IntStartDate = D(5, 1, 2011);
        ch.Amount = Currency::fromText("-99999999999999");
        gChrgs[0] = ch;
        gInit.nCharges = 1;
        for (Integer kind : {3, 1}) {
            gIPGridKind = kind;
            InputGridDialog dlg;
            gui::Grid* g = dlg.grid();
            const QFont small = g->font();
            QFont large(small);
            large.setPointSizeF(14);
            // The same dialog goes through both fonts. In the second round the columns already
            // have widths fitted to the small font and have to be measured again.
            for (const QFont& f : {small, large}) {
                g->setFont(f);
                // Widened to the grid's content plus 40 pixels of margin, so the cells to be
                // examined are in view, and not made smaller than it was.
                dlg.resize(std::max(dlg.width(), g->contentWidth() + 40), dlg.height());
                dlg.show();
                QVERIFY(QTest::qWaitForWindowExposed(&dlg));
                // Three payments were added but one charge, so the other grid has a single row
                // below its titles.
                const int rows = kind == 3 ? 3 : 1;
                for (int row = 1; row <= rows; ++row)
                    for (int col = 0; col < g->cols(); ++col) {
                        const QString cut = guitest::cutText(g, row, col);
                        QVERIFY2(cut.isEmpty(),
                                 qPrintable(QString("grid %1 at %2 points, row %3 column %4: %5")
                                                .arg(kind)
                                                .arg(f.pointSizeF())
                                                .arg(row)
                                                .arg(col)
                                                .arg(cut)));
                    }
                // A title wraps between its words, never inside one.
                const QFontMetrics titles(g->titleFont());
                for (int col = 0; col < g->cols(); ++col) {
                    const QRect r = titles.boundingRect(QRect(0, 0, g->columnWidth(col) - 4, 1000),
                                                        Qt::TextWordWrap, g->text(0, col));
                    QVERIFY2(r.width() <= g->columnWidth(col) - 4 && r.height() <= g->rowHeight(0),
                             qPrintable(g->text(0, col)));
                }
                if (kind == 3) {
                    QCOMPARE(g->text(1, 0), QString("Huge payment    "));
                    QCOMPARE(g->text(1, 2), QString("99,999,999,999,999.00"));
                    grab(&dlg, f == small ? "grid_payments_texts" : "grid_payments_texts_large");
                }
            }
        }
    }
};

// Supplies main() with a QApplication, which widgets need, and runs the test class. Because a
// class with Q_OBJECT is defined in a .cpp file, the generated moc file has to be included after
// it.
QTEST_MAIN(TestReportWindows)
#include "test_report_windows.moc"
