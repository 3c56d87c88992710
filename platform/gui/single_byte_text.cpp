/*
 * Converts between the case's bytes and Qt's UTF-16 one character at a time. Both directions share
 * kHigh: an entry's index plus 0x80 is the byte, the entry itself the code point.
 */
#include "platform/gui/single_byte_text.h"

namespace ard::gui {

namespace {
// 0x80..0x9F; the five unassigned bytes keep their C1 code points so they round-trip.
const char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

QString fromSingleByte(std::string_view bytes) {
    QString s;
    s.reserve(static_cast<qsizetype>(bytes.size()));
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        s.append(QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : static_cast<char16_t>(b)));
    }
    return s;
}

std::string toSingleByte(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar qc : text) {
        char16_t u = qc.unicode();
        // U+0080 to U+009F are held back because those byte values stand for other characters; the
        // five that kHigh itself holds still come through the search.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        char b = '?';
        // The euro sign, U+20AC, matches entry 0 and becomes 0x80; a surrogate pair gives two
        // question marks.
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] == u) b = static_cast<char>(0x80 + i);
        out.push_back(b);
    }
    return out;
}

} // namespace ard::gui
