// The payroll auto-arrangement of payments: every order of up to 9 payments is tried against
// the deposits, and the payments are rewritten in the first order (of the order table) with
// the lowest payroll deposit penalty.
#pragma once

#include "case/case_record.h"

#include <span>
#include <string>
#include <vector>

namespace ard {

// What the payments list shows while an arrangement runs. Every member has a do-nothing
// default, so a caller overrides only what it displays.
class ArrangeProgress {
  public:
    virtual ~ArrangeProgress() = default;
    // lblVariations
    virtual void setVariations(const std::string& /*caption*/) {}
    // Pending window events are let run once, before the orders are tried.
    virtual void processEvents() {}
    // gauPermutations: building the order table.
    virtual void setPermutationsRange(Single /*min*/, Single /*max*/) {}
    virtual void setPermutationsValue(Single /*value*/) {}
    // gauPenalties: computing the penalties; its maximum is N + N x 0.1.
    virtual void setPenaltiesRange(Single /*min*/, Single /*max*/) {}
    virtual void setPenaltiesValue(Single /*value*/) {}
    // The system beep at the end of the search.
    virtual void beep() {}
};

// n! as a 32-bit count; 1 for n below 1; error 6 from 13 on.
Long GetFactorial(Long n);

// The order table: row p, column k holds the index of the payment that goes to place k in
// order p. Its rows come in the table's own order, which is lexicographic only up to 3.
struct PROrderTable {
    Long rows = 0;
    Integer cols = 0;
    std::vector<Integer> cell; // row-major
    Integer& at(Long p, Integer k) {
        return cell[static_cast<std::size_t>(p) * static_cast<std::size_t>(cols) + k];
    }
    Integer at(Long p, Integer k) const {
        return cell[static_cast<std::size_t>(p) * static_cast<std::size_t>(cols) + k];
    }
};
void AllPermutations(PROrderTable& table, Integer n, ArrangeProgress* progress = nullptr);
void FillPRAutoArrangeNdxArray(const PROrderTable& table, std::vector<Integer>& best, Long p,
                               Integer lastIndex);

// The outcome of a search: the number of orders, the total penalty of the order as given
// (the table's first row) and of the chosen order, and the chosen order as indexes into the
// payments as given.
struct PRArrangement {
    Long orders = 0;
    Currency firstTotal;
    Currency bestTotal;
    std::vector<Integer> order;
};

// The search alone: every order of pmts (at most 9) against deps and stopDate, the first of
// the cheapest in the order table's order. Reads nothing program-wide; it keeps a cache of its
// own between calls, so it is called from one thread (as the program computes).
PRArrangement FindLowestPROrder(std::span<const PmtRec> pmts, std::span<const DepRec> deps, Date stopDate);

inline constexpr Integer kMaxArrangedPayments = 9;

// The arrangement on the case: warns from 10 payments on, skips quietly without payments or
// deposits, otherwise searches, beeps, tells a saving above $10 and rewrites gPmts in the
// chosen order. Returns the search's outcome (no orders when nothing was arranged). Amounts
// too large to compute refuse it (ComputationRefused, after its warning; gPmts unchanged).
PRArrangement GetLowestPRPen(ArrangeProgress* progress = nullptr);

} // namespace ard
