// What the penalty report windows share: centred when they load, a content control above the
// Print and Close buttons. Print starts the whole printer road (PrintMaster(1)), it does not
// print the window; Close unloads it.
#pragma once

#include <QDialog>

class QPushButton;
class QVBoxLayout;

namespace ard::gui {

class PenaltyReportWindow : public QDialog {
    Q_OBJECT
  public:
    PenaltyReportWindow(const QString& objectName, const QString& caption, QWidget* content);

    QPushButton* printButton() const { return btnPrn_; }
    QPushButton* closeButton() const { return btnClose_; }

    // Shows the window modeless, or refills and brings forward the one already open.
    void showModeless();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QPushButton* btnPrn_;
    QPushButton* btnClose_;
    bool loaded_ = false;
};

// "Courier New" 8.25 point bold, as the report text boxes show their fixed-pitch lines.
QFont reportTextFont();
// A report text (lines ending in CR LF) for a text box: single bytes to Unicode, a
// never-assigned (NUL) heading shown as blanks so that it does not cut the text short.
QString reportText(const std::string& bytes);

} // namespace ard::gui
