// frmRptSummary: the summary of results as text, modeless.
#pragma once

// The window first: moc reads the C++20 library headers only after Qt's own.
#include "reports/gui/report_window.h"

#include "case/case_record.h"
#include "case/tl_point.h"

class QPlainTextEdit;

namespace ard {

class SummaryWindow : public ReportWindow {
    Q_OBJECT
  public:
    explicit SummaryWindow(QWidget* parent = nullptr);
    QPlainTextEdit* text() const { return txtSumm_; }

    static SummaryWindow* instance(); // loads it
    static SummaryWindow* loaded();   // nullptr when not loaded

  private:
    QPlainTextEdit* txtSumm_;
};

// Fills the summary window from one engine run and shows it modeless.
void DispSummary(const TimeLine& tl, const InitRec& c, Currency totalInterest);

} // namespace ard
