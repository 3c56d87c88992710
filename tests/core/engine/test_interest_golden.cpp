// Case files run through `casetool interest`, checked to the cent. The rate tables are small
// fixtures written here, so the numbers do not move with the published rates; the worked
// example is also run against the delivered federal table.
#include "engine_fixture.h"
#include "test_util.h"

#include "case/date.h"
#include "case/rate_tables.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using namespace ard;
using enginetest::period;
using enginetest::quarterly;
using testutil::TempDir;

// Simple interest at 12% and 20% through 1982, then quarters at 4% compounded through 2013.
std::vector<RateRec> federalFixture(bool allSimple) {
    // The two periods pushed here are simple in either form of the table; allSimple changes only
    // the quarters from 1983 on. The periods join without a gap (6/30/1982, then 7/1/1982), and
    // the last one ends 12/31/2013, the date the refusal test expects in its message.
    std::vector<RateRec> t;
    t.push_back(period(DateSerial(1980, 1, 1), DateSerial(1982, 6, 30), 0.12f, 0.12f, 'S'));
    t.push_back(period(DateSerial(1982, 7, 1), DateSerial(1982, 12, 31), 0.20f, 0.20f, 'S'));
    for (const RateRec& r : quarterly(1983, 2013, 4, 0.04f, 0.04f, allSimple ? 'S' : 'D'))
        t.push_back(r);
    return t;
}

using testutil::ToolRun;

ToolRun casetool(const std::string& caseFile, const std::string& programDir) {
    return testutil::runCasetool({"interest", testutil::dataFile("interest/" + caseFile)}, programDir);
}

// The pattern is anchored at the start, so the total has to be the first key of the output and
// carry exactly four decimals. Anything else, empty output included, gives "?", which equals no
// expected figure.
std::string totalOf(const std::string& json) {
    std::smatch m;
    if (std::regex_search(json, m, std::regex("^\\{\"total_interest\": \"(-?[0-9]+\\.[0-9]{4})\"")))
        return m[1];
    return "?";
}

// "Desc|Interest" of every detail line, Interest with its four decimals cut to two.
std::vector<std::string> linesOf(const std::string& json) {
    std::vector<std::string> v;
    // The search is confined to the text between the two keys, so objects under "points" are not
    // taken for detail lines. If either key is absent the list comes back empty.
    size_t from = json.find("\"lines\": [");
    size_t to = json.find("\"points\": [");
    if (from == std::string::npos || to == std::string::npos) return v;
    std::string part = json.substr(from, to - from);
    // Only amounts whose third and fourth decimals are 00 match, so the cut to cents loses
    // nothing. A line with a fraction of a cent is left out and shows up as a missing entry. [^}]*
    // keeps a match inside one object, and Desc may be empty, as in "|0.00".
    std::regex line("\\{\"Desc\": \"([^\"]*)\",[^}]*\"Interest\": \"(-?[0-9]+\\.[0-9]{2})00\"\\}");
    // The iterator refers to the regex and the text without copying them, so both are named locals
    // that outlive the loop.
    for (auto it = std::sregex_iterator(part.begin(), part.end(), line); it != std::sregex_iterator(); ++it)
        v.push_back((*it)[1].str() + "|" + (*it)[2].str());
    return v;
}

// The table directories are made once and shared by all tests here; a test that rewrote a table
// would change the results of those after it.
class InterestGolden : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dirs = new TempDir;
        std::string fed = dirs->sub("std");
        testutil::writeFile(fed + "/fed.tbl", EncodeRateTable(federalFixture(false)));
        // The two state rates differ so that a mix-up of the columns shows: state_under gives
        // 125.43 and state_over -75.07. The "simple" directory gets no state table, so state cases
        // have to run with "std".
        testutil::writeFile(fed + "/ca_pers.tbl",
                            EncodeRateTable(quarterly(2008, 2013, 4, 0.05f, 0.03f, 'D').vec()));
        testutil::writeFile(dirs->sub("simple") + "/fed.tbl", EncodeRateTable(federalFixture(true)));
        testutil::builtTablesIn(*dirs);
    }
    static void TearDownTestSuite() {
        delete dirs;
        dirs = nullptr;
    }
    static std::string dir(const char* name) { return dirs->sub(name); }
    static TempDir* dirs;
};
TempDir* InterestGolden::dirs = nullptr;

