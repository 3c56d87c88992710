/*
 * Checks how a case is saved, read back, refused and recovered, mainly by comparing bytes. The
 * tests fill the global case, write it with SaveData, and read it by setting gFileName and calling
 * RetrieveData. EncodeCase serves as a snapshot of the global case, so "unchanged" means equal
 * bytes before and after. Files begin with a 6-byte marker and a 20-byte tag, which is why record
 * offsets are added to 26; the payments, charges and deposits follow the record in that order.
 */
#include "case/byte_io.h"
#include "case/case_file.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"
#include "case/rate_tables.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ard;
using testutil::Bytes;
using testutil::readFile;
using testutil::writeFile;

namespace {

// The code under test works on program-wide state. The fixture resets it before and after a test,
// so that one test's case, folders or rates do not reach the next.
class CaseFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reset comes first so that it cannot undo the folders set below.
        ResetGlobals();
        prog = tmp.sub("prog");
        data = tmp.sub("data");
        gProgramDir = prog;
        gDataPath = data;
        // A small federal table, so that reading a federal case loads without notices.
        std::filesystem::copy_file(testutil::dataFile("rates/three.tbl"), prog + "/fed.tbl");
        // The table of the code CAP, which fillCase selects. It holds one rate period and the
        // federal table three, so the size of gRates tells which of them is loaded.
        std::filesystem::copy_file(testutil::dataFile("rates/one.tbl"), prog + "/ca_pers.tbl");
        // Installed for the length of a test; TearDown sets it back to null.
        setProgramEnd(&EndThrows());
    }
    void TearDown() override {
        setProgramEnd(nullptr);
        ResetGlobals();
    }
    // Reads path as the Open command does.
    bool open(const std::string& path) {
        // RetrieveData takes its path from gFileName, and the name stays set when the read is
        // refused.
        gFileName = path;
        return RetrieveData();
    }

    testutil::TempDir tmp;
    std::string prog, data;
    ScriptedMessages msgs;
};

// A case with every field set to a value of its own.
void fillCase() {
    // Clearing first gives the fields not assigned below a known value, such as the flags the
    // offsets test expects to be 0.
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    InitRec& r = gInit;
    r.Taxpayer = "Jane Q. Taxpayer";
    // Written straight into the characters, because assigning a text pads it with blanks and the
    // tests must tell NULs from blanks.
    r.SecondLine.c.fill('\0'); // never assigned: NULs
    r.DueDate = 43205;
    // A set flag is -1 and takes two bytes in the file.
    r.PayrollTax = -1;
    r.MinPRPenalty = -1;
    r.Overpayment = 0;
    r.TaxMotivated = -1;
    r.AnyPenalties = -1;
    r.StartPt.PtDate = 43101;
    // Four decimals on purpose: the file holds the integer 123456789, so a lost digit would show.
    r.StartPt.Tax = Currency::fromText("12345.6789");
    r.StartPt.Desc = "start";
    r.StopPt.PtDate = 43281;
    r.StopPt.Tag = "ZZSD";
    r.FtoFile = -1;
    r.FtoPay = -1;
    r.FlatNeg = -1;
    r.SUP = -1;
    r.AccRel = -1;
    r.FtoP6651d1 = -1;
    r.Fraud50 = -1;
    r.CorpUPRate = -1;
    r.CorpUPStart = 42000;
    r.CorpOPRate = -1;
    r.CorpOPStart = 42001;
    r.ExtDueDate = 43300;
    r.StopDays = 30;
    r.FtoFAssess = 43310;
    r.FiledDate = 43320;
    r.FtoPAssess = 43330;
    r.AmtOnRet = Currency::fromText("-1.0001");
    r.FlatNegAssess = 43340;
    r.FlatNegAmt = Currency::fromText("2");
    r.Neg50Amt = Currency::fromText("3");
    r.Neg50Assess = 43350;
    r.SUPAmt = Currency::fromText("4");
    r.SUPRate = 25;
    r.SUPAssess = 43360;
    r.AccRelAmt = Currency::fromText("5");
    // Different from 0.2, the value a cleared case and the older layouts give, so a reader that
    // skipped this field would be noticed.
    r.AccRelRate = 0.4f;
    r.OValAmt = Currency::fromText("6");
    r.OValAssess = 43370;
    r.OValRate = 40;
    r.FtoP6651d1Start = 43380;
    r.FlatFraudAmt = Currency::fromText("7");
    r.FlatFraudAssess = 43390;
    r.Fraud50Amt = Currency::fromText("8");
    r.Fraud50Assess = 43400;
    r.SuspDate = 43410;
    r.RestartDate = 43420;
    r.CorpTaxpayer = -1;
    // Three characters in a field of four; the file and the case read back hold "CAP " with a
    // blank.
    r.TaxAuth = "CAP";
    // The count and the size of the array are separate and must be set together; the count decides
    // how many records are written.
    r.nPmts = 2;
    gPmts.redim(2);
    gPmts[0].Desc = "first payment";
    gPmts[0].PmtDate = 43150;
    gPmts[0].Amount = Currency::fromText("100");
    gPmts[0].ToTax = Currency::fromText("60");
    gPmts[0].ToInt = Currency::fromText("30");
    gPmts[0].ToPen = Currency::fromText("10");
    gPmts[0].Method = "I";
    gPmts[1].Desc = "";       // sixteen blanks
    gPmts[1].PmtDate = 43160; // description left NUL in [0], blank here
    gPmts[1].Amount = Currency::fromText("0.0001");
    gPmts[1].Method = "T";
    // No redim is needed, as a cleared list already has one element.
    r.nCharges = 1;
    gChrgs[0].Desc = "charge";
    gChrgs[0].LiabDate = 43170;
    gChrgs[0].IntStartDate = 43171;
    gChrgs[0].Amount = Currency::fromText("9");
    gChrgs[0].ToTax = Currency::fromText("4");
    gChrgs[0].ToPen = Currency::fromText("5");
    r.nDeposits = 3;
    gDeps.redim(3);
    // The values differ from deposit to deposit, so a swapped or shifted record shows. The second
    // alone is severe, and the third alone has an empty JepDate.
    for (int i = 0; i < 3; ++i) {
        gDeps[i].DueDate = 43110 + i;
        gDeps[i].AssessDate = 43200 + i;
        gDeps[i].ReqDeposit = Currency::fromUnits(1000 + i);
        gDeps[i].Severe = i == 1 ? -1 : 0;
        gDeps[i].DelNotDate = 43210 + i;
        gDeps[i].JepDate = i == 2 ? EmptyDate : 43220 + i;
    }
}

} // namespace

