// The input controllers' tests: the shell's fixture (program folder, scripted messages, the end
// of the program observable) with a case inside 1/1/1985 .. 6/30/2018 and its saved mark set.
#pragma once

#include "dialog_controls.h"
#include "fake_form_view.h"
#include "shell_fixture.h"

#include <filesystem>

namespace formtest {

inline ard::Date D(int y, int m, int d) {
    return ard::DateSerial(y, m, d);
}

class InputTest : public shelltest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ard::gInit.StartPt.PtDate = D(1985, 1, 1);
        ard::gInit.StopPt.PtDate = D(2018, 6, 30);
        ard::gFileName = "CASE.INT";
        ard::gSaved = ard::kTrue;
        ard::SetCaption();
    }

    bool debugCopyWritten() const { return std::filesystem::exists(dir.file("DEBUG.INT")); }
    void expectConfirmed() const {
        EXPECT_EQ(ard::gSaved, ard::kFalse);
        EXPECT_TRUE(ard::gMainWnd.caption.ends_with("CASE.INT*"));
        EXPECT_TRUE(debugCopyWritten());
    }
    bool shown(const std::string& text) const {
        for (const auto& r : msgs.shown)
            if (r.text == text) return true;
        return false;
    }
    bool shownStarting(const std::string& start) const {
        for (const auto& r : msgs.shown)
            if (r.text.starts_with(start)) return true;
        return false;
    }

    FakeFormView v;
};

} // namespace formtest