// Each total is compared as text with all four decimals, without tolerance. Where lines are given
// they add up to it: in susp_pmt 34.03 - 20.00 + 28.69 = 42.72. An empty list means that only the
// total is checked. Interest on overpayments is negative.
TEST_F(InterestGolden, CasesToTheCent) {
    struct Case {
        const char* file;
        const char* dir;
        const char* total;
        std::vector<std::string> lines;
    } cases[] = {
        {"worked.int", "std", "100.2200", {"Start Interest|0.00", "Compound Int.|100.22"}},
        {"worked.int", "bin", "100.2200", {"Start Interest|0.00", "Compound Int.|100.22"}},
        {"worked.int", "simple", "99.7300", {"Start Interest|0.00", "Simple Int.|99.73"}},
        {"suspension.int",
         "std",
         "65.9700",
         {"Start Interest|0.00", "Compound Int.|34.03", "Int Suspended|0.00", "Int Suspended|0.00",
          "Restart Int|0.00", "Compound Int.|31.94"}},
        {"suspension.int", "bin", "65.9700", {}},
        // A payment inside the suspension keeps its interest part on its line.
        {"susp_pmt.int",
         "std",
         "42.7200",
         {"Start Interest|0.00", "Compound Int.|34.03", "Int Suspended|0.00", "Int Suspended|0.00",
          "Int Suspended|-20.00", "Int Suspended|0.00", "Restart Int|0.00", "Compound Int.|28.69"}},
        // A payment on the stop date: the last period on the whole balance, then its own line.
        {"stop_pmt.int",
         "std",
         "90.2200",
         {"Start Interest|0.00", "Compound Int.|100.22", "Last day pmt|-10.00"}},
        // Start before the due date: interest from the day after the due date.
        {"not_due.int",
         "std",
         "83.6300",
         {"T/R Not Due|0.00", "|0.00", "T/R due next day|0.00", "Compound Int.|83.63"}},
        {"tax_motivated.int",
         "std",
         "41.9400",
         {"Start Interest|0.00", "Compound Int.|1.09", "Tax Motivated|40.85"}},
        {"corp_up_at.int", "std", "1203.8200", {"Start Interest|0.00", "Tax Motivated|1203.82"}},
        {"corp_up_over.int", "std", "1507.0100", {"Start Interest|0.00", "Corp Unrpmt Rate|1507.01"}},
        {"corp_op_at.int", "std", "-100.2200", {"Start Interest|0.00", "Overpmt Rate|-100.22"}},
        {"corp_op_over.int", "std", "-37.4700", {"Start Interest|0.00", "Corp Ovrpmt Rate|-37.47"}},
        {"overpmt_1986.int",
         "std",
         "-26.6100",
         {"Start Interest|0.00", "Overpmt Rate|-1.10", "Overpmt Rate|-25.51"}},
        {"overpmt_1998.int",
         "std",
         "-34.8500",
         {"Start Interest|0.00", "Overpmt Rate|-0.82", "Overpmt Rate|-34.03"}},
        {"overpmt_1998_corp.int",
         "std",
         "-26.3300",
         {"Start Interest|0.00", "Overpmt Rate|-0.82", "Overpmt Rate|-25.51"}},
        {"leap_2012.int", "std", "99.9400", {"Start Interest|0.00", "Compound Int.|99.94"}},
        {"simple_periods.int",
         "std",
         "1419.4700",
         {"Start Interest|0.00", "Simple Int.|299.18", "Simple Int.|1008.22", "Compound Int.|112.07"}},
        {"state_under.int", "std", "125.4300", {"Start Interest|0.00", "Undrpmt Rate|125.43"}},
        {"state_over.int", "std", "-75.0700", {"Start Interest|0.00", "Overpmt Rate|-75.07"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.file) + " with " + k.dir);
        ToolRun r = casetool(k.file, dir(k.dir));
        // A failed run ends the whole test, later cases included, since there is no output to
        // compare; a wrong figure lets the loop go on.
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(totalOf(r.out), k.total);
        if (!k.lines.empty()) {
            EXPECT_EQ(linesOf(r.out), k.lines);
        }
    }
}

// No fixed total is kept for this case; the detail lines are instead added up and held against the
// total the tool reports.
TEST_F(InterestGolden, LargeCaseComputes) {
    ToolRun r = casetool("many_pmts.int", dir("std"));
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines = linesOf(r.out);
    EXPECT_GT(lines.size(), 1400u);
    // Whole cents keep the sum exact over more than a thousand lines, where binary fractions could
    // drift.
    long long cents = 0;
    for (const auto& l : lines) {
        std::string amt = l.substr(l.find('|') + 1);
        // Taking out the point turns "-20.00" into "-2000", and "-0.82" into "-082", which stoll
        // reads as -82, so the sign survives below one dollar.
        amt.erase(amt.find('.'), 1);
        cents += std::stoll(amt);
    }
    std::string total = totalOf(r.out);
    ASSERT_NE(total, "?");
    // The total is brought to the same form: "1203.8200" becomes "1203" + "82". Its last two
    // decimals play no part here.
    EXPECT_EQ(std::to_string(cents), total.substr(0, total.find('.')) + total.substr(total.find('.') + 1, 2));
}

TEST_F(InterestGolden, DateAfterTheRateTableIsRefused) {
    ToolRun r = casetool("beyond.int", dir("std"));
    EXPECT_EQ(r.status, 1);
    // A refused case leaves standard output empty, so a reader of the JSON never gets a partial
    // result; the reason goes to the error stream only.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("The date 3/31/2014 lies after the last rate period of the rate table, which ends "
                         "12/31/2013.  The interest cannot be computed."),
              std::string::npos)
        << r.err;
}

} // namespace
