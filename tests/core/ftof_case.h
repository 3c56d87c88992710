// A small failure to file / pay case with a hand-built time line.
#pragma once

#include "case/case_record.h"
#include "case/globals.h"
#include "case/tl_point.h"
#include "penalties/fail_file_pay.h"

#include <string>
#include <vector>

namespace ard::testing {

inline Date D(int m, int d, int y) {
    return DateSerial(y, m, d);
}
inline Currency Cy(const char* text) {
    return Currency::fromText(text);
}

// Builds the time line by hand instead of through the engine, so a test decides exactly which
// points the penalty calculation sees. Set up the case first, then call run(), then read the
// totals.
struct FtoCase {
    InitRec c;
    TimeLine tl;
    Integer ndx = 0;

    // Start on the due date with `balance` owed, both penalties off.
    FtoCase(Date due, const char* balance, Date stop) {
        // The lists exist only because ClearInputs takes them; the calculation is given just the
        // case and the time line.
        VbList<PmtRec> p;
        VbList<ChrgRec> ch;
        VbList<DepRec> dp;
        ClearInputs(p, ch, dp, c);
        c.TaxAuth = "US  ";
        c.DueDate = due;
        c.AnyPenalties = kTrue;
        c.StartPt.PtDate = due;
        c.StartPt.Tax = Cy(balance);
        c.StopPt.PtDate = stop;
        point("Start Interest", "0BT ", due, c.StartPt.Tax);
        point("Stop Interest", "ZZSD", stop, Currency());
    }
    // Appends without sorting or making a sort code, so points stay in call order and those added
    // by a test come after the stop point.
    void point(const char* desc, const char* tag, Date d, Currency tax) {
        TLPoint p;
        p.Desc = desc;
        p.Tag = tag;
        p.PtDate = d;
        p.Tax = tax;
        tl.push_back(p);
        // The calculation takes ndx along with the list, so it must follow the size after every
        // append.
        ndx = static_cast<Integer>(tl.size());
    }
    // Payments enter negated: "100" lowers the balance by 100, while a charge raises it.
    void payment(Date d, const char* toTax) { point("Payment", "PMT ", d, -Cy(toTax)); }
    void charge(Date d, const char* toTax) { point("Charge", "OTHC", d, Cy(toTax)); }
    void fileLate(Date ext, Date filed, Date assess) {
        c.FtoFile = kTrue;
        c.ExtDueDate = ext;
        c.FiledDate = filed;
        c.FtoFAssess = assess;
    }
    void payLate(Date assess) {
        c.FtoPay = kTrue;
        c.FtoPAssess = assess;
    }
    void run() { CalcUSFtoFilePay(c, tl, ndx); }

    std::vector<TLPoint> points(const char* tag) const {
        std::vector<TLPoint> out;
        for (const TLPoint& p : tl)
            if (p.Tag == tag) out.push_back(p);
        return out;
    }
    // Sums the program-wide month table, not this object, so it reflects the latest calculation.
    Currency totalFtoP() const {
        Currency t;
        for (const auto& m : gFailFilePay)
            t += m.FtoPPen;
        return t;
    }
    Currency totalNetFtoF() const {
        Currency t;
        for (const auto& m : gFailFilePay)
            t += m.NetFtoF;
        return t;
    }
    // Counts just the months with a gross amount above zero; a month in the table with none is
    // skipped.
    int ftofMonths() const {
        int n = 0;
        for (const auto& m : gFailFilePay)
            n += m.GrossFtoF > Currency() ? 1 : 0;
        return n;
    }
};

} // namespace ard::testing
