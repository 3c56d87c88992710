// Rate table files and the 30 taxing authorities.
#pragma once

#include <string>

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

void OpenRates(const std::string& code);

} // namespace ard
