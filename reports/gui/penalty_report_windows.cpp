// The report window first: moc reads the C++20 library headers only after Qt's own.
#include "reports/gui/report_window.h"

#include "reports/gui/penalty_report_windows.h"

#include "platform/gui/grid.h"
#include "case/error.h"
#include "penalties/fail_file_pay.h"
#include "reports/penalty_reports.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>

namespace ard {

namespace {

QPointer<ReportWindow> frmRptPRDepPen;
QPointer<ReportWindow> frmRptAccRelPen;
QPointer<ReportWindow> frmRptFailFilePay;

// Room for columns x lines of the report font, with the box's frame and scroll bars.
QSize textArea(const QPlainTextEdit* box, int columns, int lines) {
    const QFontMetrics fm(box->font());
    const int frame = 2 * box->frameWidth() + 2 * static_cast<int>(box->document()->documentMargin());
    return {fm.horizontalAdvance(QString(columns, 'M')) + frame +
                box->verticalScrollBar()->sizeHint().width(),
            fm.lineSpacing() * lines + frame + box->horizontalScrollBar()->sizeHint().height()};
}

// Loads the text window on its first use, then puts the text in and shows it modeless.
void showTextReport(QPointer<ReportWindow>& window, const char* formName, const char* caption,
                    const char* boxName, ReportLines shown, int columns, int lines, const std::string& text) {
    if (!window) {
        window = new ReportWindow(formName, caption);
        QPlainTextEdit* box = makeReportTextBox(boxName, shown, window);
        box->setMinimumSize(textArea(box, columns, lines));
        window->setContent(box);
        window->resize(window->sizeHint());
    }
    auto* box = window->findChild<QPlainTextEdit*>(boxName);
    box->setPlainText(reportTextForBox(text));
    window->showModeless();
}

void SetupFailFilePay(gui::Grid& grid) {
    withErrorTail("SetupFailFilePay", [&] {
        // Small enough for the longest title on two or three lines of its 600-twip row; an
        // amount's leading blanks may be cut, never its digits.
        QFont f = grid.font();
        f.setPointSizeF(8);
        grid.setFont(f);
        grid.setTextElideMode(Qt::ElideNone);
        grid.setRows(static_cast<int>(gFailFilePay.size()) + 2);
        grid.setCols(6);
        grid.setRowHeightTwips(0, 600);
        for (int c = 0; c < 6; ++c) {
            grid.setColWidthTwips(c, 1300);
            grid.setColAlignment(c, gui::Grid::alignmentOf(7));
        }
        // No date or amount is cut, whatever the platform's font.
        grid.setColFitTexts(0, dateTexts());
        for (int c : {1, 2, 4, 5})
            grid.setColFitTexts(c, justifiedAmountTexts());
        // The one title row is set apart from the months; its titles wrap in a smaller type.
        grid.setFixedRows(1);
        QFont title = f;
        title.setPointSizeF(7);
        title.setBold(true);
        grid.setTitleFont(title);
    });
}

void FillFailFilePay(gui::Grid& grid) {
    withErrorTail("FillFailFilePay", [&] {
        const std::vector<FailFilePayRow> rows = FailFilePayRows();
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                grid.setText(static_cast<int>(r), static_cast<int>(c), QString::fromStdString(rows[r][c]));
    });
}

} // namespace

void ShowPRPenWindow(const std::string& text) {
    showTextReport(frmRptPRDepPen, "frmRptPRDepPen", "Payroll Deposit Penalty", "txtSumm",
                   ReportLines::Scrolled, 90, 26, text);
}

void DispAccRelPen(InitRec& c) {
    // The text carries the error tail of "DispAccRelPen".
    const std::string text = AccRelPenText(c);
    withErrorTail("DispAccRelPen", [&] {
        showTextReport(frmRptAccRelPen, "frmRptAccRelPen", "Accuracy Related Penalty", "txtAccRelPen",
                       ReportLines::Prose, 80, 24, text);
    });
}

void FailFilePayDisp() {
    withErrorTail("FailFilePayDisp", [&] {
        // One window, loaded afresh for each showing; Close (or Escape) unloads it.
        if (frmRptFailFilePay) delete frmRptFailFilePay;
        frmRptFailFilePay = new ReportWindow("frmRptFailFilePay", "Failure To File & Pay Analysis");
        auto* grid = new gui::Grid(frmRptFailFilePay);
        grid->setObjectName("vsGrdDispFailFilePay");
        frmRptFailFilePay->setContent(grid);
        SetupFailFilePay(*grid);
        FillFailFilePay(*grid);

        const int width = grid->contentWidth();
        int height = 2 * grid->frameWidth();
        for (int r = 0; r < std::min(grid->rows(), 16); ++r)
            height += grid->rowHeight(r);
        grid->setMinimumSize(width, height);
        frmRptFailFilePay->resize(frmRptFailFilePay->sizeHint());
        frmRptFailFilePay->exec();
    });
}

} // namespace ard
