// The page manager every printout shares: heading blocks, page numbers, and page breaks
// before a group of lines that would not fit.
#pragma once

#include "case/globals.h" // nPrnLines, nPrnSpace
#include "case/storage.h"

#include <string>

namespace ard {

// The page height divided by the height of one line in the font in effect.
Integer nLinesPerPage();

// Two empty lines, the two heading lines and the page title after three blanks, an empty line.
void PrintHeadings(const std::string& heading1, const std::string& heading2, const std::string& title);

// count 1 to 40 announces that many lines; -400 forgets the page, -300 breaks the page,
// -200 ends the page, -100 ends the page if one is open and then the document. Returns 1
// when a heading block was printed (or for a code), else 2.
Integer PrnManager2(Integer count, const std::string& heading1, const std::string& heading2,
                    const std::string& title);

// Pads the page down to its page number line, prints the number and starts a new page.
void PrnPgNo(Integer& counter);

} // namespace ard
