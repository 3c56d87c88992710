// The one case: the record gInit, its three input lists and the program-wide values.
#pragma once

#include "case/storage.h"
#include "case/tl_point.h"

#include <string>

namespace ard {

struct InitRec {
    FixedText<52> Taxpayer;
    FixedText<52> SecondLine;
    Date DueDate = EmptyDate;
    Flag PayrollTax = 0;
    Flag MinPRPenalty = 0;
    Flag Overpayment = 0;
    Flag TaxMotivated = 0;
    Flag AnyPenalties = 0;
    Integer nPmts = 0;
    Integer nCharges = 0;
    Integer nDeposits = 0;
    TLPoint StartPt;
    TLPoint StopPt;
    Flag FtoFile = 0;
    Flag FtoPay = 0;
    Flag FlatNeg = 0;
    Flag Neg50 = 0;
    Flag SUP = 0;
    Flag OtherPen = 0;
    Flag AccRel = 0;
    Flag OVal = 0;
    Flag FtoP6651d1 = 0;
    Flag FlatFraud = 0;
    Flag Fraud50 = 0;
    Flag CorpUPRate = 0;
    Date CorpUPStart = EmptyDate;
    Flag CorpOPRate = 0;
    Date CorpOPStart = EmptyDate;
    Date ExtDueDate = EmptyDate;
    Integer StopDays = 0;
    Date FtoFAssess = EmptyDate;
    Date FiledDate = EmptyDate;
    Date FtoPAssess = EmptyDate;
    Currency AmtOnRet;
    Date FlatNegAssess = EmptyDate;
    Currency FlatNegAmt;
    Currency Neg50Amt;
    Date Neg50Assess = EmptyDate;
    Currency SUPAmt;
    Single SUPRate = 0;
    Date SUPAssess = EmptyDate;
    Currency AccRelAmt;
    Single AccRelRate = 0.2f;
    Currency OValAmt;
    Date OValAssess = EmptyDate;
    Single OValRate = 0;
    Date FtoP6651d1Start = EmptyDate;
    Currency FlatFraudAmt;
    Date FlatFraudAssess = EmptyDate;
    Currency Fraud50Amt;
    Date Fraud50Assess = EmptyDate;
    Date SuspDate = EmptyDate;
    Date RestartDate = EmptyDate;
    Integer Reserved = 0;
    Flag CorpTaxpayer = 0;
    FixedText<4> TaxAuth;
};

struct PmtRec {
    FixedText<16> Desc;
    Date PmtDate = 0;
    Currency Amount;
    Currency ToTax;
    Currency ToInt;
    Currency ToPen;
    FixedText<1> Method;
};

struct ChrgRec {
    FixedText<16> Desc;
    Date LiabDate = 0;
    Date IntStartDate = 0;
    Currency Amount;
    Currency ToTax;
    Currency ToPen;
};

struct DepRec {
    Date DueDate = 0;
    Date AssessDate = 0;
    Currency ReqDeposit;
    Flag Severe = 0;
    Date DelNotDate = 0;
    Date JepDate = 0;
};

// Every byte zero, then the 18 dates EmptyDate, each list one zeroed element, AccRelRate 0.2.
void ClearInputs(VbList<PmtRec>& pmts, VbList<ChrgRec>& chrgs, VbList<DepRec>& deps, InitRec& init);

// A record with every field zero (fixed texts NUL), dates included: the state of a fresh
// list element or of the record before ClearInputs sets its dates.
InitRec zeroedInitRec();

// One month of the failure to file and pay table.
struct FailFilePayRec {
    Date CompDate = 0;
    Currency NetUnpaidTax; // sum of the tax changes dated before CompDate
    Single FtoPRate = 0;   // 0.005, 0.01 or 0
    Currency FtoPPen;
    Currency GrossFtoF; // 5% of the base
    Currency NetFtoF;   // GrossFtoF less FtoPPen, never below 0
};

} // namespace ard
