/*
 * Shows the detailed interest analysis in a grid on the window held in gDetailWindow.
 * DetailIntDisp lays out the grid first and then fills it, since the row for the total exists only
 * once the row count is set, and then blocks until the window is closed. The detail rows are not
 * written as text up front: the grid calls back for them, while the titles and the total row are
 * set at once.
 */
#include "reports/gui/detail_window.h"

#include "platform/gui/grid.h"
#include "platform/gui/single_byte_text.h"
#include "case/error.h"
#include "reports/detail_cells.h"

#include <algorithm>
#include <memory>

namespace ard {

namespace {
// Turns null by itself when the window is destroyed, so loaded() never returns a dangling pointer.
QPointer<DetailWindow> gDetailWindow;

QString cellText(const std::string& s) {
    QString t = gui::fromSingleByte(s);
    t.replace(QChar(0), QChar(' '));
    return t;
}
} // namespace

DetailWindow::DetailWindow(QWidget* parent)
    : ReportWindow("frmRptDetail", "Detailed Interest Analysis", true, parent) {
    vsGrdIntDetail_ = new gui::Grid(this);
    vsGrdIntDetail_->setObjectName("vsGrdIntDetail");
    styleReportGrid(vsGrdIntDetail_);
    setContent(vsGrdIntDetail_);
    // Eight columns of 1300 twips and one of 2600, with the scroll bar (DetailIntDisp widens
    // the window to columns wider than that).
    resize(vsGrdIntDetail_->twipsToPixels(13000) + 50, 480);
}

DetailWindow* DetailWindow::instance() {
    return reportWindowInstance(gDetailWindow);
}

DetailWindow* DetailWindow::loaded() {
    return gDetailWindow;
}

void SetupDetailIntDisp(const DetailLines& lines) {
    withErrorTail("SetupDetailIntDisp", [&] {
        gui::Grid* g = DetailWindow::instance()->grid();
        // One title row, the lines and a total row: three lines have ubound 2 and give 5 rows,
        // with the total in row 4. The check stands before the narrowing to int; 32765 lines are
        // the most that pass.
        const long long rows = lines.ubound() + 3;
        if (rows > 32767) raiseError(6); // the row count is a 16-bit value
        g->setRows(static_cast<int>(rows));
        g->setCols(kDetailCols);
        g->setWordWrap(true);
        g->setRowHeightTwips(0, 600);
        for (int col = 0; col < kDetailCols; ++col)
            g->setText(0, col, kDetailTitles[static_cast<std::size_t>(col)]);
        for (int col = 0; col < kDetailCols; ++col) {
            g->setColWidthTwips(col, 1300);
            if (col != 2)
                g->setColAlignment(col, gui::Grid::alignmentOf(7));
            else
                g->setColWidthTwips(col, 2600);
        }
        // No column cuts the widest text it can hold.
        for (int col : {0, 1})
            g->setColFitTexts(col, dateTexts());
        for (int col : {4, 5, 8})
            g->setColFitTexts(col, justifiedAmountTexts());
        // Seven characters, the width FormatDetailRate cuts its text to.
        g->setColFitTexts(3, {"00.0000"});
        g->setColFitTexts(6, {"000000"});
        g->setColFitTexts(7, {"0.000000000"});
    });
}

void FillDetailIntDisp(const DetailLines& lines) {
    withErrorTail("FillDetailIntDisp", [&] {
        gui::Grid* g = DetailWindow::instance()->grid();
        const int n = static_cast<int>(lines.size());
        // The rows are formatted as they come into view, from the window's own copy.
        auto held = std::make_shared<const DetailLines>(lines);
        g->setRowCells(1, n, [held](int row) {
            const DetailRow cells = DetailCells((*held)[row - 1]);
            QStringList texts;
            texts.reserve(kDetailCols);
            for (const std::string& cell : cells)
                texts.push_back(cellText(cell));
            return texts;
        });
        const DetailRow total = DetailTotalCells(lines);
        for (int col : {0, 1, 8})
            g->setText(n + 1, col, cellText(total[static_cast<std::size_t>(col)]));
    });
}

void DetailIntDisp(const DetailLines& lines) {
    withErrorTail("DetailIntDisp", [&] {
        SetupDetailIntDisp(lines);
        FillDetailIntDisp(lines);
        DetailWindow* w = DetailWindow::instance();
        w->grid()->setCurrentCell(1, 0); // the first line, not a title
        // Never made narrower here; the setup has already fixed the column widths this is measured
        // from.
        w->resize(std::max(w->width(), windowWidthFor(w, w->grid())), w->height());
        w->exec();
    });
}

} // namespace ard
