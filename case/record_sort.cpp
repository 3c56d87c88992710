/*
 * Reports regular files only: a directory, an empty name or a failed lookup gives 0.
 */
#include "case/record_sort.h"

#include <filesystem>

namespace ard {

Integer Exist(const std::string& fileName) {
    std::error_code ec;
    return toFlag(!fileName.empty() && std::filesystem::is_regular_file(fileName, ec));
}

} // namespace ard
