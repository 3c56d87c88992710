#include "platform/gui/rate_box.h"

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
    t.toDouble(&ok);
    return ok ? t : QStringLiteral("0");
}

Single RateBox::value() const {
    return static_cast<Single>(text().toDouble());
}

void RateBox::setValue(Single v) {
    char buf[32];
    for (int prec = 1; prec <= 9; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*g", prec, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    setText(QString::fromLatin1(buf));
}

} // namespace ard::gui