TEST_F(CaseFile, ClearedCaseIsMarkerTagAndRecordOnly) {
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    std::string path = tmp.file("clear.int");
    ASSERT_TRUE(SaveData(path));
    Bytes f{readFile(path)};
    // 6 bytes of marker, 20 of tag and 488 of record make 514. The lists add nothing, because
    // their counts are 0 even though each array has an element.
    ASSERT_EQ(f.b.size(), 514u);
    EXPECT_EQ(f.b.substr(0, 26), std::string("NOTVB3") + "VEXA2018Q1.10       ");
    EXPECT_EQ(f.b.substr(26, 104), std::string(104, '\0')); // both heading lines NUL
    // Offsets of the date fields. An empty date is a value of its own and not 0, so a record
    // merely filled with zeros would fail here.
    for (std::size_t at :
         {104, 160, 224, 280, 290, 298, 308, 316, 324, 340, 364, 384, 412, 424, 440, 456, 464, 472})
        EXPECT_EQ(f.get<double>(26 + at), EmptyDate) << at;
    // AccRelRate is the other field that a cleared case does not leave at zero.
    EXPECT_EQ(f.get<float>(26 + 400), 0.2f);
    // The authority code of a cleared case is four NULs, not blanks.
    EXPECT_EQ(f.b.substr(26 + 484, 4), std::string(4, '\0'));
    EXPECT_EQ(gSaved, kTrue);
}

// Each field at the offset of the 488-byte record, read from the written bytes directly.
TEST_F(CaseFile, CurrentLayoutOffsets) {
    fillCase();
    std::string path = tmp.file("full.int");
    ASSERT_TRUE(SaveData(path));
    Bytes f{readFile(path)};
    // Start of the record, after the marker and the tag.
    const std::size_t R = 26;
    EXPECT_EQ(f.b.substr(R + 0, 52), std::string("Jane Q. Taxpayer") + std::string(36, ' '));
    EXPECT_EQ(f.b.substr(R + 52, 52), std::string(52, '\0'));
    // The counts 2, 1 and 3 stand at 122, 124 and 126, and StopDays at 306. The zero entries
    // matter too: a neighbour's value shifted by two bytes would land in them.
    struct I16 {
        std::size_t at;
        int16_t v;
    } ints[] = {{112, -1}, {114, -1}, {116, 0},  {118, -1}, {120, -1}, {122, 2},  {124, 1},  {126, 3},
                {256, -1}, {258, -1}, {260, -1}, {262, 0},  {264, -1}, {266, 0},  {268, -1}, {270, 0},
                {272, -1}, {274, 0},  {276, -1}, {278, -1}, {288, -1}, {306, 30}, {480, 0},  {482, -1}};
    for (auto c : ints)
        EXPECT_EQ(f.get<int16_t>(R + c.at), c.v) << c.at;
    // The record is packed: the 2-byte flag at 288 is followed at once by a date at 290, which is
    // no multiple of 8. Letting the compiler align the fields would move them away from these
    // offsets.
    struct D {
        std::size_t at;
        double v;
    } dates[] = {{104, 43205}, {160, 43101}, {224, 43281}, {280, 42000}, {290, 42001}, {298, 43300},
                 {308, 43310}, {316, 43320}, {324, 43330}, {340, 43340}, {364, 43350}, {384, 43360},
                 {412, 43370}, {424, 43380}, {440, 43390}, {456, 43400}, {464, 43410}, {472, 43420}};
    for (auto c : dates)
        EXPECT_EQ(f.get<double>(R + c.at), c.v) << c.at;
    // Amounts are 8-byte integers in ten-thousandths: -1.0001 is stored as -10001 and 2 as 20000.
    struct C {
        std::size_t at;
        int64_t raw;
    } cys[] = {{168, 123456789}, {332, -10001}, {348, 20000}, {356, 30000}, {372, 40000},
               {392, 50000},     {404, 60000},  {432, 70000}, {448, 80000}};
    for (auto c : cys)
        EXPECT_EQ(f.get<int64_t>(R + c.at), c.raw) << c.at;
    EXPECT_EQ(f.get<float>(R + 380), 25.0f);
    EXPECT_EQ(f.get<float>(R + 400), 0.4f);
    EXPECT_EQ(f.get<float>(R + 420), 40.0f);
    // The start point begins at 128 and the stop point 64 bytes later at 192. In both the date is
    // 32 bytes in, which gives the offsets 160 and 224 checked above.
    EXPECT_EQ(f.b.substr(R + 128 + 12, 16), std::string("start") + std::string(11, ' ')); // StartPt.Desc
    EXPECT_EQ(f.b.substr(R + 192 + 28, 4), "ZZSD");                                       // StopPt.Tag
    EXPECT_EQ(f.b.substr(R + 484, 4), "CAP ");

    // Lists follow the record: 2 payments, 1 charge, 3 deposits.
    ASSERT_EQ(f.b.size(), 514u + 2 * 57 + 56 + 3 * 42);
    // A payment takes 57 bytes: 16 of description, 8 of date, four amounts of 8 and one character
    // of method.
    const std::size_t P = 514;
    EXPECT_EQ(f.b.substr(P, 16), std::string("first payment   "));
    EXPECT_EQ(f.get<double>(P + 16), 43150);
    EXPECT_EQ(f.get<int64_t>(P + 24), 1000000);
    EXPECT_EQ(f.get<int64_t>(P + 32), 600000);
    EXPECT_EQ(f.get<int64_t>(P + 40), 300000);
    EXPECT_EQ(f.get<int64_t>(P + 48), 100000);
    EXPECT_EQ(f.b[P + 56], 'I');
    EXPECT_EQ(f.b.substr(P + 57, 16), std::string(16, ' '));
    EXPECT_EQ(f.b[P + 57 + 56], 'T');
    // A charge takes 56 bytes: 16 of description, two dates and three amounts.
    const std::size_t C0 = P + 2 * 57;
    EXPECT_EQ(f.b.substr(C0, 16), std::string("charge          "));
    EXPECT_EQ(f.get<double>(C0 + 16), 43170);
    EXPECT_EQ(f.get<double>(C0 + 24), 43171);
    EXPECT_EQ(f.get<int64_t>(C0 + 32), 90000);
    EXPECT_EQ(f.get<int64_t>(C0 + 40), 40000);
    EXPECT_EQ(f.get<int64_t>(C0 + 48), 50000);
    // A deposit takes 42 bytes, with its 2-byte flag at 24 and the next date at 26. Checking the
    // second one also checks the step from record to record.
    const std::size_t D1 = C0 + 56 + 42; // the second deposit
    EXPECT_EQ(f.get<double>(D1 + 0), 43111);
    EXPECT_EQ(f.get<double>(D1 + 8), 43201);
    EXPECT_EQ(f.get<int64_t>(D1 + 16), 10010000);
    EXPECT_EQ(f.get<int16_t>(D1 + 24), -1);
    EXPECT_EQ(f.get<double>(D1 + 26), 43211);
    EXPECT_EQ(f.get<double>(D1 + 34), 43221);
}

