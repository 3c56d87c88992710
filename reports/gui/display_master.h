// The screen road: Report Choices, one engine run on copies of the case, the chosen report
// windows in their order (payroll, accuracy-related, failure to file and pay, detailed
// analysis, summary, Inputs); and the routing of View and Print between the two roads.
#pragma once

#include "case/case_record.h"
#include "reports/printer.h"
#include "reports/report_choices.h"

namespace ard::gui {
class QtFileBoxes;
}

namespace ard {

// kind 1: the printer road (PrintMaster); any other value: the screen road.
void RouteOutput(Integer kind);
void DisplayMaster();

// The penalty analyses' screen forms as the dispatcher calls them: these are the program's;
// tests install their own in their place.
class PenaltyScreens {
  public:
    virtual ~PenaltyScreens() = default;
    virtual void payroll(InitRec& c);  // ReportPRPen(c, 0), modeless
    virtual void accuracy(InitRec& c); // DispAccRelPen(c), modeless
    virtual void failFilePay();        // FailFilePayDisp(), modal
};
PenaltyScreens* setPenaltyScreens(PenaltyScreens* screens); // returns the previous ones

// The reports' windows in the program, installed while it lives: the Report Choices dialog
// for both roads, the main window repainted after each printout, the payroll deposit penalty
// window, and the page printer on the program's printer, which the platform's printer set-up
// box configures.
class ReportWindows : public ReportRoadWindows {
  public:
    explicit ReportWindows(gui::QtFileBoxes& boxes);
    ~ReportWindows() override;
    bool chooseReports(bool printerRoad) override;
    void repaintMainWindow() override;
    void showPayrollPenalty(const std::string& text) override;

  private:
    ReportRoadWindows* previous_;
    Printer* previousPrinter_ = nullptr;
};

} // namespace ard
