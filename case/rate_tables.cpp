/*
 * Loads a taxing authority's interest rates from its table file into the shared gRates and encodes
 * such tables back to bytes. OpenRates maps a code to a file name, reads the file whole, checks
 * its marker and hands the bytes to readRates, which decodes them into a local list. gRates is
 * replaced only after every check has passed. EncodeRateTable writes the same layout that
 * readRates expects, so the two must change together.
 */
#include "case/rate_tables.h"

#include "case/byte_io.h"
#include "case/globals.h"
#include "case/messages.h"
#include "case/record_sort.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace ard {

namespace {

constexpr const char* kMarker = "NOTVB3";
// Bytes in the file, not sizeof(RateRec), which may include padding: two 8-byte dates, two 4-byte
// rates, 4 spare bytes and 1 Kind character make 16 + 8 + 4 + 1 = 29.
constexpr std::size_t kRateRecSize = 29;

// The position in this array is the index that authority() and authorityIndex() use. Federal must
// stay first, because OpenRates falls back to entry 0 for an unknown code.
const TaxAuthority kAuthorities[kAuthorityCount] = {
    {"Federal", "US  ", "fed.tbl"},
    {"Arkansas", "AR  ", "ar1.tbl"},
    {"CA - Personal", "CAP ", "ca_pers.tbl"},
    {"CA - Corp: Large", "CAB ", "ca_bus1.tbl"},
    {"CA - Corp: Regular", "CARC", "ca_bus2.tbl"},
    {"Florida", "FL  ", "fl1.tbl"},
    {"Georgia", "GA  ", "ga1.tbl"},
    {"Hawaii", "HI  ", "hi1.tbl"},
    {"Idaho", "ID  ", "id1.tbl"},
    {"Illinois - Short-Term", "ILST", "Il-st.tbl"},
    {"Illinois - Long-Term", "IL  ", "Il-lt.tbl"},
    {"Indiana", "IN  ", "in1.tbl"},
    {"Kentucky", "KY  ", "ky1.tbl"},
    {"Louisiana", "LA  ", "la1.tbl"},
    {"Maryland", "MD  ", "md1.tbl"},
    {"Massachusetts - Underpayment", "MA  ", "Ma1-up.tbl"},
    {"Massachusetts - Overpayment", "MAOP", "Ma1-op.tbl"},
    {"Michigan", "MI  ", "mi1.tbl"},
    {"Minnesota", "MN  ", "mn1.tbl"},
    {"Missouri", "MO  ", "mo1.tbl"},
    {"New York State - Income Tax", "NYSI", "ny_ind1.tbl"},
    {"New York State - Corporation Tax", "NYSC", "ny_crp1.tbl"},
    {"Pennsylvania", "PA  ", "pa1.tbl"},
    {"Rhode Island", "RI  ", "Ri1.tbl"},
    {"South Carolina", "SC  ", "sc1.tbl"},
    {"Virginia - Regular", "VAR ", "va_reg.tbl"},
    {"Virginia - Large Corp", "VALC", "va_lcorp.tbl"},
    {"Utah", "UT  ", "ut1.tbl"},
    {"Vermont", "VT  ", "vt1.tbl"},
    {"West Virginia", "WV  ", "wv1.tbl"},
};

void showNotice(const std::string& code) {
    if (code == "ILST" || code == "IL  ")
        Notice("After 12/31/03, for the first year, IL interest accrues at the "
               "Short-Term rates. After a year, interest accrues "
               "at the Long-Term rates.");
    else if (code == "MA  " || code == "MAOP")
        Notice("After 6/30/03, MA interest on underpayments and overpayments "
               "is computed differently using different rates. ");
}

} // namespace

const TaxAuthority& authority(int index) {
    if (index < 0 || index >= kAuthorityCount) raiseError(9);
    return kAuthorities[index];
}

int authorityIndex(const std::string& code) {
    // The comparison is exact, blanks included: "AR  " is found, "AR" gives -1.
    for (int i = 0; i < kAuthorityCount; ++i)
        if (code == kAuthorities[i].code) return i;
    return -1;
}

