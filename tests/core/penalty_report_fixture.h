// The printer fixture with a case's heading lines, a folder for what a reported error leaves
// behind, and line builders that place texts at columns independently of the reports.
#pragma once

#include "print_fixture.h"
#include "test_util.h"

#include "case/date.h"

#include <string>
#include <utility>
#include <vector>

namespace penreport {

using namespace ard;

inline Date D(int m, int d, int y) {
    return DateSerial(y, m, d);
}
inline Currency M(const char* text) {
    return Currency::fromText(text);
}

// A line with each text starting at its column (from 1).
inline std::string at(std::initializer_list<std::pair<int, std::string>> parts) {
    std::string s;
    for (const auto& [col, text] : parts) {
        if (static_cast<int>(s.size()) < col - 1) s.resize(static_cast<std::size_t>(col - 1), ' ');
        s += text;
    }
    return s;
}

inline std::vector<std::string> splitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t e = text.find("\r\n", from);
        EXPECT_NE(e, std::string::npos) << "last line without CR LF";
        if (e == std::string::npos) break;
        lines.push_back(text.substr(from, e - from));
        from = e + 2;
    }
    return lines;
}

inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline std::vector<std::string> blanks(int n) {
    return std::vector<std::string>(static_cast<std::size_t>(n), "");
}

// Every computed penalty in one case: 10,000.00 unpaid from the due date 4/15/2010 to
// 12/31/2010, failure to file (filed 7/20/2010) and to pay, the accuracy-related penalty on
// 10,000.00 and a payroll deposit of 1,000.00 due 4/15/2010.
inline void everyPenaltyCase() {
    gInit.StartPt.PtDate = D(4, 15, 2010);
    gInit.StartPt.Tax = M("10000");
    gInit.StopPt.PtDate = D(12, 31, 2010);
    gInit.DueDate = D(4, 15, 2010);
    gInit.FtoFile = kTrue;
    gInit.ExtDueDate = D(4, 15, 2010);
    gInit.FiledDate = D(7, 20, 2010);
    gInit.FtoFAssess = D(8, 1, 2010);
    gInit.FtoPay = kTrue;
    gInit.FtoPAssess = D(8, 1, 2010);
    gInit.AccRel = kTrue;
    gInit.AccRelAmt = M("10000");
    DepRec d;
    d.DueDate = D(4, 15, 2010);
    d.ReqDeposit = M("1000");
    gDeps.clear();
    gDeps.push_back(d);
    gInit.nDeposits = 1;
}

class PenaltyReportTest : public PrintFixture {
  protected:
    void SetUp() override {
        PrintFixture::SetUp();
        gProgramDir = programDir.str();
        gInit.Taxpayer = "Jane Q. Sample";
        gInit.SecondLine = "Form 1040, 2014";
        gInit.TaxAuth = "US  ";
        gInit.AnyPenalties = kTrue;
    }
    // The page heading block of the page manager, with this case's heading lines.
    std::vector<std::string> headingBlock(const std::string& title) const {
        return {"", "", "   " + gInit.Taxpayer.str(), "   " + gInit.SecondLine.str(), "   " + title, ""};
    }
    std::vector<std::string> pageNumber(int n) const { return {"   Page  " + std::to_string(n) + " "}; }
    // A finished page of n lines per page: the lines, empty lines down to the page number line
    // (the page manager counts its six-line heading block as 7, and `unprinted` lines were
    // announced beyond those printed), the number.
    std::vector<std::string> fullPage(const std::vector<std::string>& lines, int n, int number,
                                      int unprinted = 0) const {
        return lines + blanks(n - 7 - unprinted - static_cast<int>(lines.size())) + pageNumber(number);
    }

    testutil::TempDir programDir;
};

} // namespace penreport
