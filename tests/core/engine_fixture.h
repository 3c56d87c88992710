// Small in-memory rate tables and case builders for the engine tests.
#pragma once

#include "tests/rate_fixture.h"

#include "case/case_record.h"
#include "case/date.h"
#include "case/error.h"
#include "case/globals.h"
#include "case/messages.h"
#include "engine/interest.h"
#include "engine/time_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enginetest {

using namespace ard;

// Takes month, day, year as the tests write dates; DateSerial wants the year first.
inline Date D(int m, int d, int y) {
    return DateSerial(y, m, d);
}
inline Currency M(const char* text) {
    return Currency::fromText(text);
}

using testrates::period;
using testrates::quarterly;

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGlobals();
        // Turns an end of the program into an exception a test can expect. TearDown removes the
        // handler so that it does not outlast the test.
        setProgramEnd(&EndThrows());
        gRates = quarterly(2008, 2013, 4, 0.04f, 0.03f);
        c = zeroedInitRec();
        ClearInputs(pmts, chrgs, deps, c);
        c.TaxAuth = "US  ";
        c.StartPt.PtDate = D(3, 31, 2010);
        c.StartPt.Tax = M("10000");
        c.StopPt.PtDate = D(6, 30, 2010);
        // Before the start date, so a case without payroll tax gets no due-date point unless the
        // test moves it.
        c.DueDate = D(3, 15, 2010);
        // addPmt and addChrg take the counts in c from the list sizes, so a record left here would
        // be counted as a real one.
        pmts.clear();
        chrgs.clear();
    }
    void TearDown() override { setProgramEnd(nullptr); }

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
    // Computes on a copy, so c stays as the test set it and can be run again; the detail lines and
    // time line of the latest run stay in the fixture for checking.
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

// Tags keep their trailing blanks, so a start point followed by a payment reads "0BT |PMT |".
inline std::string tags(const TimeLine& tl) {
    std::string s;
    for (const auto& p : tl)
        s += p.Tag.str() + "|";
    return s;
}

} // namespace enginetest
