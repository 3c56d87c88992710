// Every test starts with the program folder and the data folder in a private folder of this
// run, so a recovery copy or error log written by a test never lands in the working folder.
#include "case/globals.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class ProgramFolderListener : public ::testing::EmptyTestEventListener {
  public:
    ProgramFolderListener() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "ard_run_XXXXXX").string();
        if (::mkdtemp(tmpl.data())) dir_ = tmpl;
    }
    ~ProgramFolderListener() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void OnTestStart(const ::testing::TestInfo&) override {
        std::filesystem::create_directories(dir_);
        ard::gProgramDir = dir_.string();
        ard::gDataPath = dir_.string();
    }

  private:
    std::filesystem::path dir_;
};

const bool gInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramFolderListener);
    return true;
}();

} // namespace
