#include "penalties/accuracy_related.h"

#include "case/error.h"
#include "case/time_line_points.h"
#include "penalties/fail_file_pay.h"

namespace ard {

void CalcAccRelPen(InitRec& c, TimeLine& tl, Integer& ndx) {
    withErrorTail("CalcAccRelPen", [&] {
        TLPoint p;
        p.Desc = "Accuracy Rel";
        p.Tag = "PAR ";
        p.PtDate = PenaltyExtDueDate(c);
        // The Single rate widened as it is: 0.2 gives 0.20000000298..., not rounded to cents.
        p.Penalty = Currency::fromDouble(c.AccRelAmt.toDouble() * static_cast<double>(c.AccRelRate));
        MakeTLPoint(p, tl, ndx);
    });
}

} // namespace ard
