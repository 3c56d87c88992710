// The open, save and printer set-up boxes: the scripted seam and the real dialog's set-up.
#include "platform/gui/qt_file_boxes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "grab.h"

using namespace ard;
using namespace ard::gui;
using guitest::grab;

namespace {

// Label and pattern alternate between bars, and the two closing bars add no filter of their own:
// these three pairs come out of qtNameFilters as three Qt filters, with *.* turned into *.
const char* kCaseFilter = "Interest/Penalties (*.INT)|*.INT|Rate (*.TBL)|*.TBL|All Files (*.*|*.*||";

// Waits for the file dialog to come up, hands it to `look`, then runs `finish` on it.
void onFileDialog(std::function<void(QFileDialog&)> act) {
    // A file box blocks its caller until it closes, so the answer has to be arranged beforehand:
    // this timer ticks inside the box's own event loop. It hangs from qApp because it must outlive
    // this call.
    auto* poll = new QTimer(qApp);
    // Captured by value, since onFileDialog has returned long before the first tick that finds a
    // dialog.
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg) return;
        // Stopped before act runs: act may handle events, and a further tick would then find the
        // same dialog and run act again. The deletion is deferred because this code runs inside
        // the timer's own signal.
        poll->stop();
        poll->deleteLater();
        act(*dlg);
    });
    poll->start(10);
}

} // namespace

