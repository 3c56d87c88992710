/*
 * Checks how interest rate tables are read into the global gRates, first with small fixture files
 * in a temporary folder, then with the tables the build produced. OpenRates turns an authority
 * code into a file name under gProgramDir, shows a notice for some authorities, and replaces
 * gRates only when the read succeeds. The tests therefore watch the table and the messages
 * together, and clear both between cases so that an earlier result cannot pass for a new one.
 */
#include "case/globals.h"
#include "case/messages.h"
#include "case/rate_tables.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <limits>

using namespace ard;

namespace {

class RateTables : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGlobals();
        // Points OpenRates at the temporary folder, so a test finds only the tables it put there.
        gProgramDir = tmp.str();
    }
    void TearDown() override { ResetGlobals(); }
    // Copies a fixture to the file name that OpenRates will look for. Overwriting lets one test
    // place several files in turn under the same name.
    void put(const std::string& fixture, const std::string& as) {
        std::filesystem::copy_file(testutil::dataFile("rates/" + fixture), tmp.file(as),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    testutil::TempDir tmp;
    ScriptedMessages msgs;
};

} // namespace

TEST_F(RateTables, LoadsEveryRecordInFileOrderAndIgnoresTrailingBytes) {
    put("three.tbl", "fed.tbl");
    // Codes are padded with blanks to four characters.
    OpenRates("US  ");
    ASSERT_EQ(gRates.size(), 3u);
    // Dates are day numbers: 36526 is 1/1/2000 and 36891 is 12/31/2000, so the period includes its
    // last day.
    EXPECT_EQ(gRates[0].BeginDate, 36526);
    EXPECT_EQ(gRates[0].EndDate, 36891);
    // The f suffix matters: the double 0.08 is not equal to the nearest float, so the comparison
    // would fail without it.
    EXPECT_EQ(gRates[0].UnderRate, 0.08f);
    EXPECT_EQ(gRates[0].OverRate, 0.07f);
    EXPECT_EQ(gRates[0].Kind, std::string("S"));
    // The length is given explicitly, so the comparison does not depend on a terminating null in
    // the field.
    EXPECT_EQ(std::string(gRates[1].Spare.data(), 4), "abcd");
    EXPECT_EQ(gRates[1].Kind, std::string("D"));
    EXPECT_EQ(gRates[2].EndDate, 43281);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(RateTables, CodesChooseTheirFilesAndUnknownCodesTheFederalOne) {
    // The fixtures hold three records and one record, so the record count alone tells which file
    // was opened.
    put("three.tbl", "fed.tbl");
    put("one.tbl", "Ma1-op.tbl");
    put("one.tbl", "ny_ind1.tbl");
    // Codes are matched exactly. Lower case, an extra blank, missing padding or a path all count
    // as unknown and lead to fed.tbl, with no message.
    struct Case {
        const char* code;
        std::size_t records;
        const char* notice; // start of the notice, or ""
    } cases[] = {{"NYSI", 1, ""},
                 {"US  ", 3, ""},
                 {"MAOP", 1, "After 6/30/03, MA interest"},
                 {"nysi", 3, ""},
                 {"NYSI ", 3, ""},
                 {"US", 3, ""},
                 {"/some/where/x.TBL", 3, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A failed load keeps the old records, so without this a count left from the previous case
        // could satisfy the check.
        gRates.clear();
        msgs.shown.clear();
        OpenRates(c.code);
        EXPECT_EQ(gRates.size(), c.records);
        // An empty notice starts with the null character, which reads as false here.
        if (*c.notice) {
            ASSERT_EQ(msgs.shown.size(), 1u);
            // rfind with position 0 can match only at the very start, so this tests for a prefix.
            EXPECT_EQ(msgs.shown[0].text.rfind(c.notice, 0), 0u);
            EXPECT_EQ(msgs.shown[0].title, "NOTICE!");
            EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Information);
        } else {
            EXPECT_TRUE(msgs.shown.empty());
        }
    }
}

TEST_F(RateTables, NoticesComeBeforeTheTableIsRead) {
    struct Case {
        const char* code;
        const char* text;
    } cases[] = {
        {"ILST",
         "After 12/31/03, for the first year, IL interest accrues at the Short-Term rates. After a year, "
         "interest accrues at the Long-Term rates."},
        {"IL  ",
         "After 12/31/03, for the first year, IL interest accrues at the Short-Term rates. After a year, "
         "interest accrues at the Long-Term rates."},
        {"MA  ", "After 6/30/03, MA interest on underpayments and overpayments is computed differently using "
                 "different rates. "},
    };
    for (const auto& c : cases) {
        msgs.shown.clear();
        OpenRates(c.code); // no table: the notice, then "File not found"
        // Two messages prove the order: the notice was already shown when opening the file failed.
        ASSERT_EQ(msgs.shown.size(), 2u) << c.code;
        EXPECT_EQ(msgs.shown[0].text, c.text);
        EXPECT_EQ(msgs.shown[1].title, "File not found");
    }
}

TEST_F(RateTables, FailuresLeaveThePreviousTable) {
    put("three.tbl", "fed.tbl");
    OpenRates("US  ");
    ASSERT_EQ(gRates.size(), 3u);

    msgs.shown.clear();
    // No file was put under the name this code maps to, ca_pers.tbl.
    OpenRates("CAP "); // missing
    EXPECT_EQ(gRates.size(), 3u);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].title, "File not found");
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(msgs.shown[0].text, "File: " + tmp.file("ca_pers.tbl") +
                                      " does not exist.Please verify the file is in the correct directory. "
                                      "Procedure: OpenRates().");

    // Now the file exists but is refused for its content, which gives a different title from a
    // missing file.
    put("marker.tbl", "ca_pers.tbl");
    msgs.shown.clear();
    OpenRates("CAP ");
    EXPECT_EQ(gRates.size(), 3u);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].title, "Problem With Rate File");
    // Only the end of the message is compared; its opening words are left unchecked.
    const std::string tail =
        "was missing from file, " + tmp.file("ca_pers.tbl") + " in procedure: OpenRates().";
    // If the message were shorter than tail, the unsigned subtraction would wrap and substr would
    // throw out_of_range, which fails the test as well.
    EXPECT_EQ(msgs.shown[0].text.substr(msgs.shown[0].text.size() - tail.size()), tail);
}

