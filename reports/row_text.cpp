/*
 * Builds a row by placing each field at its column, or further right when text already stands
 * there.
 */
#include "reports/row_text.h"

namespace ard {

void RowText::place(std::size_t want, const std::string& text) {
    const std::size_t last = s_.find_last_not_of(' ');
    // After "ab" last is 1, so the next field starts at index 3 at the earliest, leaving index 2
    // blank.
    const std::size_t earliest = last == std::string::npos ? 0 : last + 2;
    const std::size_t start = want < earliest ? earliest : want;
    s_.resize(start, ' ');
    s_ += text;
}

RowText& RowText::at(std::size_t col, const std::string& text) {
    const std::size_t lead = text.find_first_not_of(' ');
    if (lead == std::string::npos) {
        // Blanks alone only widen the row.
        if (s_.size() < col - 1 + text.size()) s_.resize(col - 1 + text.size(), ' ');
        return *this;
    }
    place(col - 1 + lead, text.substr(lead));
    return *this;
}

RowText& RowText::right(std::size_t lastCol, const std::string& text) {
    // The test keeps the unsigned subtraction from wrapping: "123" ending in column 5 starts in
    // column 3, a text longer than lastCol in column 1.
    return at(lastCol + 1 > text.size() ? lastCol + 1 - text.size() : 1, text);
}

} // namespace ard
