// The case file reader: any bytes are either refused (the open case stays) or read into a case
// that saves back to the same bytes (apart from the version tag and the reserved field the
// writer sets, and bytes after the last record, which no reader looks at) and reads back to itself.
#include "fuzz_support.h"

#include <cstring>

namespace {

// The bytes of the reserved field, which every write sets to 0: where the encoded case changes
// with it.
std::pair<std::size_t, std::size_t> reservedBytes() {
    ard::gInit.Reserved = 0;
    const std::string a = ard::EncodeCase();
    ard::gInit.Reserved = -1;
    const std::string b = ard::EncodeCase();
    ard::gInit.Reserved = 0;
    std::size_t first = 0;
    while (a[first] == b[first])
        ++first;
    std::size_t end = first;
    while (a[end] != b[end])
        ++end;
    return {first, end - first};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::startInput();
    static const auto reserved = reservedBytes();
    const std::string path = fuzz::writeInput("input.int", data, size);
    if (!fuzz::openCase(path)) return 0;

    const std::string encoded = ard::EncodeCase();
    if (ard::lastRetrieved().layout == 488) {
        const std::string input(reinterpret_cast<const char*>(data), size);
        fuzz::require(encoded.size() <= input.size(), "an accepted file holds the whole case");
        std::string expected = input.substr(0, encoded.size());
        expected.replace(6, 20, encoded, 6, 20); // the writer's own version tag
        expected.replace(reserved.first, reserved.second, encoded, reserved.first, reserved.second);
        fuzz::require(encoded == expected, "an accepted file saves back to itself");
    }
    const std::string saved = fuzz::programDir() + "/saved.int";
    fuzz::require(ard::SaveData(saved), "an accepted case can be saved");
    const std::string bytes = fuzz::readBack(saved);
    ard::gFileName = saved;
    fuzz::require(ard::RetrieveData(), "a saved case can be read");
    fuzz::require(ard::EncodeCase() == bytes, "a saved case reads back to itself");
    return 0;
}
