// casetool allocate FILE M/D/YYYY AMOUNT [--edit INDEX] [--program-dir DIR]: what the
// one-payment dialog works out for a payment of AMOUNT on that date entered into the case (as
// the edit of stored payment INDEX, 0-based, or as a new payment): the interest, tax and
// penalty owed on the date and the IRS split, as JSON.
#include "case_run.h"
#include "json.h"
#include "registry.h"

#include "case/error.h"
#include "case/globals.h"
#include "engine/interest.h"
#include "engine/pmt_allocation.h"

#include <cstdio>
#include <cstdlib>

namespace casetool {

namespace {

using namespace ard;

int usage() {
    std::fprintf(stderr,
                 "usage: casetool allocate FILE M/D/YYYY AMOUNT [--edit INDEX] [--program-dir DIR]\n");
    return 2;
}

int allocate(const std::vector<std::string>& args) {
    if (args.size() != 3 && args.size() != 5) return usage();
    Integer edited = kNoPayment;
    if (args.size() == 5) {
        if (args[3] != "--edit") return usage();
        char* end = nullptr;
        const long index = std::strtol(args[4].c_str(), &end, 10);
        if (args[4].empty() || *end != '\0' || index < 0 || index > 32767) return usage();
        edited = static_cast<Integer>(index);
    }
    Date d = 0;
    if (!ParseDateText(args[1], d) || !hasDate(d)) {
        std::fprintf(stderr, "casetool allocate: %s is not a date (M/D/YYYY)\n", args[1].c_str());
        return 2;
    }
    Currency amount;
    if (!Currency::tryParse(args[2], amount)) {
        std::fprintf(stderr, "casetool allocate: %s is not an amount\n", args[2].c_str());
        return 2;
    }
    if (!openCase(args[0])) return 1;
    if (edited != kNoPayment && edited >= gInit.nPmts) {
        std::fprintf(stderr, "casetool allocate: the case has no payment %d (it has %d)\n", edited,
                     gInit.nPmts);
        return 2;
    }

    TLPoint totals;
    Currency owed;
    try {
        owed = IntToDate(args[1], totals, edited);
    } catch (const ComputationRefused&) {
        return 1; // the warning has gone to stderr through the message sink
    }
    const PmtSplit split = IRSSplit(amount, totals.Tax, totals.Penalty, owed);

    Json out;
    out.beginObject();
    const std::pair<const char*, Currency> members[] = {{"I", owed},
                                                        {"T", totals.Tax},
                                                        {"P", totals.Penalty},
                                                        {"ToTax", split.ToTax},
                                                        {"ToPen", split.ToPen},
                                                        {"ToInt", split.ToInt}};
    for (const auto& [name, value] : members) {
        out.key(name);
        out.string(value.toString4());
    }
    out.endObject();
    std::fputs(out.str().c_str(), stdout);
    return 0;
}

Registrar r("allocate", allocate);

} // namespace

} // namespace casetool
