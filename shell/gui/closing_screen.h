// frmFinal: the time spent in the program, and the order page.
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace ard {

class ClosingScreen : public QDialog {
    Q_OBJECT
  public:
    explicit ClosingScreen(const QString& text, QWidget* parent = nullptr);
    QString text() const;

  private:
    QPlainTextEdit* txtDisplay_ = nullptr;
};

} // namespace ard
