// No error escapes the event loop: one that met no error tail reaches the error reporter with
// the window and control it happened in, and the program ends there.
#include "platform/gui/guarded_application.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/messages.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <stdexcept>

using namespace ard;
using namespace ard::gui;

namespace {

// A dialog whose OK button runs `click` when it is pressed, named as the program names its
// windows. The button runs it from its own event handler, for an event the test delivers through
// the application's notify: the end of the program then unwinds from the guard straight to the
// test. (Through the platform's mouse or signal code it would leave their state half updated;
// the program itself ends there without unwinding.)
struct Dialog {
    struct Button : QPushButton {
        std::function<void()> click;
        bool event(QEvent* e) override {
            if (e->type() != QEvent::User) return QPushButton::event(e);
            click();
            return true;
        }
    };
    QDialog dlg;
    Button* ok = new Button;
    explicit Dialog(std::function<void()> click) {
        dlg.setObjectName("dlgInit");
        ok->setObjectName("btnOK");
        ok->setText("&OK");
        ok->click = std::move(click);
        (new QVBoxLayout(&dlg))->addWidget(ok);
        dlg.show();
    }
    void press() {
        QEvent e(QEvent::User);
        qApp->notify(ok, &e);
    }
};

// Whether the program ended while body ran.
bool ends(const std::function<void()>& body) {
    try {
        body();
    } catch (const ProgramEnded&) {
        return true;
    }
    return false;
}

} // namespace

class TestErrorGuard : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

  private slots:
    void init() {
        ResetGlobals();
        gProgramDir = QDir(dir.path()).absolutePath().toStdString();
        setProgramEnd(&EndThrows());
    }
    void cleanup() {
        setProgramEnd(nullptr);
        ResetGlobals();
        QFile::remove(dir.filePath("vexaerr.log"));
    }

    void escapedErrorReachesTheReporter() {
        ScriptedMessages msgs;
        msgs.answer(MsgAnswer::No);
        Dialog d([] { raiseError(13); });
        QVERIFY(ends([&] { d.press(); }));
        QCOMPARE(int(msgs.shown.size()), 1);
        QCOMPARE(msgs.shown[0].text, std::string("Error 13, Type mismatch, encountered.  Location of error: "
                                                 "dlgInit.btnOK.  Do you want to save your data before the "
                                                 "program ABORTS?"));
        QCOMPARE(msgs.shown[0].title, std::string("WARNING!"));
        QVERIFY(QFile::exists(dir.filePath("DEBUG.INT")));
        QVERIFY(QFile::exists(dir.filePath("vexaerr.log")));
    }

    // Library exceptions carry the platform numbers: out of range is 9, with its advice.
    void standardExceptionsAreNumbered() {
        ScriptedMessages msgs;
        msgs.answer(MsgAnswer::No);
        Dialog d([] { throw std::out_of_range("vector"); });
        QVERIFY(ends([&] { d.press(); }));
        QCOMPARE(int(msgs.shown.size()), 2);
        QVERIFY(msgs.shown[0].text.rfind("Error 9, Subscript out of range, encountered.", 0) == 0);
        QCOMPARE(msgs.shown[1].title, std::string("Possible Solution:"));
    }

    void anyOtherThrowIsReportedToo() {
        ScriptedMessages msgs;
        msgs.answer(MsgAnswer::No);
        Dialog d([] { throw 42; });
        QVERIFY(ends([&] { d.press(); }));
        QCOMPARE(int(msgs.shown.size()), 1);
        QVERIFY(msgs.shown[0].text.rfind("Error 5, ", 0) == 0);
    }

    // An error inside an error tail is the tail's: the guard sees only the end of the program.
    void errorTailsStillReportTheirOwn() {
        ScriptedMessages msgs;
        msgs.answer(MsgAnswer::No);
        Dialog d([] { withErrorTail("SetInit", [] { raiseError(6); }); });
        QVERIFY(ends([&] { d.press(); }));
        QCOMPARE(int(msgs.shown.size()), 1);
        QVERIFY(msgs.shown[0].text.find("Location of error: SetInit.") != std::string::npos);
    }

    // A second error while the first is being reported ends the program at once.
    void errorWhileReportingEndsAtOnce() {
        struct Failing : MessageSink {
            MessageSink* prev = setMessageSink(this);
            ~Failing() override { setMessageSink(prev); }
            int shown = 0;
            MsgAnswer show(const MsgRequest&) override {
                ++shown;
                struct Throws : QObject {
                    bool event(QEvent*) override { raiseError(7); }
                } t;
                QEvent e(QEvent::User);
                QCoreApplication::sendEvent(&t, &e);
                return MsgAnswer::No;
            }
        } sink;
        Dialog d([] { raiseError(13); });
        QVERIFY(ends([&] { d.press(); }));
        QCOMPARE(sink.shown, 1);
    }

    void locations() {
        QDialog dlg;
        dlg.setObjectName("dlgPmts");
        auto* named = new QPushButton(&dlg);
        named->setObjectName("btnClose");
        auto* unnamed = new QPushButton(&dlg);
        QCOMPARE(GuardedApplication::locationOf(named), std::string("dlgPmts.btnClose"));
        QCOMPARE(GuardedApplication::locationOf(unnamed), std::string("dlgPmts.QPushButton"));
        QCOMPARE(GuardedApplication::locationOf(&dlg), std::string("dlgPmts"));
        QCOMPARE(GuardedApplication::locationOf(nullptr), std::string("Event"));
    }
};

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    TestErrorGuard t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_error_guard.moc"
