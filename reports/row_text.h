// A fixed-column report row built field by field. A field wider than its column (a day count
// of four digits or more) is never cut: it takes the blanks before it while one blank still
// separates it from the field on its left, and only then moves right. Fields placed after it
// give up their own leading blanks first, so the row soon stands in its columns again.
#pragma once

#include <cstddef>
#include <string>

namespace ard {

class RowText {
  public:
    // The text from column col (counted from 1).
    RowText& at(std::size_t col, const std::string& text);
    // The text ending in column lastCol; its own leading blanks count as room.
    RowText& right(std::size_t lastCol, const std::string& text);

    const std::string& str() const { return s_; }

  private:
    // The text's first non-blank character at 0-based index want, or one blank after the
    // row's last non-blank character when that is further right.
    void place(std::size_t want, const std::string& text);

    std::string s_;
};

} // namespace ard
