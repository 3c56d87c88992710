// casetool print --pdf where the file cannot be written in full: the failure is told, nothing
// claims to be printed and no cut file is left.
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using testutil::dataFile;
using testutil::readFile;

namespace {

// The tool run after the shell's prefix, with its standard error on standard output; the
// paths reach it as arguments, never through the shell's words.
testutil::ToolRun casetoolAfter(const std::string& prefix, std::vector<std::string> args,
                                const std::string& programDir) {
    args.insert(args.begin(), {"-c", prefix + "exec \"$0\" \"$@\" 2>&1", testutil::binDir() + "/casetool"});
    args.push_back("--program-dir");
    args.push_back(programDir);
    testutil::ToolRun r = testutil::runProgram("/bin/sh", args);
    r.err = r.out + r.err;
    return r;
}

} // namespace

// Past a file size limit the writes fail as on a full disk. The limit (blocks of 512 bytes) and
// the ignored signal such a write raises pass from the shell to the tool.
TEST(CasetoolPdf, AFileThatCannotBeWrittenInFullIsReportedAndNotLeft) {
    if (!std::filesystem::exists(testutil::binDir() + "/casetool-pdf"))
        GTEST_SKIP() << "built without the windows";
    testutil::TempDir program, out;
    std::filesystem::copy_file(testutil::binDir() + "/fed.tbl", program.file("fed.tbl"));
    const std::string worked = dataFile("cases/summary_worked.int");

    for (const std::string earlier : {"", "the printout of last week\n"}) {
        SCOPED_TRACE(earlier);
        const std::string pdf = out.file("worked.pdf");
        std::filesystem::remove(pdf);
        if (!earlier.empty()) testutil::writeFile(pdf, earlier);
        const std::vector<std::string> args = {"print", worked, "--all", "--pdf", pdf};

        testutil::ToolRun r = casetoolAfter("trap '' XFSZ; ulimit -f 16; ", args, program.str());
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("Printing failed: the file " + pdf +
                             " could not be written: File too large.  The reports were not printed."),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.err.find("Printing Done"), std::string::npos) << r.err;
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(out.str()))
            left.push_back(entry.path().filename().string());
        EXPECT_EQ(left,
                  earlier.empty() ? std::vector<std::string>{} : std::vector<std::string>{"worked.pdf"});
        // Compared whole, not shown: a cut file is binary.
        if (!earlier.empty()) {
            EXPECT_TRUE(readFile(pdf) == earlier);
        }

        r = casetoolAfter("", args, program.str());
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find("Printing Done"), std::string::npos) << r.err;
        const std::string written = readFile(pdf);
        EXPECT_GT(written.size(), 8192u);
        EXPECT_EQ(written.rfind("%%EOF"), written.find_last_not_of("\r\n") - 4);
    }
}