TEST_F(CaseFile, DepositsFollowPaymentsWhenNoCharges) {
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    gInit.nPmts = 2;
    gPmts.redim(2);
    gInit.nDeposits = 1;
    gDeps[0].DueDate = 43111;
    std::string path = tmp.file("pd.int");
    ASSERT_TRUE(SaveData(path));
    Bytes f{readFile(path)};
    // 514 for the start of the lists, 2 * 57 for the payments and 42 for the deposit make 670. An
    // unused charge element written by mistake would add 56.
    ASSERT_EQ(f.b.size(), 670u);
    EXPECT_EQ(f.get<double>(514 + 114), 43111);
}

TEST_F(CaseFile, RoundTripIsByteIdenticalAndKeepsNulApartFromBlank) {
    fillCase();
    std::string a = tmp.file("a.int"), b = tmp.file("b.int");
    ASSERT_TRUE(SaveData(a));
    // The globals are emptied in between, so a field the reader forgot could not pass with its old
    // value. The program folder has to be set again after the reset.
    ResetGlobals();
    gProgramDir = prog;
    ASSERT_TRUE(open(a));
    EXPECT_EQ(lastRetrieved().layout, 488);
    EXPECT_EQ(lastRetrieved().tag, "VEXA2018Q1.10       ");
    // This line was saved as NULs and the second payment's description as blanks; both must come
    // back as they were, or the second save would differ.
    EXPECT_TRUE(gInit.SecondLine.isAllNul());
    EXPECT_EQ(gInit.Taxpayer.trimmed(), "Jane Q. Taxpayer");
    EXPECT_EQ(gPmts.size(), 2u);
    EXPECT_EQ(gPmts[1].Desc, std::string(16, ' '));
    EXPECT_EQ(gChrgs.size(), 1u);
    EXPECT_TRUE(gChrgs[0].Desc == std::string("charge          "));
    EXPECT_EQ(gDeps.size(), 3u);
    EXPECT_EQ(gDeps[2].JepDate, EmptyDate);
    EXPECT_EQ(gInit.AccRelRate, 0.4f);
    EXPECT_EQ(gInit.TaxAuth, std::string("CAP "));
    ASSERT_TRUE(SaveData(b));
    // Comparing the whole files covers the fields that have no check of their own above.
    EXPECT_EQ(readFile(a), readFile(b));
}

