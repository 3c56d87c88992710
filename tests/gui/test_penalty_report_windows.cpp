// The three penalty report windows: caption, contents against figures worked out apart from
// the program, buttons, one window each. With ARD_GRAB_DIR set, a picture of each.
// moc cannot read the standard library's concepts that these headers bring in.
#ifndef Q_MOC_RUN
#include "reports/gui/penalty_report_windows.h"
#include "penalties/fail_file_pay.h"
#include "reports/penalty_reports.h"
#endif
#include "platform/gui/grid.h"
#include "case/date.h"
#include "case/error.h"
#include "case/globals.h"
#include "reports/recording_printer.h"
#include "reports/report_choices.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "grab.h"
#include "grid_pixels.h"
#include "tests/scoped_state.h"
#include "text_lines.h"

using namespace ard;
using guitest::grab;

namespace {

// Gives the visible window of that object name only when there is exactly one. None and two or
// more both give nullptr, so a caller's null check also proves that no second window was opened.
QWidget* topLevel(const QString& name) {
    QWidget* found = nullptr;
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) {
            found = w;
            ++n;
        }
    return n == 1 ? found : nullptr;
}

// A failed QVERIFY or QCOMPARE returns from this helper only. The failure is recorded, but the
// calling test runs on, so later lines there cannot count on these checks having held.
void checkButtons(QWidget* w) {
    auto* prn = w->findChild<QPushButton*>("btnPrn");
    auto* close = w->findChild<QPushButton*>("btnClose");
    QVERIFY(prn && close);
    QCOMPARE(prn->text(), QString("Print"));
    QCOMPARE(close->text(), QString("Close"));
}

// The centre is taken from the whole screen, not the area left free by panels. Two pixels of slack
// allow for halves lost when QRect works out a centre in whole pixels.
void checkCentred(QWidget* w) {
    const QRect screen = w->screen()->geometry();
    QVERIFY(qAbs(w->frameGeometry().center().x() - screen.center().x()) <= 2);
    QVERIFY(qAbs(w->frameGeometry().center().y() - screen.center().y()) <= 2);
}

void checkFixedPitch(QPlainTextEdit* box) {
    // The box's font holds only what was asked for, while QFontInfo tells what the system found
    // for it. A proportional substitute, which would put the columns out of line, is caught here.
    const QFontInfo fi(box->font());
    QVERIFY2(fi.fixedPitch(), qPrintable(fi.family()));
    QVERIFY(box->font().bold());
    QCOMPARE(box->font().pointSizeF(), 8.25);
}

// The lines of a box, each as its words: the figures and their order, whatever the spacing.
QList<QStringList> words(const QPlainTextEdit* box) {
    QList<QStringList> lines;
    // Splitting at each newline keeps blank lines, so list positions match line numbers. A blank
    // line becomes an empty list, written {} in the expected rows.
    for (const QString& line : box->toPlainText().split('\n'))
        lines.push_back(line.split(' ', Qt::SkipEmptyParts));
    return lines;
}

// Builds one month of the analysis. Amounts come as text so that no binary fraction touches the
// cents; fields not set here keep what FailFilePayRec starts with.
FailFilePayRec month(Date d, const char* unpaid, const char* gross, Single rate, const char* ftop,
                     const char* net) {
    FailFilePayRec m;
    m.CompDate = d;
    m.NetUnpaidTax = Currency::fromText(unpaid);
    m.GrossFtoF = Currency::fromText(gross);
    m.FtoPRate = rate;
    m.FtoPPen = Currency::fromText(ftop);
    m.NetFtoF = Currency::fromText(net);
    return m;
}

} // namespace

class FatalEnd : public ProgramEnd {
  public:
    // qFatal aborts the whole test run with the exit code in its message, so a program end reached
    // by mistake cannot pass for a finished run.
    void end(int code) override { qFatal("the program ended (%d)", code); }
};

// The payroll analysis goes to its real window, as in the program.
class PayrollWindow : public ScriptedReportWindows {
  public:
    void showPayrollPenalty(const std::string& text) override { ShowPRPenWindow(text); }
};

