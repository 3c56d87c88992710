// A printer that refuses "Courier New": each printout that passes the refusal over prints
// the same pages in the font it found, at its own size, and puts that font back.
#include "engine_fixture.h"
#include "print_fixture.h"
#include "test_util.h"

#include "penalties/penalty_reports.h"
#include "reports/page_manager.h"
#include "reports/print_detail.h"
#include "reports/print_inputs.h"
#include "reports/summary.h"

#include <functional>

using namespace ard;
using enginetest::D;
using enginetest::M;

namespace {

// One case with every penalty, a payment and a deposit, computed once.
class RefusedFont : public PrintFixture {
  protected:
    void SetUp() override {
        PrintFixture::SetUp();
        gProgramDir = dir.str();
        gRates = enginetest::quarterly(2008, 2013, 4, 0.04f, 0.03f);
        ClearInputs(gPmts, gChrgs, gDeps, gInit);
        gInit.TaxAuth = "US  ";
        gInit.Taxpayer = "Pat Example";
        gInit.SecondLine = "Form 1040, 2009";
        gInit.DueDate = D(4, 15, 2010);
        gInit.StartPt.PtDate = D(4, 15, 2010);
        gInit.StartPt.Tax = M("10000");
        gInit.StopPt.PtDate = D(12, 31, 2010);
        gInit.AnyPenalties = kTrue;
        gInit.FtoFile = kTrue;
        gInit.ExtDueDate = D(4, 15, 2010);
        gInit.FiledDate = D(7, 20, 2010);
        gInit.FtoFAssess = D(8, 1, 2010);
        gInit.FtoPay = kTrue;
        gInit.FtoPAssess = D(8, 1, 2010);
        gInit.AccRel = kTrue;
        gInit.AccRelAmt = M("10000");
        gInit.AccRelRate = 0.2f;
        PmtRec p;
        p.Desc = "First payment";
        p.PmtDate = D(6, 30, 2010);
        p.Amount = M("1000");
        p.ToTax = p.Amount;
        p.Method = "T";
        gPmts.clear();
        gPmts.push_back(p);
        gInit.nPmts = 1;
        DepRec d;
        d.DueDate = D(4, 15, 2010);
        d.ReqDeposit = M("1000");
        gDeps.clear();
        gDeps.push_back(d);
        gInit.nDeposits = 1;
        c = gInit;
        total = GetInterest(c, lines, tl, gPmts, gChrgs);
    }
    testutil::TempDir dir;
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
        setPrinter(&granted);
        k.print();
        granted.endDoc();

        RecordingPrinter refusing;
        refusing.setFontName("Arial");
        refusing.setFontSize(10);
        refusing.refuseFont("Courier New");
        setPrinter(&refusing);
        EXPECT_NO_THROW(k.print());
        refusing.endDoc();
        setPrinter(&printer);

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
