// The six reports of the choice mask, each said once: its bit, whether the case calls for it,
// the figures formed before anything is shown or printed, its note and printout on the
// printer road and its window on the screen road. Both roads walk this one table, each in its
// own order, so the screen and the paper agree on what a case calls for.
#pragma once

#include "case/case_record.h"
#include "engine/interest_run.h"

#include <array>

namespace ard {

// The report windows, by the report each shows; the screen road maps them to its windows.
enum class ScreenReport { Payroll, AccuracyRelated, FailFilePay, Detail, Summary, Inputs };

struct ReportEntry {
    Long bit; // of gRptChoices
    // Whether the case calls for the report, read from the engine's case copy.
    bool (*applies)(const InitRec& c);
    // The figures a refused computation must come before; nullptr: none.
    void (*form)(const InterestRun& run);
    const char* note; // the main window's note while it prints
    void (*print)(InterestRun& run);
    ScreenReport window;
    // The screen road waits until a modal window is closed.
    bool modal;
};

// In the order of their bits, which is the printer's order. The screen opens them the other
// way round, so that the Inputs, opened last, is in front.
extern const std::array<ReportEntry, 6> kReportTable;

// Whether the mask chooses the report and the case calls for it.
bool ReportApplies(const ReportEntry& report, Long mask, const InitRec& c);

// Forms the figures of the chosen reports of one engine run (and drops them), inside the
// caller's computation: the screen and printer roads call it before they show or print
// anything, so a refusal comes before the first window or page.
void FormChosenReports(Long mask, const InterestRun& run);

} // namespace ard