class TestPenaltyReportWindows : public QObject {
    Q_OBJECT
    FatalEnd fatalEnd_;
    // Never named again: it works by existing, so it must live as long as the tests. Through its
    // override the text of ReportPRPen reaches a real window that topLevel can find.
    PayrollWindow payrollWindow_;
  private slots:
    void initTestCase() { setProgramEnd(&fatalEnd_); }
    // Runs before each test. The reset must come first, as it would wipe the headings set after
    // it; tests then add only the inputs they need and inherit nothing from the test before.
    void init() {
        ResetGlobals();
        gInit.Taxpayer = "Jane Q. Sample";
        gInit.SecondLine = "Form 1040, 2014";
        gInit.TaxAuth = "US  ";
        gInit.AnyPenalties = kTrue;
    }
    // Runs after each test, a failed one too, so a window left open by an early return does not
    // upset the count in topLevel for the next test.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith("frmRpt")) w->close();
        // Deletions put off with deleteLater wait for an event loop, and none runs between these
        // calls. Sending them by hand destroys the closed windows now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void accuracyRelatedWindow() {
        gInit.AccRel = kTrue;
        gInit.AccRelAmt = Currency::fromText("10000");
        gInit.ExtDueDate = DateSerial(2011, 4, 15);
        // The report gets a copy. The second showing below changes only this copy, so its new
        // figure proves that the amount is read from the argument and not from gInit.
        InitRec c = gInit;
        DispAccRelPen(c);
        QWidget* w = topLevel("frmRptAccRelPen");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Accuracy Related Penalty"));
        // Being modeless, the window lets the call return at once, so the checks can simply follow
        // it. The failure to file and pay window is modal and needs a timer instead.
        QVERIFY(!w->isModal());
        auto* box = w->findChild<QPlainTextEdit*>("txtAccRelPen");
        QVERIFY(box);
        // 20% of 10,000.00; interest from the extended due date.
        const QStringList lines = box->toPlainText().split('\n');
        // The padding is part of the comparison: 14 characters of name and 38 blanks make 52.
        // value() gives an empty string past the end, so a short text fails the comparison instead
        // of stopping the run.
        QCOMPARE(lines.value(0), QString("Jane Q. Sample").leftJustified(52));
        QCOMPARE(lines.value(1), QString("Form 1040, 2014").leftJustified(52));
        QCOMPARE(lines.value(2), QString("Accuracy Related Penalty Calculation"));
        const QStringList figures = {"Understated Taxes                  10,000.00",
                                     "Penalty Rate                            0.20",
                                     "                              --------------",
                                     "",
                                     "Accuracy Related penalty            2,000.00",
                                     "                              ==============",
                                     "",
                                     "Interest runs from the due date, including extensions, of 04/15/2011."};
        // Only the tail is compared, which leaves the prose after the title free to change. A
        // newline after the last line would add an empty entry and fail this.
        QCOMPARE(lines.mid(lines.size() - figures.size()), figures);
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        checkFixedPitch(box);
        checkButtons(w);
        checkCentred(w);
        grab(w, "penalty_accuracy_related");

        // Shown again while open: the same window, refilled.
        c.AccRelAmt = Currency::fromText("500");
        DispAccRelPen(c);
        // A second window of the same name would make topLevel give nullptr, so this one
        // comparison rules out both a duplicate and a replacement. The old box pointer also stays
        // good for the next check: 20% of 500.00 is 100.00.
        QCOMPARE(topLevel("frmRptAccRelPen"), w);
        QVERIFY(box->toPlainText().contains("100.00"));