// A table that cannot serve is refused when read, naming its file and what is wrong with it;
// the table in use stays and nothing is raised to the caller.
TEST_F(RateTables, DamagedTablesAreRefusedNamingTheFile) {
    put("three.tbl", "fed.tbl");
    OpenRates("US  ");
    ASSERT_EQ(gRates.size(), 3u);
    // Encodes n periods of one day each, starting at day 40000, then overwrites the end date and
    // rate of the last one. A bad value thus sits in the last record, where a reader that checks
    // only the first would miss it. n must be at least 1, since back() needs an element.
    auto table = [](int n, double date, float rate) {
        std::vector<RateRec> rates;
        for (int i = 0; i < n; ++i) {
            RateRec r;
            r.BeginDate = 40000 + i;
            r.EndDate = 40000 + i;
            r.UnderRate = 0.05f;
            rates.push_back(r);
        }
        rates.back().EndDate = date;
        rates.back().UnderRate = rate;
        return EncodeRateTable(rates);
    };
    // Comparisons with NaN are false, so a check that asks only whether a rate is too low or too
    // high would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::string path = tmp.file("ca_pers.tbl");
    struct Case {
        const char* name;
        // Given bytes are written to the path as they are; the row with only a marker ends where
        // the count should begin.
        std::string bytes; // empty: the fixture file of that name
        // The part of the message that differs; the words around it are the same for all damaged
        // files and are added in the check below.
        std::string wrong;
    } cases[] = {
        {"zero.tbl", "", "it holds no rate periods"},
        {"short.tbl", "", "it ends before its last rate period"},
        {"marker only", "NOTVB3\x01", "it ends before its count of rate periods"},
        {"more periods than a calculation counts", table(kMaxRatePeriods + 1, 70000, 0.05f),
         "it holds 32761 rate periods, more than the 32760 a calculation can count"},
        {"a rate that is no number", table(2, 40001, nan), "a date or a rate of it is no valid value"},
        {"an end date of 1e300", table(2, 1e300, 0.05f), "a date or a rate of it is no valid value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes.empty())
            put(c.name, "ca_pers.tbl");
        else
            testutil::writeFile(path, c.bytes);
        msgs.shown.clear();
        EXPECT_EQ(OpenRates("CAP "), RatesLoad::Damaged);
        // Still the three records loaded before the loop. Since no case may change them, one load
        // serves all the rounds.
        EXPECT_EQ(gRates.size(), 3u);
        EXPECT_EQ(gRates[0].UnderRate, 0.08f);
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].title, "Problem With Rate File");
        EXPECT_EQ(msgs.shown[0].text, "The rate table file " + path + " is damaged: " + c.wrong +
                                          ".  It was not loaded; the rate table in use stays.");
    }

    // The most periods a calculation can count are taken.
    testutil::writeFile(path, table(kMaxRatePeriods, 70000, 0.05f));
    msgs.shown.clear();
    // The limit is inclusive: 32760 periods load, while 32761 were refused above.
    EXPECT_EQ(OpenRates("CAP "), RatesLoad::Loaded);
    EXPECT_EQ(gRates.size(), static_cast<std::size_t>(kMaxRatePeriods));
    EXPECT_TRUE(msgs.shown.empty());
}

