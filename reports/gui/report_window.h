// What the report windows share: centred when they load, Print starts the whole printer
// road (not a print of the window), Close unloads the window and drops its contents.
#pragma once

#include "platform/gui/input_dialog.h"

#include <QPointer>

class QPlainTextEdit;
class QPushButton;
class QHBoxLayout;
class QVBoxLayout;

namespace ard {

class ReportWindow : public gui::InputDialog {
    Q_OBJECT
  public:
    // withPrint: the five report windows have Print; the Inputs window has not.
    ReportWindow(const char* name, const QString& caption, bool withPrint = true, QWidget* parent = nullptr);

    QPushButton* printButton() const { return btnPrn_; }
    QPushButton* closeButton() const { return btnClose_; }

    // Modeless: shown, or brought forward when it is already open.
    void showModeless();
    // The text box or grid above the buttons. A text box that does not wrap shows each line
    // of its text whole: whenever the text changes the window widens to the widest line, up
    // to the screen's width, past which the box scrolls sideways.
    void setContent(QWidget* content);

  public slots:
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    // Buttons of the window's own, left of Close.
    void addButton(QPushButton* button);

  private:
    void fitText(QPlainTextEdit* box);
    QWidget* content_ = nullptr;
    int ownTextWidth_ = 0; // the text box's minimum width as it was given
    QVBoxLayout* layout_;
    QHBoxLayout* buttons_;
    QPushButton* btnPrn_ = nullptr;
    QPushButton* btnClose_;
};

// Every open report window is closed (and so unloaded).
void CloseReportWindows();

// A report window's one instance: loaded at first use, gone when it is unloaded.
template <class W> W* reportWindowInstance(QPointer<W>& slot) {
    if (!slot) slot = new W;
    return slot;
}

namespace gui {
class Grid;
}
// The report grids' look: the 8.25-point face that lets two-line titles fit their 600-twip
// row, and right-aligned cells that give up their leading blanks before any digit.
void styleReportGrid(gui::Grid* grid);
// The widest texts of the grids' columns (every digit stands for any digit): amounts
// right-justified in 14 characters, amounts as they are (up to a negative 999,999,999.99)
// and dates.
const QStringList& justifiedAmountTexts();
const QStringList& amountTexts();
const QStringList& dateTexts();
// The width of a window that shows every column of its grid beside the layout's margins.
int windowWidthFor(const QWidget* window, const gui::Grid* grid);

// The fixed-pitch report text: "Courier New" 8.25 point bold, or its metric twin.
QFont reportTextFont();
// How a report text box shows its lines. Whole: every line on one line of the box, which a
// report window widens to fit (the sideways scroll bar shown only for a line wider than the
// screen); Scrolled: the same with the sideways scroll bar always shown; Prose: a line wider
// than the box wraps between its words, for a report whose explanation is one long line and
// whose other lines fit the box.
enum class ReportLines { Whole, Scrolled, Prose };
// A read-only multi-line text box in that font.
QPlainTextEdit* makeReportTextBox(const char* name, ReportLines lines, QWidget* parent);
// A report text (single bytes, CR LF lines) as the box shows it.
QString reportTextForBox(const std::string& text);

} // namespace ard