TEST_F(CaseFile, ReadingLoadsTheCasesRatesAndWritesTheRecoveryCopy) {
    fillCase(); // California personal: one.tbl
    std::string a = tmp.file("a.int");
    ASSERT_TRUE(SaveData(a));
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    // Set to unsaved so that the last checks can tell whether the reader touched the mark.
    gSaved = kFalse;
    // Puts the menu marks in a known state, so that a check mark found later comes from the read.
    ResetMainWindowState();
    ASSERT_FALSE(gMainWnd[Mnu::mnuPenPR].checked);
    ASSERT_TRUE(open(a));
    // The menu marks follow the case read (its three deposits check the payroll penalty).
    EXPECT_TRUE(gMainWnd[Mnu::mnuInputsInitial].checked);
    EXPECT_TRUE(gMainWnd[Mnu::mnuPenPR].checked);
    // One period means that California's table was loaded and not the federal one.
    ASSERT_EQ(gRates.size(), 1u);
    EXPECT_EQ(gRates[0].UnderRate, 0.12f);
    // A successful read writes the recovery copy, and it equals the file just opened.
    EXPECT_EQ(readFile(prog + "/DEBUG.INT"), readFile(a));
    EXPECT_EQ(gSaved, kFalse); // the Open command marks it saved, not the reader
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(CaseFile, ListWithCountZeroReadsAsOneZeroedElement) {
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    std::string a = tmp.file("a.int");
    ASSERT_TRUE(SaveData(a));
    // The case in memory now has three payments while the file has none, so the read must replace
    // the list and not merge into it.
    gInit.nPmts = 3;
    gPmts.redim(3);
    gPmts[0].Amount = Currency::fromUnits(5);
    ASSERT_TRUE(open(a));
    // A count of 0 still leaves one zeroed element, so element 0 can be addressed in a list
    // without entries.
    ASSERT_EQ(gPmts.size(), 1u);
    EXPECT_TRUE(gPmts[0].Amount.isZero());
    EXPECT_TRUE(gPmts[0].Desc.isAllNul());
    EXPECT_EQ(gChrgs.size(), 1u);
    EXPECT_EQ(gDeps.size(), 1u);
}

namespace {

// An older record built at its own offsets: 482 bytes (before 2000Q2.20) or 484 (before 2010Q3.11).
std::string oldFile(int layout, const std::string& tag) {
    Bytes f;
    f.text(0, "NOTVB3");
    f.text(6, tag + std::string(20 - tag.size(), ' '));
    const std::size_t R = 26;
    // Offsets below are those of the 488-byte record less the bytes absent before them: s up to
    // AccRelRate, t after it. OValAmt, at 404 today, stands at 400 in the 484-byte record and at
    // 398 in the 482-byte one.
    const std::size_t s = layout == 482 ? 2 : 0; // MinPRPenalty missing
    f.grow(R + static_cast<std::size_t>(layout));
    f.text(R + 0, std::string(52, 'T'));
    f.f64(R + 104, 40000);                 // DueDate
    f.i16(R + 112, -1);                    // PayrollTax
    if (layout == 484) f.i16(R + 114, -1); // MinPRPenalty
    f.i16(R + 116 - s, -1);                // Overpayment
    f.i16(R + 122 - s, 1);                 // nPmts
    f.f64(R + 160 - s, 39000);             // StartPt.PtDate
    f.i64(R + 168 - s, -5000000);          // StartPt.Tax
    f.f64(R + 224 - s, 41000);             // StopPt.PtDate
    f.i16(R + 256 - s, -1);                // FtoFile
    f.f64(R + 298 - s, 40100);             // ExtDueDate
    f.i64(R + 392 - s, 7770000);           // AccRelAmt
    const std::size_t t = s + 4;           // AccRelRate missing as well
    f.i64(R + 404 - t, 8880000);           // OValAmt
    f.f32(R + 420 - t, 12.5f);             // OValRate
    f.f64(R + 472 - t, 40500);             // RestartDate
    f.i16(R + 482 - t, -1);                // CorpTaxpayer
    f.text(R + 484 - t, "US  ");           // TaxAuth
    // one payment
    std::size_t P = R + static_cast<std::size_t>(layout);
    // The payment has the same 57-byte form as today; just the record before it differs between
    // the layouts.
    f.text(P, "old payment     ");
    f.f64(P + 16, 40200);
    f.i64(P + 24, 1230000);
    f.text(P + 56, "T");
    return f.b;
}

} // namespace

TEST_F(CaseFile, OlderLayoutsConvertByTheirTag) {
    // Tags are ordered as text. "VEXA2000Q2.1" with its blank padding sorts before
    // "VEXA2000Q2.20", so it takes the 482-byte layout, while 2.20 itself already takes the
    // 484-byte one.
    struct Case {
        const char* tag;
        int layout;
    } cases[] = {{"VEXA1999Q4.10", 482}, {"VEXA2000Q2.1", 482},  {"VEXA2000Q2.20", 484},
                 {"VEXA2005Q1.10", 484}, {"VEXA2010Q3.10", 484}, {"VEXA2010Q3.11", 488},
                 {"VEXA2018Q1.10", 488}, {"vexa1999Q4.10", 488}}; // by character codes: "v" is above "V"
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        std::string path = tmp.file(std::string(c.tag) + ".int");
        if (c.layout == 488) {
            fillCase();
            gInit.TaxAuth = "US";
            ASSERT_TRUE(SaveData(path));
            std::string b = readFile(path);
            std::string tag = std::string(c.tag) + std::string(20 - std::strlen(c.tag), ' ');
            // Replaces just the 20 bytes of the tag and leaves the record in its current form, so
            // a correct read shows that the tag alone chose the layout.
            writeFile(path, b.substr(0, 6) + tag + b.substr(26));
            ASSERT_TRUE(open(path));
            EXPECT_EQ(lastRetrieved().layout, 488);
            EXPECT_EQ(gInit.AccRelRate, 0.4f);
            continue;
        }
        writeFile(path, oldFile(c.layout, c.tag));
        // These two fields are set beforehand because older records lack them: the read must put
        // in the defaults and not leave the previous case's values.
        gInit.MinPRPenalty = -1;
        gInit.AccRelRate = 0.7f;
        ASSERT_TRUE(open(path));
        EXPECT_EQ(lastRetrieved().layout, c.layout);
        EXPECT_EQ(gInit.Taxpayer, std::string(52, 'T'));
        EXPECT_EQ(gInit.DueDate, 40000);
        EXPECT_EQ(gInit.PayrollTax, -1);
        EXPECT_EQ(gInit.MinPRPenalty, c.layout == 484 ? -1 : 0);
        EXPECT_EQ(gInit.Overpayment, -1);
        EXPECT_EQ(gInit.nPmts, 1);
        EXPECT_EQ(gInit.StartPt.PtDate, 39000);
        EXPECT_EQ(gInit.StartPt.Tax.raw(), -5000000);
        EXPECT_EQ(gInit.StopPt.PtDate, 41000);
        EXPECT_EQ(gInit.FtoFile, -1);
        EXPECT_EQ(gInit.ExtDueDate, 40100);
        EXPECT_EQ(gInit.AccRelAmt.raw(), 7770000);
        EXPECT_EQ(gInit.AccRelRate, 0.2f);
        EXPECT_EQ(gInit.OValAmt.raw(), 8880000);
        EXPECT_EQ(gInit.OValRate, 12.5f);
        EXPECT_EQ(gInit.RestartDate, 40500);
        EXPECT_EQ(gInit.CorpTaxpayer, -1);
        EXPECT_EQ(gInit.TaxAuth, std::string("US  "));
        ASSERT_EQ(gPmts.size(), 1u);
        EXPECT_EQ(gPmts[0].PmtDate, 40200);
        EXPECT_EQ(gPmts[0].Amount.raw(), 1230000);
        EXPECT_EQ(gPmts[0].Method, std::string("T"));

        // Saving writes the current layout and tag.
        std::string out = tmp.file("resaved.int");
        ASSERT_TRUE(SaveData(out));
        Bytes f{readFile(out)};
        // The new file has the 488-byte record and one payment, whatever layout was read. The
        // fields that had moved are back at today's offsets, such as OValAmt at 404.
        ASSERT_EQ(f.b.size(), 514u + 57);
        EXPECT_EQ(f.b.substr(6, 20), "VEXA2018Q1.10       ");
        EXPECT_EQ(f.get<float>(26 + 400), 0.2f);
        EXPECT_EQ(f.get<int64_t>(26 + 404), 8880000);
        EXPECT_EQ(f.b.substr(26 + 484, 4), "US  ");
        EXPECT_EQ(f.b.substr(514, 16), "old payment     ");
    }
}

