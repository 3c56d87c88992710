// Label: a caption in plain text (a case text is never taken for markup).
#pragma once

#include <QLabel>

namespace ard::gui {

class Label : public QLabel {
    Q_OBJECT
  public:
    explicit Label(const QString& caption = QString(), QWidget* parent = nullptr);
    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }
};

} // namespace ard::gui
