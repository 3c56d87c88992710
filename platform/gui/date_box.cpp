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

// The mask keeps the field's shape; a separator typed early jumps to the next part, so
// "3/5/2018" can be typed as it is written.
class DateEdit : public QLineEdit {
  public:
    DateEdit() {
        setInputMask(QStringLiteral("00/00/0000;_"));
        const int w = fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16;
        setMinimumWidth(w);
        setMaximumWidth(w + 24);
    }

  protected:
    bool hasDigits() const {
        for (QChar c : displayText())
            if (c.isDigit()) return true;
        return false;
    }
    void keyPressEvent(QKeyEvent* e) override {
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
        QLineEdit::focusInEvent(e);
        if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) selectAll();
    }
};

} // namespace

DateBox::DateBox(QWidget* parent) : LineBox(new DateEdit, parent) {
    layout()->setAlignment(editor(), Qt::AlignLeft | Qt::AlignVCenter);
    setMaximumWidth(editor()->maximumWidth());
}

QString DateBox::text() const {
    const QStringList parts = editor()->displayText().split(QLatin1Char('/'));
    if (parts.size() != 3) return editor()->displayText();
    QStringList out;
    bool any = false;
    for (const QString& p : parts) {
        QString digits = p;
        digits.remove(QLatin1Char('_'));
        if (!digits.isEmpty()) any = true;
        out << (digits.isEmpty() ? p : digits);
    }
    return any ? out.join(QLatin1Char('/')) : QString::fromLatin1(kEmptyText);
}

void DateBox::setText(const QString& text) {
    const QString t = text.trimmed();
    Date d;
    if (ParseDateText(t.toStdString(), d)) {
        editor()->setText(QString::fromStdString(FormatMMDDYYYY(d)));
    } else if (t.isEmpty() || t == QLatin1String(kEmptyText)) {
        editor()->setText(QString());
    } else {
        // Not a date: kept digit for digit as far as the mask takes it.
        editor()->setText(t);
    }
}

Date DateBox::value() const {
    Date d;
    const QString t = text();
    if (t == QLatin1String(kEmptyText) || !ParseDateText(t.toStdString(), d)) return EmptyDate;
    return d;
}

void DateBox::setValue(Date d) {
    if (d == EmptyDate)
        editor()->setText(QString());
    else
        editor()->setText(QString::fromStdString(FormatMMDDYYYY(d)));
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
