// The report choices: the bits of gRptChoices, the items of the Report Choices dialog and
// the dialog as the screen and printer roads open it.
#pragma once

#include "case/storage.h"

#include <array>
#include <functional>

namespace ard {

inline constexpr Long kRptInputs = 1;
inline constexpr Long kRptSummary = 2;
inline constexpr Long kRptDetail = 4;
inline constexpr Long kRptFailFilePay = 8;
inline constexpr Long kRptAccRel = 16;
inline constexpr Long kRptPayroll = 32;

inline bool ReportChosen(Long mask, Long bit) {
    return (mask & bit) != 0;
}

inline constexpr const char* kReportChoicesTitle = "Check Desired Report(s)";
// "value;caption", in the order the dialog lists them.
inline constexpr std::array<const char*, 6> kReportChoiceItems = {"1;Inputs",
                                                                  "2;Summary of Results",
                                                                  "4;Detailed Analysis",
                                                                  "8;Failure To File or Pay",
                                                                  "16;Accuracy Related Pen",
                                                                  "32;Payroll Deposit Pen"};

// Shows the Report Choices dialog modally, its Setup button only on the printer road, and
// returns when it has closed: true when OK has stored gRptChoices; false when it was
// cancelled (Cancel, Escape, the close box), gRptChoices untouched, and the road stops there.
bool ShowReportChoices(bool printerRoad);

// The dialog that ShowReportChoices opens: the windows install theirs, tests a script. It
// answers whether OK stored the mask. With none installed nothing is asked: as a Cancel.
using ReportChoicesBox = std::function<bool(bool printerRoad)>;
ReportChoicesBox setReportChoicesBox(ReportChoicesBox box); // returns the previous one

} // namespace ard
