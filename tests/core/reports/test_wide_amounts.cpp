// Amounts wider than their 14-character fields, in every report that lays amounts out in
// fixed fields, on screen and on paper: every digit is shown, a wider amount takes the blanks
// before its field and keeps at least one blank from the field before, moving right only when
// that field leaves no room.
#include "print_fixture.h"

#include "case/date.h"
#include "penalties/fail_file_pay.h"
#include "reports/amount_format.h"
#include "reports/penalty_reports.h"
#include "reports/print_detail.h"
#include "reports/print_inputs.h"
#include "reports/summary.h"

#include <functional>
#include <memory>

using namespace ard;

namespace {

Date D(int m, int d, int y) {
    return DateSerial(y, m, d);
}
Currency M(const char* text) {
    return Currency::fromText(text);
}

std::vector<std::string> splitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t from = 0, e; (e = text.find("\r\n", from)) != std::string::npos; from = e + 2)
        lines.push_back(text.substr(from, e - from));
    return lines;
}

// A figure as it must stand: its whole text, ending in this column (from 1).
struct Figure {
    std::string text;
    std::size_t lastCol;
};

// The figure stands once in the lines, whole, with a blank (or the line's edge) on each side,
// and ends in its column.
::testing::AssertionResult standsWhole(const std::vector<std::string>& lines, const Figure& f) {
    std::vector<std::pair<std::size_t, std::size_t>> found; // line, 0-based start
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t at = lines[i].find(f.text); at != std::string::npos;
             at = lines[i].find(f.text, at + 1)) {
            const std::size_t end = at + f.text.size();
            const bool apartBefore = at == 0 || lines[i][at - 1] == ' ';
            const bool apartAfter = end == lines[i].size() || lines[i][end] == ' ';
            if (apartBefore && apartAfter) found.emplace_back(i, at);
        }
    if (found.size() != 1) {
        auto r = ::testing::AssertionFailure()
                 << '"' << f.text << "\" stands whole and apart " << found.size() << " times in:";
        for (const auto& l : lines)
            r << "\n[" << l << "]";
        return r;
    }
    const auto [line, at] = found[0];
    if (at + f.text.size() != f.lastCol)
        return ::testing::AssertionFailure() << '"' << f.text << "\" ends in column " << at + f.text.size()
                                             << ", not " << f.lastCol << ":\n[" << lines[line] << "]";
    return ::testing::AssertionSuccess();
}

TLPoint point(const char* tag, const char* tax, const char* penalty = "0") {
    TLPoint p;
    p.Tag = tag;
    p.Tax = M(tax);
    p.Penalty = M(penalty);
    return p;
}

// A balance of 99,999,999,999,999.00 with interest and payments that went to penalties.
struct HugeSummary {
    InitRec c = zeroedInitRec();
    TimeLine tl;
    Currency interest = M("8141895695133.27");
    HugeSummary() {
        c.Taxpayer = "Huge Balance";
        c.StartPt.PtDate = D(4, 15, 2010);
        c.StopPt.PtDate = D(6, 30, 2012);
        c.nPmts = 1;
        tl.push_back(point("0BT ", "99999999999999"));
        tl.push_back(point("PMT ", "0", "-123456789012.34"));
    }
};

DetailLine detailLine(const char* taxPen, const char* accrued, const char* interest) {
    DetailLine d;
    d.Desc = "Compound Int.   ";
    d.BeginDate = D(4, 1, 2010);
    d.EndDate = D(6, 30, 2010);
    d.Rate = 0.04f;
    d.TaxPen = M(taxPen);
    d.AccruedInt = M(accrued);
    d.Days = 91;
    d.Factor = 0.010021943;
    d.Interest = M(interest);
    return d;
}

FailFilePayRec month(Date d, const char* unpaid, const char* gross, Single rate, const char* ftop,
                     const char* net) {
    FailFilePayRec m;
    m.CompDate = d;
    m.NetUnpaidTax = M(unpaid);
    m.GrossFtoF = M(gross);
    m.FtoPRate = rate;
    m.FtoPPen = M(ftop);
    m.NetFtoF = M(net);
    return m;
}

