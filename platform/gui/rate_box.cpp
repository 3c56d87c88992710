/*
 * Accepts a number while it is still being typed and replaces text that does not convert on
 * reading. value() goes through text(), so it inherits that fallback.
 */
#include "platform/gui/rate_box.h"

#include "case/amount_text.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <cstdio>
#include <cstdlib>

namespace ard::gui {

RateBox::RateBox(QWidget* parent) : LineBox(new QLineEdit, parent) {
    editor()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(" *-?[0-9]*\\.?[0-9]*([eE][-+]?[0-9]{0,2})?")), editor()));
    editor()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QString RateBox::text() const {
    const QString t = LineBox::text().trimmed();
    bool ok = false;
    // An unfinished exponent such as "2.5E" passes the validator but fails here, and so reads "0".
    t.toDouble(&ok);
    return ok ? t : QStringLiteral("0");
}

Single RateBox::value() const {
    return static_cast<Single>(text().toDouble());
}

void RateBox::setValue(Single v) {
    setText(QString::fromLatin1(PlainNumber(v).c_str()));
}

} // namespace ard::gui