namespace {

// Why the file's records cannot be a rate table, or "" when they can.
std::string readRates(const std::string& data, VbList<RateRec>& rates) {
    ByteReader r(data);
    // Skips the marker, which OpenRates has already checked.
    r.bytes(6);
    if (r.remaining() < 4) return "it ends before its count of rate periods";
    const int32_t n = r.i32();
    if (n < 1) return "it holds no rate periods";
    if (n > kMaxRatePeriods)
        return "it holds " + std::to_string(n) + " rate periods, more than the " +
               std::to_string(kMaxRatePeriods) + " a calculation can count";
    // Checked before the list is sized or a record is read: 3 periods need 87 more bytes. Bytes
    // beyond the last record are ignored.
    if (static_cast<uint64_t>(n) * kRateRecSize > r.remaining()) return "it ends before its last rate period";
    rates.redim(static_cast<std::size_t>(n));
    for (auto& rec : rates) {
        rec.BeginDate = r.date();
        rec.EndDate = r.date();
        rec.UnderRate = r.single();
        rec.OverRate = r.single();
        std::string spare = r.bytes(4);
        std::copy(spare.begin(), spare.end(), rec.Spare.begin());
        r.text(rec.Kind);
        // A refusal here leaves rates partly filled, so the caller must discard the list whenever
        // a reason comes back.
        if (!inDateRange(rec.BeginDate) || !inDateRange(rec.EndDate) || !std::isfinite(rec.UnderRate) ||
            !std::isfinite(rec.OverRate))
            return "a date or a rate of it is no valid value";
    }
    return {};
}

} // namespace

RatesLoad OpenRates(const std::string& code) {
    int ndx = authorityIndex(code);
    const char* file = kAuthorities[ndx < 0 ? 0 : ndx].tableFile;
    // Shown before the file is looked for, so the notice appears even when the load then fails.
    showNotice(code);
    std::string path = gProgramDir + "/" + file;
    if (Exist(path) != kTrue) {
        MsgBox("File: " + path + " does not exist." + "Please verify the file is in the correct directory. " +
                   "Procedure: OpenRates().",
               MsgIcon::Information, MsgButtons::Ok, "File not found");
        return RatesLoad::NotFound;
    }
    std::ifstream in(path, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto refuse = [&](const std::string& wrong) {
        MsgBox("The rate table file " + path + " " + wrong +
                   ".  It was not loaded; the rate table in use stays.",
               MsgIcon::Information, MsgButtons::Ok, "Problem With Rate File");
        return RatesLoad::Damaged;
    };
    // A file that did not open leaves data empty, so this test has to precede the marker test,
    // which would otherwise report a missing marker.
    if (!in) return refuse("cannot be read");
    // A wrong marker returns NotFound, like an absent file; Damaged is kept for files that cannot
    // be opened or whose contents readRates refuses.
    if (data.size() < 6 || data.compare(0, 6, kMarker) != 0) {
        MsgBox("The NOT_VB3 code was missing from file, " + path + " in procedure: OpenRates().",
               MsgIcon::Information, MsgButtons::Ok, "Problem With Rate File");
        return RatesLoad::NotFound;
    }
    VbList<RateRec> rates;
    const std::string wrong = readRates(data, rates);
    if (!wrong.empty()) return refuse("is damaged: " + wrong);
    gRates = std::move(rates);
    return RatesLoad::Loaded;
}

// The field order must match readRates. Two periods give 6 + 4 + 58 = 68 bytes; an empty vector
// gives a count of 0, which readRates refuses.
std::string EncodeRateTable(const std::vector<RateRec>& rates) {
    ByteWriter w;
    w.bytes(kMarker, 6);
    w.i32(static_cast<int32_t>(rates.size()));
    for (const auto& rec : rates) {
        w.date(rec.BeginDate);
        w.date(rec.EndDate);
        w.single(rec.UnderRate);
        w.single(rec.OverRate);
        w.bytes(rec.Spare.data(), 4);
        w.text(rec.Kind);
    }
    return w.str();
}

} // namespace ard
