// dlgAbout: the version tag, the edition's quarter, the state penalty notice and the two web
// pages. Shown modally at start-up as a splash and from Help > About.
#pragma once

#include <QDialog>

class QLabel;

namespace ard {

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent = nullptr);
    void setVersion(const QString& tag);

  private:
    QLabel* lblVer_ = nullptr;
};

} // namespace ard
