// The "payroll_penalty" member of `casetool interest`: the rows of the payroll deposit penalty
// table of the case, as its report would compute them.
#include "json.h"
#include "registry.h"

#include "case/globals.h"
#include "penalties/payroll_penalty.h"

namespace casetool {

namespace {

using namespace ard;

void payrollPenalty(Json& out) {
    PRPenTbl tbl;
    if (gInit.nDeposits >= 1) CalcUSPRPen(tbl, gPmts);
    out.key("payroll_penalty");
    out.beginArray();
    for (const PRPenTblElement& r : tbl) {
        out.beginObject();
        out.key("DueDate");
        out.string(FormatMMDDYYYY(r.DueDate));
        out.key("BegBal");
        out.string(r.BegBal.toString4());
        out.key("PmtApplied");
        out.string(r.PmtApplied.toString4());
        out.key("PmtDate");
        out.string(FormatMMDDYYYY(r.PmtDate));
        out.key("DaysLate");
        out.integer(r.DaysLate);
        out.key("Remaining");
        out.string(r.Remaining.toString4());
        out.key("Rate");
        out.single(r.Rate);
        out.key("PenBase");
        out.string(r.PenBase.toString4());
        out.key("Penalty");
        out.string(r.Penalty.toString4());
        out.key("Severe");
        out.integer(r.Severe);
        out.endObject();
    }
    out.endArray();
}

// Payroll deposits come first among the penalties, as on the time line.
InterestSectionRegistrar r(10, payrollPenalty);

} // namespace

} // namespace casetool