TEST(TaxAuthorities, ThirtyInTheirOrder) {
    // ASSERT stops the test here if the count is off, before the fixed positions below are looked
    // up.
    ASSERT_EQ(kAuthorityCount, 30);
    EXPECT_STREQ(authority(0).code, "US  ");
    EXPECT_STREQ(authority(0).tableFile, "fed.tbl");
    EXPECT_STREQ(authority(9).listText, "Illinois - Short-Term");
    EXPECT_STREQ(authority(16).tableFile, "Ma1-op.tbl");
    EXPECT_STREQ(authority(27).listText, "Utah");
    EXPECT_STREQ(authority(29).code, "WV  ");
    // The search is case-sensitive and gives -1 when the code is not found.
    EXPECT_EQ(authorityIndex("CARC"), 4);
    EXPECT_EQ(authorityIndex("carc"), -1);
    // Valid indexes run from 0 to 29; the first one past them raises an error instead of returning
    // an entry.
    EXPECT_THROW(authority(30), VbError);
    // A shorter code without its padding would not be matched by OpenRates, as the "US" case above
    // shows.
    for (int i = 0; i < kAuthorityCount; ++i)
        EXPECT_EQ(std::strlen(authority(i).code), 4u);
}

// The tables the build wrote from the published rates: each loads, ends by 6/30/2018, and its
// periods follow each other.
TEST(BuiltRateTables, EveryAuthorityLoads) {
    // These tests have no fixture, so they reset the globals themselves, before and after.
    ResetGlobals();
    gProgramDir = testutil::binDir();
    ScriptedMessages msgs;
    const Date horizon = 43281; // 6/30/2018
    for (int i = 0; i < kAuthorityCount; ++i) {
        const TaxAuthority& a = authority(i);
        SCOPED_TRACE(a.listText);
        // After a failed load the table stays empty and the size check below catches it, instead
        // of passing on the previous authority's records.
        gRates.clear();
        msgs.shown.clear();
        OpenRates(a.code);
        // Some authorities show a notice on a good load, so messages are allowed, but another
        // title means that the load failed.
        for (const auto& m : msgs.shown)
            EXPECT_EQ(m.title, "NOTICE!") << m.text;
        ASSERT_GE(gRates.size(), 1u);
        for (std::size_t k = 0; k < gRates.size(); ++k) {
            const RateRec& r = gRates[static_cast<long long>(k)];
            EXPECT_LE(r.BeginDate, r.EndDate);
            if (k > 0) {
                // Each period begins the day after the one before it ends, so there are neither
                // gaps nor overlaps: an end of 36891 requires a begin of 36892.
                EXPECT_EQ(r.BeginDate, gRates[static_cast<long long>(k) - 1].EndDate + 1);
            }
            EXPECT_GE(r.UnderRate, 0.0f);
            // Rates are fractions, so a 5 percent rate stored as 5 instead of 0.05 would fail
            // here.
            EXPECT_LT(r.UnderRate, 0.5f);
            EXPECT_TRUE(r.Kind == std::string("S") || r.Kind == std::string("D"));
        }
        // ubound() is the index of the last record; it is usable because the table was found not
        // to be empty.
        EXPECT_LE(gRates[gRates.ubound()].EndDate, horizon);
    }
    // Spot checks against the published figures.
    OpenRates("US  ");
    EXPECT_EQ(gRates[gRates.ubound()].UnderRate, 0.05f);
    EXPECT_EQ(gRates[gRates.ubound()].EndDate, horizon);
    EXPECT_EQ(gRates[0].Kind, std::string("S"));
    OpenRates("RI  ");
    EXPECT_EQ(gRates[0].OverRate, 0.0675f);
    ResetGlobals();
}

