// The record routines the lists and the time line rely on: file existence, an in-place stable
// sort of fixed-size records by one key field, and the removal of one record.
#pragma once

#include "case/storage.h"

#include <algorithm>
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

// Sorts the first count records ascending by a text key, byte by byte (character codes).
// Records with equal keys keep their order.
template <class T, std::size_t N> void SortT(VbList<T>& list, long long count, FixedText<N> T::*key) {
    detail::sortFirst(list, count, [key](const T& a, const T& b) {
        const auto& x = (a.*key).c;
        const auto& y = (b.*key).c;
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
            return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
        });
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
