// File > Print as the program wires it: RouteOutput(1) runs the print driver, whose job goes
// to the program's printer (here a PDF file), and the main window's note ends "Printing Done".
#include <QApplication>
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

using namespace ard;

class TestPrintRoad : public QObject {
    Q_OBJECT

  private slots:
    void printsTheChosenReportsToTheProgramsPrinter() {
        ResetGlobals();
        setProgramEnd(&EndThrows());
        ScriptedMessages msgs;
        ClearInputs(gPmts, gChrgs, gDeps, gInit);
        gInit.Taxpayer = "Pat Example";
        gInit.DueDate = DateSerial(2017, 4, 15);

        QTemporaryDir dir;
        const QString pdf = dir.filePath("inputs.pdf");
        programPrinter().setOutputFormat(QPrinter::PdfFormat);
        programPrinter().setOutputFileName(pdf);
        gui::QtFileBoxes boxes;
        ReportWindows windows(boxes);
        bool printerRoad = false;
        setReportChoicesBox([&](bool road) {
            printerRoad = road;
            gRptChoices = kRptInputs;
        });

        RouteOutput(1);
        QVERIFY(printerRoad);
        QCOMPARE(QString::fromStdString(gMainWnd.note), QString("Printing Done"));
        QVERIFY(msgs.shown.empty());
        QVERIFY(QFileInfo(pdf).size() > 0);
        setProgramEnd(nullptr);
    }
};

QTEST_MAIN(TestPrintRoad)
#include "test_print_road.moc"
