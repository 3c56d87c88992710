// Rate box: a plain number ("25", "10", "0.08", "2.5E-02"). Its text always converts: an
// empty box, or one holding only a sign or a point, reads "0".
#pragma once

#include "platform/gui/line_box.h"
#include "case/storage.h"

namespace ard::gui {

class RateBox : public LineBox {
    Q_OBJECT
  public:
    explicit RateBox(QWidget* parent = nullptr);
    QString text() const override;
    Single value() const;
    // The text of a Single as the platform writes it: the shortest that reads back the same.
    void setValue(Single v);
};

} // namespace ard::gui