TEST_F(CaseFile, FailedReadsLeaveTheCaseAsItWas) {
    fillCase();
    std::string good = tmp.file("good.int");
    ASSERT_TRUE(SaveData(good));
    std::string g = readFile(good);
    // Takes an offset within the record, unlike the three helpers below, which take one from the
    // start of the file.
    auto withCount = [&](std::size_t at, int16_t n) {
        Bytes f{g};
        f.i16(26 + at, n);
        return f.b;
    };
    // A value no case can hold: a date outside 1/1/100 to 12/31/9999 or no number, a rate that
    // is no finite number, an amount without a negative (the lowest Currency).
    auto withDate = [&](std::size_t at, double d) {
        Bytes f{g};
        f.f64(at, d);
        return f.b;
    };
    auto withRate = [&](std::size_t at, float r) {
        Bytes f{g};
        f.f32(at, r);
        return f.b;
    };
    auto withAmount = [&](std::size_t at, int64_t raw) {
        Bytes f{g};
        f.i64(at, raw);
        return f.b;
    };
    // The lowest 64-bit integer has no positive counterpart, so negating such an amount would
    // overflow.
    const int64_t lowest = std::numeric_limits<int64_t>::min();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The deposits start after two payments of 57 bytes and one charge of 56, at 684.
    const std::size_t pmts = 514, deps = 514 + 2 * 57 + 56;
    const std::string invalid = "Retrieve (Open) Error: Invalid file format";
    // Each row spoils a single thing in a file that is otherwise readable, apart from the last
    // two, which lack the marker. The dates -657435 and 2958466 lie one day outside the two ends
    // of the range.
    struct Case {
        const char* name;
        std::string bytes;
        std::string title;
        std::string text;
    } cases[] = {
        {"short record", g.substr(0, 300), kProgramTitle, "Retrieve (Open) Error: Input past end of file"},
        {"short list", g.substr(0, g.size() - 1), kProgramTitle,
         "Retrieve (Open) Error: Input past end of file"},
        {"negative count", withCount(124, -1), kProgramTitle, "Retrieve (Open) Error: Invalid file format"},
        {"count past the end", withCount(122, 30000), kProgramTitle,
         "Retrieve (Open) Error: Input past end of file"},
        {"start date 1e300", withDate(26 + 160, 1e300), kProgramTitle, invalid},
        {"stop date NaN", withDate(26 + 224, nan), kProgramTitle, invalid},
        {"due date 1e12", withDate(26 + 104, 1e12), kProgramTitle, invalid},
        {"suspension date a day before 1/1/100", withDate(26 + 464, -657435), kProgramTitle, invalid},
        {"payment date minus infinity", withDate(pmts + 16, -inf), kProgramTitle, invalid},
        {"charge start a day after 12/31/9999", withDate(pmts + 114 + 24, 2958466), kProgramTitle, invalid},
        {"deposit notice date NaN", withDate(deps + 42 + 26, nan), kProgramTitle, invalid},
        {"accuracy-related rate NaN", withRate(26 + 400, static_cast<float>(nan)), kProgramTitle, invalid},
        {"overvaluation rate infinite", withRate(26 + 420, static_cast<float>(inf)), kProgramTitle, invalid},
        {"initial balance the lowest amount", withAmount(26 + 168, lowest), kProgramTitle, invalid},
        {"payment amount the lowest amount", withAmount(pmts + 24, lowest), kProgramTitle, invalid},
        {"no marker", "NOTVB2" + g.substr(6), kProgramTitle, "No VB3 files remain!"},
        {"empty file", "", kProgramTitle, "No VB3 files remain!"},
    };
    gRates.clear();
    OpenRates("CAP ");
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = tmp.file("bad.int");
        writeFile(path, c.bytes);
        fillCase();
        // The files hold the same filled case, so the name is changed here; otherwise a read that
        // stored its data in spite of the refusal would leave equal bytes and go unnoticed.
        gInit.Taxpayer = "current case";
        gFileName = path;
        gSaved = kFalse;
        std::string before = EncodeCase();
        // Emptied for each row, so that the count of one message below belongs to this read.
        msgs.shown.clear();
        EXPECT_FALSE(RetrieveData());
        EXPECT_EQ(EncodeCase(), before);
        EXPECT_EQ(gFileName, path);
        EXPECT_EQ(gSaved, kFalse);
        ASSERT_EQ(gRates.size(), 1u); // still California's table
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].text, c.text);
        EXPECT_EQ(msgs.shown[0].title, c.title);
        EXPECT_EQ(msgs.shown[0].icon, MsgIcon::None);
    }
    // The recovery copy is written by a successful read, so none of the refused files got that
    // far.
    EXPECT_FALSE(std::filesystem::exists(prog + "/DEBUG.INT"));
}

