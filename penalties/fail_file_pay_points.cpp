#include "penalties/fail_file_pay.h"

#include "case/error.h"
#include "case/time_line_points.h"

namespace ard {

namespace {

TLPoint penaltyPoint(const char* desc, const char* tag, Date d, Currency amount) {
    TLPoint p;
    p.Desc = desc;
    p.Tag = tag;
    p.PtDate = d;
    p.Penalty = amount;
    return p;
}

// Interest on the failure to file penalty runs from the extended due date only for returns
// due from this date on.
Date ftoFInterestLaw() {
    return DateSerial(1984, 7, 19);
}

// The minimum for returns filed more than 60 days late applies to returns due, with their
// extensions, after this date.
Date ftoFMinimumLaw() {
    return DateSerial(1982, 12, 31);
}

} // namespace

Currency FtoFMinimum(Date dueDate) {
    int y = YearOf(dueDate);
    if (y <= 2008) return Currency::fromUnits(100);
    if (y <= 2015) return Currency::fromUnits(135);
    if (y <= 2017) return Currency::fromUnits(205);
    return Currency::fromUnits(210);
}

Date GetFailToFileIntStart(const InitRec& c, Date& assessDate) {
    return withErrorTail("GetFailToFileIntStart", [&]() -> Date {
        const Date ext = PenaltyExtDueDate(c);
        const Date law = ftoFInterestLaw();
        if (ext >= law) return ext;
        return assessDate < law ? assessDate : law;
    });
}

void FtoPtoTimeLine(InitRec& c, TimeLine& tl, Integer& ndx) {
    withErrorTail("FtoPtoTimeLine", [&] {
        std::size_t i = 0;
        Currency assessed;
        for (; i < gFailFilePay.size() && gFailFilePay[i].CompDate <= c.FtoPAssess; ++i)
            assessed += gFailFilePay[i].FtoPPen;
        MakeTLPoint(penaltyPoint("Failure To Pay", "FPP ", c.FtoPAssess, assessed), tl, ndx);
        for (; i < gFailFilePay.size(); ++i)
            if (gFailFilePay[i].FtoPPen > Currency())
                MakeTLPoint(
                    penaltyPoint("Failure To Pay", "FPP ", gFailFilePay[i].CompDate, gFailFilePay[i].FtoPPen),
                    tl, ndx);
    });
}

void FtoFtoTimeLine(InitRec& c, TimeLine& tl, Integer& ndx) {
    withErrorTail("FtoFtoTimeLine", [&] {
        Date start = GetFailToFileIntStart(c, c.FtoFAssess);
        Currency total;
        for (const FailFilePayRec& m : gFailFilePay)
            total += m.NetFtoF;

        const Currency minimum = FtoFMinimum(c.DueDate);
        if (c.FiledDate - PenaltyExtDueDate(c) > 60 && total < minimum && !c.PayrollTax &&
            PenaltyExtDueDate(c) > ftoFMinimumLaw()) {
            Currency base = GetFtoFBase(c, tl);
            total = base < minimum ? base : minimum;
            // The whole minimum shows on the first month with a penalty, the others none.
            const Currency tiny = Currency::fromRaw(10); // 0.001
            bool placed = false;
            for (FailFilePayRec& m : gFailFilePay) {
                if (!(m.NetFtoF > tiny)) continue;
                m.NetFtoF = placed ? Currency() : total;
                placed = true;
            }
        }
        MakeTLPoint(penaltyPoint("Failure To File", "FFP ", start, total), tl, ndx);
    });
}

} // namespace ard
