/*
 * Builds JSON text in one growing string and places the separators itself. Before a key or value
 * is added, sep() decides whether a comma is due: a stack holds, for each open object or array,
 * whether it is still empty, and a flag marks that a key was just written and its value follows.
 * Callers must pair the begin and end calls and put a key before each value in an object.
 * Floating-point numbers get the shortest digits that read back to the same value.
 */
#include "json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace casetool {

void Json::sep() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ", ";
        first_.back() = false;
    }
}

void Json::beginObject() {
    sep();
    out_ += "{";
    first_.push_back(true);
}

void Json::endObject() {
    first_.pop_back();
    out_ += "}";
}

void Json::beginArray() {
    sep();
    out_ += "[";
    first_.push_back(true);
}

void Json::endArray() {
    first_.pop_back();
    out_ += "]";
}

void Json::key(const std::string& k) {
    sep();
    quoted(k);
    out_ += ": ";
    afterKey_ = true;
}

void Json::string(const std::string& s) {
    sep();
    quoted(s);
}

void Json::quoted(const std::string& s) {
    out_ += '"';
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out_ += '\\';
            out_ += static_cast<char>(c);
        } else if (c < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            const char escaped[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
            out_.append(escaped, sizeof escaped);
        } else if (c < 0x80) {
            out_ += static_cast<char>(c);
        } else { // Latin-1 byte as UTF-8
            // For example, 0xE9 becomes the two bytes 0xC3 0xA9.
            out_ += static_cast<char>(0xC0 | (c >> 6));
            out_ += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    out_ += '"';
}

namespace {

// The shortest digits that read back to the same value, laid out as printf's %g lays out that
// many digits: whole numbers below 10^wholeDigits (dates) without an exponent, an exponent
// only for the very large and the very small.
template <typename T> void appendShortest(std::string& out, T v, int wholeDigits) {
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[64];
    const char* done = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific).ptr;
    // [-]d[.ddd]e(+|-)xx
    const char* p = buf;
    if (*p == '-') out += *p++;
    const char* e = std::find(p, done, 'e');
    std::string digits(1, *p);
    if (p + 1 < e) digits.append(p + 2, e);
    int exp = 0;
    // from_chars accepts no plus sign, so it is skipped; a minus is left for it to read.
    std::from_chars(e + 1 + (e[1] == '+'), done, exp);
    const int count = static_cast<int>(digits.size());
    if (exp < -4 || exp >= count) {
        // 42000 is 4.2e+04: digits 42 and exp 4, so three zeros are appended. 1e15 as a double has
        // exp 15, which is not below 15, and comes out as 1e+15.
        if (static_cast<double>(v) == std::floor(static_cast<double>(v)) && exp < wholeDigits) {
            out += digits;
            out.append(static_cast<std::size_t>(exp + 1 - count), '0');
            return;
        }
        out += digits[0];
        if (count > 1) out += '.' + digits.substr(1);
        out += exp < 0 ? "e-" : "e+";
        const int mag = exp < 0 ? -exp : exp;
        if (mag < 10) out += '0';
        out += std::to_string(mag);
    } else if (exp >= 0) {
        // 12.5 has digits 125 and exp 1, which gives 12 and then .5.
        out.append(digits, 0, static_cast<std::size_t>(exp + 1));
        if (exp + 1 < count) out += '.' + digits.substr(static_cast<std::size_t>(exp + 1));
    } else {
        out += "0.";
        // 0.05 has digits 5 and exp -2, so one zero goes between the point and the 5.
        out.append(static_cast<std::size_t>(-exp - 1), '0');
        out += digits;
    }
}

} // namespace

void Json::number(double d) {
    sep();
    appendShortest(out_, d, 15);
}

void Json::single(float f) {
    sep();
    appendShortest(out_, f, 7);
}

void Json::integer(long long n) {
    sep();
    out_ += std::to_string(n);
}

// The text goes in without quotes or escapes, so it has to be a complete JSON value already.
void Json::raw(const std::string& text) {
    sep();
    out_ += text;
}

} // namespace casetool