TEST_F(CaseFile, DatesAtTheEndsOfTheirRangeAndLargeRatesAreRead) {
    fillCase();
    // One ten-thousandth above the lowest amount, which the test before this one sees refused.
    gInit.StartPt.Tax = -Currency::max();
    gInit.AccRelAmt = Currency::max();
    gInit.StartPt.PtDate = DateSerial(100, 1, 1);
    gInit.StopPt.PtDate = DateSerial(9999, 12, 31);
    gInit.DueDate = EmptyDate;
    // Close to the largest float. A rate is refused for not being a finite number, not for its
    // size.
    gInit.AccRelRate = 3.0e38f;
    std::string path = tmp.file("edges.int");
    ASSERT_TRUE(SaveData(path));
    const std::string saved = EncodeCase();
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    ASSERT_TRUE(open(path));
    EXPECT_EQ(EncodeCase(), saved);
    // The day number of 12/31/9999; the next one, 2958466, is refused in the test above.
    EXPECT_EQ(gInit.StopPt.PtDate, 2958465);
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with a macro and Clang through __has_feature. Under it the
// address-space limit is left out, since its shadow memory reserves far more than the limit would
// allow.
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

// What reading path gives: the case as saved back and its layout, or the message shown.
std::string judgement(const std::string& path, ScriptedMessages& msgs) {
    // Emptied so that the first message found afterwards is the one of this read.
    msgs.shown.clear();
    gFileName = path;
    // The text carries the layout and the whole encoded case, so two judgements are equal just
    // when both agree.
    if (RetrieveData()) return "accepted " + std::to_string(lastRetrieved().layout) + " " + EncodeCase();
    return "refused " + (msgs.shown.empty() ? std::string() : msgs.shown[0].text);
}

// The judgement of path made in a child process whose address space has no room for a whole
// read of the file (where a sanitizer's shadow memory allows such a limit), and how long it took.
struct ChildJudgement {
    // Stays false when the pipe failed, the child died or its answer had no newline; the other two
    // members then keep their defaults.
    bool finished = false;
    std::string text;
    double seconds = 0;
};
// The child sends the seconds, a newline and the judgement through a pipe. The limit is set in the
// child because it could not be taken back for the rest of the tests.
ChildJudgement judgedInChild(const std::string& path, ScriptedMessages& msgs) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (!kAddressSanitizer) {
            // The first number in statm is the process's size in pages. With 10,000 pages of 4,096
            // bytes, about 39 MiB, the limit becomes about 295 MiB: enough to work in, but far too
            // little for a file of 3 GiB.
            long pages = 0;
            if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
                std::fclose(f);
            }
            const rlim_t room =
                static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (256u << 20);
            const rlimit limit{room, room};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        // Timed inside the child and around the read alone, so the fork and the pipe do not count.
        const auto start = std::chrono::steady_clock::now();
        std::string out = judgement(path, msgs);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        out = std::to_string(took) + "\n" + out;
        // A write to a pipe may take just part of the data, so the loop goes on from where the
        // last one stopped.
        for (std::size_t at = 0; at < out.size();) {
            const ssize_t n = ::write(fds[1], out.data() + at, out.size() - at);
            // _exit skips the destructors and exit handlers copied from the parent, so the child
            // does not clean up the fixture's folder while the parent still uses it.
            if (n <= 0) ::_exit(2);
            at += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent's own writing end has to be closed before this loop, or read would wait forever
    // for an end of data.
    std::string got;
    char buf[65536];
    ssize_t n;
    // Reading comes before waitpid: the judgement can be over a megabyte, more than a pipe usually
    // holds, and a child blocked in write would never exit.
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0)
        got.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ChildJudgement j;
    // The encoded case may contain newline bytes itself, so just the first one separates the time
    // from the text.
    const std::size_t eol = got.find('\n');
    // A child killed by a signal, for example after running out of memory, counts as not finished.
    j.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0 && eol != std::string::npos;
    if (!j.finished) return j;
    j.seconds = std::stod(got.substr(0, eol));
    j.text = got.substr(eol + 1);
    return j;
}

// A case followed by gigabytes (a sparse file: no disk) is read only as far as its counts call
// for: it is accepted or refused at once, in little memory, by the rules that judge the same
// file cut after a few megabytes (more than any count can ask for).
TEST_F(CaseFile, HugeFileIsJudgedAtOnceByTheRulesOfItsCases) {
    fillCase();
    std::string good = tmp.file("good.int");
    ASSERT_TRUE(SaveData(good));
    const std::string g = readFile(good);
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    gInit.TaxAuth = "US  ";
    ASSERT_TRUE(SaveData(good));
    Bytes manyZeroPayments{readFile(good)};
    manyZeroPayments.i16(26 + 122, 30000); // the padding supplies 30,000 zeroed payments
    Bytes badDate{g}, negative{g};
    badDate.f64(26 + 160, 1e300);
    negative.i16(26 + 124, -1);
    const std::string invalid = "refused Retrieve (Open) Error: Invalid file format";
    struct Case {
        const char* name;
        std::string bytes;
        std::string starts; // how the judgement begins
    } cases[] = {
        {"the current layout", g, "accepted 488 "},
        {"the 482-byte layout", oldFile(482, "VEXA1999Q4.10"), "accepted 482 "},
        {"the 484-byte layout", oldFile(484, "VEXA2005Q1.10"), "accepted 484 "},
        {"counts that the padding fills", manyZeroPayments.b, "accepted 488 "},
        {"a date no case holds", badDate.b, invalid},
        {"a negative count", negative.b, invalid},
        {"zeros only", "", "refused No VB3 files remain!"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string cut = tmp.file("cut.int"), huge = tmp.file("huge.int");
        writeFile(cut, k.bytes);
        // 8 MiB is more than the lists can ask for: three counts of 32,767 need 32,767 * (57 + 56
        // + 42), about 5.1 million bytes. truncate lengthens the file with zeros.
        ASSERT_EQ(::truncate(cut.c_str(), 8 << 20), 0);
        writeFile(huge, k.bytes);
        // The long long constant is needed, as 3 << 30 does not fit a 32-bit int.
        ASSERT_EQ(::truncate(huge.c_str(), 3LL << 30), 0);
        const std::string expected = judgement(cut, msgs);
        // Checks the short file's judgement on its own, so that two equally wrong answers do not
        // pass as agreement.
        EXPECT_EQ(expected.rfind(k.starts, 0), 0u) << expected.substr(0, 80);
        const ChildJudgement j = judgedInChild(huge, msgs);
        ASSERT_TRUE(j.finished);
        // Compared inside EXPECT_TRUE so that a failure prints 80 characters and not both encoded
        // cases.
        EXPECT_TRUE(j.text == expected) << j.text.substr(0, 80);
        EXPECT_LT(j.seconds, 2.0);
        std::filesystem::remove(huge);
    }
}

TEST_F(CaseFile, MissingFileIsReportedAndNothingChanges) {
    fillCase();
    std::string before = EncodeCase();
    std::string path = tmp.file("nowhere.int");
    EXPECT_FALSE(open(path));
    EXPECT_EQ(EncodeCase(), before);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].title, "File not found");
    // A missing file has its own title and the critical icon, while a file refused for its
    // contents is shown under the program's title without an icon.
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(msgs.shown[0].text,
              "File: " + path + " does not exist.Please verify the file is in the correct directory.");
}

TEST_F(CaseFile, DamagedRateTableOfTheCaseKeepsTheCase) {
    // Gives the code PA a table without rate periods. The case file itself is readable, so the
    // refusal comes from the table alone.
    std::filesystem::copy_file(testutil::dataFile("rates/zero.tbl"), prog + "/pa1.tbl");
    fillCase();
    gInit.TaxAuth = "PA";
    std::string path = tmp.file("pa.int");
    ASSERT_TRUE(SaveData(path));
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    // Loads the federal table, whose three periods must still be there after the refusal.
    OpenRates("US  ");
    std::string before = EncodeCase();
    EXPECT_FALSE(open(path));
    EXPECT_EQ(EncodeCase(), before);
    EXPECT_EQ(gRates.size(), 3u);
    // Named as the rate table it is, not as an error in the case file.
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].title, "Problem With Rate File");
    EXPECT_EQ(msgs.shown[0].text, "The rate table file " + prog +
                                      "/pa1.tbl is damaged: it holds no rate periods.  It was not loaded; "
                                      "the rate table in use stays.");
    EXPECT_FALSE(std::filesystem::exists(prog + "/DEBUG.INT"));
}

