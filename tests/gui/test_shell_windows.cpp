// The shell's small windows: their fixed texts, and with ARD_GRAB_DIR set, a picture of each
// (main window, Initial Inputs, About box, update alert, closing screen) for a look.
#include "shell_test_host.h"

#include "platform/gui/date_box.h"
#include "shell/gui/about_box.h"
#include "shell/gui/closing_screen.h"
#include "shell/gui/update_alert.h"
#include "case/case_file.h"
#include "case/globals.h"
#include "platform/profile.h"
#include "shell/exit_program.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "grab.h"

using namespace ard;
using guitest::grab;

namespace {
QString buttonText(QWidget* w, const char* name) {
    return w->findChild<QPushButton*>(name)->text();
}
} // namespace

class TestShellWindows : public QObject {
    Q_OBJECT
  private slots:
    void aboutBox() {
        AboutBox box;
        box.setVersion(kVersionTag);
        box.show();
        // show returns before the window system has put the window up; the wait ends once it is
        // exposed and fails the test on a timeout.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.windowTitle(), QString("About Orbanel Ardentry"));
        QCOMPARE(box.findChild<QLabel*>("lblVer")->text(), QString("VEXA2018Q1.10"));
        QCOMPARE(box.findChild<QLabel*>("lblVerDesc")->text(), QString("2018, 1st Quarter"));
        QCOMPARE(box.findChild<QLabel*>("Label1")->text(), QString("Orbanel (OBN) Ardentry"));
        QCOMPARE(buttonText(&box, "btnOK"), QString("Run Program"));
        QCOMPARE(buttonText(&box, "btnBuyWWW"), QString("Go to Online Store"));
        QCOMPARE(buttonText(&box, "btnInfoWWW"), QString("Go to program Home Page"));
        grab(&box, "about");
    }

    void closingScreen() {
        // 125 seconds are 2 * 60 + 5, which gives the 2 minutes and 5 seconds checked below.
        ClosingScreen screen(QString::fromStdString(FinalText(125)));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(screen.windowTitle(), QString("Orbanel (OBN) - Ardentry"));
        // A double ampersand is how Qt shows a single one, which alone would mark a shortcut key.
        // text() returns both characters.
        QCOMPARE(buttonText(&screen, "btnBuy"), QString("Order && Download Update"));
        QCOMPARE(buttonText(&screen, "btnDone"), QString("Bye!"));
        QVERIFY(screen.text().startsWith("You have spent 2 minutes, and 5 seconds using"));
        grab(&screen, "final");
    }

    void updateAlert() {
        const QString message = "This program has verified interest rates through March 31, 2018.  The "
                                "program has estimated interest "
                                "rates through June 30, 2018.  Since your stop date of 4/1/2018 is past "
                                "March 31, 2018, but not past "
                                "June 30, 2018, this calculation should be considered an ESTIMATE.  ";
        // The flag picks the text of the second button: false gives the one to continue, true,
        // used further down, the one to end the program.
        UpdateAlert notice(message, false);
        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        QCOMPARE(notice.windowTitle(), QString("Update Alert"));
        QCOMPARE(buttonText(&notice, "OKButton"), QString("Check For More Current Version"));
        QCOMPARE(buttonText(&notice, "btnExitDialog"), QString("Continue With Current Program"));
        // focusWidget is null while no window of the application is active, so this check also
        // needs the notice to be the active window.
        QCOMPARE(QApplication::focusWidget(), notice.findChild<QPushButton*>("OKButton"));
        grab(&notice, "update_notice");
        // Enter on the focused button presses it.
        notice.findChild<QPushButton*>("btnExitDialog")->setFocus();
        QTest::keyClick(notice.findChild<QPushButton*>("btnExitDialog"), Qt::Key_Return);
        QVERIFY(!notice.isVisible());
        // result() is an int and QCOMPARE wants both sides of one type, hence the conversion of
        // the enum.
        QCOMPARE(notice.result(), int(QDialog::Accepted));
        UpdateAlert final(message, true);
        QCOMPARE(buttonText(&final, "btnExitDialog"), QString("End Program"));
        final.show();
        QVERIFY(QTest::qWaitForWindowExposed(&final));
        grab(&final, "update_end");
    }

    void mainWindowAndInitialInputs() {
        QTemporaryDir dir;
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/fed.tbl", dir.filePath("fed.tbl")));
        guitest::StartedProgram program(dir.path());
        MainWindow* w = program.host.window;
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->windowTitle(), QString("2018, 1st Quarter Ardentry - Untitled.INT"));
        grab(w, "main");
        gInit.Taxpayer = "John Q. Public";
        gInit.Overpayment = kTrue;
        gInit.StartPt.Tax = -Currency::fromUnits(500);
        gInit.StopDays = 10;
        gInit.StartPt.PtDate = DateSerial(2016, 4, 15);
        gInit.TaxAuth = "CAP ";
        InitInputsDialog dlg(w);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), QString("Initial Inputs"));
        // The dialog shows the case it was opened on: an overpayment as a positive amount with
        // its stop days open for input, and the chosen rate table.
        using Box = InitDlgView::Box;
        QCOMPARE(dlg.box(Box::txtName)->text(), QString("John Q. Public"));
        QCOMPARE(dlg.box(Box::txtStart)->text(), QString("04/15/2016"));
        QCOMPARE(dlg.box(Box::txtStop)->text(), QString(gui::DateBox::kEmptyText));
        QCOMPARE(dlg.box(Box::txtInitBal)->text().trimmed(), QString("500"));
        QCOMPARE(dlg.radStart(), 1);
        QVERIFY(dlg.box(Box::txtStopDays)->isEnabled());
        QCOMPARE(dlg.box(Box::txtStopDays)->text(), QString("10"));
        QCOMPARE(dlg.findChild<QListWidget*>("lstTaxingAuthority")->currentItem()->text(),
                 QString("CA - Personal"));
        grab(&dlg, "initial_inputs");
    }
};

QTEST_MAIN(TestShellWindows)
#include "test_shell_windows.moc"
