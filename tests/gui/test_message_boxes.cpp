// Real message boxes: what the sink puts on screen and how an answer comes back.
#include "platform/gui/qt_message_sink.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "drain_events.h"

using namespace ard;
using namespace ard::gui;

namespace {

// Holds copies of the box's properties, taken just before it runs, so the checks can be made after
// MsgBox has returned without touching the box. When one sink shows several boxes, each overwrites
// the record of the one before.
struct Seen {
    QString text, title;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool hasHelp = false;
};

// Records the box and then presses the button `press` (a standard button) on it.
void pressOn(QtMessageSink& sink, Seen& seen, QMessageBox::StandardButton press) {
    // The hook keeps a reference to `seen`, so that object must outlive every box shown while the
    // hook is set. It stays set after the first box and answers later ones too.
    sink.beforeExec = [&seen, press](QMessageBox& box) {
        seen.text = box.text();
        seen.title = box.windowTitle();
        seen.format = box.textFormat();
        seen.icon = box.icon();
        seen.buttons = box.standardButtons();
        // Maps the default button back to its enum value; a button that is not a standard one
        // gives NoButton.
        seen.defaultButton = box.standardButton(box.defaultButton());
        seen.hasHelp = box.button(QMessageBox::Help) != nullptr;
        // MsgBox blocks until the box is answered, so the click has to be queued beforehand and is
        // delivered by the event loop. With the box as context, the timer dies with it. `press`
        // must be one of the box's buttons, because button() returns null for the others.
        QTimer::singleShot(0, &box, [&box, press] { box.button(press)->click(); });
    };
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. Constructing a local QtMessageSink is enough to route MsgBox to it, so the
// tests never pass the sink along.
class TestMessageBoxes : public QObject {
    Q_OBJECT
  private slots:
    // A short text under a long title: the box is as wide as the title needs.
    void wideEnoughForItsTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("state table") << "State Rate Table Problem"
                                     << "OK?";
        QTest::newRow("advice") << "Possible Solution:"
                                << "Retry.";
        // An empty title must fall back to the program title, and the width is then checked
        // against that longer text.
        QTest::newRow("program title") << ""
                                       << "Done.";
    }
    void wideEnoughForItsTitle() {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QtMessageSink sink;
        int width = 0, needed = 0;
        QString shownTitle;
        sink.beforeExec = [&](QMessageBox& box) {
            // Measured from the event loop because the box has its final size only once it is laid
            // out and shown. The locals captured by reference are still alive, since the test is
            // waiting inside MsgBox.
            QTimer::singleShot(0, &box, [&] {
                width = box.width();
                shownTitle = box.windowTitle();
                // Uses the title the box really carries, not the one passed in, so the empty-title
                // row is measured correctly.
                needed = TitleBarWidth(box.font(), shownTitle);
                box.button(QMessageBox::Ok)->click();
            });
        };
        MsgBox(text.toStdString(), MsgIcon::Information, MsgButtons::Ok, title.toStdString());
        QCOMPARE(shownTitle, title.isEmpty() ? QString(kProgramTitle) : title);
        QVERIFY2(width >= needed, qPrintable(QString("%1 < %2").arg(width).arg(needed)));
        // A needed width of zero would let the comparison above pass for any box, so the
        // measurement itself must exceed a floor.
        QVERIFY(needed > 110);
    }

    // Enums travel as int, which needs no metatype registration; the test casts them back. The
    // names and types here must match the QFETCH lines.
    void kindsOfBox_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("qtIcon");
        QTest::addColumn<int>("qtButtons");
        QTest::addColumn<int>("qtDefault");
        QTest::newRow("warning") << int(MsgIcon::Exclamation) << int(MsgButtons::Ok) << int(QMessageBox::Ok)
                                 << int(MsgAnswer::Ok) << int(QMessageBox::Warning) << int(QMessageBox::Ok)
                                 << int(QMessageBox::Ok);
        QTest::newRow("question yes")
            << int(MsgIcon::Exclamation) << int(MsgButtons::YesNo) << int(QMessageBox::Yes)
            << int(MsgAnswer::Yes) << int(QMessageBox::Warning) << int(QMessageBox::Yes | QMessageBox::No)
            << int(QMessageBox::Yes);
        // Presses No while Yes is the expected default, which shows that the answer comes from the
        // button pressed and not from the default.
        QTest::newRow("question no") << int(MsgIcon::Critical) << int(MsgButtons::YesNo)
                                     << int(QMessageBox::No) << int(MsgAnswer::No)
                                     << int(QMessageBox::Critical) << int(QMessageBox::Yes | QMessageBox::No)
                                     << int(QMessageBox::Yes);
        QTest::newRow("information") << int(MsgIcon::Information) << int(MsgButtons::OkCancel)
                                     << int(QMessageBox::Cancel) << int(MsgAnswer::Cancel)
                                     << int(QMessageBox::Information)
                                     << int(QMessageBox::Ok | QMessageBox::Cancel) << int(QMessageBox::Ok);
        QTest::newRow("plain") << int(MsgIcon::None) << int(MsgButtons::YesNoCancel)
                               << int(QMessageBox::Cancel) << int(MsgAnswer::Cancel)
                               << int(QMessageBox::NoIcon)
                               << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                               << int(QMessageBox::Yes);
    }
    void kindsOfBox() {
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, press);
        QFETCH(int, answer);
        QFETCH(int, qtIcon);
        QFETCH(int, qtButtons);
        QFETCH(int, qtDefault);
        QtMessageSink sink;
        Seen seen;
        // Must come before MsgBox, which does not return until something presses a button.
        pressOn(sink, seen, QMessageBox::StandardButton(press));
        const MsgAnswer a = MsgBox("Payment not added!", MsgIcon(icon), MsgButtons(buttons), "WARNING");
        QCOMPARE(int(a), answer);
        QCOMPARE(seen.text, QString("Payment not added!"));
        QCOMPARE(seen.title, QString("WARNING"));
        QCOMPARE(int(seen.icon), qtIcon);
        QCOMPARE(int(seen.buttons), qtButtons);
        QCOMPARE(int(seen.defaultButton), qtDefault);
        // MsgBox was called without its fifth argument, so no Help button may appear.
        QVERIFY(!seen.hasHelp);
    }

    // Case texts are never markup; line ends of the platform become line breaks.
    void plainTextAndProgramTitle() {
        QtMessageSink sink;
        Seen seen;
        pressOn(sink, seen, QMessageBox::Ok);
        // Each \r\n becomes one \n, so the pair in the middle arrives as \n\n, while the tags and
        // the ampersand come through unchanged.
        MsgBox("File <b>Smith & Co</b>.INT\r\n\r\nhas not been saved.", MsgIcon::None, MsgButtons::Ok, "");
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.text, QString("File <b>Smith & Co</b>.INT\n\nhas not been saved."));
        QCOMPARE(seen.title, QString("OBN Ardentry"));
        // With the text alone, the title again falls back to the program title. The hook set above
        // presses Ok here too, so the default buttons must include it.
        MsgBox("x");
        QCOMPARE(seen.title, QString("OBN Ardentry"));
    }

    void singleByteTextShown() {
        QtMessageSink sink;
        Seen seen;
        pressOn(sink, seen, QMessageBox::Ok);
        // The bytes are read as Windows-1252: E9 is é, 80 is € and A7 is §. The title literal is
        // split because a hex escape swallows every hex digit after it, so the 6 would otherwise
        // join A7.
        MsgBox("Caf\xE9 \x80 5", MsgIcon::None, MsgButtons::Ok,
               "\xA7"
               "6661");
        QCOMPARE(seen.text, QString::fromUtf8("Café € 5"));
        QCOMPARE(seen.title, QString::fromUtf8("§6661"));
    }

    // The Help button opens the manual and leaves the box up for its answer.
    void helpButtonKeepsTheBoxOpen() {
        QtMessageSink sink;
        int helps = 0;
        sink.onHelp = [&] { ++helps; };
        bool stillOpenAfterHelp = false;
        sink.beforeExec = [&](QMessageBox& box) {
            QTimer::singleShot(0, &box, [&] {
                box.button(QMessageBox::Help)->click();
                guitest::drainEvents(); // whatever the Help click set going has run
                // Read before the Ok click, which closes the box and would make this false in any
                // case.
                stillOpenAfterHelp = box.isVisible();
                box.button(QMessageBox::Ok)->click();
            });
        };
        // The last argument asks for the Help button; without it the hook's lookup of that button
        // would give null.
        const MsgAnswer a =
            MsgBox("Due to time and memory ...", MsgIcon::Exclamation, MsgButtons::Ok, "WARNING", true);
        QCOMPARE(helps, 1);
        QVERIFY(stillOpenAfterHelp);
        QCOMPARE(a, MsgAnswer::Ok);
    }

    // Every answer of a save question has its own access key, and its letter alone answers.
    void saveQuestionAnswersFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(Qt::Key_Y) << int(MsgAnswer::Yes);
        QTest::newRow("No") << int(Qt::Key_N) << int(MsgAnswer::No);
        QTest::newRow("Cancel") << int(Qt::Key_C) << int(MsgAnswer::Cancel);
    }
    void saveQuestionAnswersFromTheKeyboard() {
        QFETCH(int, key);
        QFETCH(int, answer);
        QtMessageSink sink;
        QStringList keys;
        // A key that presses nothing leaves the box to be answered with another button.
        const auto other = MsgAnswer(answer) == MsgAnswer::Yes ? QMessageBox::No : QMessageBox::Yes;
        sink.beforeExec = [&](QMessageBox& box) {
            // mnemonic() turns the letter marked with & in the button's text into a sequence such
            // as Alt+Y, and gives an empty one when none is marked.
            for (QAbstractButton* b : box.buttons())
                keys << QKeySequence::mnemonic(b->text()).toString();
            // Sent without Alt, so the bare letter has to do the work.
            QTimer::singleShot(0, &box, [&box, key] { QTest::keyClick(&box, Qt::Key(key)); });
            // Keeps a dead key from hanging the run. In the Yes row the box is then answered with
            // No after a second, and the answer comparison fails. If the key worked, the box is
            // gone or hidden and nothing is clicked.
            QTimer::singleShot(1000, &box, [&box, other] {
                if (box.isVisible()) box.button(other)->click();
            });
        };
        const MsgAnswer a = MsgBox("File UNTITLED.INT has not been saved.  Do you want to save your data "
                                   "before exiting?",
                                   MsgIcon::None, MsgButtons::YesNoCancel, "Warning");
        QCOMPARE(int(a), answer);
        // Button order differs between platform styles, so the keys are sorted before comparing.
        keys.sort();
        QCOMPARE(keys, (QStringList{"Alt+C", "Alt+N", "Alt+Y"}));
    }

    void closedWithoutAButton() {
        QtMessageSink sink;
        // reject() ends the box with no button clicked, so the sink must choose an answer from the
        // set offered: No for YesNo, Cancel for OkCancel, and Ok when it is the only one.
        sink.beforeExec = [](QMessageBox& box) { QTimer::singleShot(0, &box, [&box] { box.reject(); }); };
        QCOMPARE(MsgBox("q", MsgIcon::None, MsgButtons::YesNo), MsgAnswer::No);
        QCOMPARE(MsgBox("q", MsgIcon::None, MsgButtons::OkCancel), MsgAnswer::Cancel);
        QCOMPARE(MsgBox("q", MsgIcon::None, MsgButtons::Ok), MsgAnswer::Ok);
    }

    void sinkInstallsAndRestores() {
        // Taken before the inner scope, whose end destroys `scripted` first and then `sink`, each
        // giving way to the one beneath.
        MessageSink* before = messageSink();
        {
            QtMessageSink sink;
            QCOMPARE(messageSink(), static_cast<MessageSink*>(&sink));
            ScriptedMessages scripted; // the test seam stacks over it
            // Answered by the script with no box on screen. This sink has no hook, so a real box
            // would wait for a user.
            QCOMPARE(MsgBox("x", MsgIcon::None, MsgButtons::YesNo), MsgAnswer::Yes);
            QCOMPARE(int(scripted.shown.size()), 1);
        }
        QCOMPARE(messageSink(), before);
    }
};

// Supplies main() with the application object that widgets need. The moc include follows because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMessageBoxes)
#include "test_message_boxes.moc"
