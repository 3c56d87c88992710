/*
 * These tests pin down how typed date text is turned into a Date and which warnings the user sees
 * when it is refused. The fixture puts a known calculation period into the shared globals and
 * records message boxes in msgs, so a test calls a checker and then compares its result, the
 * output date and the exact warning texts. Because the recorder accumulates, loops clear it before
 * each case when they compare that case's messages alone.
 */
#include "case/date_checks.h"
#include "case/globals.h"
#include "case/messages.h"

#include <gtest/gtest.h>

using namespace ard;

namespace {

// The field name goes in front of this tail and the suggested date plus " instead." after it.
// Texts are compared whole, so even the double spaces count.
const std::string kStartTail =
    " date is on or before the start date of the interest calculation.  Unreliable "
    "results or an unplanned termination may occurr if this is not corrected. You might "
    "want to use ";
const std::string kStopTail =
    " date is on or after the stop date of the interest calculation.  Unreliable "
    "results or an unplanned termination may occurr if this is not corrected. You might "
    "want to use ";

class DateChecks : public ::testing::Test {
  protected:
    // The reset has to come before the dates are set, or it would wipe them. The resulting period
    // runs from 1/1/2018 to 6/30/2018.
    void SetUp() override {
        ResetGlobals();
        gInit.StartPt.PtDate = DateSerial(2018, 1, 1);
        gInit.StopPt.PtDate = DateSerial(2018, 6, 30);
    }
    void TearDown() override { ResetGlobals(); }
    // Returns the recorded texts in the order shown, and checks on the way that each box is an
    // exclamation titled WARNING, so callers compare only texts.
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& m : msgs.shown) {
            EXPECT_EQ(m.title, "WARNING");
            EXPECT_EQ(m.icon, MsgIcon::Exclamation);
            t.push_back(m.text);
        }
        return t;
    }
    ScriptedMessages msgs;
};

} // namespace

TEST_F(DateChecks, DateValidConvertsOrWarnsAndGivesZero) {
    // Starts nonzero so that the 0 expected below proves the failed call wrote to d.
    Date d = 123;
    EXPECT_FALSE(DateValid("13/45/2018", "Due", d));
    EXPECT_EQ(d, 0);
    ASSERT_EQ(texts(),
              std::vector<std::string>{"The Due date entered as 13/45/2018 is not valid.  Unless it is "
                                       "changed, somewhere at an inconvenient moment this program is "
                                       "likely to abort."});
    // Drops the first warning so that the count at the end covers only the two loops.
    msgs.shown.clear();
    struct Case {
        const char* text;
        Date date;
    } good[] = {{"3/5/2018", 43164},  {"03/05/2018", 43164},   {" 2/29/2016 ", DateSerial(2016, 2, 29)},
                {"2/29/2000", 36585}, // a century year divisible by 400 is a leap year
                {"12/30/1899", 0},    {"4/14/1810", EmptyDate}};
    // 12/30/1899 is valid and yet converts to 0, the same value a failure gives, so only the
    // return value tells the two apart.
    for (const auto& c : good) {
        EXPECT_TRUE(DateValid(c.text, "Payment", d)) << c.text;
        EXPECT_EQ(d, c.date) << c.text;
    }
    // Century years not divisible by 400 have no 29 February.
    for (const char* bad :
         {"", "2/29/2018", "0/1/2018", "1/32/2018", "1/1", "a/b/c", "1/1/2018x", "2/29/1900", "2/29/2100"}) {
        d = 5;
        EXPECT_FALSE(DateValid(bad, "Payment", d)) << bad;
        EXPECT_EQ(d, 0) << bad;
    }
    // Nine refused texts give one warning each, which also shows that the accepted ones gave none.
    EXPECT_TRUE(msgs.shown.size() == 9u);
}

TEST_F(DateChecks, RangeIsStrictlyBetweenStartAndStop) {
    // Both ends are excluded and the suggestion is the nearest date inside: start 1/1/2018 gives
    // 1/2/2018, stop 6/30/2018 gives 6/29/2018. Text that is no date returns true after its own
    // warning, so true does not mean the text is valid.
    struct Case {
        const char* text;
        bool ok;
        std::vector<std::string> warnings;
    } cases[] = {
        {"1/1/2018", false, {"Payment" + kStartTail + "1/2/2018 instead."}},
        {"12/31/2017", false, {"Payment" + kStartTail + "1/2/2018 instead."}},
        {"1/2/2018", true, {}},
        {"6/29/2018", true, {}},
        {"6/30/2018", false, {"Payment" + kStopTail + "6/29/2018 instead."}},
        {"13/45/2018",
         true,
         {"The Payment date entered as 13/45/2018 is not valid.  Unless it is changed, "
          "somewhere at an inconvenient moment this program is likely to abort."}},
    };
    for (const auto& c : cases) {
        msgs.shown.clear();
        EXPECT_EQ(ChkDateRange(c.text, "Payment"), c.ok) << c.text;
        EXPECT_EQ(texts(), c.warnings) << c.text;
    }
}