// A test creates a ScriptedFileBoxes or a QtFileBoxes as a local and then calls the free
// ShowFileBox or ShowPrinterBox, which that object answers. The first check of
// scriptedBoxesAnswerInOrder needs no answerer to be in place, so a test must not leave one
// behind.
class TestFileBoxes : public QObject {
    Q_OBJECT
    QTemporaryDir settings_;
  private slots:
    // The real file dialog keeps its history in the user's settings; a run of the tests keeps
    // it in a folder of its own.
    void initTestCase() {
        QVERIFY(settings_.isValid());
        // The path is kept per format, hence both calls, and it does not reach QSettings objects
        // that already exist, so it is set before any test opens a box.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
    }
    void filtersInQtForm_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("qt");
        QTest::newRow("case file box")
            << kCaseFilter << QStringList{"Interest/Penalties (*.INT)", "Rate (*.TBL)", "All Files (*)"};
        // Patterns parted by a semicolon become one filter with the patterns parted by a blank.
        QTest::newRow("two patterns") << "Cases|*.INT;*.BAK" << QStringList{"Cases (*.INT *.BAK)"};
        QTest::newRow("none") << "" << QStringList{};
    }
    void filtersInQtForm() {
        QFETCH(QString, filter);
        QFETCH(QStringList, qt);
        QCOMPARE(qtNameFilters(filter.toStdString()), qt);
    }

    void scriptedBoxesAnswerInOrder() {
        QCOMPARE(ShowFileBox(FileBoxRequest{}), std::nullopt); // none installed: cancelled
        ScriptedFileBoxes boxes;
        boxes.nextFileName("/cases/SMITH.INT");
        boxes.nextCancel();
        FileBoxRequest r;
        r.kind = FileBoxKind::Save;
        r.initialDir = "/cases";
        QCOMPARE(ShowFileBox(r), std::optional<std::string>("/cases/SMITH.INT"));
        QCOMPARE(ShowFileBox(r), std::nullopt);
        QCOMPARE(ShowFileBox(r), std::nullopt); // nothing more scripted: cancelled
        QCOMPARE(int(boxes.shown.size()), 3);
        QCOMPARE(boxes.shown[0].initialDir, std::string("/cases"));
        // One refusal is queued. The first call takes it and gives false; the second finds the
        // queue used up and gives true, where an unscripted file box cancels.
        boxes.printerAnswers.push_back(false);
        QVERIFY(!ShowPrinterBox({"Printer Setup", 0}));
        QVERIFY(ShowPrinterBox({"Printer Setup", 0}));
        QCOMPARE(boxes.printerShown[0].title, std::string("Printer Setup"));
    }

    // The real open box starts in the data folder with the case filter and gives the path.
    void openBoxSetUpAndAnswer() {
        QTemporaryDir dir;
        // A real file, so that the open box has something to select and accept.
        QFile f(dir.filePath("SMITH.INT"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QtFileBoxes boxes;
        QString title, folder;
        QStringList filters;
        // Starts as the opposite of what is expected, so the comparison below fails if the
        // callback never ran.
        QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
        onFileDialog([&](QFileDialog& d) {
            title = d.windowTitle();
            folder = d.directory().absolutePath();
            filters = d.nameFilters();
            mode = d.acceptMode();
            d.selectFile(dir.filePath("SMITH.INT"));
            grab(&d, "open_box");
            // QFileDialog declares accept protected, so it is called through the meta-object.
            QMetaObject::invokeMethod(&d, "accept");
        });
        FileBoxRequest r;
        r.initialDir = dir.path().toStdString();
        r.defaultExt = ".int";
        r.filter = kCaseFilter;
        r.flags = kOfnHideReadOnly | 1024;
        auto path = ShowFileBox(r);
        QCOMPARE(title, QString("Open"));
        QCOMPARE(folder, QDir(dir.path()).absolutePath());
        QCOMPARE(filters.front(), QString("Interest/Penalties (*.INT)"));
        QCOMPARE(mode, QFileDialog::AcceptOpen);
        QVERIFY(path.has_value());
        QCOMPARE(QString::fromStdString(*path), dir.filePath("SMITH.INT"));
    }

    void printerBoxShowsItsTitle() {
        QtFileBoxes boxes;
        QString title;
        // A poll of its own, since onFileDialog passes over anything that is not a QFileDialog.
        // Rejecting the box is what makes ShowPrinterBox give false.
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            poll->stop();
            poll->deleteLater();
            title = dlg->windowTitle();
            dlg->reject();
        });
        poll->start(10);
        QVERIFY(!ShowPrinterBox({"Printer Setup", 0}));
        QCOMPARE(title, QString("Printer Setup"));
    }

    void saveBoxAddsTheExtensionAndCancels() {
        QTemporaryDir dir;
        QtFileBoxes boxes;
        QString suffix;
        QStringList proposed;
        onFileDialog([&](QFileDialog& d) {
            suffix = d.defaultSuffix();
            proposed = d.selectedFiles();
            // The line edit is found by the object name it has in Qt's own dialog, so this works
            // only while the box does not use the platform's native one.
            d.findChild<QLineEdit*>("fileNameEdit")->setText("JONES"); // typed without extension
            QMetaObject::invokeMethod(&d, "accept");
        });
        FileBoxRequest r;
        r.kind = FileBoxKind::Save;
        r.title = "Save As";
        r.initialDir = QDir(dir.path()).absolutePath().toStdString();
        r.defaultExt = "int";
        r.filter = kCaseFilter;
        r.fileName = "/no/such/folder/UNTITLED.INT"; // a proposed name in a folder that is gone
        auto path = ShowFileBox(r);
        QCOMPARE(suffix, QString("int"));
        // Of the proposed name just UNTITLED.INT is kept and put into initialDir, as its own
        // folder does not exist.
        QCOMPARE(proposed, QStringList{QDir(dir.path()).filePath("UNTITLED.INT")});
        QVERIFY(path.has_value());
        // The extension is added as defaultExt spells it: JONES with "int" gives JONES.int, not
        // JONES.INT.
        QCOMPARE(QString::fromStdString(*path), dir.filePath("JONES.int"));

        onFileDialog([](QFileDialog& d) { d.reject(); });
        QCOMPARE(ShowFileBox(r), std::nullopt);
    }
};

QTEST_MAIN(TestFileBoxes)
#include "test_file_boxes.moc"
