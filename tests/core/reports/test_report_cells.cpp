/*
 * Checks the text that detail lines, charges, deposits and payments are turned into for reports
 * and grids. Records are filled by hand and passed to a cell function, and the returned strings
 * are compared in column order, so blanks and rounding count. Detail amounts come out padded to a
 * fixed width, while grid amounts carry no padding.
 */
#include "case/date.h"
#include "reports/detail_cells.h"
#include "reports/input_grid_cells.h"

#include <gtest/gtest.h>

using namespace ard;

namespace {
Currency cy(const char* s) {
    return Currency::fromText(s);
}
} // namespace

// The fraction is multiplied by 100 and shown with four decimals, right-justified: 0.08 becomes
// 8.0000, six characters, plus one blank. Seven is a minimum, so 1.0 gives the eight characters of
// 100.0000 uncut.
TEST(DetailCells, RateInPercentJustifiedInSeven) {
    const struct {
        Single rate;
        const char* text;
    } cases[] = {{0.0f, " 0.0000"},  {0.08f, " 8.0000"}, {0.105f, "10.5000"},
                 {0.03f, " 3.0000"}, {1.0f, "100.0000"}, {-0.02f, "-2.0000"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatDetailRate(c.rate), c.text) << c.rate;
}

// Nine decimals are kept and a lone zero before the point is dropped, so 1.25 keeps its 1.
// 0.0000000004 is below half of the last place and rounds to zero.
TEST(DetailCells, FactorWithoutLeadingZero) {
    EXPECT_EQ(FormatDetailFactor(0), ".000000000");
    EXPECT_EQ(FormatDetailFactor(0.006575342), ".006575342");
    EXPECT_EQ(FormatDetailFactor(1.25), "1.250000000");
    EXPECT_EQ(FormatDetailFactor(0.0000000004), ".000000000");
}

TEST(DetailCells, PeriodLineAndPointLine) {
    DetailLine period;
    period.Desc = "Interest";
    period.BeginDate = DateSerial(2015, 4, 15);
    period.EndDate = DateSerial(2015, 6, 30);
    period.Rate = 0.03f;
    period.TaxPen = cy("12345.67");
    period.AccruedInt = cy("0");
    period.Days = 76;
    period.Factor = 0.006265099;
    // The interest is shown as stored, not worked out again: 12,345.67 times the factor is about
    // +77.35, yet the row must carry the minus sign.
    period.Interest = cy("-77.35");
    const DetailRow row = DetailCells(period);
    const DetailRow expected = {"04/15/2015", "06/30/2015",     "Interest        ",
                                " 3.0000",    "     12,345.67", "          0.00",
                                "76",         ".006265099",     "        -77.35"};
    EXPECT_EQ(row, expected);

    DetailLine point; // a cleared description stays as stored, NULs and all
    point.Interest = cy("10");
    const DetailRow p = DetailCells(point);
    // The explicit length is needed, since a literal would end at its first NUL and compare as
    // empty.
    EXPECT_EQ(p[2], std::string(16, '\0'));
    EXPECT_EQ(p[3], " 0.0000");
    EXPECT_EQ(p[6], "0");
    EXPECT_EQ(p[7], ".000000000");
    EXPECT_EQ(p[8], "         10.00");
}

TEST(DetailCells, TotalRowSumsEveryLine) {
    DetailLines lines;
    // The first two amounts make 100.00, so the sum is 2,000,000,100.50, sixteen characters.
    for (const char* a : {"100.01", "-0.01", "2000000000.5"}) {
        DetailLine l;
        l.Interest = cy(a);
        lines.push_back(l);
    }
    const DetailRow t = DetailTotalCells(lines);
    EXPECT_EQ(t[0], "Ending");
    EXPECT_EQ(t[1], "Interest");
    for (int i = 2; i < 8; ++i)
        EXPECT_TRUE(t[i].empty()) << i;
    EXPECT_EQ(t[8], "2,000,000,100.50"); // wider than 14 characters, whole
    EXPECT_EQ(DetailTotalCells(DetailLines{})[8], "          0.00");
}

TEST(InputGridCells, ColumnsAndCells) {
    ASSERT_EQ(ChrgGridColumns().size(), 4u);
    EXPECT_EQ(ChrgGridColumns()[0].widthTwips, 2600);
    EXPECT_FALSE(ChrgGridColumns()[0].rightAligned);
    ASSERT_EQ(DepGridColumns().size(), 3u);
    EXPECT_STREQ(DepGridColumns()[1].title, "PENALTY ASSESSMENT DATE");
    ASSERT_EQ(PmtGridColumns().size(), 7u);
    for (const auto& col : PmtGridColumns()) {
        EXPECT_EQ(col.widthTwips, 1300);
        EXPECT_TRUE(col.rightAligned);
    }

    ChrgRec ch;
    ch.Desc = "Fee";
    ch.LiabDate = DateSerial(2016, 3, 5);
    ch.IntStartDate = DateSerial(2016, 4, 1);
    ch.Amount = cy("-1234.5");
    EXPECT_EQ(ChrgGridCells(ch),
              (std::vector<std::string>{"Fee             ", "03/05/2016", "04/01/2016", "-1,234.50"}));

    DepRec d;
    d.DueDate = DateSerial(2016, 1, 15);
    d.AssessDate = DateSerial(2017, 2, 1);
    d.ReqDeposit = cy("5000");
    EXPECT_EQ(DepGridCells(d), (std::vector<std::string>{"01/15/2016", "02/01/2017", "5,000.00"}));

    // The three shares differ and add up to the 1,500.00 paid, so swapped tax, penalty and
    // interest columns would show.
    PmtRec p;
    p.Desc = "Check 101";
    p.PmtDate = DateSerial(2016, 6, 1);
    p.Amount = cy("1500");
    p.ToTax = cy("1000");
    p.ToPen = cy("200");
    p.ToInt = cy("300");
    p.Method = "I";
    EXPECT_EQ(PmtGridCells(p), (std::vector<std::string>{"Check 101       ", "06/01/2016", "1,500.00",
                                                         "1,000.00", "200.00", "300.00", "I"}));
}
