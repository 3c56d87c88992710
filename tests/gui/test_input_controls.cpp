// The contract of each input control and of the dialog conventions built on them.
#include "platform/gui/amount_box.h"
#include "platform/gui/check_list.h"
#include "platform/gui/date_box.h"
#include "platform/gui/input_dialog.h"
#include "platform/gui/label.h"
#include "platform/gui/number_box.h"
#include "platform/gui/option_list.h"
#include "platform/gui/qt_message_sink.h"
#include "platform/gui/rate_box.h"
#include "platform/gui/text_box.h"
#include "case/globals.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "drain_events.h"

using namespace ard;
using namespace ard::gui;

namespace {

// A dialog of a date box, a text box, an option list, a check box and a default OK button,
// the shape the input dialogs have.
struct Form {
    // Owns the widgets below: they are created without a parent, and the layout in the constructor
    // gives them to this dialog, which deletes them with itself.
    InputDialog dlg;
    DateBox* date = new DateBox;
    TextBox* text = new TextBox;
    OptionList* yesNo = new OptionList("Payroll Tax", {"&Yes", "&No"});
    QCheckBox* check = new QCheckBox("Corporate Taxpayer");
    AmountBox* amount = new AmountBox;
    QLabel* notes = new QLabel;
    QPushButton* ok = new QPushButton("&OK");
    int okClicks = 0;

    Form() {
        auto* lay = new QVBoxLayout(&dlg);
        // The widgets join the dialog in this order, which is also their tab order: date, text,
        // yesNo, check, amount, ok. notes is a plain label and takes no focus. The tests of Enter
        // and Tab count on this order.
        for (QWidget* w : std::initializer_list<QWidget*>{date, text, yesNo, check, amount, notes, ok})
            lay->addWidget(w);
        // A default button is what Enter in a field would normally press, so okClicks staying at 0
        // shows that the dialog kept Enter from it.
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okClicks; });
        dlg.setNotesBox(notes);
    }
    // Waits until the window is active, since the focus events the tests count reach only an
    // active window. A QVERIFY that fails here leaves just this function: the test is marked as
    // failed but goes on.
    void show() {
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
    }
};

// A date check of the test's own while it lives; the dialogs' own check again after it.
class ScopedDateCheck {
  public:
    // The check is one setting shared by all InputDialogs, not a property of one dialog, so it has
    // to be put back or it would act in the tests that follow.
    explicit ScopedDateCheck(InputDialog::DateCheck check) { InputDialog::setDateCheck(std::move(check)); }
    // Puts back the dialogs' own check, not the one in force before. With two of these alive, the
    // later one replaces the earlier, and the end of either brings the default back.
    ~ScopedDateCheck() { InputDialog::setDateCheck(InputDialog::defaultDateCheck()); }
    // No copies: the end of a copy would restore the default check while the first object still
    // counts on its own.
    ScopedDateCheck(const ScopedDateCheck&) = delete;
    ScopedDateCheck& operator=(const ScopedDateCheck&) = delete;
};

// Answers the next real message box with its first button once it is on screen and active.
void answerBoxesWithOk(QtMessageSink& sink, int* shown) {
    // The hook stays in place after the first box; leaveCheckFiresOnce has it answer two. The
    // counter belongs to the caller and must live as long as boxes can be shown.
    sink.beforeExec = [shown](QMessageBox& box) {
        ++*shown;
        // The box is not running yet, so the click is queued and happens inside the box's own
        // event loop. With the box as context, the click is dropped if the box goes away first.
        QTimer::singleShot(0, &box, [&box] {
            const bool active = QTest::qWaitForWindowActive(&box);
            box.buttons().front()->click(); // also when it never came up, so the test goes on
            QVERIFY(active);
        });
    };
}

} // namespace

// Tests of a single control use it on its own; tests of focus, Tab, Enter and leaving need the
// Form, shown and active. ScriptedMessages records a warning without a window, which is enough to
// count and read it. QtMessageSink shows a real box, which takes the focus away and gives it back,
// and so is used where that movement is what is being tested. ScopedDateCheck replaces the check
// run when a date box is left.
class TestInputControls : public QObject {
    Q_OBJECT
  private slots:
    void dateBoxEmpty() {
        DateBox b;
        QCOMPARE(b.value(), EmptyDate);
        QCOMPARE(b.text(), QString("__/__/____"));
        QCOMPARE(b.editor()->displayText(), QString()); // no mask while it is not typed in
        // A date first, then empty: EmptyDate has to clear the old date, not leave it standing.
        b.setValue(DateSerial(2018, 3, 5));
        b.setValue(EmptyDate);
        QCOMPARE(b.text(), QString("__/__/____"));
        QCOMPARE(b.value(), EmptyDate);
    }

