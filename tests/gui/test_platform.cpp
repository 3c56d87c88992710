// The wiring of the core's platform services to the windows.
#include "platform/gui/qt_platform.h"
#include "platform/window_events.h"
#include "tests/scoped_state.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace ard;
using namespace ard::gui;

class TestPlatform : public QObject {
    Q_OBJECT
  private slots:
    void installsAndRemovesItsServices() {
        MessageSink* sinkBefore = messageSink();
        FileBoxes* boxesBefore = fileBoxes();
        DocumentOpener* openerBefore = documentOpener();
        {
            QtPlatform p;
            QCOMPARE(messageSink(), static_cast<MessageSink*>(&p.messages));
            QCOMPARE(fileBoxes(), static_cast<FileBoxes*>(&p.files));
            QCOMPARE(documentOpener(), static_cast<DocumentOpener*>(&p.documents));
        }
        QCOMPARE(messageSink(), sinkBefore);
        QCOMPARE(fileBoxes(), boxesBefore);
        QCOMPARE(documentOpener(), openerBefore);
    }

    // Letting pending window events run once: what is waiting runs, nothing is waited for.
    void doEventsRunsWhatIsPending() {
        int ran = 0;
        QTimer::singleShot(0, [&] { ++ran; });
        DoEvents(); // no windows wired: nothing runs
        QCOMPARE(ran, 0);
        {
            QtPlatform p;
            DoEvents();
            QCOMPARE(ran, 1);
            Beep();
        }
        QTimer::singleShot(0, [&] { ++ran; });
        DoEvents();
        QCOMPARE(ran, 1);
        QCoreApplication::processEvents();
        QCOMPARE(ran, 2);
    }

    // The desktop opener says when nothing opened the file, so that Help can say so; the
    // offscreen platform has no program for any file.
    void desktopOpenerSaysWhenNothingOpensTheFile() {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("only the offscreen platform is sure to open nothing");
        QtPlatform p;
        QTemporaryDir dir;
        QFile pdf(dir.filePath("manvexa.pdf"));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.close();
        QVERIFY(!p.documents.openFile(pdf.fileName().toStdString(), dir.path().toStdString()));
    }

    // The desktop's list of programs decides; with no list to ask, the desktop is asked.
    void pdfProgramFromTheDesktopsList_data() {
        QTest::addColumn<QString>("script"); // the stand-in xdg-mime, empty for none
        QTest::addColumn<bool>("setUp");
        QTest::newRow("no program for PDF files") << "#!/bin/sh\nexit 0\n" << false;
        QTest::newRow("a program for PDF files")
            << "#!/bin/sh\n[ \"$*\" = \"query default application/pdf\" ] && echo reader.desktop\n"
            << true;
        QTest::newRow("a list that cannot answer") << "#!/bin/sh\nexit 4\n" << true;
        QTest::newRow("no list to ask") << "" << true;
    }
    void pdfProgramFromTheDesktopsList() {
        QFETCH(QString, script);
        QFETCH(bool, setUp);
        QTemporaryDir bin;
        if (!script.isEmpty()) {
            QFile f(bin.filePath("xdg-mime"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(script.toUtf8());
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const testutil::ScopedEnv path("PATH", bin.path().toStdString());
        QCOMPARE(QtDocumentOpener::pdfProgramSetUp(), setUp);
    }

    // Web pages go to the desktop only with http or https; the test seam stands in for it.
    void webPagesThroughTheSeam() {
        QtPlatform p;
        RecordingOpener rec; // stacked over the desktop opener: nothing is launched
        QVERIFY(OpenWebPage("https://www.example.com/update"));
        QVERIFY(!OpenWebPage("file:///etc/passwd"));
        QCOMPARE(int(rec.urls.size()), 1);
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
