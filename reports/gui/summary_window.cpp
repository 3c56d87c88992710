/*
 * Fills one shared summary window from an engine run; the pointer to it clears itself when the
 * window is destroyed, so the next request builds a new one.
 */
#include "reports/gui/summary_window.h"

#include "reports/summary.h"

#include <QPlainTextEdit>

namespace ard {

namespace {
QPointer<SummaryWindow> gSummaryWindow;
}

SummaryWindow::SummaryWindow(QWidget* parent) : ReportWindow("frmRptSummary", "Summary", true, parent) {
    txtSumm_ = makeReportTextBox("txtSumm", ReportLines::Whole, this);
    setContent(txtSumm_);
    // The 44-character lines with room for the scroll bar; a wider text widens the window.
    const int width = QFontMetrics(txtSumm_->font()).horizontalAdvance(QString(48, 'M'));
    resize(width + 60, 420);
}

SummaryWindow* SummaryWindow::instance() {
    return reportWindowInstance(gSummaryWindow);
}

SummaryWindow* SummaryWindow::loaded() {
    return gSummaryWindow;
}

void DispSummary(const TimeLine& tl, const InitRec& c, Currency totalInterest) {
    SummaryWindow* w = SummaryWindow::instance();
    // A window already open takes the new text in place; a new one is filled before it is first
    // shown.
    w->text()->setPlainText(reportTextForBox(SummaryText(tl, c, totalInterest)));
    w->showModeless();
}

} // namespace ard
