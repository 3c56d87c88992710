// The main window through a sequence of commands: menus and toolbar, their enable and check
// rules, the caption's saved mark, and the Initial Inputs dialog filled as a person would.
#include "shell_test_host.h"

#include "platform/gui/line_box.h"
#include "reports/gui/inputs_window.h"
#include "reports/gui/summary_window.h"
#include "case/case_file.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"
#include "platform/profile.h"
#include "shell/main_commands.h"
#include "shell/start_up.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "tests/scoped_state.h"

#include <algorithm>
#include <optional>

using namespace ard;
using guitest::ShellTestHost;

namespace {

// Run while the dialog is open, and ends by clicking OK. The default stop date is earlier than
// 4/1/2018, the date that brings up the rates notice in initialInputsFieldRules, so ordinary use
// of this helper stays clear of it.
void fillInitialInputs(InitInputsDialog& dlg, const QString& name, const QString& stop = "3/1/2018") {
    gui::LineBox* n = dlg.findChild<gui::LineBox*>("txtName");
    // The box may hold the name of the case already entered, and the typed keys would be added to
    // it: "Smith & Co" is entered over "Smith" in one of the tests.
    n->clear();
    QTest::keyClicks(n->editor(), name);
    dlg.findChild<gui::LineBox*>("txtStart")->setText("1/1/2017");
    dlg.findChild<gui::LineBox*>("txtStop")->setText(stop);
    dlg.findChild<gui::LineBox*>("txtDueDate")->setText("4/15/2017");
    gui::LineBox* bal = dlg.findChild<gui::LineBox*>("txtInitBal");
    bal->setText("1000");
    QTest::mouseClick(dlg.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
}

// Every item of every menu in its order, nesting shown by indentation: its name, its text with
// the access key, its shortcut and its state at start-up, after New with the Initial Inputs
// confirmed, and after Open of a stored case that has a payment, failure to file, negligence,
// substantial understatement, a suspension and tax-motivated rates. A state is "on", "off"
// (disabled) or "hidden" (hidden and disabled), with "checked" after it for a check mark.
struct MenuRow {
    // The action's object name, with two blanks in front for each level of nesting. The blanks are
    // compared too, so an item that moves into another submenu fails.
    const char* item;
    const char* text;
    // In Qt's portable form, such as "Ctrl+N"; empty when the item has no shortcut.
    const char* keys;
    // The three state columns go with the values 0, 1 and 2 of `when` in everyMenuItem.
    const char* atStart;
    const char* afterNew;
    const char* afterOpen;
};
// The rows must stand in the order of the menus themselves, because they are compared by position.
// The four kinds of accuracy penalty stay hidden in all three states, yet after Open the two that
// the stored case uses carry a check mark, hence "hidden checked".
const MenuRow kMenuRows[] = {
    {"mnuFile", "&File", "", "on", "on", "on"},
    {"  mnuFileNew", "&New...", "Ctrl+N", "on", "on", "on"},
    {"  mnuFileOpen", "&Open...", "Ctrl+O", "on", "on", "on"},
    {"  mnuFileSave", "&Save", "Ctrl+S", "on", "off", "on"},
    {"  mnuFileSaveAs", "Save &As...", "F12", "on", "on", "on"},
    {"  mnuFileSep1", "-", "", "on", "on", "on"},
    {"  mnuFilePrint", "&Print...", "Ctrl+P", "off", "on", "on"},
    {"  mnuFileSep2", "-", "", "on", "on", "on"},
    {"  mnuFileExit", "E&xit", "", "on", "on", "on"},
    {"mnuView", "&View", "", "on", "on", "on"},
    {"  mnuViewReports", "&Reports...", "", "off", "on", "on"},
    {"mnuInputs", "&Inputs", "", "on", "on", "on"},
    {"  mnuInputsInitial", "&Initial Inputs...", "", "on", "on checked", "on checked"},
    {"  mnuInputsPenalties", "&Penalties...", "", "on", "on", "on"},
    {"    mnuPenFTPay", "Failure to &Pay", "", "on", "on", "on"},
    {"    mnuPenFTFile", "&Failure to File", "", "on", "on", "on checked"},
    {"    mnuPenAccuracy", "&Accuracy Related", "", "on", "on", "on"},
    {"    mnuPenNeg", "&Negligence", "", "hidden", "hidden", "hidden checked"},
    {"    mnuPenFraud", "F&raud", "", "hidden", "hidden", "hidden"},
    {"    mnuPenSub", "&Substantial Underpayment", "", "hidden", "hidden", "hidden checked"},
    {"    mnuPenOver", "&Overvaluation", "", "hidden", "hidden", "hidden"},
    {"    mnuPenPR", "Payro&ll", "", "on", "on", "on"},
    {"    mnuPenExtended", "&Extended Due Date", "", "on", "on", "on"},
    {"  mnuInputsPayments", "P&ayments...", "", "on", "on", "on checked"},
    {"  mnuInputsCharges", "&Other Charges...", "", "on", "on", "on"},
    {"mnuOptions", "&Options", "", "on", "on", "on"},
    {"  mnuOptionsInterest", "&Interest Rates...", "", "on", "on", "on checked"},
    {"  mnuOptionsSuspend", "&Suspend Interest...", "", "on", "on", "on checked"},
    {"  mnuOptionsDash1", "-", "", "on", "on", "on"},
    {"  mnuShowToolBar", "Show Tool &Bar", "", "on", "on", "on"},
    {"  mnuShowToolTips", "Show Tool &Tips", "", "on", "on", "on"},
    {"mnuHelp", "&Help", "", "on", "on", "on"},
    {"  mnuHelpContents", "&Contents...", "", "on", "on", "on"},
    {"  mnuHelpOnHelp", "&Help on Help...", "", "on", "on", "on"},
    {"  mnuHelpSep1", "-", "", "on", "on", "on"},
    {"  mnuHelpAbout", "&About...", "", "on", "on", "on"},
};

// Both the expected and the actual rows are put together here, so the two sides cannot differ in
// layout, only in content.
QString menuRow(const QString& item, const QString& text, const QString& keys, const QString& state) {
    return item + " | " + text + " | " + keys + " | " + state;
}

// The menus as the window holds them, in the rows' form.
QStringList menuRows(const QList<QAction*>& actions, int depth = 0) {
    QStringList rows;
    for (const QAction* a : actions) {
        // "hidden, enabled" is a state no row of the table has, so a hidden item that was left
        // enabled shows up as a difference.
        QString state = !a->isVisible()  ? (a->isEnabled() ? "hidden, enabled" : "hidden")
                        : a->isEnabled() ? "on"
                                         : "off";
        if (a->isChecked()) state += " checked";
        // A separator is written as "-" whatever its text. All shortcuts of an action are listed,
        // so a second one added by mistake would change the row.
        rows << menuRow(QString(2 * depth, ' ') + a->objectName(), a->isSeparator() ? "-" : a->text(),
                        QKeySequence::listToString(a->shortcuts(), QKeySequence::PortableText), state);
        // The rows of a submenu follow straight after the item that opens it, one level deeper,
        // which is the order of the table.
        if (a->menu()) rows << menuRows(a->menu()->actions(), depth + 1);
    }
    return rows;
}

} // namespace

// Each test function, and each row of its data, runs against a whole program started by init and
// ended by cleanup. The tests trigger menu actions and toolbar buttons, while the host supplies
// the replies a person would give: it fills in dialogs, names files and answers questions. What
// outlasts a single program is the temporary directory, so files left there by one test can be met
// by the next.
class TestMainWindow : public QObject {
    Q_OBJECT

