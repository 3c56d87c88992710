// Progress bar: minimum, maximum, value and visibility, as QProgressBar has them; shown
// without a percentage text, as a plain gauge.
#pragma once

#include <QProgressBar>

namespace ard::gui {

class ProgressBar : public QProgressBar {
    Q_OBJECT
  public:
    explicit ProgressBar(QWidget* parent = nullptr) : QProgressBar(parent) { setTextVisible(false); }
};

} // namespace ard::gui