TEST_F(DateChecks, BothWarningsWhenStartIsNotBeforeStopAndWithoutDates) {
    // With the stop a year before the start, 6/1/2017 is both too early and too late, and the
    // start warning comes first.
    gInit.StopPt.PtDate = DateSerial(2017, 1, 1);
    EXPECT_FALSE(ChkDateRange("6/1/2017", "Charge"));
    EXPECT_EQ(texts(), (std::vector<std::string>{"Charge" + kStartTail + "1/2/2018 instead.",
                                                 "Charge" + kStopTail + "12/31/2016 instead."}));
    // A case without start and stop dates: every valid date is past the (empty) stop date.
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    // The suggestion is still the stop date less one day: EmptyDate is 4/14/1810, hence 4/13/1810.
    // No start warning appears, as 6/1/2017 lies after the empty start date.
    msgs.shown.clear();
    EXPECT_FALSE(ChkDateRange("6/1/2017", "Charge"));
    EXPECT_EQ(texts(), std::vector<std::string>{"Charge" + kStopTail + "4/13/1810 instead."});
}

TEST_F(DateChecks, DateErrMsgTexts) {
    // Number 13 gets a text of its own that names the field; 6 gets the general error description,
    // without the field name.
    DateErrMsg(13, "Assessment");
    DateErrMsg(6, "Assessment");
    EXPECT_EQ(texts(), (std::vector<std::string>{"Assessment date blank!  Unreliable results or an unplanned "
                                                 "termination may occurr if this is not corrected. ",
                                                 "Error: Overflow"}));
}

// An empty box is named as empty, and no warning quotes the mask's blanks.
TEST_F(DateChecks, EmptyAndPartlyTypedTextsAreNamedWithoutTheMask) {
    const std::string empty = "The Interest Restart date is empty.  Enter a date such as 4/15/2018.";
    // A blank mask reads the same as no text at all. In a partly typed one the underscores are
    // dropped but the slashes stay, so 3/__/2018 is quoted as 3//2018.
    const struct {
        const char* text;
        std::string warning;
    } cases[] = {
        {"", empty},
        {"__/__/____", empty},
        {"  /  /    ", empty},
        {"3/__/2018",
         "The Interest Restart date entered as 3//2018 is not valid.  Unless it is changed, somewhere at an inconvenient moment this program is likely to abort."},
    };
    for (const auto& c : cases) {
        msgs.shown.clear();
        Date d = 5;
        EXPECT_FALSE(DateValid(c.text, "Interest Restart", d)) << c.text;
        EXPECT_EQ(d, 0) << c.text;
        EXPECT_EQ(texts(), std::vector<std::string>{c.warning}) << c.text;
    }
}

// Read on OK: an empty text is no date where the field may hold none, else refused; a text
// that reads as EmptyDate (4/14/1810) would be stored as no date, so it is refused too.
TEST_F(DateChecks, ReadDateTextTakesEmptyOnlyAsNoDateWhereAllowed) {
    const struct {
        const char* text;
        IfEmpty empty;
        bool read;
        Date date;
        std::size_t warnings;
    } cases[] = {
        {"3/5/2018", IfEmpty::Refuse, true, DateSerial(2018, 3, 5), 0},
        {"__/__/____", IfEmpty::NoDate, true, EmptyDate, 0},
        {"", IfEmpty::NoDate, true, EmptyDate, 0},
        {"__/__/____", IfEmpty::Refuse, false, 7, 1},
        {"2/30/2017", IfEmpty::NoDate, false, 7, 1},
        {"4/14/1810", IfEmpty::NoDate, false, 7, 1},
        {"12/30/1899", IfEmpty::Refuse, true, 0, 0},
    };
    for (const auto& c : cases) {
        msgs.shown.clear();
        // The 7 expected in refused rows shows that d is left untouched on refusal, unlike
        // DateValid, which sets it to 0.
        Date d = 7;
        EXPECT_EQ(ReadDateText(c.text, "Filing", c.empty, d), c.read) << c.text;
        EXPECT_EQ(d, c.date) << c.text;
        EXPECT_EQ(msgs.shown.size(), c.warnings) << c.text;
    }
}
