#include "json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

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
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out_ += buf;
        } else if (c < 0x80) {
            out_ += static_cast<char>(c);
        } else { // Latin-1 byte as UTF-8
            out_ += static_cast<char>(0xC0 | (c >> 6));
            out_ += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    out_ += '"';
}

void Json::number(double d) {
    sep();
    if (!std::isfinite(d)) {
        out_ += "null";
        return;
    }
    char buf[64];
    if (d == std::floor(d) && std::fabs(d) < 1e15) { // whole numbers (dates) without an exponent
        std::snprintf(buf, sizeof buf, "%.0f", d);
        out_ += buf;
        return;
    }
    for (int prec = 1; prec <= 17; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*g", prec, d);
        if (std::strtod(buf, nullptr) == d) break;
    }
    out_ += buf;
}

void Json::single(float f) {
    sep();
    if (!std::isfinite(f)) {
        out_ += "null";
        return;
    }
    char buf[64];
    if (f == std::floor(f) && std::fabs(f) < 1e7f) {
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(f));
        out_ += buf;
        return;
    }
    for (int prec = 1; prec <= 9; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*g", prec, static_cast<double>(f));
        if (std::strtof(buf, nullptr) == f) break;
    }
    out_ += buf;
}

void Json::integer(long long n) {
    sep();
    out_ += std::to_string(n);
}

void Json::raw(const std::string& text) {
    sep();
    out_ += text;
}

} // namespace casetool