// Each built table holds its published CSV row for row: the dates, the percent rates as
// Single fractions, the kind.
TEST(BuiltRateTables, HoldTheirPublishedRowsExactly) {
    ResetGlobals();
    gProgramDir = testutil::binDir();
    ScriptedMessages msgs;
    const std::string src = std::string(ARD_TEST_DATA) + "/../../data/rates/";
    for (int i = 0; i < kAuthorityCount; ++i) {
        const TaxAuthority& a = authority(i);
        SCOPED_TRACE(a.listText);
        const std::string file = a.tableFile;
        // Dropping the four characters of ".tbl" gives the CSV name, so fed.tbl is compared with
        // fed.csv.
        std::ifstream csv(src + file.substr(0, file.size() - 4) + ".csv");
        ASSERT_TRUE(csv.good());
        // If the load fails, the table stays empty and the first CSV row stops the test at the
        // bounds check.
        gRates.clear();
        OpenRates(a.code);
        std::string line;
        std::getline(csv, line); // the header
        long long k = 0;
        while (std::getline(csv, line)) {
            if (line.empty()) continue;
            int y1, m1, d1, y2, m2, d2;
            // The scan reads at most 15 characters into each buffer, which leaves room for the
            // terminating null.
            char u[16] = {}, o[16] = {}, kind = 0;
            // Nine fields must be read. A row such as 2000-01-01,2000-12-31,8,7,S would stand for
            // days 36526 to 36891, rates 0.08 and 0.07 and kind S. An empty rate field ends the
            // scan early and fails the row.
            ASSERT_EQ(std::sscanf(line.c_str(), "%d-%d-%d,%d-%d-%d,%15[^,],%15[^,],%c", &y1, &m1, &d1, &y2,
                                  &m2, &d2, u, o, &kind),
                      9)
                << line;
            // Guards the index below when the CSV has more rows than the table.
            ASSERT_LT(k, static_cast<long long>(gRates.size()));
            const RateRec& r = gRates[k++];
            EXPECT_EQ(r.BeginDate, DateSerial(y1, m1, d1)) << line;
            EXPECT_EQ(r.EndDate, DateSerial(y2, m2, d2)) << line;
            // The percent is divided in double and then narrowed, so 6.75 becomes 0.0675f;
            // EXPECT_FLOAT_EQ tolerates a difference in the last bits.
            EXPECT_FLOAT_EQ(r.UnderRate, static_cast<Single>(std::stod(u) / 100)) << line;
            EXPECT_FLOAT_EQ(r.OverRate, static_cast<Single>(std::stod(o) / 100)) << line;
            EXPECT_EQ(r.Kind.c[0], kind) << line;
        }
        // Catches the opposite case, a table with more records than the CSV has rows.
        EXPECT_EQ(k, static_cast<long long>(gRates.size()));
    }
    ResetGlobals();
}
