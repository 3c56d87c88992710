// A payroll case in the program-wide record and lists, built deposit by deposit.
#pragma once

#include "test_util.h"

#include "case/case_record.h"
#include "case/date.h"
#include "case/error.h"
#include "case/globals.h"
#include "penalties/payroll_penalty.h"

#include <gtest/gtest.h>

namespace payrolltest {

using namespace ard;

inline Date D(int m, int d, int y) {
    return DateSerial(y, m, d);
}
inline Currency M(const char* text) {
    return Currency::fromText(text);
}

class PayrollTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGlobals();
        gProgramDir = programDir.str(); // where a reported error leaves its copy and log
        setProgramEnd(&EndThrows());
        gInit.TaxAuth = "US  ";
        gInit.PayrollTax = kTrue;
        gInit.AnyPenalties = kTrue;
        gInit.StopPt.PtDate = D(12, 31, 2010);
    }
    void TearDown() override { setProgramEnd(nullptr); }

    // The lists keep their placeholder until the first record arrives.
    static void addDeposit(Date due, const char* req, Flag severe = kFalse, Date assess = 0) {
        DepRec d;
        d.DueDate = due;
        d.AssessDate = assess;
        d.ReqDeposit = M(req);
        d.Severe = severe;
        if (gInit.nDeposits == 0) gDeps.clear();
        gDeps.push_back(d);
        gInit.nDeposits = static_cast<Integer>(gDeps.size());
    }
    static void addPayment(Date date, const char* tax, const char* desc = "Payment") {
        PmtRec p;
        p.Desc = desc;
        p.PmtDate = date;
        p.ToTax = M(tax);
        p.Amount = p.ToTax;
        if (gInit.nPmts == 0) gPmts.clear();
        gPmts.push_back(p);
        gInit.nPmts = static_cast<Integer>(gPmts.size());
    }
    // Four payments of which only P1 first, then P0, pay every deposit on time; P2 and P3 are
    // alike, so the orders 1032 and 1023 (rows 6 and 7 of the order table) tie at no penalty.
    static void tiedInTableOrder() {
        addDeposit(D(1, 1, 2010), "100");
        addDeposit(D(2, 1, 2010), "100");
        addDeposit(D(3, 1, 2010), "100");
        addDeposit(D(3, 1, 2010), "100");
        addPayment(D(2, 1, 2010), "100", "P0");
        addPayment(D(1, 1, 2010), "100", "P1");
        addPayment(D(3, 1, 2010), "100", "P2");
        addPayment(D(3, 1, 2010), "100", "P3");
    }
    static PRPenTbl table() {
        PRPenTbl t;
        CalcUSPRPen(t, gPmts);
        return t;
    }

    testutil::TempDir programDir;
};

} // namespace payrolltest
