/*
 * Limits typing to a minus sign and ten digits, and turns the text into a Long on reading.
 */
#include "platform/gui/number_box.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <limits>

namespace ard::gui {

NumberBox::NumberBox(QWidget* parent) : LineBox(new QLineEdit, parent) {
    editor()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,10}")), editor()));
    editor()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

Long NumberBox::value() const {
    bool ok = false;
    // Parsed in 64 bits, so ten digits such as 9999999999 fit before the range checks below. A
    // lone "-" fails here and reads 0.
    const qlonglong v = text().trimmed().toLongLong(&ok);
    if (!ok) return 0;
    if (v > std::numeric_limits<Long>::max()) return std::numeric_limits<Long>::max();
    if (v < std::numeric_limits<Long>::min()) return std::numeric_limits<Long>::min();
    return static_cast<Long>(v);
}

void NumberBox::setValue(Long v) {
    setText(QString::number(v));
}

} // namespace ard::gui
