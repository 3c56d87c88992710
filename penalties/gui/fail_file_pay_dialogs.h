// dlgInpFToP ("Failure To Pay Inputs"), dlgInpFToF ("Failure To File Penalty Inputs") and
// dlgExtIP ("Extended Due Date"). The rules live in their controllers; these are the views.
#pragma once

#include "platform/gui/form_dialog.h"
#include "penalties/fail_file_pay_inputs.h"

#include <QPointer>

class QPushButton;

namespace ard {

class FailPayDialog : public gui::FormDialog {
    Q_OBJECT
  public:
    explicit FailPayDialog(QWidget* parent = nullptr);

  private:
    FailPayController controller_{view_};
};

class FailFileDialog : public gui::FormDialog {
    Q_OBJECT
  public:
    explicit FailFileDialog(QWidget* parent = nullptr);

  private:
    FailFileController controller_{view_};
    QPushButton* ok_;
    QPushButton* cancel_;
};

class ExtDueDialog : public gui::FormDialog {
    Q_OBJECT
  public:
    explicit ExtDueDialog(QWidget* parent = nullptr);

  private:
    ExtDueController controller_{view_};
};

// Inputs > Penalties > Failure to Pay (mnuPenFTPay), Failure to File (mnuPenFTFile) and
// Extended Due Date (mnuPenExtended): the dialogs, modal.
void ShowFailPayDialog();
void ShowFailFileDialog();
void ShowExtDueDialog();

// A leaving that opened another window over a button pressed with the mouse: the press went
// to the new window's opening, so the button is clicked once that window has closed.
void ClickAfterLeaving(QPushButton* ok, QPushButton* cancel, QWidget* target, bool byMouse);

} // namespace ard
