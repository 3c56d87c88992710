// The record routines the lists and the time line rely on: file existence, an in-place stable
// sort of fixed-size records by one key field, and the removal of one record.
#pragma once

#include "case/storage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace ard {

// -1 (True) when a file of that name exists, else 0.
Integer Exist(const std::string& fileName);

namespace detail {
template <class T, class Less> void sortFirst(VbList<T>& list, long long count, Less less) {
    if (count < 0 || count > static_cast<long long>(list.size())) raiseError(9);
    std::stable_sort(list.vec().begin(), list.vec().begin() + count, less);
}
} // namespace detail

namespace detail {

// a before b, byte by byte as unsigned characters: eight at a time, read as big-endian words.
template <std::size_t N> bool bytesBefore(const char* a, const char* b) {
    std::size_t i = 0;
    for (; i + 8 <= N; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y) return __builtin_bswap64(x) < __builtin_bswap64(y);
    }
    for (; i < N; ++i)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    return false;
}

} // namespace detail

// Sorts the first count records ascending by a text key, byte by byte (character codes).
// Records with equal keys keep their order.
template <class T, std::size_t N> void SortT(VbList<T>& list, long long count, FixedText<N> T::*key) {
    detail::sortFirst(list, count, [key](const T& a, const T& b) {
        return detail::bytesBefore<N>((a.*key).c.data(), (b.*key).c.data());
    });
}

// Sorts the first count records ascending by a Date key. Records with equal keys keep their order.
template <class T> void SortT(VbList<T>& list, long long count, Date T::*key) {
    detail::sortFirst(list, count, [key](const T& a, const T& b) { return a.*key < b.*key; });
}

// Removes record i by moving the k records after it down one place each. The list keeps its
// size: the caller shortens it by one record and lowers its count.
template <class T> void DeleteT(VbList<T>& list, long long i, long long k) {
    if (i < 0 || k < 0 || i + k >= static_cast<long long>(list.size())) raiseError(9);
    for (long long j = i; j < i + k; ++j)
        list[j] = list[j + 1];
}

} // namespace ard
