// Little-endian packed fields, as the case file and the rate tables store them: no gaps,
// Integer 2 bytes, Long 4, Single 4, Date 8, Currency 8, fixed texts one byte per character.
#pragma once

#include "case/storage.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace ard {

// Appends each field to one growing string. Nothing marks a field's type or length, so the order
// of the calls is the layout, and a reader must make the matching calls in the same order.
class ByteWriter {
  public:
    void u8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
    // Converting to the unsigned type of the same width first keeps a negative value's bit
    // pattern: -2 becomes FFFE and is stored as FE FF.
    void i16(int16_t v) { uint(static_cast<uint16_t>(v), 2); }
    void i32(int32_t v) { uint(static_cast<uint32_t>(v), 4); }
    void i64(int64_t v) { uint(static_cast<uint64_t>(v), 8); }
    void single(Single v) { uint(std::bit_cast<uint32_t>(v), 4); }
    void date(Date v) { uint(std::bit_cast<uint64_t>(v), 8); }
    void currency(Currency v) { i64(v.raw()); }
    void bytes(const char* p, std::size_t n) { out_.append(p, n); }
    template <std::size_t N> void text(const FixedText<N>& t) { bytes(t.c.data(), N); }

    const std::string& str() const { return out_; }
    std::size_t size() const { return out_.size(); }

  private:
    void uint(uint64_t v, int n) {
        // Shifting the low byte out first makes the result independent of the machine's own byte
        // order.
        for (int i = 0; i < n; ++i)
            out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    std::string out_;
};

// Reads from a buffer; a read past its end is error 62 (input past end of file).
class ByteReader {
  public:
    // Only a reference to the data is kept, so the string must outlive the reader and stay
    // unchanged while it is read.
    explicit ByteReader(const std::string& data) : d_(data) {}

    uint8_t u8() { return static_cast<uint8_t>(uint(1)); }
    int16_t i16() { return static_cast<int16_t>(uint(2)); }
    int32_t i32() { return static_cast<int32_t>(uint(4)); }
    int64_t i64() { return static_cast<int64_t>(uint(8)); }
    Single single() { return std::bit_cast<Single>(static_cast<uint32_t>(uint(4))); }
    Date date() { return std::bit_cast<Date>(uint(8)); }
    Currency currency() { return Currency::fromRaw(i64()); }
    std::string bytes(std::size_t n) {
        need(n);
        std::string s = d_.substr(pos_, n);
        pos_ += n;
        return s;
    }
    // Copies N raw characters, including any padding, with no search for a terminator.
    template <std::size_t N> void text(FixedText<N>& t) {
        need(N);
        std::memcpy(t.c.data(), d_.data() + pos_, N);
        pos_ += N;
    }

    std::size_t pos() const { return pos_; }
    std::size_t remaining() const { return d_.size() - pos_; }

  private:
    void need(std::size_t n) const {
        // Comparing with what remains avoids a sum that could overflow. With 2 bytes left, i16
        // succeeds and i32 raises the error; the check comes before pos_ moves.
        if (n > remaining()) raiseError(62);
    }
    uint64_t uint(int n) {
        need(static_cast<std::size_t>(n));
        uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v |= static_cast<uint64_t>(static_cast<unsigned char>(d_[pos_ + static_cast<std::size_t>(i)]))
                 << (8 * i);
        pos_ += static_cast<std::size_t>(n);
        return v;
    }
    const std::string& d_;
    std::size_t pos_ = 0;
};

} // namespace ard
