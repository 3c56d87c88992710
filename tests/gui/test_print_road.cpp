// File > Print as the program wires it: RouteOutput(1) runs the print driver, whose job goes
// to the program's printer (here a PDF file), and the main window's note ends "Printing Done".
#include "file_size_limit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "platform/gui/qt_file_boxes.h"
#include "reports/gui/display_master.h"
#include "reports/gui/program_printer.h"
#include "case/case_record.h"
#include "case/date.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"
#include "reports/report_choices.h"
#include "tests/scoped_state.h"

using namespace ard;

// A small case whose Inputs need no engine run.
void inputsOnlyCase() {
    ResetGlobals();
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    gInit.Taxpayer = "Pat Example";
    gInit.DueDate = DateSerial(2017, 4, 15);
}

// Report Choices answered OK with the Inputs checked.
bool chooseInputs() {
    gRptChoices = kRptInputs;
    return true;
}

class TestPrintRoad : public QObject {
    Q_OBJECT

  private slots:
    void printsTheChosenReportsToTheProgramsPrinter() {
        inputsOnlyCase();
        const testutil::ScopedSeam end(setProgramEnd, &EndThrows()); // the end made observable
        ScriptedMessages msgs;

        QTemporaryDir dir;
        const QString pdf = dir.filePath("inputs.pdf");
        programPrinter().setOutputFormat(QPrinter::PdfFormat);
        programPrinter().setOutputFileName(pdf);
        gui::QtFileBoxes boxes;
        ReportWindows windows(boxes);
        ScriptedReportWindows choices; // over the program's windows, its printer kept
        choices.choose = [](bool) { return chooseInputs(); };

        RouteOutput(1);
        QCOMPARE(choices.roads, std::vector<bool>{true});
        QCOMPARE(QString::fromStdString(gMainWnd.note), QString("Printing Done"));
        QVERIFY(msgs.shown.empty());
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    // A printer that cannot take the job (here a PDF file in a folder that does not exist): the
    // user is told, the note says so, the program goes on, and the next job prints.
    void aPrinterThatCannotBeOpenedIsReported() {
        inputsOnlyCase();
        const testutil::ScopedSeam end(setProgramEnd, &EndThrows()); // the end made observable
        ScriptedMessages msgs;

        QTemporaryDir dir;
        const QString unwritable = dir.filePath("missing/inputs.pdf");
        programPrinter().setOutputFormat(QPrinter::PdfFormat);
        programPrinter().setOutputFileName(unwritable);
        gui::QtFileBoxes boxes;
        ReportWindows windows(boxes);
        ScriptedReportWindows choices;
        choices.choose = [](bool) { return chooseInputs(); };
        gMainWnd.note = "Before";

        bool ended = false;
        try {
            RouteOutput(1);
        } catch (const ProgramEnded&) {
            ended = true;
        }
        QVERIFY(!ended);
        QCOMPARE(int(msgs.shown.size()), 1);
        QCOMPARE(QString::fromStdString(msgs.shown[0].text),
                 QString("Printing failed: the file %1 could not be written: No such file or directory.  The "
                         "reports were not printed.")
                     .arg(unwritable));
        QCOMPARE(QString::fromStdString(gMainWnd.note), QString("Printing Failed - Nothing Printed"));
        QVERIFY(!QFileInfo::exists(unwritable));

        const QString pdf = dir.filePath("inputs.pdf");
        programPrinter().setOutputFileName(pdf);
        RouteOutput(1);
        QCOMPARE(QString::fromStdString(gMainWnd.note), QString("Printing Done"));
        QVERIFY(QFileInfo(pdf).size() > 0);
        QCOMPARE(int(msgs.shown.size()), 1);
    }

    // A print whose file cannot be written in full (here past a file size limit, as on a full
    // disk) is reported with the reason and claims nothing: no "Printing Done", no cut file,
    // the earlier file of that name as it was. The next print, with room, writes it whole.
    void aPrintThatCannotBeWrittenInFullIsReported() {
        inputsOnlyCase();
        ScriptedMessages msgs;

        QTemporaryDir dir;
        const QString pdf = dir.filePath("inputs.pdf");
        const QByteArray earlier("the printout of last week\n");
        {
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(earlier);
        }
        programPrinter().setOutputFormat(QPrinter::PdfFormat);
        programPrinter().setOutputFileName(pdf);
        gui::QtFileBoxes boxes;
        ReportWindows windows(boxes);
        ScriptedReportWindows choices;
        choices.choose = [](bool) { return chooseInputs(); };
        gMainWnd.note = "Before";

        {
            FileSizeLimit limit(8192);
            RouteOutput(1);
        }
        QCOMPARE(int(msgs.shown.size()), 1);
        QCOMPARE(
            QString::fromStdString(msgs.shown[0].text),
            QString("Printing failed: the file %1 could not be written: File too large.  The reports were "
                    "not printed.")
                .arg(pdf));
        QCOMPARE(QString::fromStdString(gMainWnd.note), QString("Printing Failed - Nothing Printed"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{"inputs.pdf"});
        {
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), earlier);
        }

        RouteOutput(1);
        QCOMPARE(QString::fromStdString(gMainWnd.note), QString("Printing Done"));
        QCOMPARE(int(msgs.shown.size()), 1);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray written = f.readAll();
        QVERIFY(written.size() > 8192);
        QVERIFY(written.trimmed().endsWith("%%EOF"));
        setProgramEnd(nullptr);
    }
};

QTEST_MAIN(TestPrintRoad)
#include "test_print_road.moc"