  private:
    // Declared before the program and therefore destroyed after it, so the directory is still
    // there while the program ends.
    QTemporaryDir dir;
    testutil::ScopedSeam<ProgramEnd> end{setProgramEnd, &EndThrows()};
    // The program each test function starts afresh (init) and ends (cleanup), and its parts.
    std::optional<guitest::StartedProgram> program;
    // This and the two pointers below look into `program` and do not own anything. They are valid
    // between init and cleanup.
    ShellTestHost* host = nullptr;
    ScriptedMessages* msgs = nullptr;
    MainWindow* w = nullptr;
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
    // Inputs > Initial Inputs, filled in for `name` and confirmed.
    void enterInitialInputs(const QString& name) {
        // The name is captured by value, because the function stays in the host after this call
        // has returned.
        host->onInitialInputs = [name](InitInputsDialog& d) { fillInitialInputs(d, name); };
        w->menuAction(Mnu::mnuInputsInitial)->trigger();
    }
    // The toolbar as a list of keys, with "|" for a separator. Separators stay even when every
    // button between them is hidden, so the start state has two in a row.
    QStringList visibleButtons(MainWindow* window) const {
        QStringList keys;
        for (QAction* a : window->toolBar()->actions())
            keys << (a->isSeparator() ? QString("|") : a->isVisible() ? a->data().toString() : QString());
        // Hidden buttons were entered as empty strings above and are dropped here.
        keys.removeAll(QString());
        return keys;
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        // The tables lie beside the test executable and are copied to the directory that every
        // program start is given. A failed copy stops the run here and not later in some unrelated
        // check.
        for (const char* t : {"fed.tbl", "ca_pers.tbl"})
            QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/" + t, dir.filePath(t)));
        // The stored case whose menus everyMenuItem reads after Open.
        ResetGlobals();
        ClearInputs(gPmts, gChrgs, gDeps, gInit);
        gInit.Taxpayer = "Marked";
        gInit.DueDate = gInit.StartPt.PtDate = DateSerial(2015, 4, 15);
        gInit.StopPt.PtDate = DateSerial(2017, 12, 31);
        gInit.StartPt.Tax = Currency::fromUnits(1000);
        // Element 0 can be filled right after ClearInputs, but the payment counts only once nPmts
        // says 1.
        gPmts[0].PmtDate = DateSerial(2016, 1, 4);
        gPmts[0].Amount = gPmts[0].ToTax = Currency::fromUnits(100);
        gInit.nPmts = 1;
        // Each flag stands for a check mark in the last column of kMenuRows: failure to file,
        // negligence, substantial underpayment and interest rates. The suspension date below
        // accounts for the one at Suspend Interest.
        gInit.FtoFile = gInit.FlatNeg = gInit.SUP = gInit.TaxMotivated = kTrue;
        gInit.SuspDate = DateSerial(2016, 6, 1);
        QVERIFY(SaveData(path("marked.int")));
        // The case now exists in the file alone, and the programs started later do not find it in
        // the globals.
        ResetGlobals();
    }

