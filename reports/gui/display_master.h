// The screen road: Report Choices, one engine run on copies of the case, the chosen report
// windows in their order (payroll, accuracy-related, failure to file and pay, detailed
// analysis, summary, Inputs); and the routing of View and Print between the two roads.
#pragma once

#include "reports/gui/qt_printer.h"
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

// The penalty analyses' screen forms as the dispatcher opens them. The program installs its
// own (ProgramPenaltyScreens); tests install theirs. With none installed the screen road opens
// the other reports only.
class PenaltyScreens {
  public:
    virtual ~PenaltyScreens() = default;
    virtual void payroll(InitRec& c) = 0;  // modeless
    virtual void accuracy(InitRec& c) = 0; // modeless
    virtual void failFilePay() = 0;        // modal
};
PenaltyScreens* setPenaltyScreens(PenaltyScreens* screens); // returns the previous ones

// The program's penalty windows, installed while it lives: ReportPRPen(c, 0), DispAccRelPen(c)
// and FailFilePayDisp().
class ProgramPenaltyScreens : public PenaltyScreens {
  public:
    ProgramPenaltyScreens();
    ~ProgramPenaltyScreens() override;
    void payroll(InitRec& c) override;
    void accuracy(InitRec& c) override;
    void failFilePay() override;

  private:
    PenaltyScreens* previous_;
};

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
    QtPrinter printer_;
    Printer* previousPrinter_;
};

} // namespace ard
