// frmGetUpdate: the rate horizon notice or final message, with the update page.
#pragma once

#include <QDialog>

namespace ard {

class UpdateAlert : public QDialog {
    Q_OBJECT
  public:
    UpdateAlert(const QString& message, bool endProgram, QWidget* parent = nullptr);
};

} // namespace ard
