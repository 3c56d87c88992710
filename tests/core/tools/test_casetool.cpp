// casetool dump and resave, run as the separate program the golden tests use.
#include "test_util.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

using testutil::dataFile;
using testutil::readFile;

namespace {

testutil::ToolRun casetool(const std::string& args, const testutil::TempDir& dir) {
    return testutil::runCasetool(args, dir.str());
}

class Casetool : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy_file(testutil::binDir() + "/fed.tbl", tmp.file("fed.tbl"));
    }
    testutil::TempDir tmp;
};

} // namespace

TEST_F(Casetool, DumpPrintsEveryFieldOfEachLayout) {
    for (const char* name : {"current", "cleared", "pre2000", "v2005"}) {
        SCOPED_TRACE(name);
        testutil::ToolRun r = casetool("dump " + dataFile(std::string("cases/") + name + ".int"), tmp);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, readFile(dataFile(std::string("cases/") + name + ".json")));
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(Casetool, ResaveWritesTheCurrentLayout) {
    // The current layout comes back byte for byte.
    std::string out = tmp.file("out.int");
    ASSERT_EQ(casetool("resave " + dataFile("cases/current.int") + " " + out, tmp).status, 0);
    EXPECT_EQ(readFile(out), readFile(dataFile("cases/current.int")));

    // An older one comes back in the current layout, the same case apart from tag and layout.
    ASSERT_EQ(casetool("resave " + dataFile("cases/pre2000.int") + " " + out, tmp).status, 0);
    EXPECT_EQ(readFile(out).size(), 514u + 57);
    std::string before = casetool("dump " + dataFile("cases/pre2000.int"), tmp).out;
    std::string after = casetool("dump " + out, tmp).out;
    auto strip = [](std::string s) { return s.substr(s.find("\"init\"")); };
    EXPECT_EQ(strip(after), strip(before));
    EXPECT_NE(after.find("\"layout\": 488"), std::string::npos);
}

TEST_F(Casetool, UnreadableFilesExitWithTheProgramsMessage) {
    testutil::ToolRun r = casetool("dump " + tmp.file("missing.int"), tmp);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("does not exist.Please verify the file is in the correct directory."),
              std::string::npos);

    testutil::writeFile(tmp.file("short.int"), readFile(dataFile("cases/current.int")).substr(0, 600));
    r = casetool("dump " + tmp.file("short.int"), tmp);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Retrieve (Open) Error: Input past end of file"), std::string::npos);

    r = casetool("resave " + dataFile("cases/current.int") + " " + tmp.str() + "/gone/out.int", tmp);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("gone/out.int"), std::string::npos);
}