        QTest::mouseClick(w->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!topLevel("frmRptAccRelPen"));
    }

    void payrollWindow() {
        gInit.PayrollTax = kTrue;
        gInit.StopPt.PtDate = DateSerial(2010, 12, 31);
        DepRec d;
        d.DueDate = DateSerial(2010, 4, 15);
        d.ReqDeposit = Currency::fromText("1000");
        DepRec d2 = d;
        d2.DueDate = DateSerial(2010, 5, 15);
        gDeps.clear();
        gDeps.push_back(d);
        gDeps.push_back(d2);
        // The record carries its own count beside the list, and the two are kept in step by hand,
        // as with nPmts and gPmts below.
        gInit.nDeposits = 2;
        PmtRec p;
        p.Desc = "Payment";
        p.PmtDate = DateSerial(2010, 4, 20);
        p.ToTax = p.Amount = Currency::fromText("300");
        gPmts.clear();
        gPmts.push_back(p);
        gInit.nPmts = 1;

        InitRec c = gInit;
        ReportPRPen(c, 0);
        QWidget* w = topLevel("frmRptPRDepPen");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Payroll Deposit Penalty"));
        QVERIFY(!w->isModal());
        auto* box = w->findChild<QPlainTextEdit*>("txtSumm");
        QVERIFY(box);
        // 300.00 paid 5 days late at 2%; the rest of each deposit unpaid at the stop date,
        // 260 and 230 days late, at 10%.
        const QList<QStringList> lines = words(box);
        QCOMPARE(lines.value(0), (QStringList{"Jane", "Q.", "Sample"}));
        QCOMPARE(lines.value(2), (QStringList{"Payroll", "Deposit", "Penalties"}));
        // The payment goes wholly to the first deposit: 300.00 at 2% is 6.00 and the remaining
        // 700.00 at 10% is 70.00. Nothing is left for the second, so 1,000.00 at 10% adds 100.00,
        // and the total is 176.00.
        const QList<QStringList> rows = {
            {"Deposit", "Due", "Date:", "4/15/2010"},
            {"1,000.00", "300.00", "04/20/2010", "5", "2.00", "300.00", "6.00"},
            {"700.00", "0.00", "12/31/2010", "260", "10.00", "700.00", "70.00"},
            {},
            {"Deposit", "Due", "Date:", "5/15/2010"},
            {"1,000.00", "0.00", "12/31/2010", "230", "10.00", "1,000.00", "100.00"},
            {"--------------"},
            {"Total", "176.00"},
            {"=============="}};
        QCOMPARE(lines.mid(lines.size() - rows.size()), rows);
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::NoWrap); // it scrolls sideways instead
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        checkFixedPitch(box);
        checkButtons(w);
        checkCentred(w);
        grab(w, "penalty_payroll");

        // Viewed again while open: the one window, its text replaced.
        c.nDeposits = 0;
        // gDeps still holds both deposits; the zero count in the record is enough to bring the
        // message that none is required.
        ReportPRPen(c, 0);
        QCOMPARE(topLevel("frmRptPRDepPen"), w);
        QVERIFY(box->toPlainText().endsWith("   The inputs do not indicate any required deposits."));
    }

    // Each text window shows every line of its report whole on one line, widening to its
    // widest: headings of the full 52 characters, amounts of trillions beside their labels.
    void textWindowsShowEveryLineWhole() {
        gInit.Taxpayer = "Montgomery-Worthington Family Irrevocable Trust No 2";
        // An unbroken run of letters has no blank to wrap at, so it shows whether the window
        // really widened.
        gInit.SecondLine = std::string(52, 'W');
        gInit.AccRel = kTrue;
        gInit.AccRelAmt = Currency::fromText("-99999999999999.99");
        gInit.ExtDueDate = DateSerial(2011, 4, 15);
        gInit.PayrollTax = kTrue;
        gInit.StopPt.PtDate = DateSerial(2010, 12, 31);
        DepRec d;
        d.DueDate = DateSerial(2010, 4, 15);
        d.ReqDeposit = Currency::fromText("99999999999999.99");
        gDeps.clear();
        gDeps.push_back(d);
        gInit.nDeposits = 1;
        PmtRec p;
        p.Desc = "Payment";
        p.PmtDate = DateSerial(2010, 4, 20);
        p.ToTax = p.Amount = Currency::fromText("1234567890123.45");
        gPmts.clear();
        gPmts.push_back(p);
        gInit.nPmts = 1;
        InitRec c = gInit;
        DispAccRelPen(c);
        ReportPRPen(c, 0);
        // The payroll figure is the 10% penalty on what the payment leaves: 99,999,999,999,999.99
        // less 1,234,567,890,123.45 is 98,765,432,109,876.54, a tenth of which is
        // 9,876,543,210,987.65.
        const struct {
            const char* window;
            const char* box;
            const char* figure;
            const char* prose; // the one line that may wrap, between its words
        } windows[] = {
            {"frmRptAccRelPen", "txtAccRelPen", "-99,999,999,999,999.99", "The Accuracy Related penalty"},
            {"frmRptPRDepPen", "txtSumm", "9,876,543,210,987.65", ""},
        };
        for (const auto& shown : windows) {
            QWidget* w = topLevel(shown.window);
            QVERIFY2(w, shown.window);
            // Sizes and line layout can be relied on only once the window system has shown the
            // window, so the measuring waits for that.
            QVERIFY(QTest::qWaitForWindowExposed(w));
            auto* box = w->findChild<QPlainTextEdit*>(shown.box);
            QVERIFY2(box->toPlainText().contains(shown.figure), qPrintable(box->toPlainText()));
            // An empty string means that no line is broken; otherwise the text goes into the
            // failure message with the window's name.
            const QString broken = guitest::brokenLine(box, false, shown.prose);
            QVERIFY2(broken.isEmpty(), qPrintable(QString(shown.window) + ": " + broken));
            QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
            checkCentred(w);
            grab(w, QString(shown.window) + "_wide");
        }
    }

    // A line wider than the screen cannot widen the window past it: the window stays on the
    // screen and the box scrolls sideways to the line's end.
    void aLineWiderThanTheScreenScrollsSideways() {
        const std::string wide = std::string(500, '9') + "end";
        // The text goes straight to the window without a report behind it, since only the width of
        // the line matters here.
        ShowPRPenWindow("Payroll Deposit Penalties\r\n" + wide + "\r\n");
        QWidget* w = topLevel("frmRptPRDepPen");
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* box = w->findChild<QPlainTextEdit*>("txtSumm");
        QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
        QVERIFY(box->horizontalScrollBar()->isVisible());
        const QString broken = guitest::brokenLine(box, true);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }

    void neverAssignedHeadingDoesNotCutTheTextShort() {
        InitRec c = zeroedInitRec(); // headings of NUL characters
        ReportPRPen(c, 0);
        QWidget* w = topLevel("frmRptPRDepPen");
        QVERIFY(w);
        const QString text = w->findChild<QPlainTextEdit*>("txtSumm")->toPlainText();
        // Text passed through a C string ends at its first NUL. The test therefore wants the NULs
        // gone and also the closing sentence present, which comes after the headings.
        QVERIFY(!text.contains(QChar(0)));
        QVERIFY(text.endsWith("   The inputs do not indicate any required deposits."));
    }

    void failFilePayWindow() {
        gFailFilePay.clear();
        gFailFilePay.push_back(month(DateSerial(2015, 11, 15), "10000", "500", 0.005f, "50", "450"));
        gFailFilePay.push_back(
            month(DateSerial(2015, 12, 15), "1234567.89", "-20", 0.01f, "100.5", "-120.5"));
        gFailFilePay.push_back(month(DateSerial(2016, 1, 15), "0", "0", 0.0f, "0", "0"));

        bool seen = false;
        // A QPointer turns null when its widget is deleted, so it can still be tested after the
        // Close button has done its work.
        QPointer<QWidget> modal;
        // Checks inside the modal loop; a failed one still closes the window so the test ends.
        auto check = [&] {
            QWidget* w = QApplication::activeModalWidget();
            modal = w;
            QVERIFY(w);
            QCOMPARE(w->objectName(), QString("frmRptFailFilePay"));
            QCOMPARE(w->windowTitle(), QString("Failure To File & Pay Analysis"));
            auto* grid = w->findChild<gui::Grid*>("vsGrdDispFailFilePay");
            QVERIFY(grid);
            // One title row, three months and one row of totals.
            QCOMPARE(grid->rows(), 5);
            QCOMPARE(grid->cols(), 6);
            QCOMPARE(grid->text(0, 0), QString("DATE OF COMPUTATION"));
            QCOMPARE(grid->text(0, 5), QString("NET FAILURE TO FILE PENALTY"));
            QCOMPARE(grid->text(1, 0), QString("11/15/2015"));
            QCOMPARE(grid->text(2, 1).trimmed(), QString("1,234,567.89"));
            QCOMPARE(grid->text(2, 3), QString("1.00"));
            QCOMPARE(grid->text(2, 5).trimmed(), QString("-120.50"));
            QCOMPARE(grid->text(4, 0), QString("TOTALS"));
            QCOMPARE(grid->text(4, 1), QString());
            // 50.00 + 100.50 + 0.00 is 150.50, and in the next column 450.00 - 120.50 + 0.00 is
            // 329.50, so a negative month lowers the total.
            QCOMPARE(grid->text(4, 4).trimmed(), QString("150.50"));
            QCOMPARE(grid->text(4, 5).trimmed(), QString("329.50"));
            // A twip is 1/1440 inch, so 600 of them are 40 pixels at 96 dots per inch. Converting
            // through the grid keeps the check right at other resolutions.
            QVERIFY(grid->rowHeight(0) >= grid->twipsToPixels(600));
            for (int col = 0; col < 6; ++col) {
                QVERIFY(grid->columnWidth(col) >= grid->twipsToPixels(1300));
                QCOMPARE(grid->alignment(1, col), gui::Grid::alignmentOf(7));
            }
            for (int col = 0; col < 6; ++col) {
                // Every title wraps within its cell; every amount fits without its leading blanks.
                const QFontMetrics title(grid->titleFont());
                // The height of 1000 leaves room for as many wrapped lines as needed. A single
                // word wider than the cell cannot wrap and shows up as too great a width.
                const QRect r = title.boundingRect(QRect(0, 0, grid->columnWidth(col) - 4, 1000),
                                                   Qt::TextWordWrap, grid->text(0, col));
                QVERIFY2(r.width() <= grid->columnWidth(col) - 4 && r.height() <= grid->rowHeight(0),
                         qPrintable(grid->text(0, col)));
                const QFontMetrics cell(grid->font());
                QVERIFY(cell.horizontalAdvance(grid->text(2, col).trimmed()) <= grid->columnWidth(col) - 4);
            }
            checkButtons(w);
            checkCentred(w);
            grab(w, "penalty_fail_file_pay");

            // Enter in the grid moves on and presses nothing.
            grid->setFocus();
            // Enter that a dialog's child leaves unhandled can press the default button. The
            // window still being open and the focus having left the grid show that the grid took
            // the key itself.
            QTest::keyClick(grid, Qt::Key_Return);
            QVERIFY(QApplication::activeModalWidget() == w);
            QVERIFY(!grid->hasFocus());

            // Print runs the printer road over the window, which stays.
            ScriptedReportWindows choices; // answers Cancel
            RecordingPrinter printer;
            {
                // The recording printer is declared before this guard and so outlives it; the
                // earlier printer is back in place before the checks below.
                const testutil::ScopedSeam paper(setPrinter, &printer);
                QTest::mouseClick(w->findChild<QPushButton*>("btnPrn"), Qt::LeftButton);
            }
            QCOMPARE(choices.roads, std::vector<bool>{true}); // the printer road, Setup shown
            QVERIFY(QApplication::activeModalWidget() == w);
            // Set only after every check has passed, so an early return, or a timer that never
            // fired, leaves it false for the test to find.
            seen = true;
            QTest::mouseClick(w->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
        };
        // FailFilePayDisp blocks until its window closes, so the checks are queued first and run
        // inside its modal loop. Without the close after them, a failed check would leave the test
        // hanging.
        QTimer::singleShot(0, this, [&] {
            check();
            if (modal && modal->isVisible()) modal->close();
        });
        FailFilePayDisp(); // returns when the window is closed
        QVERIFY(seen);
        QVERIFY(!topLevel("frmRptFailFilePay"));
    }

    void failFilePayWindowWithOneMonth() {
        gFailFilePay.clear();
        gFailFilePay.push_back(month(DateSerial(2015, 11, 15), "10000", "500", 0.0f, "0", "500"));
        // Stays 0 if the timer's code never reaches the grid, which then fails the final
        // comparison. The expected 3 is titles, one month and totals.
        int rows = 0;
        QTimer::singleShot(0, this, [&] {
            QWidget* w = QApplication::activeModalWidget();
            QVERIFY(w);
            rows = w->findChild<gui::Grid*>("vsGrdDispFailFilePay")->rows();
            w->close();
        });
        FailFilePayDisp();
        QCOMPARE(rows, 3);
    }

    // Forty months of the widest amounts: every date and amount drawn whole, the titles in
    // view when the months scroll to the totals.
    void failFilePayGridShowsWholeAmountsUnderItsTitles() {
        gFailFilePay.clear();
        // Month numbers run from 1 to 40, so this leans on DateSerial carrying months past 12 into
        // later years: month 40 of 2012 is April 2015.
        for (int m = 0; m < 40; ++m)
            gFailFilePay.push_back(month(DateSerial(2012, 1 + m, 15), "123456789", "-98765432.1", 0.005f,
                                         "999999999.99", "-99999999.99"));
        // Holds the first fault found, and is judged only after the window has closed. A QVERIFY
        // failing inside the timer's code would return before the close and leave the modal loop
        // running.
        QString wrong;
        QTimer::singleShot(0, this, [&] {
            QWidget* w = QApplication::activeModalWidget();
            auto* grid = w ? w->findChild<gui::Grid*>("vsGrdDispFailFilePay") : nullptr;
            if (!grid) {
                wrong = "no grid";
            } else {
                if (grid->horizontalScrollBar()->isVisible()) wrong = "the window hides columns";
                // Stops at the first cut text so that its message is not overwritten. Column 3,
                // the rate, is passed over, as only dates and amounts are measured.
                for (int col = 0; col < 6 && wrong.isEmpty(); ++col)
                    if (col != 3) wrong = guitest::cutText(grid, 1, col);
                if (wrong.isEmpty()) wrong = guitest::titlesScrollAway(grid);
                grab(w, "penalty_fail_file_pay_wide");
            }
            if (w) w->close();
        });
        FailFilePayDisp();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

// The class with Q_OBJECT is defined in a source file, so moc's output has to be included after
// it; without that its meta-object would be missing at link time.
QTEST_MAIN(TestPenaltyReportWindows)
#include "test_penalty_report_windows.moc"