    void dateBoxTexts_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("read");
        // A text set by the program is padded once it is read as a date: 3/5/2018 comes back as
        // 03/05/2018. Typed text is not, as dateBoxTyped shows.
        QTest::newRow("m/d/yyyy") << "3/5/2018" << DateSerial(2018, 3, 5) << "03/05/2018";
        QTest::newRow("mm/dd/yyyy") << "03/05/2018" << DateSerial(2018, 3, 5) << "03/05/2018";
        // 12/30/1899 is day 0, a date like others, so 0 cannot stand for an empty box; EmptyDate
        // does that.
        QTest::newRow("date 0") << "12/30/1899" << 0.0 << "12/30/1899";
        // A text that is no date is kept as written while the value is EmptyDate. The leave check
        // is handed this text, so a warning can quote it.
        QTest::newRow("no date") << "13/45/2018" << EmptyDate << "13/45/2018";
        QTest::newRow("empty text") << "" << EmptyDate << "__/__/____";
    }
    void dateBoxTexts() {
        QFETCH(QString, written);
        QFETCH(double, value);
        QFETCH(QString, read);
        DateBox b;
        b.setText(written);
        QCOMPARE(b.value(), value);
        QCOMPARE(b.text(), read);
    }

    void dateBoxTyped_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("read");
        QTest::addColumn<double>("value");
        QTest::newRow("short parts") << "3/5/2018"
                                     << "3/5/2018" << DateSerial(2018, 3, 5);
        // The mask supplies the slashes: the eight digits fall into 03, 05 and 2018.
        QTest::newRow("full parts") << "03052018"
                                    << "03/05/2018" << DateSerial(2018, 3, 5);
        QTest::newRow("mixed") << "12/5/2018"
                               << "12/5/2018" << DateSerial(2018, 12, 5);
        QTest::newRow("no date") << "13/45/2018"
                                 << "13/45/2018" << EmptyDate;
        // The places not typed yet read as underscores, and an unfinished date has the value
        // EmptyDate.
        QTest::newRow("unfinished") << "03/"
                                    << "03/__/____" << EmptyDate;
    }
    void dateBoxTyped() {
        QFETCH(QString, keys);
        QFETCH(QString, read);
        QFETCH(double, value);
        Form f;
        f.show();
        f.date->setFocus();
        // The keys go to the line edit inside the box, which is the widget that really has the
        // keyboard.
        QTest::keyClicks(f.date->editor(), keys);
        QCOMPARE(f.date->text(), read);
        QCOMPARE(f.date->value(), value);
    }

    // Typed into its mask, a box once left shows what it reads, and the mask comes back when
    // the box is entered again.
    void dateBoxShowsItsTextOnceLeft_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("whileTyping");
        QTest::addColumn<QString>("shownOnceLeft");
        QTest::addColumn<QString>("read");
        // The slash typed after one digit jumps to the next part and leaves a blank place, seen as
        // 4_ in the mask. Once the box is left the blank is gone from the display; text() never
        // shows it.
        QTest::newRow("short parts") << "4/15/2016"
                                     << "4_/15/2016"
                                     << "4/15/2016"
                                     << "4/15/2016";
        QTest::newRow("full parts") << "04152016"
                                    << "04/15/2016"
                                    << "04/15/2016"
                                    << "04/15/2016";
        QTest::newRow("unfinished") << "03/"
                                    << "03/__/____"
                                    << "03/__/____"
                                    << "03/__/____";
        // An empty box looks empty; it still reads as the empty box.
        QTest::newRow("nothing typed") << ""
                                       << "__/__/____"
                                       << ""
                                       << "__/__/____";
    }
    void dateBoxShowsItsTextOnceLeft() {
        QFETCH(QString, keys);
        QFETCH(QString, whileTyping);
        QFETCH(QString, shownOnceLeft);
        QFETCH(QString, read);
        Form f;
        f.show();
        QLineEdit* e = f.date->editor();
        f.date->setFocus();
        QTest::keyClicks(e, keys);
        QCOMPARE(e->displayText(), whileTyping);
        // A real Tab key, so the box is left the way a user leaves it, and the display has to
        // change on that.
        QTest::keyClick(e, Qt::Key_Tab);
        QVERIFY(!f.date->hasFocus());
        QCOMPARE(e->displayText(), shownOnceLeft);
        QCOMPARE(f.date->text(), read);
        // Coming back restores the mask with the same places filled, 4_/15/2016 again and not
        // 04/15/2016, so leaving and returning changes nothing in what is held.
        f.date->setFocus();
        QCOMPARE(e->displayText(), whileTyping);
        QCOMPARE(f.date->text(), read);
        // Typing over the whole box works as before it was left.
        QTest::keyClicks(e, "6/30/2018");
        f.text->setFocus();
        QCOMPARE(e->displayText(), QString("6/30/2018"));
        QCOMPARE(f.date->value(), DateSerial(2018, 6, 30));
        // A date written by the program into a box that is not being typed in.
        f.date->setText("3/5/2018");
        QCOMPARE(e->displayText(), QString("03/05/2018"));
        f.date->setValue(EmptyDate);
        QCOMPARE(e->displayText(), QString());
    }

    void clickIntoAnEmptyDateBoxTypesFromItsStart() {
        Form f;
        f.show();
        QLineEdit* e = f.date->editor();
        // Clicks 4 pixels from the right edge, far behind the first place of the mask. If the
        // cursor stayed where the click put it, the digits would not start at the month.
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 4, e->height() / 2));
        QTest::keyClicks(e, "06/01/2017");
        QCOMPARE(f.date->value(), DateSerial(2017, 6, 1));
    }

    void typingReplacesAFilledDate() {
        Form f;
        f.show();
        f.date->setValue(DateSerial(2017, 1, 1));
        f.text->setFocus();
        QTest::keyClick(f.text->editor(), Qt::Key_Tab);
        QTRY_VERIFY(f.date->editor()->hasFocus() || f.yesNo->hasFocus());
        // Enters as if by Tab. The keys typed next have to replace 01/01/2017 as a whole, not mix
        // with it.
        f.date->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(f.date->editor(), "6/30/2018");
        QCOMPARE(f.date->value(), DateSerial(2018, 6, 30));
    }

    void amountAndRateAlwaysConvert_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("amountText");
        QTest::addColumn<QString>("rateText");
        // A text with no digit in it reads as "0" in both boxes, so code that converts text() to a
        // number never meets an empty or half typed one.
        QTest::newRow("empty") << ""
                               << "0"
                               << "0";
        QTest::newRow("sign only") << "-"
                                   << "0"
                                   << "0";
        QTest::newRow("point only") << "."
                                    << "0"
                                    << "0";
        QTest::newRow("number") << "12.5"
                                << "12.5"
                                << "12.5";
        QTest::newRow("blank first") << " 25"
                                     << "25"
                                     << "25";
    }
    void amountAndRateAlwaysConvert() {
        QFETCH(QString, typed);
        QFETCH(QString, amountText);
        QFETCH(QString, rateText);
        AmountBox a;
        RateBox r;
        a.setText(typed);
        r.setText(typed);
        QCOMPARE(a.text(), amountText);
        QCOMPARE(r.text(), rateText);
        QCOMPARE(a.value(), Currency::fromText(amountText.toStdString()));
    }

    void amountPlainText_data() {
        QTest::addColumn<qlonglong>("raw");
        QTest::addColumn<QString>("text");
        // The raw value counts ten-thousandths: 5000000 is 500, 12345000 is 1234.5 and -1 is
        // -0.0001. The plain text has no thousands separators and no trailing zeros.
        QTest::newRow("whole") << 5000000LL << "500";
        QTest::newRow("decimals") << 12345000LL << "1234.5";
        QTest::newRow("negative small") << -1LL << "-0.0001";
        QTest::newRow("zero") << 0LL << "0";
    }
    void amountPlainText() {
        QFETCH(qlonglong, raw);
        QFETCH(QString, text);
        AmountBox a;
        a.setValue(Currency::fromRaw(raw));
        QCOMPARE(a.text(), text);
        QCOMPARE(a.value().raw(), raw);
    }

    void amountRefusesLetters() {
        AmountBox a;
        // The letters and the dollar sign are dropped key by key, while commas are kept wherever
        // they were typed. So the text is 12,34.56, and the value, which passes over the comma, is
        // 1234.56.
        QTest::keyClicks(a.editor(), "1a2,3b4.5$6");
        QCOMPARE(a.text(), QString("12,34.56"));
        QCOMPARE(a.value(), Currency::fromText("1234.56"));
    }

    void amountRefusesTooLarge_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Each refused key gives a warning of its own: of 20 digits typed 14 are kept, which makes
        // 6.
        QTest::addColumn<int>("warnings");
        // Fourteen 9s fit; each digit typed after them is refused.
        QTest::newRow("twenty 9s") << "" << QString(20, '9') << QString(14, '9') << 6;
        // The largest amount is 922337203685477.5807, a raw value of 2^63 - 1, so a last digit of
        // 8 is one ten-thousandth too many.
        QTest::newRow("one past the largest") << "922337203685477.580"
                                              << "8"
                                              << "922337203685477.580" << 1;
        QTest::newRow("the largest") << "922337203685477.580"
                                     << "7"
                                     << "922337203685477.5807" << 0;
        // -922337203685477.5808 would still fit a signed 64-bit raw value, but its negation would
        // not. The box therefore has the same limit on both sides of zero.
        QTest::newRow("negative, one past") << "-922337203685477.580"
                                            << "8"
                                            << "-922337203685477.580" << 1;
    }
    void amountRefusesTooLarge() {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, warnings);
        // Made before the box is typed in, so the warnings are recorded here and no window opens.
        ScriptedMessages msgs;
        AmountBox a;
        a.setText(before);
        // Puts the cursor at the end with nothing selected, so that the typed digit is added to
        // the text and does not replace part of it.
        a.editor()->end(false);
        QTest::keyClicks(a.editor(), typed);
        QCOMPARE(a.editor()->text(), kept);
        QCOMPARE(a.text(), kept);
        QCOMPARE(int(msgs.shown.size()), warnings);
        for (const auto& m : msgs.shown) {
            QCOMPARE(QString::fromStdString(m.text),
                     QString("The amount typed is too large.  The largest amount this box takes is "
                             "922,337,203,685,477.5807."));
            QCOMPARE(QString::fromStdString(m.title), QString("WARNING"));
        }
        // Whatever it holds, the box's amount converts and can be negated.
        QCOMPARE((-a.value()).raw(), -Currency::fromText(kept.toStdString()).raw());
    }

    void amountPasteTooLarge() {
        ScriptedMessages msgs;
        AmountBox a;
        a.setText("12");
        // The paste would replace the selected 12. As the result is too large it is refused as a
        // whole: the 12 stays, and there is one warning, not one for each digit.
        a.editor()->selectAll();
        QApplication::clipboard()->setText("99999999999999999999");
        a.editor()->paste();
        QCOMPARE(a.text(), QString("12"));
        QCOMPARE(int(msgs.shown.size()), 1);
    }

    void rateValueRoundTrips() {
        RateBox r;
        // The value is a float. Widened to double it is about 0.0799999982, so the text has to be
        // made with the precision of a float to read 0.08.
        r.setValue(0.08f);
        QCOMPARE(r.text(), QString("0.08"));
        QCOMPARE(r.value(), 0.08f);
        r.setText("25");
        QCOMPARE(r.value(), 25.0f);
    }

    void numberBox() {
        NumberBox n;
        QCOMPARE(n.value(), Long(0));
        QTest::keyClicks(n.editor(), "3x0");
        QCOMPARE(n.value(), Long(30));
        // A number too large for a Long is held at the largest Long instead of wrapping round to
        // some other value.
        n.setText("99999999999");
        QCOMPARE(n.value(), std::numeric_limits<Long>::max());
        n.setValue(-7);
        QCOMPARE(n.text(), QString("-7"));
    }

    void optionListIndex() {
        OptionList o("Payroll Tax", {"&Yes", "&No"});
        o.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o));
        QCOMPARE(o.index(), 0);
        // Two signals with different reach: indexChanged also reports a change made by the
        // program, picked just a choice by the user. A handler that sets the index itself can
        // listen to picked without calling itself again.
        QSignalSpy changed(&o, &OptionList::indexChanged);
        QSignalSpy picked(&o, &OptionList::picked);
        o.setIndex(1);
        QCOMPARE(o.index(), 1);
        QVERIFY(static_cast<QRadioButton*>(o.itemWidget(1))->isChecked());
        QVERIFY(!static_cast<QRadioButton*>(o.itemWidget(0))->isChecked());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(picked.count(), 0); // the program's change is no pick
        QTest::mouseClick(o.itemWidget(0), Qt::LeftButton);
        QCOMPARE(o.index(), 0);
        QCOMPARE(picked.count(), 1);
        o.setIndex(5); // no such item: unchanged
        QCOMPARE(o.index(), 0);
    }

    // The arrow keys choose in the list, as a pick; a click on an item first gives the list
    // the focus (leaving the field before it), then picks.
    void optionListByKeysAndMouse() {
        Form f;
        QStringList order;
        // Both signals write to one list, so their order can be checked and not just their number.
        connect(f.text, &InputControl::leaving, [&] { order << "leaving"; });
        connect(f.yesNo, &OptionList::picked, [&](int i) { order << QString("picked %1").arg(i); });
        f.show();
        f.text->setFocus();
        QWidget* no = f.yesNo->itemWidget(1);
        QTest::mouseClick(no, Qt::LeftButton, {}, QPoint(8, no->height() / 2)); // on its circle
        QCOMPARE(order, (QStringList{"leaving", "picked 1"}));
        QVERIFY(f.yesNo->hasFocus());
        QCOMPARE(f.yesNo->index(), 1);
        QTest::keyClick(f.yesNo, Qt::Key_Down); // wraps to the first
        QCOMPARE(f.yesNo->index(), 0);
        // Up on the first item wraps round to the last, as Down on the last went to the first.
        QTest::keyClick(f.yesNo, Qt::Key_Up);
        QCOMPARE(f.yesNo->index(), 1);
        // One leaving and three picks. The keys moved the choice inside the list without leaving
        // any field.
        QCOMPARE(order.size(), 4);
        QVERIFY(f.yesNo->hasFocus());
    }

    void checkListByKeys() {
        Form f;
        auto* c = new CheckList("Reports");
        for (const char* s : {"1;Inputs", "2;Summary", "4;Detailed Analysis"})
            c->addItem(s);
        // Added after the Form's own widgets, so the list comes last in the tab order, behind OK.
        f.dlg.layout()->addWidget(c);
        f.show();
        c->setFocus();
        // Space ticks item 0, worth 1. Three times Down goes 0, 1, 2 and stays at 2, where Space
        // ticks the item worth 4: the sum is 5.
        QTest::keyClick(c, Qt::Key_Space);
        QTest::keyClick(c, Qt::Key_Down);
        QTest::keyClick(c, Qt::Key_Down);
        QTest::keyClick(c, Qt::Key_Down); // stays on the last
        QTest::keyClick(c, Qt::Key_Space);
        QCOMPARE(c->value(), Long(1 + 4));
        // The click ticks item 1, worth 2, and also makes it the current item, so later keys go on
        // from there.
        QTest::mouseClick(c->itemWidget(1), Qt::LeftButton, {}, QPoint(8, c->itemWidget(1)->height() / 2));
        QCOMPARE(c->value(), Long(1 + 2 + 4));
        QCOMPARE(c->currentItem(), 1);
        QVERIFY(c->hasFocus());
        // Enter is reported as a key and then moves on, as in the single fields; it does not tick
        // the current item.
        QSignalSpy keys(c, &InputControl::keyDown);
        QTest::keyClick(c, Qt::Key_Return);
        QCOMPARE(keys.count(), 1);
        QVERIFY(!c->hasFocus());
    }

    void checkListSum() {
        CheckList c("Reports");
        for (const char* s : {"1;Inputs", "2;Summary", "4;Detailed Analysis", "8;Failure To File or Pay",
                              "16;Accuracy Related", "32;Payroll Deposit"})
            c.addItem(s);
        QCOMPARE(c.count(), 6);
        QCOMPARE(c.itemText(2), QString("Detailed Analysis"));
        QCOMPARE(c.value(), Long(0));
        // setChecked takes the position in the list, not the item's number: positions 1, 3 and 5
        // stand for 2, 8 and 32.
        c.setChecked(1, true);
        c.setChecked(3, true);
        c.setChecked(5, true);
        QCOMPARE(c.value(), Long(2 + 8 + 32));
        // The new value replaces the ticks, it does not add to them: 5 is 1 + 4, and the 2, 8 and
        // 32 set before are gone.
        c.setValue(5);
        QCOMPARE(c.value(), Long(5));
        c.clearChecks();
        QCOMPARE(c.value(), Long(0));
    }

    void labelIsPlainText() {
        // Names can hold < and &. Taken as rich text, the tags would vanish from the display and
        // turn it bold.
        Label l("<b>Smith & Sons</b>");
        QCOMPARE(l.textFormat(), Qt::PlainText);
        QCOMPARE(l.caption(), QString("<b>Smith & Sons</b>"));
    }

    void textBoxBytes() {
        TextBox t;
        t.setMaxLength(52);
        // The length is given with the bytes: C, a, f, the byte E9, a blank and the byte 80 make
        // 6. In Windows-1252 the byte 80 is the euro sign, in Latin-1 a control character, so this
        // tells the two apart.
        t.setBytes(std::string("Caf\xE9 \x80", 6));
        QCOMPARE(t.text(), QString::fromUtf8("Café €"));
        QCOMPARE(t.bytes(), std::string("Caf\xE9 \x80", 6));
        t.setBytes(std::string(52, '\0')); // a never-assigned fixed text shows empty
        QCOMPARE(t.text(), QString());
    }

    // Enter moves on in tab order and never reaches the dialog's default button.
    void enterMovesToNextField() {
        Form f;
        f.show();
        f.date->setFocus();
        QSignalSpy keys(f.date, &InputControl::keyDown);
        QTest::keyClick(f.date->editor(), Qt::Key_Return);
        // Exactly one signal for one key: Enter is handled by the editor, the control and the
        // dialog between them, and must not be reported twice.
        QCOMPARE(keys.count(), 1);
        QCOMPARE(keys.at(0).at(0).toInt(), int(Qt::Key_Return));
        QVERIFY(f.text->editor()->hasFocus());
        // The Enter of the number pad is another key code than Return, and has to move on just the
        // same.
        QTest::keyClick(f.text->editor(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), f.yesNo);
        QTest::keyClick(f.yesNo, Qt::Key_Return); // past the whole list
        QVERIFY(f.check->hasFocus());
        QTest::keyClick(f.check, Qt::Key_Return); // a standard check box too
        QVERIFY(f.amount->editor()->hasFocus());
        QCOMPARE(f.okClicks, 0);
        // The Enter that passed through the text box left no character in it.
        QCOMPARE(f.text->text(), QString());
        QTest::keyClick(f.amount->editor(), Qt::Key_Return);
        QVERIFY(f.ok->hasFocus());
        QCOMPARE(f.okClicks, 0);
        QTest::keyClick(f.ok, Qt::Key_Return); // on the button Enter is its click
        QCOMPARE(f.okClicks, 1);
    }

    // The focused control shows its focus frame however the focus came to it: the dialog
    // opening, a click, Enter; and Enter on a button that is no default one presses it.
    void focusFrameAndEnterOnAnyButton() {
        Form f;
        auto* cancel = new QPushButton("&Cancel");
        // In a dialog Qt makes push buttons auto-default, and such a button is pressed by Enter
        // when it has the focus. With that turned off, the click below has to come from
        // InputDialog.
        cancel->setAutoDefault(false);
        f.dlg.layout()->addWidget(cancel);
        int cancelClicks = 0;
        QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancelClicks; });
        f.show();
        // Having the focus is not enough: many styles draw the frame only when the window also
        // notes that the focus is moved by keyboard. initFrom copies both flags from the widget
        // and its window, so this tests what the style will see.
        auto framed = [](QWidget* w) {
            QStyleOption o;
            o.initFrom(w);
            return w->hasFocus() && (o.state & QStyle::State_HasFocus) &&
                   (o.state & QStyle::State_KeyboardFocusChange);
        };
        QVERIFY(framed(QApplication::focusWidget()));
        QTest::mouseClick(f.check, Qt::LeftButton);
        QVERIFY(framed(f.check));
        QTest::keyClick(f.check, Qt::Key_Return);
        QVERIFY(framed(f.amount->editor()));
        QTest::keyClick(f.amount->editor(), Qt::Key_Return);
        QVERIFY(framed(f.ok));
        QTest::keyClick(f.ok, Qt::Key_Tab);
        QVERIFY(framed(cancel));
        QTest::keyClick(cancel, Qt::Key_Return);
        QCOMPARE(cancelClicks, 1);
        QCOMPARE(f.okClicks, 0);
        cancel->setEnabled(false);
        // Enter sent to the disabled button neither presses it nor falls through to OK, the
        // default button.
        QTest::keyClick(cancel, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(cancelClicks, 1);
        QCOMPARE(f.okClicks, 0);
    }

    void optionListIsOneTabStop() {
        Form f;
        f.show();
        // With the second item chosen, Tab still has to land on the list itself and not on one of
        // its radio buttons.
        f.yesNo->setIndex(1);
        f.text->setFocus();
        QTest::keyClick(f.text->editor(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.yesNo);
        QTest::keyClick(f.yesNo, Qt::Key_Tab);
        QVERIFY(f.check->hasFocus());
        QTest::keyClick(f.check, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), f.yesNo);
        QTest::keyClick(f.yesNo, Qt::Key_Backtab);
        QVERIFY(f.text->editor()->hasFocus());
    }

    // Tab order set while the second item is selected, then the selection changed: the list
    // is still one stop between its neighbours.
    void optionListInAnExplicitTabOrder() {
        InputDialog d;
        auto* before = new TextBox;
        auto* list = new OptionList("Starting Situation", {"&Underpayment", "O&verpayment"});
        auto* after = new NumberBox;
        auto* lay = new QVBoxLayout(&d);
        lay->addWidget(after); // laid out out of order on purpose
        lay->addWidget(list);
        lay->addWidget(before);
        list->setIndex(1);
        QWidget::setTabOrder(before, list);
        QWidget::setTabOrder(list, after);
        list->setIndex(0);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        // Run with each item chosen, since the chosen item must not change where Tab or Enter goes
        // in or out.
        for (int sel : {0, 1}) {
            list->setIndex(sel);
            before->setFocus();
            QTest::keyClick(before->editor(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), list);
            QTest::keyClick(list, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), after->editor());
            before->setFocus();
            QTest::keyClick(before->editor(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), list);
            QTest::keyClick(list, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), after->editor());
        }
    }

    void focusedFieldShowsItsHint() {
        Form f;
        f.dlg.setHint(f.date, "Enter the payment date.");
        f.dlg.setHint(f.text, "Describe the payment.");
        f.dlg.setHint(f.check, "Check for a corporation.");
        f.show();
        f.date->setFocus();
        QCOMPARE(f.notes->text(), QString("Enter the payment date."));
        QTest::keyClick(f.date->editor(), Qt::Key_Tab);
        QCOMPARE(f.notes->text(), QString("Describe the payment."));
        // The check box is a plain Qt widget, not an InputControl, and its hint has to appear all
        // the same.
        f.check->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.notes->text(), QString("Check for a corporation."));
        QCOMPARE(f.notes->textFormat(), Qt::PlainText);
    }

    // Leaving a date box runs its check once, though the check's warning takes the focus away
    // and gives it back; the field the focus went to is not "left" by the warning.
    void leaveCheckFiresOnce() {
        // A real box is needed: a scripted one would never take the focus from the dialog, and
        // that is the movement being tested.
        QtMessageSink sink;
        int boxes = 0;
        answerBoxesWithOk(sink, &boxes);
        int checks = 0;
        std::string checkedText, checkedLabel;
        const ScopedDateCheck check([&](const std::string& text, const std::string& label) {
            ++checks;
            checkedText = text;
            checkedLabel = label;
            MsgBox("The Payment date entered as " + text + " is not valid.", MsgIcon::Exclamation,
                   MsgButtons::Ok, "WARNING");
        });
        Form f;
        f.dlg.checkDateOnLeave(f.date, "Payment");
        // Counted from before the dialog is shown, so that an extra signal on the way in would be
        // noticed too.
        QSignalSpy textLeaving(f.text, &InputControl::leaving);
        QSignalSpy textFocus(f.text, &InputControl::focusIn);
        QSignalSpy dateFocus(f.date, &InputControl::focusIn);
        f.show();
        f.date->setFocus();
        QTest::keyClicks(f.date->editor(), "13/45/2018");
        QTest::keyClick(f.date->editor(), Qt::Key_Tab);
        QTRY_COMPARE(boxes, 1);
        // Closing the box gives the activation back to the dialog, and that may take some turns of
        // the event loop, so these conditions are waited for.
        QTRY_VERIFY(f.dlg.isActiveWindow());
        QTRY_VERIFY(f.text->editor()->hasFocus());
        // A second check or box still queued would run here, so the counts below are final.
        guitest::drainEvents();
        QCOMPARE(checks, 1);
        QCOMPARE(checkedText, std::string("13/45/2018"));
        QCOMPARE(checkedLabel, std::string("Payment"));
        // The text box lost the focus to the warning and got it back, but the user never left it:
        // no leaving, and the one focusIn is from the Tab.
        QCOMPARE(textLeaving.count(), 0);
        QCOMPARE(textFocus.count(), 1);
        QCOMPARE(dateFocus.count(), 1);

        // A box that opens while a date box has the focus is not leaving it either.
        f.date->setFocus();
        // Queued, so the box opens from the event loop, in the wait on the next line, and not as
        // part of any leaving.
        QTimer::singleShot(0, [] { MsgBox("Notice"); });
        QTRY_COMPARE(boxes, 2);
        QTRY_VERIFY(f.dlg.isActiveWindow());
        QTRY_VERIFY(f.date->editor()->hasFocus());
        guitest::drainEvents();
        QCOMPARE(checks, 1);
        // Two are the two setFocus calls above; the return of the focus from the notice is not a
        // third.
        QCOMPARE(dateFocus.count(), 2);
    }

    // Clicking OK while a date box holds a bad date: the warning takes that click; OK runs
    // on the next click, which warns no more.
    void clickThatRaisesAWarningIsSpentOnIt() {
        QtMessageSink sink;
        int boxes = 0;
        answerBoxesWithOk(sink, &boxes);
        int checks = 0;
        const ScopedDateCheck check([&](const std::string& text, const std::string&) {
            ++checks;
            MsgBox("The Payment date entered as " + text + " is not valid.");
        });
        Form f;
        f.dlg.checkDateOnLeave(f.date, "Payment");
        f.show();
        f.date->setFocus();
        QTest::keyClicks(f.date->editor(), "13/45/2018");
        // The press moves the focus from the date box and so runs the check. The box is opened and
        // answered inside that press, which is why boxes can be compared at once.
        QTest::mouseClick(f.ok, Qt::LeftButton);
        QCOMPARE(boxes, 1);
        QCOMPARE(f.okClicks, 0);
        // The button must not stay drawn as pressed when its press went to the warning.
        QVERIFY(!f.ok->isDown());
        QTRY_VERIFY(f.dlg.isActiveWindow());
        QTest::mouseClick(f.ok, Qt::LeftButton);
        QCOMPARE(f.okClicks, 1);
        QCOMPARE(checks, 1);
        // A check that closes its window: the click it was raised by never arrives, and the
        // next click is an ordinary one.
        const ScopedDateCheck closing([&](const std::string&, const std::string&) {
            MsgBox("Closing.");
            f.dlg.hide();
        });
        f.date->setFocus();
        QTest::mouseClick(f.ok, Qt::LeftButton);
        QCOMPARE(boxes, 2);
        f.show();
        f.text->setFocus();
        QTest::mouseMove(f.ok);
        QTest::mouseClick(f.ok, Qt::LeftButton);
        QCOMPARE(f.okClicks, 2);
        // A click that leaves a field quietly is an ordinary click.
        f.text->setFocus();
        // The spent click must be forgotten by now: it may not swallow this one, which raises no
        // warning.
        QTest::mouseClick(f.ok, Qt::LeftButton);
        QCOMPARE(f.okClicks, 3);
    }

    // The OK button's access key from a date box leaves the box first: its warning takes the
    // key, and the next press of the key is the click. A quiet leaving clicks at once.
    void accessKeyAfterALeaveWarning() {
        QtMessageSink sink;
        int boxes = 0;
        // Starts as true, so the test fails if the click never sets it. The click must find no
        // modal box on the screen, or OK would run underneath the warning.
        bool boxUpAtClick = true;
        answerBoxesWithOk(sink, &boxes);
        const ScopedDateCheck check([&](const std::string&, const std::string&) { MsgBox("Not a date."); });
        Form f;
        f.dlg.checkDateOnLeave(f.date, "Payment");
        QObject::connect(f.ok, &QPushButton::clicked,
                         [&] { boxUpAtClick = QApplication::activeModalWidget() != nullptr; });
        f.show();
        f.date->setFocus();
        QTest::keyClicks(f.date->editor(), "13/45/2018");
        // Alt+O is the access key that the label &OK gives the button.
        QTest::keyClick(f.date->editor(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(boxes, 1);
        QTRY_VERIFY(f.dlg.isActiveWindow());
        // A click that was only put off until the box closed would arrive here and spoil the count
        // of 0.
        guitest::drainEvents();
        QCOMPARE(f.okClicks, 0);
        // Sent to whichever widget has the focus after the warning, as a real key would be. No
        // date box is being left now, so no second warning comes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(f.okClicks, 1);
        QVERIFY(!boxUpAtClick);
        QCOMPARE(boxes, 1);
        // From the text box, which has no check, the first press of the key is already the click.
        f.text->setFocus();
        QTest::keyClick(f.text->editor(), Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(f.okClicks, 2);
    }

    // A check whose own warning moves the focus elsewhere does not start a second check.
    void leaveChecksNeverNest() {
        QtMessageSink sink;
        int boxes = 0;
        answerBoxesWithOk(sink, &boxes);
        Form f;
        DateBox* second = new DateBox;
        f.dlg.layout()->addWidget(second);
        // Both date boxes have a check, so a nested one would raise checks to 2, and its own
        // warning would raise boxes.
        int checks = 0;
        const ScopedDateCheck check([&](const std::string&, const std::string&) {
            ++checks;
            // Moves through the second date box while this check runs: leaving it is no
            // second check.
            second->setFocus();
            f.date->setFocus();
            MsgBox("Warning");
        });
        f.dlg.checkDateOnLeave(f.date, "Due");
        f.dlg.checkDateOnLeave(second, "Payment");
        f.show();
        f.date->setFocus();
        QTest::keyClick(f.date->editor(), Qt::Key_Tab);
        QTRY_COMPARE(boxes, 1);
        guitest::drainEvents();
        QCOMPARE(checks, 1);
    }

    // A dialog opened from a field's leave handler is another window: leaving its own date
    // box runs its own check, while the outer field's leaving is still being handled.
    void dialogOpenedFromALeaveHandlerChecksItsOwnFields() {
        QStringList checked;
        // Only records what it is called with, so the order of the two windows' checks can be read
        // from the list.
        const ScopedDateCheck check([&](const std::string& text, const std::string& label) {
            checked << QString::fromStdString(label + " " + text);
        });
        Form f;
        f.dlg.checkDateOnLeave(f.date, "Filed");
        // A child of the Form's dialog but also a local declared after it, so it is destroyed
        // first and the parent has nothing left to delete.
        InputDialog inner(&f.dlg);
        auto* innerDate = new DateBox;
        auto* innerText = new TextBox;
        auto* lay = new QVBoxLayout(&inner);
        lay->addWidget(innerDate);
        lay->addWidget(innerText);
        inner.checkDateOnLeave(innerDate, "Extended");
        QObject::connect(f.date, &InputControl::leaving, [&] {
            // Queued before exec, which does not return until the inner dialog closes. These steps
            // run inside its event loop, and accept is what ends it.
            QTimer::singleShot(0, &inner, [&] {
                QApplication::setActiveWindow(&inner);
                QVERIFY(QTest::qWaitForWindowActive(&inner));
                innerDate->setFocus();
                QTest::keyClicks(innerDate->editor(), "7/1/2019");
                QTest::keyClick(innerDate->editor(), Qt::Key_Tab);
                inner.accept();
            });
            inner.exec();
        });
        f.show();
        f.date->setFocus();
        QTest::keyClicks(f.date->editor(), "5/1/2018");
        QTest::keyClick(f.date->editor(), Qt::Key_Tab);
        QTRY_VERIFY(!inner.isVisible());
        // Two entries show that the bar on nested checks holds within one window, not across
        // windows. The outer check comes first, with its own label and text.
        QCOMPARE(checked, (QStringList{"Filed 5/1/2018", "Extended 7/1/2019"}));
    }

    // The dialogs' own check: the range warnings of the case's start and stop dates.
    void leavingRunsTheDateRangeCheck() {
        // No ScopedDateCheck here: the dialogs' own check runs, and it reads the start and stop
        // dates from the shared gInit. Hence the reset before and after.
        ResetGlobals();
        gInit.StartPt.PtDate = DateSerial(2018, 1, 1);
        gInit.StopPt.PtDate = DateSerial(2018, 6, 30);
        ScriptedMessages msgs;
        Form f;
        f.dlg.checkDateOnLeave(f.date, "Payment");
        f.show();
        f.date->setFocus();
        // The start date itself is already too early, as the warning says "on or before". The date
        // proposed is the day after it, 1/2/2018.
        QTest::keyClicks(f.date->editor(), "1/1/2018");
        QTest::keyClick(f.date->editor(), Qt::Key_Tab);
        QCOMPARE(int(msgs.shown.size()), 1);
        QVERIFY(QString::fromStdString(msgs.shown[0].text)
                    .startsWith("Payment date is on or before the start date"));
        QVERIFY(
            QString::fromStdString(msgs.shown[0].text).endsWith("You might want to use 1/2/2018 instead."));
        QCOMPARE(f.date->text(), QString("1/1/2018")); // nothing is changed
        f.date->setFocus();
        // Between the start of 1/1/2018 and the stop of 6/30/2018, so leaving adds no message and
        // the count stays at 1.
        f.date->setText("03/15/2018");
        QTest::keyClick(f.date->editor(), Qt::Key_Tab);
        QCOMPARE(int(msgs.shown.size()), 1);
        ResetGlobals();
    }

    void initDateControl() {
        DateBox b;
        InitCSDateCtrl(0, &b); // date 0 is a date, not an empty box
        QCOMPARE(b.text(), QString("12/30/1899"));
        QCOMPARE(b.value(), 0.0);
        // The same call also empties a box that holds a date, here the 12/30/1899 put in above.
        InitCSDateCtrl(EmptyDate, &b);
        QCOMPARE(b.text(), QString("__/__/____"));
        InitCSDateCtrl(DateSerial(2018, 6, 30), &b);
        QCOMPARE(b.value(), DateSerial(2018, 6, 30));
    }

    void dialogCentresOnLoad() {
        InputDialog d;
        d.resize(300, 200);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The whole screen counts, with any task bar, and the dialog is measured with its frame.
        // On a screen 1920 wide, a frame of 300 gives x = (1920 - 300) / 2 = 810.
        const QRect s = d.screen()->geometry();
        QCOMPARE(d.x(), s.x() + (s.width() - d.frameGeometry().width()) / 2);
        QCOMPARE(d.y(), s.y() + (s.height() - d.frameGeometry().height()) / 2);
    }

    // The one window that is not centred stays where it is put.
    void dialogNotCentred() {
        InputDialog d;
        // Set before show, since the centring is done as the dialog is loaded and would replace
        // the position given by move.
        d.setCentreOnLoad(false);
        d.resize(300, 200);
        d.move(10, 20);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.pos(), QPoint(10, 20));
    }
};

QTEST_MAIN(TestInputControls)
#include "test_input_controls.moc"
