// A printer that refuses "Courier New": each printout that passes the refusal over prints
// the same pages in the font it found, at its own size, and puts that font back.
#include "engine_fixture.h"
#include "penalty_report_fixture.h"

#include "reports/page_manager.h"
#include "reports/penalty_reports.h"
#include "reports/print_detail.h"
#include "reports/print_inputs.h"
#include "reports/summary.h"
#include "tests/scoped_state.h"

#include <functional>

using namespace ard;
using penreport::D;
using penreport::M;

namespace {

// The case with every penalty, a payment besides, computed once.
class RefusedFont : public penreport::PenaltyReportTest {
  protected:
    void SetUp() override {
        PenaltyReportTest::SetUp();
        gRates = enginetest::quarterly(2008, 2013, 4, 0.04f, 0.03f);
        penreport::everyPenaltyCase();
        PmtRec p;
        p.Desc = "First payment";
        p.PmtDate = D(6, 30, 2010);
        p.Amount = M("1000");
        p.ToTax = p.Amount;
        p.Method = "T";
        gPmts.clear();
        gPmts.push_back(p);
        gInit.nPmts = 1;
        c = gInit;
        total = GetInterest(c, lines, tl, gPmts, gChrgs);
    }
    InitRec c;
    TimeLine tl;
    DetailLines lines;
    Currency total;
};

} // namespace

TEST_F(RefusedFont, EachPrintoutPassesItOverAndKeepsTheFontItFound) {
    struct Case {
        const char* name;
        std::function<void()> print;
        Single size;       // the size the printout sets
        const char* shown; // the start of a line printed at that size
    } cases[] = {
        {"PrnSummary", [&] { PrnSummary(tl, c, total); }, 12, "   Summary From 4/15/2010 to 12/31/2010"},
        {"PrintDetail", [&] { PrintDetail(lines); }, 8, "   Detailed Interest Analysis"},
        {"PrnPmts",
         [&] {
             PrnPmts();
             PrnManager2(-200, "", "", "");
         },
         8, "   First payment   06/30/2010"},
        {"PrnFtoFilePay", [&] { PrnFtoFilePay(); }, 8, "   Failure To File and/or Pay Analysis"},
        {"PrnAccRelPen", [&] { PrnAccRelPen(c); }, 12, "   Accuracy Related Penalty Calculation"},
        {"ReportPRPen", [&] { ReportPRPen(c, 1); }, 8, "   Payroll Deposit Penalties"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        RecordingPrinter granted; // the same size found, so pages ended in it read alike
        granted.setFontSize(10);
        {
            const testutil::ScopedSeam paper(setPrinter, &granted);
            k.print();
            granted.endDoc();
        }

        RecordingPrinter refusing;
        refusing.setFontName("Arial");
        refusing.setFontSize(10);
        refusing.refuseFont("Courier New");
        {
            const testutil::ScopedSeam paper(setPrinter, &refusing);
            EXPECT_NO_THROW(k.print());
            refusing.endDoc();
        }

        EXPECT_TRUE(msgs->shown.empty());
        EXPECT_EQ(refusing.text(), granted.text());
        const RecordingPrinter::Line* line = nullptr;
        for (const auto& pg : refusing.pages())
            for (const auto& l : pg) {
                EXPECT_EQ(l.font, "Arial");
                if (!line && l.text.rfind(k.shown, 0) == 0) line = &l;
            }
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->size, k.size);
        EXPECT_EQ(refusing.fontName(), "Arial");
        EXPECT_EQ(refusing.fontSize(), 10);
        EXPECT_EQ(nPrnLines, 0);
    }
}
