/*
 * Edits a money amount in a line that paints its own "$" and holds the text to what Currency can
 * take. Each change that takes() accepts is remembered in taken_; when a user's edit goes past the
 * limit, refuseTooLarge puts that remembered text back and warns. Reading goes through text(),
 * which turns what is no amount into "0", and value() builds on it.
 */
#include "platform/gui/amount_box.h"

#include "case/messages.h"

#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace ard::gui {

namespace {

class AmountEdit : public QLineEdit {
  public:
    AmountEdit() {
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setPlaceholderText(QStringLiteral("0.00"));
        // The pattern limits characters and decimals, not size; takes() judges the size.
        setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral(" *-?[0-9,]*\\.?[0-9]{0,4} *")), this));
        // Room for the "$" that paintEvent draws, so the digits don't run under it.
        setTextMargins(fontMetrics().horizontalAdvance(QStringLiteral("$ ")), 0, 0, 0);
    }

  protected:
    void paintEvent(QPaintEvent* e) override {
        QLineEdit::paintEvent(e);
        QPainter p(this);
        QStyleOptionFrame opt;
        initStyleOption(&opt);
        QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
        r.setLeft(r.left() + 2);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 text().isEmpty() ? QPalette::PlaceholderText : QPalette::Text));
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("$"));
    }
};

} // namespace

const char* const AmountBox::kTooLargeWarning =
    "The amount typed is too large.  The largest amount this box takes is 922,337,203,685,477.5807.";

AmountBox::AmountBox(QWidget* parent) : LineBox(new AmountEdit, parent) {
    connect(editor(), &QLineEdit::textChanged, this, [this](const QString& now) {
        if (takes(now)) taken_ = now;
    });
    // textEdited comes from the user's edits and not from setText, so putting taken_ back cannot
    // raise the warning again.
    connect(editor(), &QLineEdit::textEdited, this, [this](const QString& now) {
        if (!takes(now)) refuseTooLarge(now);
    });
}

bool AmountBox::takes(const QString& text) {
    QString t = text.trimmed();
    // Without its sign a negative amount meets the same limit as a positive one.
    if (t.startsWith(QLatin1Char('-'))) t.remove(0, 1);
    if (!t.contains(QRegularExpression(QStringLiteral("[0-9]")))) return true;
    Currency c;
    return Currency::tryParse(t.toStdString(), c);
}

void AmountBox::refuseTooLarge(const QString& typed) {
    // The typed text is set back before the warning, so the box never holds it.
    const int cursor = editor()->cursorPosition() - static_cast<int>(typed.size() - taken_.size());
    editor()->setText(taken_);
    editor()->setCursorPosition(std::max(0, cursor));
    Warn(kTooLargeWarning);
}

QString AmountBox::text() const {
    const QString t = LineBox::text().trimmed();
    Currency c;
    if (t.isEmpty() || !Currency::tryParse(t.toStdString(), c)) return QStringLiteral("0");
    return t;
}

Currency AmountBox::value() const {
    return Currency::fromText(text().toStdString());
}

void AmountBox::setValue(Currency c) {
    setText(plainText(c));
}

QString AmountBox::plainText(Currency c) {
    QString s = QString::fromStdString(c.toString4());
    // The loop counts on the decimal point to stop it: "500.0000" becomes "500." and then "500".
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

} // namespace ard::gui
