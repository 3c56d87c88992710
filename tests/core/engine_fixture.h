// Small in-memory rate tables and case builders for the engine tests.
#pragma once

#include "engine/interest.h"
#include "engine/time_line.h"
#include "shell/case_record.h"
#include "shell/date.h"
#include "shell/error.h"
#include "shell/globals.h"
#include "shell/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enginetest {

using namespace ard;

inline Date D(int m, int d, int y) {
    return DateSerial(y, m, d);
}
inline Currency M(const char* text) {
    return Currency::fromText(text);
}

inline RateRec period(Date begin, Date end, float under, float over = 0, char kind = 'C') {
    RateRec r;
    r.BeginDate = begin;
    r.EndDate = end;
    r.UnderRate = under;
    r.OverRate = over;
    r.Kind.c[0] = kind;
    return r;
}

// Quarterly periods from the quarter of `from` through the quarter of `to`, all at one rate.
inline VbList<RateRec> quarterly(int fromYear, int toYear, int toQuarter, float under, float over = 0,
                                 char kind = 'C') {
    VbList<RateRec> t;
    for (int y = fromYear; y <= toYear; ++y)
        for (int q = 0; q < 4; ++q) {
            if (y == toYear && q >= toQuarter) break;
            Date b = DateSerial(y, 3 * q + 1, 1);
            Date e = DateSerial(y, 3 * q + 4, 1) - 1;
            t.push_back(period(b, e, under, over, kind));
        }
    return t;
}

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGlobals();
        setEndHook([](int code) { throw ProgramEnded{code}; });
        gRates = quarterly(2008, 2013, 4, 0.04f, 0.03f);
        c = zeroedInitRec();
        ClearInputs(pmts, chrgs, deps, c);
        c.TaxAuth = "US  ";
        c.StartPt.PtDate = D(3, 31, 2010);
        c.StartPt.Tax = M("10000");
        c.StopPt.PtDate = D(6, 30, 2010);
        c.DueDate = D(3, 15, 2010);
        pmts.clear();
        chrgs.clear();
    }
    void TearDown() override { setEndHook(nullptr); }

    void addPmt(Date d, const char* tax, const char* intr = "0", const char* pen = "0",
                const char* desc = "Payment") {
        PmtRec p;
        p.Desc = desc;
        p.PmtDate = d;
        p.ToTax = M(tax);
        p.ToInt = M(intr);
        p.ToPen = M(pen);
        p.Amount = p.ToTax + p.ToInt + p.ToPen;
        pmts.push_back(p);
        c.nPmts = static_cast<Integer>(pmts.size());
    }
    void addChrg(Date d, const char* tax, const char* pen = "0", const char* desc = "Charge") {
        ChrgRec ch;
        ch.Desc = desc;
        ch.LiabDate = d;
        ch.IntStartDate = d;
        ch.ToTax = M(tax);
        ch.ToPen = M(pen);
        ch.Amount = ch.ToTax + ch.ToPen;
        chrgs.push_back(ch);
        c.nCharges = static_cast<Integer>(chrgs.size());
    }
    Currency run() {
        InitRec copy = c;
        return GetInterest(copy, lines, tl, pmts, chrgs);
    }

    InitRec c;
    VbList<PmtRec> pmts;
    VbList<ChrgRec> chrgs;
    VbList<DepRec> deps;
    DetailLines lines;
    TimeLine tl;
};

inline std::string tags(const TimeLine& tl) {
    std::string s;
    for (const auto& p : tl)
        s += p.Tag.str() + "|";
    return s;
}

} // namespace enginetest
