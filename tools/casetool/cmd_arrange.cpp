// casetool arrange FILE [--program-dir DIR]: the payroll auto-arrangement of the case's
// payments, as JSON {"orders", "first_total", "best_total", "order"}. "order" lists the indexes
// of the payments as stored, in the chosen order. When nothing is arranged (no payments, no
// deposits, or 10 and more payments, whose warning goes to stderr) "orders" is 0 and both
// totals are the stored order's.
#include "json.h"
#include "registry.h"

#include "case/case_file.h"
#include "case/globals.h"
#include "engine/payroll_arrange.h"
#include "penalties/payroll_penalty.h"

#include <cstdio>

namespace casetool {

namespace {

using namespace ard;

int arrange(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: casetool arrange FILE [--program-dir DIR]\n");
        return 2;
    }
    gFileName = args[0];
    if (!RetrieveData()) return 1;

    PRArrangement r = GetLowestPRPen();
    if (r.orders == 0) {
        PRPenTbl tbl;
        if (gInit.nDeposits >= 1) CalcUSPRPen(tbl, gPmts);
        r.firstTotal = r.bestTotal = PRPenTotal(tbl);
        for (Integer i = 0; i < gInit.nPmts; ++i)
            r.order.push_back(i);
    }

    Json out;
    out.beginObject();
    out.key("orders");
    out.integer(r.orders);
    out.key("first_total");
    out.string(r.firstTotal.toString4());
    out.key("best_total");
    out.string(r.bestTotal.toString4());
    out.key("order");
    out.beginArray();
    for (Integer i : r.order)
        out.integer(i);
    out.endArray();
    out.endObject();
    std::fputs(out.str().c_str(), stdout);
    return 0;
}

Registrar r("arrange", arrange);

} // namespace

} // namespace casetool
