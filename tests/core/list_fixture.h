// A small case in the program-wide record for the payments and charges list tests: 10,000.00
// of tax from 3/31/2010 to 6/30/2010 at 4%, rates through 2013.
#pragma once

#include "input_list_fakes.h"
#include "test_util.h"
#include "tests/rate_fixture.h"

#include "case/case_record.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"
#include "engine/interest.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace listtest {

inline Date D(int m, int d, int y) {
    return DateSerial(y, m, d);
}
inline Currency M(const char* text) {
    return Currency::fromText(text);
}

// The second rate is always one point below the first: 0.04 gives 0.03.
inline VbList<RateRec> quarterlyRates(int fromYear, int toYear, float under) {
    return testrates::quarterly(fromYear, toYear, 4, under, under - 0.01f);
}

// Works on the program-wide record and lists, which the list controllers use, so SetUp must reset
// them before every test.
class ListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGlobals();
        ResetMainWindowState();
        // Points the program folder at a temporary one, so the recovery copy DEBUG.INT lands there
        // and its absence can be tested.
        gProgramDir = programDir.str();
        setProgramEnd(&EndThrows());
        // Must come before the case is filled in, since it clears gInit along with the lists.
        ClearInputs(gPmts, gChrgs, gDeps, gInit);
        gRates = quarterlyRates(2008, 2013, 0.04f);
        gInit.TaxAuth = "US  ";
        gInit.StartPt.PtDate = D(3, 31, 2010);
        gInit.StartPt.Tax = M("10000");
        gInit.StopPt.PtDate = D(6, 30, 2010);
        gInit.DueDate = D(3, 15, 2010);
        // Starts as saved, so a test can see whether an action marked the case as changed.
        gSaved = kTrue;
    }
    void TearDown() override { setProgramEnd(nullptr); }

    // The texts of the messages in the order they were shown, for comparing a whole sequence at
    // once.
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& r : msgs.shown)
            t.push_back(r.text);
        return t;
    }
    bool recoveryCopyWritten() const { return std::filesystem::exists(programDir.file("DEBUG.INT")); }

    testutil::TempDir programDir;
    ScriptedMessages msgs;
};

} // namespace listtest
