/*
 * Turns a case record and its payment, charge and deposit lists into JSON objects whose keys are
 * the member names. The writers hand each member to a small function object, whose overloads
 * choose the JSON form from the member's C++ type, so changing a type in a record can change the
 * output too. They append to the caller's Json in the order of the calls, and each writer leaves
 * one complete value behind, so a caller has to write a key first when that value sits inside an
 * object.
 */
#include "case_json.h"

namespace casetool {

namespace {

// Currency as text with 4 decimals, Single as a number, Date as its serial number, flags and
// Integers as numbers, fixed texts with their NULs.
struct Fields {
    Json& j;
    template <std::size_t N> void operator()(const char* name, const ard::FixedText<N>& t) {
        j.key(name);
        j.string(t.str());
    }
    void operator()(const char* name, int16_t v) {
        j.key(name);
        j.integer(v);
    }
    // Kept apart from double so that the value is not widened first: 0.05 as a float would print
    // as 0.05000000074505806 after widening, but prints as 0.05 here.
    void operator()(const char* name, float v) {
        j.key(name);
        j.single(v);
    }
    void operator()(const char* name, double v) {
        j.key(name);
        j.number(v);
    }
    // Sent as a string, so that a JSON reader does not round the amount through a floating-point
    // number.
    void operator()(const char* name, const ard::Currency& v) {
        j.key(name);
        j.string(v.toString4());
    }
};

// count comes from the caller and not from the list's size, so the list must hold at least that
// many elements; 0 gives an empty array. The callback only adds members, because the braces are
// written here.
template <class T, class Each> void writeList(Json& j, const ard::VbList<T>& list, int count, Each each) {
    j.beginArray();
    for (int i = 0; i < count; ++i) {
        j.beginObject();
        Fields f{j};
        each(f, list[i]);
        j.endObject();
    }
    j.endArray();
}

} // namespace

void writePoint(Json& j, const ard::TLPoint& p) {
    j.beginObject();
    Fields f{j};
    // The comma operator evaluates its operands from left to right, so the members come out in the
    // order written.
    f("SortCode", p.SortCode), f("Desc", p.Desc), f("Tag", p.Tag), f("PtDate", p.PtDate), f("Tax", p.Tax);
    f("Penalty", p.Penalty), f("Interest", p.Interest);
    j.endObject();
}

void writeInit(Json& j, const ard::InitRec& r) {
    j.beginObject();
    Fields f{j};
    f("Taxpayer", r.Taxpayer), f("SecondLine", r.SecondLine), f("DueDate", r.DueDate);
    f("PayrollTax", r.PayrollTax), f("MinPRPenalty", r.MinPRPenalty), f("Overpayment", r.Overpayment);
    f("TaxMotivated", r.TaxMotivated), f("AnyPenalties", r.AnyPenalties), f("nPmts", r.nPmts);
    f("nCharges", r.nCharges), f("nDeposits", r.nDeposits);
    // The key has to come directly before writePoint, whose object then becomes its value.
    j.key("StartPt");
    writePoint(j, r.StartPt);
    j.key("StopPt");
    writePoint(j, r.StopPt);
    f("FtoFile", r.FtoFile), f("FtoPay", r.FtoPay), f("FlatNeg", r.FlatNeg), f("Neg50", r.Neg50),
        f("SUP", r.SUP);
    f("OtherPen", r.OtherPen), f("AccRel", r.AccRel), f("OVal", r.OVal), f("FtoP6651d1", r.FtoP6651d1);
    f("FlatFraud", r.FlatFraud), f("Fraud50", r.Fraud50), f("CorpUPRate", r.CorpUPRate);
    f("CorpUPStart", r.CorpUPStart), f("CorpOPRate", r.CorpOPRate), f("CorpOPStart", r.CorpOPStart);
    f("ExtDueDate", r.ExtDueDate), f("StopDays", r.StopDays), f("FtoFAssess", r.FtoFAssess);
    f("FiledDate", r.FiledDate), f("FtoPAssess", r.FtoPAssess), f("AmtOnRet", r.AmtOnRet);
    f("FlatNegAssess", r.FlatNegAssess), f("FlatNegAmt", r.FlatNegAmt), f("Neg50Amt", r.Neg50Amt);
    f("Neg50Assess", r.Neg50Assess), f("SUPAmt", r.SUPAmt), f("SUPRate", r.SUPRate),
        f("SUPAssess", r.SUPAssess);
    f("AccRelAmt", r.AccRelAmt), f("AccRelRate", r.AccRelRate), f("OValAmt", r.OValAmt);
    f("OValAssess", r.OValAssess), f("OValRate", r.OValRate), f("FtoP6651d1Start", r.FtoP6651d1Start);
    f("FlatFraudAmt", r.FlatFraudAmt), f("FlatFraudAssess", r.FlatFraudAssess), f("Fraud50Amt", r.Fraud50Amt);
    f("Fraud50Assess", r.Fraud50Assess), f("SuspDate", r.SuspDate), f("RestartDate", r.RestartDate);
    f("Reserved", r.Reserved), f("CorpTaxpayer", r.CorpTaxpayer), f("TaxAuth", r.TaxAuth);
    j.endObject();
}

void writePayments(Json& j, const ard::VbList<ard::PmtRec>& list, int count) {
    writeList(j, list, count, [](Fields& f, const ard::PmtRec& p) {
        f("Desc", p.Desc), f("PmtDate", p.PmtDate), f("Amount", p.Amount), f("ToTax", p.ToTax);
        f("ToInt", p.ToInt), f("ToPen", p.ToPen), f("Method", p.Method);
    });
}

void writeCharges(Json& j, const ard::VbList<ard::ChrgRec>& list, int count) {
    writeList(j, list, count, [](Fields& f, const ard::ChrgRec& c) {
        f("Desc", c.Desc), f("LiabDate", c.LiabDate), f("IntStartDate", c.IntStartDate),
            f("Amount", c.Amount);
        f("ToTax", c.ToTax), f("ToPen", c.ToPen);
    });
}

void writeDeposits(Json& j, const ard::VbList<ard::DepRec>& list, int count) {
    writeList(j, list, count, [](Fields& f, const ard::DepRec& d) {
        f("DueDate", d.DueDate), f("AssessDate", d.AssessDate), f("ReqDeposit", d.ReqDeposit);
        f("Severe", d.Severe), f("DelNotDate", d.DelNotDate), f("JepDate", d.JepDate);
    });
}

} // namespace casetool
