// A payroll case in the program-wide record and lists, built deposit by deposit.
#pragma once

#include "test_util.h"

#include "penalties/payroll_penalty.h"
#include "shell/case_record.h"
#include "shell/date.h"
#include "shell/error.h"
#include "shell/globals.h"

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
        setEndHook([](int code) { throw ProgramEnded{code}; });
        gInit.TaxAuth = "US  ";
        gInit.PayrollTax = kTrue;
        gInit.AnyPenalties = kTrue;
        gInit.StopPt.PtDate = D(12, 31, 2010);
    }
    void TearDown() override {
        setEndHook(nullptr);
        gProgramDir = ".";
    }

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
    static PRPenTbl table() {
        PRPenTbl t;
        CalcUSPRPen(t, gPmts);
        return t;
    }

    testutil::TempDir programDir;
};

} // namespace payrolltest
