// Rate table files and the 30 taxing authorities.
#pragma once

#include "case/rate_rec.h"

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

// Loads the table of the code into gRates; a code matching none of the 30 loads "fed.tbl".
// A missing file or a wrong marker is reported and leaves gRates as it was; a damaged file
// (count below 1, fewer records than the count) raises and also leaves gRates as it was.
void OpenRates(const std::string& code);

// The table file's bytes: "NOTVB3", the 32-bit count, the 29-byte records.
std::string EncodeRateTable(const std::vector<RateRec>& rates);

} // namespace ard
