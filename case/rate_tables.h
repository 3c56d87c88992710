// Rate table files and the 30 taxing authorities.
#pragma once

#include "case/rate_rec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ard {

struct TaxAuthority {
    const char* listText;
    const char* code; // 4 characters, blank padded
    const char* tableFile;
};

inline constexpr int kAuthorityCount = 30;
const TaxAuthority& authority(int index);
// The list index of a code, or -1.
int authorityIndex(const std::string& code);

// The most rate periods a table may hold: each period's end is a point of the time line,
// whose 16-bit count also holds the case's own points (start, stop, due date, suspension and
// restart, the two large-corporate rate starts).
inline constexpr int32_t kMaxRatePeriods = 32767 - 7;

enum class RatesLoad { Loaded, NotFound, Damaged };

// Loads the table of the code into gRates; a code matching none of the 30 loads "fed.tbl".
// A missing file, a wrong marker and a damaged file (no periods, fewer records than its count,
// more than kMaxRatePeriods, a date or rate that is no value) are reported naming the file
// and leave gRates as it was.
RatesLoad OpenRates(const std::string& code);

// The table file's bytes: "NOTVB3", the 32-bit count, the 29-byte records.
std::string EncodeRateTable(const std::vector<RateRec>& rates);

} // namespace ard