PRPenTblElement payrollRow(const char* beg, const char* base, const char* penalty) {
    PRPenTblElement r;
    r.DueDate = D(4, 15, 2010);
    r.BegBal = M(beg);
    r.PmtDate = D(4, 15, 2010);
    r.DaysLate = 260;
    r.Rate = 0.1f;
    r.PenBase = M(base);
    r.Penalty = M(penalty);
    return r;
}

class WideAmounts : public PrintFixture {
  protected:
    // A fresh case and printer: 60 lines a page in 12 point, 90 in 8.
    void freshCase() {
        ResetGlobals();
        gInit.Taxpayer = "Huge Balance";
        gInit.SecondLine = "Form 1040, 2009";
        paper = std::make_unique<RecordingPrinter>(14400);
        paper->setLineHeight(12, 240);
        paper->setLineHeight(8, 160);
        setPrinter(paper.get());
    }
    // Every printed line of every page.
    std::vector<std::string> printed() {
        paper->endDoc();
        std::vector<std::string> out;
        for (const auto& pg : paper->pages())
            for (const auto& l : pg)
                out.push_back(l.text);
        return out;
    }
    std::unique_ptr<RecordingPrinter> paper;
};

TEST_F(WideAmounts, EveryDigitShowsApartFromTheFieldBefore) {
    struct Case {
        const char* report;
        std::function<std::vector<std::string>()> lines;
        std::vector<Figure> figures;
    } cases[] = {
        // Label in columns 1 to 30, amount ending in 44: a wide amount takes the label's
        // blanks; after a long label it keeps one blank and ends further right.
        {"summary on screen",
         [] {
             HugeSummary h;
             return splitCrLf(SummaryText(h.tl, h.c, h.interest));
         },
         {{"99,999,999,999,999.00", 44},
          {"8,141,895,695,133.27", 44},
          {"-123,456,789,012.34", 47},
          {"108,018,438,906,119.93", 44}}},
        {"summary printed",
         [this] {
             HugeSummary h;
             PrnSummary(h.tl, h.c, h.interest);
             return printed();
         },
         {{"99,999,999,999,999.00", 47},
          {"8,141,895,695,133.27", 47},
          {"-123,456,789,012.34", 50},
          {"108,018,438,906,119.93", 47}}},
        // Rate in 49-55, amounts in 57-70, 72-85 and 103-116 with a blank before each: a wide
        // amount moves right, the fields after it give up their blanks to stand again.
        {"detailed analysis printed",
         [this] {
             DetailLines lines;
             lines.push_back(detailLine("99999999999999", "0", "0.01"));
             lines.push_back(detailLine("100", "-98765432109876.54", "0"));
             lines.push_back(detailLine("100", "0", "1234567890123.45"));
             PrintDetail(lines);
             return printed();
         },
         {{"99,999,999,999,999.00", 77},
          {"-98,765,432,109,876.54", 93},
          {"1,234,567,890,123.45", 122},
          {"1,234,567,890,123.46", 116}}},
        {"failure to file and pay printed",
         [this] {
             gFailFilePay.clear();
             gFailFilePay.push_back(month(D(11, 15, 2015), "99999999999999", "500", 0.005f, "50", "450"));
             gFailFilePay.push_back(
                 month(D(12, 15, 2015), "1000", "-20", 0.01f, "4999999999999.99", "-120.5"));
             PrnFtoFilePay();
             return printed();
         },
         {{"99,999,999,999,999.00", 37},
          {"500.00", 46},
          {"4,999,999,999,999.99", 73},
          {"-120.50", 82},
          {"5,000,000,000,049.99", 67},
          {"329.50", 82}}},
        {"accuracy-related on screen",
         [] {
             gInit.AccRelAmt = M("99999999999999");
             gInit.AccRelRate = 0.5f;
             return splitCrLf(AccRelPenText(gInit));
         },
         {{"99,999,999,999,999.00", 44}, {"49,999,999,999,999.50", 46}}},
        // Labels from column 3, amounts in 27-40.
        {"accuracy-related printed",
         [this] {
             gInit.AccRelAmt = M("99999999999999");
             gInit.AccRelRate = 0.5f;
             PrnAccRelPen(gInit);
             return printed();
         },
         {{"99,999,999,999,999.00", 41}, {"49,999,999,999,999.50", 48}}},
        // Amounts in 4-17, 19-32, 58-71 and 73-86; the first has only the margin before it.
        {"payroll deposit penalty on screen",
         [] {
             PRPenTbl tbl;
             tbl.push_back(payrollRow("99999999999999", "99999999999998", "9999999999999.8"));
             tbl.push_back(payrollRow("1000", "1000", "100"));
             std::string text;
             ShowPRPenCalc(gInit, tbl, text, 0);
             return splitCrLf(text);
         },
         {{"99,999,999,999,999.00", 21},
          {"99,999,999,999,998.00", 78},
          {"9,999,999,999,999.80", 99},
          {"10,000,000,000,099.80", 93}}},
        {"payroll deposit penalty printed",
         [this] {
             PRPenTbl tbl;
             tbl.push_back(payrollRow("99999999999999", "99999999999998", "9999999999999.8"));
             tbl.push_back(payrollRow("1000", "1000", "100"));
             std::string text;
             ShowPRPenCalc(gInit, tbl, text, 1);
             return printed();
         },
         {{"99,999,999,999,999.00", 21},
          {"99,999,999,999,998.00", 78},
          {"9,999,999,999,999.80", 99},
          {"10,000,000,000,099.80", 93}}},
        // Charges: amount in 44-57 after a date ending in 42. Payments: amounts in 31-44,
        // 46-59, 61-74 and 76-89, the method in 94. Deposits: amount in 31-44 after a date
        // ending in 28.
        {"inputs printed",
         [this] {
             ClearInputs(gPmts, gChrgs, gDeps, gInit);
             ChrgRec ch;
             ch.Desc = "Huge charge";
             ch.LiabDate = D(5, 1, 2011);
             ch.IntStartDate = D(6, 1, 2011);
             ch.Amount = M("99999999999997");
             gChrgs[0] = ch;
             gInit.nCharges = 1;
             PmtRec pm;
             pm.Desc = "Huge payment";
             pm.PmtDate = D(1, 15, 2011);
             pm.Amount = M("99999999999996");
             pm.ToTax = M("-88888888888888.88");
             pm.ToInt = M("1111111111111.12");
             pm.Method = "I";
             gPmts[0] = pm;
             gInit.nPmts = 1;
             DepRec d;
             d.DueDate = D(1, 15, 2011);
             d.AssessDate = D(2, 1, 2012);
             d.ReqDeposit = M("99999999999995");
             gDeps[0] = d;
             gInit.nDeposits = 1;
             PrintInputs();
             return printed();
         },
         {{"99,999,999,999,997.00", 64},
          {"99,999,999,999,996.00", 51},
          {"-88,888,888,888,888.88", 74},
          {"1,111,111,111,111.12", 100},
          {"I", 102},
          {"99,999,999,999,995.00", 50}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.report);
        freshCase();
        const std::vector<std::string> lines = c.lines();
        for (const Figure& f : c.figures)
            EXPECT_TRUE(standsWhole(lines, f));
    }
}

// The text of an amount is never cut: 14 characters right-justified, or the whole amount.
TEST(WideAmountText, KeptWhole) {
    struct Case {
        const char* amount;
        const char* text;
    } cases[] = {
        {"999999999.99", "999,999,999.99"},
        {"-99999999.99", "-99,999,999.99"},
        {"1000000000", "1,000,000,000.00"},
        {"-100000000", "-100,000,000.00"},
        {"99999999999999", "99,999,999,999,999.00"},
        {"922337203685477.5807", "922,337,203,685,477.58"},
        {"-922337203685477.5808", "-922,337,203,685,477.58"},
    };
    for (const auto& c : cases) {
        const Currency a = M(c.amount);
        EXPECT_EQ(RtJustAmt(a), c.text) << c.amount;
        EXPECT_EQ(FormatSummAmt(a), c.text) << c.amount;
    }
    EXPECT_EQ(sFormatSumm("Unpaid tax", M("99999999999999")),
              "Unpaid tax" + std::string(13, ' ') + "99,999,999,999,999.00");
    // A label of 30 characters keeps one blank from an amount of 14.
    EXPECT_EQ(sFormatSumm(std::string(30, 'x'), M("-99999999.99")), std::string(30, 'x') + " -99,999,999.99");
    EXPECT_EQ(FtoPRateText(0.125f), "12.50");
}

} // namespace
