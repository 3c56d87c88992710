#include "platform/gui/date_box.h"

#include "case/error.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStringList>

namespace ard::gui {

namespace {

constexpr const char* kDateMask = "00/00/0000;_";

// What a box's text reads: a part typed short without its blanks, "__/__/____" when empty
// (shown as the mask or, once left, as nothing).
QString readDateText(const QString& shown) {
    if (shown.trimmed().isEmpty()) return QString::fromLatin1(DateBox::kEmptyText);
    const QStringList parts = shown.split(QLatin1Char('/'));
    if (parts.size() != 3) return shown;
    QStringList out;
    bool any = false;
    for (const QString& p : parts) {
        QString digits = p;
        digits.remove(QLatin1Char('_'));
        if (!digits.isEmpty()) any = true;
        out << (digits.isEmpty() ? p : digits);
    }
    return any ? out.join(QLatin1Char('/')) : QString::fromLatin1(DateBox::kEmptyText);
}

// While it has the focus the mask keeps the field's shape, and a separator typed early jumps
// to the next part, so "3/5/2018" can be typed as it is written. Once left, the box shows the
// text it reads ("3/5/2018", not the mask's "3_/5_/2018"), and nothing when it holds nothing.
class DateEdit : public QLineEdit {
  public:
    DateEdit() {
        setInputMask(QString::fromLatin1(kDateMask));
        const int w = fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16;
        setMinimumWidth(w);
        setMaximumWidth(w + 24);
        showRead();
    }

    // The text fitted to the mask as far as it takes it, then shown as the box reads it
    // unless the box is being typed in.
    void setDateText(const QString& text) {
        setInputMask(QString::fromLatin1(kDateMask));
        setText(text);
        if (!hasFocus()) showRead();
    }

  protected:
    void showRead() {
        const QString read = readDateText(displayText());
        setInputMask(QString());
        setText(read == QLatin1String(DateBox::kEmptyText) ? QString() : read);
    }
    void showMasked() {
        if (!inputMask().isEmpty()) return;
        QString typed = text();
        typed.remove(QLatin1Char('_'));
        setInputMask(QString::fromLatin1(kDateMask));
        setText(typed);
        if (!hasDigits()) setCursorPosition(0); // an empty box is typed from its start
    }
    bool hasDigits() const {
        for (QChar c : displayText())
            if (c.isDigit()) return true;
        return false;
    }
    void keyPressEvent(QKeyEvent* e) override {
        showMasked(); // keys sent to a box that is not focused are typed into the mask too
        const QString t = e->text();
        if (t == QLatin1String("/") || t == QLatin1String("-") || t == QLatin1String(".")) {
            const int p = cursorPosition();
            // Right after a full part the mask has already stepped over the separator.
            if (p < 3)
                setCursorPosition(3);
            else if (p > 3 && p < 6)
                setCursorPosition(6);
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
    // A click into an empty box starts the date at its first place: the mask would otherwise
    // take the digits from wherever the click fell, and "6/1/2017" would come out as "__/__/___6".
    void mousePressEvent(QMouseEvent* e) override {
        QLineEdit::mousePressEvent(e);
        if (!hasDigits()) setCursorPosition(0);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLineEdit::mouseReleaseEvent(e);
        if (!hasDigits()) setCursorPosition(0);
    }
    void focusInEvent(QFocusEvent* e) override {
        showMasked();
        QLineEdit::focusInEvent(e);
        if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) selectAll();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QLineEdit::focusOutEvent(e);
        // A context menu over the box, or another window taking the focus, is no leaving: the
        // typing goes on where it was when the focus comes back.
        if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) showRead();
    }
};

DateEdit* dateEdit(QLineEdit* editor) {
    return static_cast<DateEdit*>(editor);
}

} // namespace

DateBox::DateBox(QWidget* parent) : LineBox(new DateEdit, parent) {
    layout()->setAlignment(editor(), Qt::AlignLeft | Qt::AlignVCenter);
    setMaximumWidth(editor()->maximumWidth());
}

QString DateBox::text() const {
    return readDateText(editor()->displayText());
}

void DateBox::setText(const QString& text) {
    const QString t = text.trimmed();
    Date d;
    if (ParseDateText(t.toStdString(), d)) {
        dateEdit(editor())->setDateText(QString::fromStdString(FormatMMDDYYYY(d)));
    } else if (t.isEmpty() || t == QLatin1String(kEmptyText)) {
        dateEdit(editor())->setDateText(QString());
    } else {
        // Not a date: kept digit for digit as far as the mask takes it.
        dateEdit(editor())->setDateText(t);
    }
}

Date DateBox::value() const {
    Date d;
    const QString t = text();
    if (t == QLatin1String(kEmptyText) || !ParseDateText(t.toStdString(), d)) return EmptyDate;
    return d;
}

void DateBox::setValue(Date d) {
    dateEdit(editor())->setDateText(d == EmptyDate ? QString() : QString::fromStdString(FormatMMDDYYYY(d)));
}

bool DateBox::isEmpty() const {
    return text() == QLatin1String(kEmptyText);
}

void InitCSDateCtrl(Date date, DateBox* box) {
    withErrorTail("InitCSDateCtrl", [&] {
        if (date == EmptyDate)
            box->setValue(EmptyDate);
        else
            box->setText(QString::fromStdString(FormatShortDate(date)));
    });
}

} // namespace ard::gui
