/*
 * Builds the two blank states of a case: a record with all fields zero, which a file is read into,
 * and the cleared input state, which starts from that record and then sets the empty dates and the
 * default rate.
 */
#include "case/case_record.h"

namespace ard {

InitRec zeroedInitRec() {
    InitRec r;
    // InitRec's own initializers set its dates to EmptyDate and AccRelRate to 0.2, so these have
    // to be zeroed by hand. A new date field needs a place here and in the ClearInputs list.
    r.DueDate = r.CorpUPStart = r.CorpOPStart = r.ExtDueDate = r.FtoFAssess = r.FiledDate = r.FtoPAssess = 0;
    r.FlatNegAssess = r.Neg50Assess = r.SUPAssess = r.OValAssess = r.FtoP6651d1Start = 0;
    r.FlatFraudAssess = r.Fraud50Assess = r.SuspDate = r.RestartDate = 0;
    r.StartPt.PtDate = r.StopPt.PtDate = 0;
    r.AccRelRate = 0;
    return r;
}

void ClearInputs(VbList<PmtRec>& pmts, VbList<ChrgRec>& chrgs, VbList<DepRec>& deps, InitRec& init) {
    withErrorTail("ClearInputs", [&] {
        init = zeroedInitRec();
        for (Date* d :
             {&init.DueDate, &init.CorpUPStart, &init.CorpOPStart, &init.ExtDueDate, &init.FtoFAssess,
              &init.FiledDate, &init.FtoPAssess, &init.FlatNegAssess, &init.Neg50Assess, &init.SUPAssess,
              &init.OValAssess, &init.FtoP6651d1Start, &init.FlatFraudAssess, &init.Fraud50Assess,
              &init.SuspDate, &init.RestartDate, &init.StartPt.PtDate, &init.StopPt.PtDate})
            *d = EmptyDate;
        pmts.redim(1);
        chrgs.redim(1);
        deps.redim(1);
        // Has to follow the zeroedInitRec call, which leaves this rate at 0.
        init.AccRelRate = 0.2f;
    });
}

} // namespace ard