    void init() {
        // Replaces the program of the test before, which cleanup has already ended.
        program.emplace(dir.path());
        host = &program->host;
        msgs = &program->msgs;
        w = host->window;
        // A failure in init makes Qt Test skip the test function, so the tests do not run with a
        // null window.
        QVERIFY(w);
    }
    void cleanup() {
        // The pointers are cleared before the program they point into is destroyed.
        w = nullptr;
        msgs = nullptr;
        host = nullptr;
        program.reset();
    }

    void startUpShowsTheMainWindowInItsStartState() {
        QVERIFY(w && w->isVisible());
        // The first entry in the log, so the about screen came before anything else the host
        // records.
        QCOMPARE(host->log.front(), std::string("about"));
        QCOMPARE(w->windowTitle(), QString("2018, 1st Quarter Ardentry - Untitled.INT"));
        QCOMPARE(w->note()->text(), QString());
        QCOMPARE(visibleButtons(w), (QStringList{"New", "Open", "|", "|", "Help", "|", "Exit"}));
        // Save is enabled in the menu at start-up although the toolbar does not show it, and New
        // then turns it off. The table in kMenuRows has the same "on", "off", "on".
        QVERIFY(w->menuAction(Mnu::mnuFileSave)->isEnabled());
        QVERIFY(!w->menuAction(Mnu::mnuFilePrint)->isEnabled());
        QVERIFY(!w->menuAction(Mnu::mnuViewReports)->isEnabled());
        QVERIFY(!w->menuAction(Mnu::mnuPenNeg)->isVisible());
        QCOMPARE(w->menuAction(Mnu::mnuFileSaveAs)->shortcut(), QKeySequence("F12"));
        QCOMPARE(w->menuAction(Mnu::mnuFileNew)->text(), QString("&New..."));
        QCOMPARE(w->toolButton("View")->toolTip(), QString("View Reports"));
        QVERIFY(msgs->shown.empty());
    }

