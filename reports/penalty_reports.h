// The three penalty analyses: their screen texts and grid cells (shown by the windows in
// reports/gui/) and their printouts, reached through the report table (report_table.h).
#pragma once

#include "case/case_record.h"
#include "penalties/payroll_penalty.h"

#include <array>
#include <string>
#include <vector>

namespace ard {

// Failure to file and pay analysis, from gFailFilePay as the last engine run left it.
void PrnFtoFilePay();
void PrnFtoFPHead();
// The grid's rows: the six column titles, one row per month, and "TOTALS" with the failure to
// pay and net failure to file totals (its other cells empty).
using FailFilePayRow = std::array<std::string, 6>;
std::vector<FailFilePayRow> FailFilePayRows();
// A failure to pay rate as the analysis shows it: percent, "0.00", right-justified in 4 (a
// wider one whole).
std::string FtoPRateText(Single rate);

// Accuracy-related penalty: the window's text (16 lines, each ending in CR LF) and the printout.
std::string AccRelPenText(const InitRec& c);
void PrnAccRelPen(InitRec& c);

// Payroll deposit penalty: 0 builds the window's text and hands it to the screen hook, 1 prints.
void ReportPRPen(InitRec& c, Integer mode);
// The screen form's text: three heading lines, then the table or the note that there is none.
std::string PRPenScreenText(const InitRec& c);
void ShowPRPenCalc(const InitRec& c, const PRPenTbl& tbl, std::string& text, Integer mode);
void PRPenHeadings(const InitRec& c, std::string& text, Integer mode);

} // namespace ard
