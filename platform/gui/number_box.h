// Whole-number box: digits with an optional minus sign; value() reads it as a Long (empty
// reads 0; beyond the Long range it reads the nearest end of the range).
#pragma once

#include "platform/gui/line_box.h"
#include "case/storage.h"

namespace ard::gui {

class NumberBox : public LineBox {
    Q_OBJECT
  public:
    explicit NumberBox(QWidget* parent = nullptr);
    Long value() const;
    void setValue(Long v);
};

} // namespace ard::gui
