// The summary of results: unpaid tax, interest and each kind of penalty, totalled from the
// time line of one engine run, as screen text and on the printer.
#pragma once

#include "case/case_record.h"
#include "case/tl_point.h"

#include <string>

namespace ard {

struct SummaryRec {
    Currency UnpaidTax;
    Currency PmtPen;
    Currency FtoPPen;
    Currency FtoFPen;
    Currency Neg5Pen;
    Currency Neg50Pen;
    Currency SUPPen;
    Currency Fraud1Pen;
    Currency Fraud2Pen;
    Currency AccRelPen;
    Currency OValPen;
    Currency OtherPen;
    Currency PRDepPen;
};

// Adds the time line's amounts to s by tag; returns the sum of the thirteen fields.
Currency CalcSummary(const TimeLine& tl, SummaryRec& s);

// "###,###,##0.00" right-justified in 14 characters; a longer text is kept whole.
std::string FormatSummAmt(Currency amount);
// The label, blanks to column 30, the 14-character amount: 44 characters. A wider amount
// takes the label's blanks, keeping one, and only then makes the line longer. Labels longer
// than 30 characters are an error.
std::string sFormatSumm(const std::string& label, Currency amount);

// The text of the summary window, each line ending in CR LF.
std::string SummaryText(const TimeLine& tl, const InitRec& c, Currency totalInterest);

// Prints the summary as part of the current print job.
void PrnSummary(const TimeLine& tl, const InitRec& c, Currency totalInterest);

} // namespace ard
