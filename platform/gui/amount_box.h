// Amount box: a money amount, shown right-aligned after a "$". Its text always converts with
// Currency::fromText: an empty box (showing "$ 0.00" in grey) reads "0", and so does a text
// that is only a sign or a point. setValue() writes the plain decimal text ("500", "-12.5").
#pragma once

#include "platform/gui/line_box.h"
#include "case/currency.h"

namespace ard::gui {

class AmountBox : public LineBox {
    Q_OBJECT
  public:
    explicit AmountBox(QWidget* parent = nullptr);
    QString text() const override;
    Currency value() const;
    void setValue(Currency c);
    // "500", "1234.5", "-0.0001": the amount's plain decimal text without trailing zeros.
    static QString plainText(Currency c);
};

} // namespace ard::gui