    void everyMenuItem_data() {
        // The number picks both the preparation and the column of the table to compare with.
        QTest::addColumn<int>("when");
        QTest::newRow("at start-up") << 0;
        QTest::newRow("after New, the Initial Inputs confirmed") << 1;
        QTest::newRow("after Open of a stored case") << 2;
    }
    void everyMenuItem() {
        QFETCH(int, when);
        QVERIFY(w);
        if (when == 1) {
            // New opens the Initial Inputs, so the function that fills them has to be in place
            // before the trigger.
            host->onInitialInputs = [](InitInputsDialog& d) { fillInitialInputs(d, "Smith"); };
            w->menuAction(Mnu::mnuFileNew)->trigger();
            QCOMPARE(gInit.Taxpayer.trimmed(), std::string("Smith"));
        } else if (when == 2) {
            // Queued before the command, because the file box asks for its name while the trigger
            // is still running.
            host->boxes.nextFileName(path("marked.int"));
            w->menuAction(Mnu::mnuFileOpen)->trigger();
            QCOMPARE(gInit.Taxpayer.trimmed(), std::string("Marked"));
        }
        QStringList expected;
        for (const MenuRow& r : kMenuRows)
            expected << menuRow(r.item, r.text, r.keys,
                                when == 0   ? r.atStart
                                : when == 1 ? r.afterNew
                                            : r.afterOpen);
        // Row by row, so that a missing or added item names the first row it moves.
        const QStringList actual = menuRows(w->menuBar()->actions());
        // Goes as far as the shorter list, so the index is valid in both. Rows missing or left
        // over at the end are caught by the comparison of the sizes after the loop.
        for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
            QCOMPARE(actual[i], expected[i]);
        QCOMPARE(actual.size(), expected.size());
        QVERIFY(msgs->shown.empty());
    }

