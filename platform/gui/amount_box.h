// Amount box: a money amount, shown right-aligned after a "$". Its text always converts with
// Currency::fromText: an empty box (showing "$ 0.00" in grey) reads "0", and so does a text
// that is only a sign or a point. setValue() writes the plain decimal text ("500", "-12.5").
// It takes amounts up to the largest Currency of either sign (so that every amount it gives
// can be negated): a typed or pasted amount beyond it is refused with a warning naming that
// amount, and the box keeps the text it had.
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
    // Whether the box takes the text: a sign and a point alone read as 0; beyond the largest
    // amount, of either sign, it does not.
    static bool takes(const QString& text);
    static const char* const kTooLargeWarning;

  private:
    void refuseTooLarge(const QString& typed);
    QString taken_;
};

} // namespace ard::gui
