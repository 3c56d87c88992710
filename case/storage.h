// The storage types of the case record and the files: 16-bit Integer, 32-bit Long, Single,
// flags -1/0, fixed texts of N single-byte characters, and lists whose bad index is error 9.
#pragma once

#include "case/currency.h"
#include "case/date.h"
#include "case/error.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace ard {

using Integer = int16_t;
using Long = int32_t;
using Single = float;
using Flag = int16_t;

inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;
inline constexpr Flag toFlag(bool b) {
    return b ? kTrue : kFalse;
}

// N single-byte characters. Never assigned it holds NUL characters, which are kept apart from
// blanks; assigning keeps the first N characters and pads with blanks.
template <std::size_t N> struct FixedText {
    std::array<char, N> c{};

    static constexpr std::size_t size() { return N; }

    FixedText& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    void assign(std::string_view s) {
        std::size_t k = s.size() < N ? s.size() : N;
        std::memcpy(c.data(), s.data(), k);
        std::memset(c.data() + k, ' ', N - k);
    }
    void clear() { c.fill('\0'); }
    // All N characters, NULs included.
    std::string str() const { return std::string(c.data(), N); }
    // The text with NULs and trailing blanks removed, for display.
    std::string trimmed() const {
        std::string s;
        for (char ch : c)
            if (ch != '\0') s.push_back(ch);
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        return s;
    }
    bool isAllNul() const {
        for (char ch : c)
            if (ch != '\0') return false;
        return true;
    }
    bool operator==(std::string_view s) const {
        return s.size() == N && std::memcmp(c.data(), s.data(), N) == 0;
    }
    bool operator==(const FixedText& o) const { return c == o.c; }
};

// A 0-based list whose out-of-range index is error 9, as the platform's arrays are.
template <class T> class VbList {
  public:
    VbList() = default;
    explicit VbList(std::size_t n) : v_(n) {}

    T& operator[](long long i) {
        if (i < 0 || static_cast<std::size_t>(i) >= v_.size()) raiseError(9);
        return v_[static_cast<std::size_t>(i)];
    }
    const T& operator[](long long i) const {
        if (i < 0 || static_cast<std::size_t>(i) >= v_.size()) raiseError(9);
        return v_[static_cast<std::size_t>(i)];
    }
    std::size_t size() const { return v_.size(); }
    bool empty() const { return v_.empty(); }
    // Upper bound as the platform reports it: size - 1 (-1 when empty).
    long long ubound() const { return static_cast<long long>(v_.size()) - 1; }
    // ReDim Preserve: keeps the elements that fit, new ones value-initialised.
    void redimPreserve(std::size_t n) { v_.resize(n); }
    // ReDim: n fresh elements.
    void redim(std::size_t n) { v_.assign(n, T{}); }
    void push_back(const T& t) { v_.push_back(t); }
    void erase(std::size_t i) {
        if (i >= v_.size()) raiseError(9);
        v_.erase(v_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    void clear() { v_.clear(); }
    T* data() { return v_.data(); }
    const T* data() const { return v_.data(); }
    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }
    std::vector<T>& vec() { return v_; }
    const std::vector<T>& vec() const { return v_; }

  private:
    std::vector<T> v_;
};

} // namespace ard