TEST_F(CaseFile, SavedMarkAndTheRecoveryCopyPath) {
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    gSaved = kFalse;
    // Writing the recovery copy does not count as saving the case, even through SaveData. The same
    // name in lower case is an ordinary file and sets the mark.
    ASSERT_TRUE(SaveData(prog + "/DEBUG.INT"));
    EXPECT_EQ(gSaved, kFalse);
    ASSERT_TRUE(SaveData(prog + "/debug.int"));
    EXPECT_EQ(gSaved, kTrue);
    gSaved = kFalse;
    SaveDebug();
    EXPECT_EQ(gSaved, kFalse);
    EXPECT_EQ(readFile(prog + "/DEBUG.INT").size(), 514u);
}

TEST_F(CaseFile, SmallerCaseLeavesNoOldRecordsBehind) {
    fillCase();
    std::string path = tmp.file("c.int");
    ASSERT_TRUE(SaveData(path));
    // The first file has 514 + 114 + 56 + 126 = 810 bytes. Writing the smaller case over it
    // without cutting the rest would leave 296 bytes of old records.
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    ASSERT_TRUE(SaveData(path));
    EXPECT_EQ(readFile(path).size(), 514u);
    ASSERT_TRUE(open(path));
    EXPECT_EQ(gInit.nPmts, 0);
}

TEST_F(CaseFile, FailedSaveWarnsAndKeepsTheOldFile) {
    fillCase();
    gSaved = kFalse;
    // The folder does not exist, so the save fails before there is a file to write.
    std::string gone = tmp.str() + "/removed/case.int";
    EXPECT_FALSE(SaveData(gone));
    EXPECT_EQ(gSaved, kFalse);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].title, "WARNING");
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_NE(msgs.shown[0].text.find(gone), std::string::npos);
    EXPECT_NE(msgs.shown[0].text.find("No such file or directory"), std::string::npos);

    // A target that cannot be replaced keeps its bytes, and no temporary is left beside it.
    std::string dir = tmp.sub("blocked");
    std::string target = dir + "/case.int";
    // A file cannot take the place of a folder, which makes the save fail at its target while the
    // folder around it is writable.
    std::filesystem::create_directory(target); // a folder where the file should be
    EXPECT_FALSE(SaveData(target));
    EXPECT_TRUE(std::filesystem::is_directory(target));
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir))
        ++entries;
    // The one entry is the blocking folder itself; a second would be a temporary file left over.
    EXPECT_EQ(entries, 1);

    if (::geteuid() != 0) { // permissions do not bind the superuser
        std::string ro = tmp.file("ro.int");
        ASSERT_TRUE(SaveData(ro));
        std::string old = readFile(ro);
        // The file is read-only but its folder is writable. A plain rename over it would succeed,
        // so the refusal has to follow from the file's own permission.
        std::filesystem::permissions(ro, std::filesystem::perms::owner_read);
        ClearInputs(gPmts, gChrgs, gDeps, gInit);
        gSaved = kFalse;
        EXPECT_FALSE(SaveData(ro));
        EXPECT_EQ(readFile(ro), old);
        EXPECT_EQ(gSaved, kFalse);
    }
}