    // One long session in a single program: each step depends on the case, the caption and the
    // file left by the step before, so steps cannot be moved or taken out singly. The star at the
    // end of the caption is the mark of an unsaved case.
    void commandsKeepTheSavedMarkAndTheMenus() {
        QVERIFY(QTest::qWaitForWindowExposed(w));

        // New, confirmed: unsaved, print and view on, Save off.
        host->onInitialInputs = [](InitInputsDialog& d) { fillInitialInputs(d, "Smith"); };
        w->toolButton("New")->trigger();
        QCOMPARE(w->windowTitle(), QString("2018, 1st Quarter Ardentry - UNTITLED.INT*"));
        QCOMPARE(gInit.Taxpayer.trimmed(), std::string("Smith"));
        QCOMPARE(w->note()->text(),
                 QString("Next Step: Click on the Inputs menu to enter other information"));
        QVERIFY(w->menuAction(Mnu::mnuInputsInitial)->isChecked());
        QVERIFY(w->menuAction(Mnu::mnuFilePrint)->isEnabled());
        QVERIFY(!w->menuAction(Mnu::mnuFileSave)->isEnabled());
        QCOMPARE(visibleButtons(w),
                 (QStringList{"New", "Open", "|", "View", "Print", "|", "Help", "|", "Exit"}));
        QVERIFY(QFile::exists(dir.filePath("DEBUG.INT")));

        // Ctrl+S does nothing while Save is off; F12 is Save As at any time.
        w->activateWindow();
        // The shortcuts work only in the active window, so the keys must wait for it.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        // The star is still there, so the key has not reached a save while the action was
        // disabled.
        QVERIFY(w->windowTitle().endsWith("*"));
        host->boxes.nextFileName(path("smith.int"));
        QTest::keyClick(w, Qt::Key_F12);
        // After a successful Save As the caption holds the full path and the star is gone.
        QCOMPARE(w->windowTitle(),
                 QString::fromStdString("2018, 1st Quarter Ardentry - " + path("smith.int")));
        QVERIFY(w->menuAction(Mnu::mnuFileSave)->isEnabled());
        QVERIFY(w->toolButton("Save")->isVisible());

        // Initial Inputs changed: unsaved again; the toolbar's Save writes the same file.
        enterInitialInputs("Smith & Co");
        QVERIFY(w->windowTitle().endsWith("smith.int*"));
        w->toolButton("Save")->trigger();
        QVERIFY(w->windowTitle().endsWith("smith.int"));

        // Cancel of Initial Inputs keeps the case and the mark.
        host->onInitialInputs = [](InitInputsDialog& d) {
            // The name is changed before Cancel, so the check that "Smith & Co" is still there
            // would fail if the dialog wrote its boxes into the case.
            d.findChild<gui::LineBox*>("txtName")->setText("Nobody");
            QTest::mouseClick(d.findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
        };
        w->menuAction(Mnu::mnuInputsInitial)->trigger();
        QCOMPARE(gInit.Taxpayer.trimmed(), std::string("Smith & Co"));
        QVERIFY(!w->windowTitle().endsWith("*"));

        // New on a saved case asks nothing and turns everything off again.
        host->onInitialInputs = nullptr;
        w->menuAction(Mnu::mnuFileNew)->trigger();
        QVERIFY(msgs->shown.empty());
        QCOMPARE(w->windowTitle(), QString("2018, 1st Quarter Ardentry - UNTITLED.INT"));
        QVERIFY(!w->menuAction(Mnu::mnuInputsInitial)->isChecked());
        QVERIFY(!w->menuAction(Mnu::mnuFilePrint)->isEnabled());
        QCOMPARE(visibleButtons(w), (QStringList{"New", "Open", "|", "|", "Help", "|", "Exit"}));

        // Open brings the saved case back, with the Initial Inputs shown over it.
        host->boxes.nextFileName(path("smith.int"));
        w->toolButton("Open")->trigger();
        QCOMPARE(gInit.Taxpayer.trimmed(), std::string("Smith & Co"));
        QVERIFY(w->windowTitle().endsWith("smith.int"));
        QVERIFY(w->menuAction(Mnu::mnuInputsInitial)->isChecked());
        QCOMPARE(visibleButtons(w),
                 (QStringList{"New", "Open", "Save", "|", "View", "Print", "|", "Help", "|", "Exit"}));
        // Opening a file also stores its directory in the profile. value_or turns a missing entry
        // into an empty text, which fails the comparison like a wrong one.
        QCOMPARE(ReadProfileValue("Data Files", "Data File Path", gIniFile).value_or(""),
                 dir.path().toStdString());

        // An unsaved case: New asks first, and Exit asks too.
        enterInitialInputs("Jones");
        // No means the changed case is given up: the new one starts without a file being written,
        // and its caption has no star.
        msgs->answer(MsgAnswer::No);
        host->onInitialInputs = nullptr;
        w->menuAction(Mnu::mnuFileNew)->trigger();
        // The messages have not been cleared since the session began, so a count of 1 also shows
        // that none of the earlier steps brought up a message.
        QCOMPARE(msgs->shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(msgs->shown[0].text),
                 QString::fromStdString(
                     "File " + path("smith.int") +
                     " has not been saved.  Do you want to save your data before starting a new case?"));
        QCOMPARE(w->windowTitle(), QString("2018, 1st Quarter Ardentry - UNTITLED.INT"));

        enterInitialInputs("Brown");
        // The case after New has no file yet, so a Yes to saving leads to the file box, which
        // needs this name.
        host->boxes.nextFileName(path("brown.int"));
        msgs->answer(MsgAnswer::Yes);
        w->menuAction(Mnu::mnuFileExit)->trigger();
        QVERIFY(w->exitRan());
        QVERIFY(!w->isVisible());
        QVERIFY(host->logged("final"));
        QVERIFY(QFile::exists(dir.filePath("brown.int")));
        // The exit writes the options into the profile, so the entry is read back after it has
        // run.
        QCOMPARE(ReadProfileValue("Options", "ToolBar", gIniFile).value_or(""), std::string("False"));
    }

    // File > Exit, the toolbar's Exit and the window's close box all run the exit to its end.
    void everyCloseRunsTheExit_data() {
        // The column name and type must be the same as in the QFETCH of the test.
        QTest::addColumn<QString>("way");
        QTest::newRow("File > Exit") << "menu";
        QTest::newRow("toolbar Exit") << "toolbar";
        QTest::newRow("close box") << "close box";
    }
    void everyCloseRunsTheExit() {
        QFETCH(QString, way);
        // The directory is shared by all rows, and a profile written by an earlier exit would
        // satisfy the last check of this one.
        QFile::remove(dir.filePath("ardentry.INI"));
        // Takes out the entries of the start-up, so the log can be compared as a whole afterwards.
        host->log.clear();
        if (way == "menu")
            w->menuAction(Mnu::mnuFileExit)->trigger();
        else if (way == "toolbar")
            w->toolButton("Exit")->trigger();
        else
            QVERIFY(w->close());
        QVERIFY(w->exitRan());
        QVERIFY(!w->isVisible());
        // Exactly one entry: the closing screen is shown, and not a second time when the exit
        // closes the window.
        QCOMPARE(host->log, std::vector<std::string>{"final"});
        // Only the beginning is compared; the rest of the text is left open.
        QVERIFY(host->finalText.starts_with("You have spent "));
        QCOMPARE(ReadProfileValue("Options", "ToolTips", gIniFile).value_or(""), std::string("False"));
    }

    // Cancel, or Yes and a Save As whose box is cancelled, leaves the window open with the
    // case, its caption and its mark; the close box's request is refused, as the window system
    // sends it. The window is not left half closed: the next Exit runs to its end.
    void cancelledCloseKeepsTheWindowAndTheCase_data() {
        // Three ways of closing times two ways of calling it off make six rows.
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("yesThenBoxCancelled");
        for (const char* way : {"menu", "toolbar", "close box"}) {
            QTest::newRow(qPrintable(QString(way) + ", Cancel")) << way << false;
            QTest::newRow(qPrintable(QString(way) + ", Yes and the box cancelled")) << way << true;
        }
    }
    void cancelledCloseKeepsTheWindowAndTheCase() {
        QFETCH(QString, way);
        QFETCH(bool, yesThenBoxCancelled);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The case must have unsaved changes, or closing would have nothing to ask.
        enterInitialInputs("Kept");
        const QString caption = w->windowTitle();
        QVERIFY(caption.endsWith("UNTITLED.INT*"));
        // Leaves out the start-up entries, so an empty log later on means that the closing screen
        // did not appear.
        host->log.clear();
        if (yesThenBoxCancelled) {
            // Two replies are needed here: Yes to the question, and then a cancelled file box,
            // which opens because the case is still untitled.
            msgs->answer(MsgAnswer::Yes);
            host->boxes.nextCancel();
        } else {
            msgs->answer(MsgAnswer::Cancel);
        }

        if (way == "menu") {
            w->menuAction(Mnu::mnuFileExit)->trigger();
        } else if (way == "toolbar") {
            w->toolButton("Exit")->trigger();
        } else {
            // A QCloseEvent starts out accepted, so the check below holds only if the program has
            // refused it. It goes to the window handle, the level at which the platform delivers
            // such a request.
            QCloseEvent request;
            QApplication::sendEvent(w->windowHandle(), &request);
            QVERIFY(!request.isAccepted());
        }
        // Asked once, even though the Yes rows go on to the file box and come back without a file.
        QCOMPARE(msgs->shown.size(), std::size_t(1));
        QCOMPARE(msgs->shown[0].buttons, MsgButtons::YesNoCancel);
        QVERIFY(host->boxes.names.empty());
        QVERIFY(w->isVisible());
        QVERIFY(!w->exitRan());
        QVERIFY(host->log.empty()); // not hidden, no closing screen
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(gInit.Taxpayer.trimmed(), std::string("Kept"));
        QCOMPARE(gSaved, kFalse);

        // The case is still unsaved, so the question comes again and needs its own answer.
        msgs->answer(MsgAnswer::No);
        QVERIFY(w->close());
        QVERIFY(w->exitRan());
        QVERIFY(!w->isVisible());
        QVERIFY(host->logged("final"));
    }

    // Help > Contents and the toolbar's Help say when the manual cannot be opened, with its
    // full path: when it is missing, and when nothing on the desktop opens it.
    void helpSaysWhenTheManualCannotBeOpened_data() {
        // Two roads to the help, each with the manual missing and with it present but refused,
        // make four rows.
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("there");
        for (const char* road : {"Help > Contents", "toolbar Help"}) {
            QTest::newRow(qPrintable(QString(road) + ", missing")) << road << false;
            QTest::newRow(qPrintable(QString(road) + ", nothing opens it")) << road << true;
        }
    }
    void helpSaysWhenTheManualCannotBeOpened() {
        QFETCH(QString, road);
        QFETCH(bool, there);
        const QString manual = dir.filePath("manvexa.pdf");
        // Another test may have left a manual in the shared directory, and the rows for a missing
        // one need it gone.
        QFile::remove(manual);
        if (there) {
            // An empty file is enough, since it is not read here. It is closed at the end of the
            // block, before the command runs.
            QFile f(manual);
            QVERIFY(f.open(QIODevice::WriteOnly));
            host->opener.opens = false;
        }
        if (road == "toolbar Help")
            w->toolButton("Help")->trigger();
        else
            w->menuAction(Mnu::mnuHelpContents)->trigger();
        // Done ahead of the checks, because a failed one returns at once and would leave the file
        // behind. menusEmptyTheNoteExceptHelp relies on finding no manual when it starts.
        QFile::remove(manual);
        // A missing manual is noticed before the desktop is asked, so the opener receives nothing;
        // a manual that is there is passed on once and then refused.
        QCOMPARE(host->opener.files.size(), std::size_t(there ? 1 : 0));
        QCOMPARE(msgs->shown.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(msgs->shown[0].text)
                    .startsWith("The manual could not be opened: " +
                                QDir(dir.path()).absoluteFilePath("manvexa.pdf")));
        QCOMPARE(msgs->shown[0].icon, MsgIcon::Information);
        QCOMPARE(msgs->shown[0].title, std::string("OBN Ardentry"));
        QVERIFY(w->isVisible());
    }

    // The report windows show the case being left: New, a successful Open and Exit close
    // them; an Open that fails keeps them with the case.
    void reportWindowsOfTheCaseLeftClose_data() {
        // `closed` tells whether the report windows must be gone after the command.
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("closed");
        QTest::newRow("New") << "New" << true;
        QTest::newRow("Open") << "Open" << true;
        QTest::newRow("Open of a file that is no case") << "Open bad" << false;
        QTest::newRow("Exit") << "Exit" << true;
    }
    void reportWindowsOfTheCaseLeftClose() {
        QFETCH(QString, command);
        QFETCH(bool, closed);
        // Writes a valid case file directly, without the dialogs, for the row in which Open
        // succeeds.
        gInit.Taxpayer = "Earlier";
        QVERIFY(SaveData(path("earlier.int")));
        QFile bad(dir.filePath("bad.int"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Not the content of a case file, so opening it fails and the current case has to stay.
        bad.write("NOTVB2 and more");
        bad.close();

        // A QPointer becomes null when its window is deleted, so the checks below can be made
        // whether a closed window is hidden or destroyed.
        QPointer<SummaryWindow> summary = SummaryWindow::instance();
        QPointer<InputsWindow> inputs = InputsWindow::instance();
        summary->showModeless();
        inputs->showModeless();
        QVERIFY(summary->isVisible() && inputs->isVisible());

        if (command == "New") {
            // Runs while New has the Initial Inputs open, and shows that the summary is already
            // closed at that point and not just when the command ends.
            host->onInitialInputs = [&](InitInputsDialog&) { QVERIFY(!summary || !summary->isVisible()); };
            w->toolButton("New")->trigger();
        } else if (command == "Exit") {
            w->toolButton("Exit")->trigger();
            QVERIFY(w->exitRan());
        } else {
            host->boxes.nextFileName(command == "Open" ? path("earlier.int") : path("bad.int"));
            w->toolButton("Open")->trigger();
        }
        // Windows given to deleteLater are destroyed only when this kind of event is delivered.
        // Sending them here settles that before the pointers are looked at.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(!summary || !summary->isVisible(), closed);
        QCOMPARE(!inputs || !inputs->isVisible(), closed);
        // Removes windows that are still there, as after the failed Open, so the next row does not
        // meet them. For a null pointer the delete does nothing.
        delete summary.data();
        delete inputs.data();
    }

    void menusEmptyTheNoteExceptHelp() {
        SetNote(kNextStepNote);
        // The signal is sent directly, which runs what is tied to opening the menu without a popup
        // on the screen that would have to be closed again.
        emit w->topMenu(Mnu::mnuHelp)->aboutToShow();
        QCOMPARE(w->note()->text(), QString(kNextStepNote));
        emit w->topMenu(Mnu::mnuInputs)->aboutToShow();
        QCOMPARE(w->note()->text(), QString());
        // Show Tool Bar does nothing, and stays unchecked.
        w->menuAction(Mnu::mnuShowToolBar)->trigger();
        QVERIFY(!w->menuAction(Mnu::mnuShowToolBar)->isChecked());
        w->menuAction(Mnu::mnuHelpContents)->trigger();
        QCOMPARE(host->opener.files.size(), std::size_t(0)); // no manual here: nothing opens
        // An empty file will do, because the host's opener notes the path instead of showing the
        // manual.
        QFile manual(dir.filePath("manvexa.pdf"));
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.close();
        w->toolButton("Help")->trigger();
        // The whole list is compared: the earlier Help without a manual added nothing, and this
        // one added a single path.
        QCOMPARE(host->opener.files, std::vector<std::string>{dir.filePath("manvexa.pdf").toStdString()});
        // The case is not a payroll case, so the command answers with a message.
        w->menuAction(Mnu::mnuPenPR)->trigger();
        QCOMPARE(
            QString::fromStdString(msgs->shown.back().text),
            QString(
                "To run payroll penalties, the Initial Inputs window must have Payroll Tax indicated Yes."));
    }

    void initialInputsOkRefusesADateThatIsNoDate() {
        // Opened directly with the main window as parent and shown without a modal loop, so the
        // test can go on working in it.
        InitInputsDialog dlg(w);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.findChild<gui::LineBox*>("txtStart")->setText("1/1/2017");
        // February has no 30th day. The other boxes hold valid values, so the refusal can only be
        // due to this one.
        dlg.findChild<gui::LineBox*>("txtStop")->setText("2/30/2018");
        dlg.findChild<gui::LineBox*>("txtDueDate")->setText("4/15/2017");
        dlg.findChild<gui::LineBox*>("txtInitBal")->setText("1000");
        // Setting up the boxes may have brought messages; the count below is meant for the OK
        // alone.
        msgs->shown.clear();
        QTest::mouseClick(dlg.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QCOMPARE(int(msgs->shown.size()), 1);
        QVERIFY(QString::fromStdString(msgs->shown[0].text)
                    .startsWith("The Calculation Stop date entered as 2/30/2018 is not valid."));
        // The refusal puts the focus into the box at fault, ready for the correction.
        QCOMPARE(QApplication::focusWidget(), dlg.findChild<gui::LineBox*>("txtStop")->editor());
        // The start date was valid and still has not been stored: the dates are checked before
        // anything goes into the case, so a refused OK leaves no half-entered one.
        QCOMPARE(gInit.StartPt.PtDate, EmptyDate);
        QCOMPARE(gSaved, kTrue);

        // Mended, the same OK goes through.
        dlg.findChild<gui::LineBox*>("txtStop")->setText("3/1/2018");
        // The same dialog is still open with its other boxes filled, and just the stop date has
        // been changed.
        QTest::mouseClick(dlg.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(gInit.StopPt.PtDate, DateSerial(2018, 3, 1));
    }

    void initialInputsFieldRules() {
        InitInputsDialog dlg(w);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        gui::LineBox* stopDays = dlg.findChild<gui::LineBox*>("txtStopDays");
        QVERIFY(!stopDays->isEnabled());
        auto radios = dlg.findChildren<QRadioButton*>();
        QRadioButton* over = nullptr;
        QRadioButton* yes = nullptr;
        // The radio buttons are picked by their text, access key included, so a change of wording
        // ends in the QVERIFY below and not in a null pointer.
        for (auto* r : radios) {
            if (r->text() == "O&verpayment") over = r;
            if (r->text() == "Yes") yes = r;
        }
        QVERIFY(over && yes);
        // The stop days belong to an overpayment: their box is disabled until this choice is made,
        // and typing into it before would have no effect.
        QTest::mouseClick(over, Qt::LeftButton);
        QVERIFY(stopDays->isEnabled());
        // The stop days fit their 16-bit field whatever is typed: OK never overflows.
        stopDays->setFocus();
        // Five digits are typed and the box keeps four. 9999 is well below 32767, the largest
        // value of a signed 16-bit field, whereas 99999 would not fit.
        QTest::keyClicks(stopDays->editor(), "99999");
        QCOMPARE(stopDays->text(), QString("9999"));

        // Enter moves on and does not press OK.
        gui::LineBox* name = dlg.findChild<gui::LineBox*>("txtName");
        name->setFocus();
        QTest::keyClick(name->editor(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dlg.findChild<gui::LineBox*>("txt2ndLine")->editor());
        QVERIFY(dlg.isVisible());

        // Leaving the stop date box with a date past the verified rates shows the notice.
        gui::LineBox* stop = dlg.findChild<gui::LineBox*>("txtStop");
        // The focus must be in the box first, since the check is made on leaving it; the change of
        // focus two lines on sets it off.
        stop->setFocus();
        // The first day after the 1st quarter of 2018, the quarter named in the main window's
        // caption.
        stop->setText("4/1/2018");
        dlg.findChild<gui::LineBox*>("txtDueDate")->setFocus();
        QVERIFY(host->logged("alert"));

        // Leaving the payroll list on Yes with a balance warns.
        dlg.findChild<gui::LineBox*>("txtInitBal")->setText("25");
        // click() does not by itself give the button the focus. Without this line there would be
        // no leaving of the list when the focus goes on to the check box.
        yes->setFocus();
        yes->click();
        dlg.findChild<QCheckBox*>("chkCorpTaxpayer")->setFocus();
        // Checked first, because back() on an empty list is undefined.
        QVERIFY(!msgs->shown.empty());
        QCOMPARE(msgs->shown.back().title, std::string("WARNING"));
    }
};

// Supplies main with a QApplication, which the widgets need. As the class is defined in this
// source file, its moc output is included right after.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
