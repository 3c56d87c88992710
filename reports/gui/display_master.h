// The screen road: Report Choices, one engine run on copies of the case, the chosen report
// windows in their order (payroll, accuracy-related, failure to file and pay, detailed
// analysis, summary, Inputs); and the routing of View and Print between the two roads.
#pragma once

#include "case/case_record.h"
#include "reports/print_road.h"
#include "reports/printer.h"
#include "reports/report_choices.h"

#include <functional>

namespace ard::gui {
class QtFileBoxes;
}

namespace ard {

// kind 1: the printer road (PrintMaster); any other value: the screen road.
void RouteOutput(Integer kind);
void DisplayMaster();

// The penalty analyses' screen forms as the dispatcher calls them; tests replace them.
struct PenaltyScreens {
    std::function<void(InitRec& c)> payroll;  // ReportPRPen(c, 0), modeless
    std::function<void(InitRec& c)> accuracy; // DispAccRelPen(c), modeless
    std::function<void()> failFilePay;        // FailFilePayDisp(), modal
};
PenaltyScreens& penaltyScreens();

// The reports' windows in the program, installed while it lives: the Report Choices dialog
// for both roads, the print road's note and refresh of the main window, the page printer on
// the program's printer, which the platform's printer set-up box configures.
class ReportWindows {
  public:
    explicit ReportWindows(gui::QtFileBoxes& boxes);
    ~ReportWindows();

  private:
    PrintRoad previousRoad_;
    ReportChoicesBox previousChoices_;
    Printer* previousPrinter_ = nullptr;
};

} // namespace ard
