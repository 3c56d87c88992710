// Small in-memory rate tables for the tests, core and windows alike.
#pragma once

#include "case/date.h"
#include "case/rate_rec.h"

namespace testrates {

inline ard::RateRec period(ard::Date begin, ard::Date end, float under, float over = 0, char kind = 'C') {
    ard::RateRec r;
    r.BeginDate = begin;
    r.EndDate = end;
    r.UnderRate = under;
    r.OverRate = over;
    r.Kind.c[0] = kind;
    return r;
}

// Quarterly periods from the first quarter of fromYear up to (not including) quarter
// toQuarter of toYear (4: the whole year), all at one rate.
inline ard::VbList<ard::RateRec> quarterly(int fromYear, int toYear, int toQuarter, float under,
                                           float over = 0, char kind = 'C') {
    ard::VbList<ard::RateRec> t;
    for (int y = fromYear; y <= toYear; ++y)
        for (int q = 0; q < 4; ++q) {
            if (y == toYear && q >= toQuarter) break;
            t.push_back(period(ard::DateSerial(y, 3 * q + 1, 1), ard::DateSerial(y, 3 * q + 4, 1) - 1, under,
                               over, kind));
        }
    return t;
}

} // namespace testrates
