// The report choices: the bits of gRptChoices, the items of the Report Choices dialog and
// the dialog as the screen and printer roads open it.
#pragma once

#include "case/storage.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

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

// The windows the report roads use: the Report Choices dialog, the main window repainted
// after each printout, and the payroll deposit penalty analysis on the screen. The program
// installs its windows; tests ScriptedReportWindows. With none installed nothing is asked (as
// a Cancel) and nothing is shown.
class ReportRoadWindows {
  public:
    virtual ~ReportRoadWindows() = default;
    // Report Choices, modal, its Setup button only on the printer road: true when OK stored
    // the mask in gRptChoices.
    virtual bool chooseReports(bool printerRoad) = 0;
    virtual void repaintMainWindow() {}
    virtual void showPayrollPenalty(const std::string& text) = 0;
};
ReportRoadWindows* setReportRoadWindows(ReportRoadWindows* windows); // returns the previous ones
ReportRoadWindows* reportRoadWindows();

// Report windows a test scripts, installed while it lives: Report Choices answers with choose
// (none: Cancel), every road asked is recorded, and so is the payroll text shown.
class ScriptedReportWindows : public ReportRoadWindows {
  public:
    ScriptedReportWindows();
    ~ScriptedReportWindows() override;
    bool chooseReports(bool printerRoad) override;
    void repaintMainWindow() override { ++repaints; }
    void showPayrollPenalty(const std::string& text) override { payrollTexts.push_back(text); }

    std::function<bool(bool printerRoad)> choose;
    std::vector<bool> roads;
    std::vector<std::string> payrollTexts;
    int repaints = 0;

  private:
    ReportRoadWindows* previous_;
};

} // namespace ard
