#include "reports/page_manager.h"

#include "case/globals.h"
#include "case/messages.h"
#include "reports/printer.h"

#include <cmath>

namespace ard {

namespace {

// The platform's conversion to a 16-bit whole number: ties to even, overflow is error 6.
Integer toInteger(double v) {
    if (std::isnan(v)) raiseError(6);
    double r = roundHalfEven(v);
    if (r < -32768.0 || r > 32767.0) raiseError(6);
    return static_cast<Integer>(r);
}

struct PageMetrics {
    Integer lines;   // N
    Long lineHeight; // one line of the font in effect
    Long limit() const { return static_cast<Long>(lines - 6) * lineHeight; }
};

PageMetrics pageMetrics() {
    Printer& p = ThePrinter();
    Integer height = toInteger(p.pageHeight());
    Integer line = toInteger(p.textHeight("nLinesPerPage"));
    if (line == 0) raiseError(11);
    return {static_cast<Integer>(height / line), line};
}

void openPage(const std::string& h1, const std::string& h2, const std::string& title, const PageMetrics& m) {
    PrintHeadings(h1, h2, title);
    nPrnLines = 7;
    nPrnSpace = 7 * m.lineHeight;
}

void closePage() {
    PrnPgNo(nPrnLines);
    nPrnLines = 0;
    nPrnSpace = 0;
}

} // namespace

Integer nLinesPerPage() {
    return pageMetrics().lines;
}

void PrintHeadings(const std::string& heading1, const std::string& heading2, const std::string& title) {
    withErrorTail("PrintHeadings", [&] {
        Printer& p = ThePrinter();
        p.print({});
        p.print({});
        p.print({"   " + heading1});
        p.print({"   " + heading2});
        p.print({"   " + title});
        p.print({});
    });
}

Integer PrnManager2(Integer count, const std::string& heading1, const std::string& heading2,
                    const std::string& title) {
    return withErrorTail("PrnManager2()", [&]() -> Integer {
        const PageMetrics m = pageMetrics();
        if (count >= 1 && count <= 40) {
            Integer result = 2;
            if (nPrnLines == 0) {
                openPage(heading1, heading2, title, m);
                result = 1;
            }
            // A group stays on the page only when a line of the font in effect is still free
            // below it, for the empty line above the page number. On one font this is
            // counter + count >= N - 6; with fonts mixed on the page it compares the space
            // really taken, so a page left with a fraction of a line breaks one line earlier.
            if (nPrnSpace + static_cast<Long>(count + 1) * m.lineHeight > m.limit()) {
                PrnPgNo(nPrnLines);
                openPage(heading1, heading2, title, m);
                result = 1;
            }
            nPrnLines = static_cast<Integer>(nPrnLines + count);
            nPrnSpace += static_cast<Long>(count) * m.lineHeight;
            return result;
        }
        switch (count) {
        case -400:
            nPrnLines = 0;
            nPrnSpace = 0;
            return 1;
        case -300:
            PrnPgNo(nPrnLines);
            openPage(heading1, heading2, title, m);
            return 1;
        case -200:
            closePage();
            return 1;
        case -100:
            if (nPrnLines != 0) closePage();
            ThePrinter().endDoc();
            return 1;
        default:
            MsgBox(std::to_string(count) + " lines passed to PrnManager2()." + " Please use between 1 and " +
                       "40",
                   MsgIcon::Critical, MsgButtons::Ok, "Error!");
            return 2;
        }
    });
}

void PrnPgNo(Integer& counter) {
    withErrorTail("PrnPgNo()", [&] {
        const PageMetrics m = pageMetrics();
        Printer& p = ThePrinter();
        // At least one empty line stands above the number, even when the page ends in a larger
        // font than its last lines had and less than one of its lines is free.
        const Long free = m.limit() - nPrnSpace;
        const Long k = free >= m.lineHeight ? free / m.lineHeight : 1;
        for (Long i = 0; i < k; ++i) {
            p.print({});
            counter = static_cast<Integer>(counter + 1);
            nPrnSpace += m.lineHeight;
        }
        p.print({Spc(3), "Page ", Num(toInteger(p.page()))});
        p.newPage();
    });
}

} // namespace ard
