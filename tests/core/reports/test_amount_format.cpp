#include "print_fixture.h"

#include "reports/amount_format.h"
#include "reports/summary.h"

#include <algorithm>

using namespace ard;

TEST(AmountFormat, RightJustifiedIn14) {
    struct Case {
        const char* amount;
        const char* text;
    } cases[] = {
        {"0", "          0.00"},
        {"-1234.5", "     -1,234.50"},
        {"99999999.99", " 99,999,999.99"},
        {"999999999.99", "999,999,999.99"},
        {"1234567890.12", "1,234,567,890.12"}, // a billion or more is wider, and whole
        {"-99999999.99", "-99,999,999.99"},
        {"-100000000", "-100,000,000.00"},
        {"1000", "      1,000.00"},
        {"999.999", "      1,000.00"},
        {"123456.7", "    123,456.70"},
        {"0.5", "          0.50"},
        {"-0.05", "         -0.05"},
        // Cents are rounded half to even; what rounds to zero shows no sign.
        {"0.005", "          0.00"},
        {"0.015", "          0.02"},
        {"0.0051", "          0.01"},
        {"-0.0049", "          0.00"},
        {"-2.125", "         -2.12"},
        {"922337203685477.5807", "922,337,203,685,477.58"},
        {"-922337203685477.5808", "-922,337,203,685,477.58"},
    };
    for (const auto& c : cases) {
        Currency a = Currency::fromText(c.amount);
        EXPECT_EQ(RtJustAmt(a), c.text) << c.amount;
        EXPECT_EQ(FormatSummAmt(a), c.text) << c.amount;
        EXPECT_EQ(RtJustAmt(a).size(), std::max<std::size_t>(14, FormatAmount(a).size()));
    }
    EXPECT_EQ(FormatAmount(Currency::fromText("-1234.5")), "-1,234.50");
    EXPECT_EQ(FormatAmount(Currency::fromText("1234567890.12")), "1,234,567,890.12");
}

// The label is filled with blanks to 30 characters and the amount takes the other 14, so the
// amount starts at index 30 whatever the label. A label of exactly 30 still fits.
TEST(AmountFormat, LabelledLineOf44) {
    EXPECT_EQ(sFormatSumm("Total", Currency::fromText("-1234.5")),
              "Total" + std::string(25, ' ') + "     -1,234.50");
    std::string l = sFormatSumm("6653(b)(1) or 6663 fraud pen.", Currency());
    EXPECT_EQ(l.size(), 44u);
    EXPECT_EQ(l.substr(30), "          0.00");
    EXPECT_EQ(sFormatSumm(std::string(30, 'x'), Currency()).size(), 44u);
}

using AmountPrint = PrintFixture;

TEST_F(AmountPrint, AmountAtAColumnLeavesTheLineOpen) {
    printer.print({"x"}, LineEnd::Stay);
    // The x and eight blanks fill columns 1 to 9, the amount takes columns 10 to 23, and the bar
    // printed next lands directly behind it.
    PrnAmtAt(Currency::fromText("1234.5"), 10);
    printer.print({"|"});
    // Behind the position the amount goes to the column on the next line.
    printer.print({std::string(20, '-')}, LineEnd::Stay);
    PrnAmtAt(Currency::fromText("-7"), 5);
    // The empty print ends the line that PrnAmtAt left open.
    printer.print({});
    EXPECT_EQ(page(0),
              (std::vector<std::string>{"x        " + std::string("      1,234.50") + "|",
                                        std::string(20, '-'), "    " + std::string("         -7.00")}));
}

// A wider amount ends in the field's last column when the line leaves room, else one blank
// after what the line holds; behind the position it goes on to the next line like a Tab.
TEST_F(AmountPrint, WideAmountAtAColumnTakesTheBlanksBeforeIt) {
    const Currency wide = Currency::fromText("99999999999999"); // 21 characters
    PrnAmtAt(wide, 10);
    printer.print({"|"});
    printer.print({"label"}, LineEnd::Stay);
    PrnAmtAt(wide, 10);
    printer.print({"|"});
    printer.print({std::string(20, '-')}, LineEnd::Stay);
    PrnAmtAt(wide, 5);
    printer.print({});
    PrnAmtAt(wide, 30);
    PrnAmtAt(wide, 45);
    printer.print({});
    const std::string text = "99,999,999,999,999.00";
    EXPECT_EQ(page(0), (std::vector<std::string>{
                           "  " + text + "|",
                           "label " + text + "|",
                           std::string(20, '-'),
                           text,
                           std::string(22, ' ') + text + ' ' + text,
                       }));
}

TEST_F(AmountPrint, LabelTooLongEndsInTheErrorTail) {
    // One character more than the label column holds is an error, not a cut: a single message
    // names sFormatSumm and the program ends.
    EXPECT_THROW(sFormatSumm(std::string(31, 'x'), Currency()), ProgramEnded);
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_NE(msgs->shown[0].text.find("Location of error: sFormatSumm."), std::string::npos);
}
