// The rate table writer of the build, run on CSVs of its own.
#include "test_util.h"

#include <gtest/gtest.h>

using testutil::Bytes;
using testutil::readFile;
using testutil::writeFile;

namespace {

// Writes CSVs into a source folder, runs the table writer on it as a separate program and checks
// the exit status, the messages and the bytes of the tables. Missing data and malformed data are
// held apart: the first leaves a table out and still ends with 0, the second ends with 1.
int ratetbl(const std::string& src, const std::string& out, std::string& err) {
    const testutil::ToolRun r = testutil::runProgram(testutil::binDir() + "/../tools/ratetbl", {src, out});
    err = r.err;
    return r.status;
}

} // namespace

TEST(Ratetbl, WritesCompleteTablesOnly) {
    testutil::TempDir tmp;
    std::string src = tmp.sub("src"), out = tmp.sub("out");
    // One row ends in CR LF and the other in LF; both must read the same.
    writeFile(src + "/fed.csv", "begin,end,under,over,kind\n"
                                "1999-12-31,2000-01-31,6.75,5,S\r\n"
                                "2000-02-01,2018-06-30,0.5,-1.25,D\n");
    writeFile(src + "/ca_pers.csv", "begin,end,under,over,kind\n"
                                    "2000-01-01,2000-12-31,8,,S\n");
    writeFile(out + "/ca_pers.tbl", "stale table of an earlier build");
    std::string err;
    EXPECT_EQ(ratetbl(src, out, err), 0);

    Bytes f{readFile(out + "/fed.tbl")};
    // A 10-byte header, the mark and then the row count at 6, is followed by 29 bytes a row: two
    // day numbers as doubles, two rates as floats, four zero bytes and the kind. The second row
    // therefore starts at 39.
    ASSERT_EQ(f.b.size(), 10u + 2 * 29);
    EXPECT_EQ(f.b.substr(0, 6), "NOTVB3");
    EXPECT_EQ(f.get<int32_t>(6), 2);
    EXPECT_EQ(f.get<double>(10), 36525); // 12/31/1999
    EXPECT_EQ(f.get<double>(18), 36556); // 1/31/2000
    // The CSV holds percentages and the table fractions: 6.75 becomes 0.0675.
    EXPECT_EQ(f.get<float>(26), 0.0675f);
    EXPECT_EQ(f.get<float>(30), 0.05f);
    EXPECT_EQ(f.b.substr(34, 4), std::string(4, '\0'));
    EXPECT_EQ(f.b[38], 'S');
    EXPECT_EQ(f.get<double>(39), 36557);
    EXPECT_EQ(f.get<float>(39 + 16), 0.005f);
    EXPECT_EQ(f.get<float>(39 + 20), -0.0125f);
    EXPECT_EQ(f.b[39 + 28], 'D');

    // An empty rate cell: no table (the stale one is gone too), and the authority is named.
    EXPECT_FALSE(std::filesystem::exists(out + "/ca_pers.tbl"));
    EXPECT_NE(err.find("ca_pers.csv line 2: empty rate cell; no table written for CA - Personal"),
              std::string::npos);
    // No CSV at all: nothing written, the authority listed.
    EXPECT_FALSE(std::filesystem::exists(out + "/wv1.tbl"));
    EXPECT_NE(err.find("no rate table for West Virginia (no data)"), std::string::npos);
}

// The fourth case leaves out 7/1 between its rows. The last lacks the kind cell altogether, unlike
// an empty rate cell, which still counts as a cell.
TEST(Ratetbl, MalformedDataFailsTheBuild) {
    struct Case {
        const char* csv;
        const char* message;
    } cases[] = {
        {"begin,end,under,over,kind\n2000-01-01,2000-12-31,8,8,X\n", "kind must be S or D"},
        {"begin,end,under,over,kind\n2000-02-30,2000-12-31,8,8,S\n", "bad date"},
        {"begin,end,under,over,kind\n2000-01-01,2000-12-31,8%,8,S\n", "bad rate"},
        {"begin,end,under,over,kind\n2000-01-01,2000-06-30,8,8,S\n2000-07-02,2000-12-31,8,8,S\n",
         "does not follow"},
        {"begin,end,under,over,kind\n2000-01-01,2000-12-31,8,8\n", "expected 5 cells"},
    };
    for (const auto& c : cases) {
        // Fresh folders for each case, so a table found at the end can only come from this run.
        testutil::TempDir tmp;
        std::string src = tmp.sub("src"), out = tmp.sub("out");
        writeFile(src + "/fed.csv", c.csv);
        std::string err;
        EXPECT_EQ(ratetbl(src, out, err), 1) << c.message;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_FALSE(std::filesystem::exists(out + "/fed.tbl"));
    }
}