// Saving through a link changes the file it names and keeps the link, as editors do; a link to
// a missing file creates that file. Nothing but the saved files is left in the folders.
TEST_F(CaseFile, SaveThroughALinkUpdatesTheLinkedFile) {
    namespace fs = std::filesystem;
    const std::string real = tmp.sub("real"), links = tmp.sub("links");
    fillCase();
    ASSERT_TRUE(SaveData(real + "/case.int"));
    const std::string full = readFile(real + "/case.int");
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    const std::string cleared = EncodeCase();
    // Without this difference the comparisons below could not tell a written file from an
    // untouched one.
    ASSERT_NE(full, cleared);

    // A relative target counts from the folder of the link. The order of the rows matters, because
    // the third link points to the one made by the first.
    struct Case {
        const char* name;
        std::string link; // where the link sits
        std::string to;   // what it says
        std::string file; // the file that must get the case
    } cases[] = {
        {"absolute", links + "/abs.int", real + "/case.int", real + "/case.int"},
        {"relative", links + "/rel.int", "../real/case.int", real + "/case.int"},
        {"link to a link", links + "/twice.int", links + "/abs.int", real + "/case.int"},
        {"dangling", links + "/new.int", "../real/new.int", real + "/new.int"},
    };
    for (const Case& c : cases) {
        fs::create_symlink(c.to, c.link);
        ASSERT_TRUE(fs::is_symlink(c.link));
        // Puts the full case back before each row, so that a save that wrote nothing would be
        // seen.
        writeFile(real + "/case.int", full);
        gSaved = kFalse;
        EXPECT_TRUE(SaveData(c.link)) << c.name;
        EXPECT_EQ(gSaved, kTrue) << c.name;
        EXPECT_TRUE(fs::is_symlink(c.link)) << c.name;
        // The link must still hold the text it was made with; a save that replaced it by a file or
        // by a resolved link would fail here.
        EXPECT_EQ(fs::read_symlink(c.link), c.to) << c.name;
        EXPECT_EQ(readFile(c.file), cleared) << c.name;
    }
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(real))
        names.insert(e.path().filename().string());
    // new.int comes from the dangling link; a temporary file would appear as a third name.
    EXPECT_EQ(names, (std::set<std::string>{"case.int", "new.int"}));
    EXPECT_TRUE(msgs.shown.empty());

    // A loop of links is a failure with the system's reason; the links stay.
    fs::create_symlink("loop-b.int", links + "/loop-a.int");
    // The two links name each other, so following them never reaches a file and the system gives
    // up with its own message.
    fs::create_symlink("loop-a.int", links + "/loop-b.int");
    EXPECT_FALSE(SaveData(links + "/loop-a.int"));
    EXPECT_TRUE(fs::is_symlink(links + "/loop-a.int"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_NE(msgs.shown[0].text.find("Too many levels of symbolic links"), std::string::npos);
}

// The temporary name of a save stays within the name limit whatever the target's name, and the
// folder holds only the saved file afterwards.
TEST_F(CaseFile, AnyValidNameCanBeSaved) {
    namespace fs = std::filesystem;
    fillCase();
    const std::string bytes = EncodeCase();
    const std::string e = "\xc3\xa9"; // a two-byte character, so a cut may fall inside one
    // The lengths in bytes are 255, 255, 246 and 255. A suffix added to a 255-byte name would pass
    // the usual limit of 255, so the temporary name has to be made shorter than that.
    const std::string names[] = {
        std::string(251, 'n') + ".int",
        std::string(255, 'n'),
        std::string(242, 'n') + ".int",
        std::string(1, 'n') +
            [&] {
                std::string s;
                // Gives 250 bytes, 125 characters of two bytes. The single n before them puts
                // their first bytes at odd positions, so a cut after an even number of bytes
                // splits a character.
                while (s.size() + e.size() <= 250)
                    s += e;
                return s;
            }() +
            ".int",
    };
    int n = 0;
    for (const std::string& name : names) {
        ASSERT_LE(name.size(), 255u);
        const std::string dir = tmp.sub("long" + std::to_string(n++));
        const std::string path = dir + "/" + name;
        EXPECT_TRUE(SaveData(path)) << name.size();
        EXPECT_EQ(readFile(path), bytes) << name.size();
        // The second save has to replace an existing file of the same long name, a different path
        // from creating it.
        EXPECT_TRUE(SaveData(path)) << "again, over the file " << name.size();
        int entries = 0;
        for ([[maybe_unused]] const auto& f : fs::directory_iterator(dir))
            ++entries;
        EXPECT_EQ(entries, 1) << name.size();
    }
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(CaseFile, RecoveryCopyFallsBackToTheDataFolder) {
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    // With no program folder the copy goes to the data folder under the same name, without a
    // message and without touching the saved mark.
    gProgramDir = tmp.str() + "/not-there";
    gSaved = kFalse;
    SaveDebug();
    EXPECT_EQ(readFile(data + "/DEBUG.INT").size(), 514u);
    EXPECT_EQ(gSaved, kFalse);
    EXPECT_TRUE(msgs.shown.empty());
    gDataPath = tmp.str() + "/also-not-there";
    SaveDebug(); // nowhere to write: quietly nothing
    EXPECT_TRUE(msgs.shown.empty());
}

TEST(GetPath, FolderBeforeTheLastSeparator) {
    // Either separator counts and the last of them decides, so "a\b/c.int" gives "a\b". A file
    // directly under the root gives an empty text, the same as a name without a folder.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"C:\\Cases\\Smith.int", "C:\\Cases"},
                 {"/home/u/cases/smith.int", "/home/u/cases"},
                 {"UNTITLED.INT", ""},
                 {"", ""},
                 {"/top.int", ""},
                 {"a\\b/c.int", "a\\b"},
                 {"dir/", "dir"}};
    for (const auto& c : cases)
        EXPECT_EQ(GetPath(c.in), c.out) << c.in;
}

// The older records cut out of a current one: every field the older layout has reads back
// the same, whatever its offset; only MinPRPenalty (482) and AccRelRate (both) are set.
TEST_F(CaseFile, OlderLayoutsCarryEveryFieldTheyHave) {
    fillCase();
    gInit.TaxAuth = "US";
    const std::string path = tmp.file("full.int");
    ASSERT_TRUE(SaveData(path));
    const std::string cur = readFile(path);
    // A copy, since gInit is cleared and read anew for each layout.
    const InitRec want = gInit;
    const std::size_t R = 26;
    struct Case {
        const char* tag;
        int layout;
    } cases[] = {{"VEXA2005Q1.10", 484}, {"VEXA1999Q4.10", 482}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        std::string rec = cur.substr(R, 488);
        // The later field is removed first, so that 114 is still the right place for the other; in
        // the opposite order AccRelRate would have moved to 398.
        rec.erase(400, 4);                      // AccRelRate
        if (c.layout == 482) rec.erase(114, 2); // MinPRPenalty
        ASSERT_EQ(rec.size(), static_cast<std::size_t>(c.layout));
        std::string tag = std::string(c.tag) + std::string(20 - std::strlen(c.tag), ' ');
        // The lists are taken over unchanged: the layouts differ in the record alone.
        writeFile(path, cur.substr(0, 6) + tag + rec + cur.substr(R + 488));
        ClearInputs(gPmts, gChrgs, gDeps, gInit);
        ASSERT_TRUE(open(path));
        EXPECT_EQ(lastRetrieved().layout, c.layout);
        EXPECT_EQ(gInit.MinPRPenalty, c.layout == 482 ? 0 : want.MinPRPenalty);
        EXPECT_EQ(gInit.AccRelRate, 0.2f);
        // Put the two back and the record is the one written.
        gInit.MinPRPenalty = want.MinPRPenalty;
        // With the two absent fields restored, one comparison of the whole case covers the
        // remaining fields without naming them.
        gInit.AccRelRate = want.AccRelRate;
        EXPECT_EQ(EncodeCase(), cur);
    }
}

// A payment array longer than its count (the state the payments list reports and repairs on
// its next Add) writes only the counted records, so the charges and deposits after them read
// back as themselves.
TEST_F(CaseFile, ListLongerThanItsCountWritesTheCountedRecords) {
    fillCase();
    // Makes the array three long while nPmts stays 2.
    gPmts.redimPreserve(3);
    gPmts[2].Desc = "uncounted";
    const std::string path = tmp.file("long.int");
    ASSERT_TRUE(SaveData(path));
    // A third payment in the file would shift what follows by 57 bytes, and the reader would take
    // the start of it for the charge.
    EXPECT_EQ(readFile(path).size(), 514u + 2 * 57 + 56 + 3 * 42);
    ASSERT_TRUE(open(path));
    // The array read back has the size of the count, so the uncounted element is gone.
    EXPECT_EQ(gPmts.size(), 2u);
    EXPECT_EQ(gChrgs[0].Desc, std::string("charge          "));
    EXPECT_EQ(gDeps[1].DueDate, 43111);
}
