#include "engine/payroll_arrange.h"

#include "case/amount_text.h"
#include "case/computation.h"
#include "case/currency.h"
#include "case/globals.h"
#include "case/messages.h"
#include "penalties/payroll_penalty.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace ard {

Long GetFactorial(Long n) {
    return withErrorTail("GetFactorial", [&] {
        Long f = 1;
        for (Long i = 2; i <= n; ++i)
            if (__builtin_mul_overflow(f, i, &f)) raiseError(6);
        return f;
    });
}

void AllPermutations(PROrderTable& table, Integer n, ArrangeProgress* progress) {
    withErrorTail("AllPermutations", [&] {
        const Long rows = GetFactorial(n);
        if (progress) progress->setPermutationsRange(0, static_cast<Single>(n - 1));
        table.rows = rows;
        table.cols = n;
        table.cell.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(n > 0 ? n : 0), 0);
        for (Integer c = 0; c < n; ++c) {
            const Long block = GetFactorial(n - 1 - c);
            Long r = 0;
            while (r < rows) {
                for (Integer v = 0; v < n && r < rows; ++v) {
                    bool usable = true;
                    for (Integer k = 0; k < c; ++k)
                        if (table.at(r, k) == v) {
                            usable = false;
                            break;
                        }
                    if (!usable) continue;
                    for (Long b = 0; b < block && r < rows; ++b)
                        table.at(r++, c) = v;
                }
            }
            if (progress) progress->setPermutationsValue(static_cast<Single>(c));
        }
    });
}

void FillPRAutoArrangeNdxArray(const PROrderTable& table, std::vector<Integer>& best, Long p,
                               Integer lastIndex) {
    withErrorTail("FillPRAutoArrangeNdxArray", [&] {
        if (p < 0 || p >= table.rows || lastIndex >= table.cols) raiseError(9);
        best.resize(static_cast<std::size_t>(lastIndex + 1));
        for (Integer k = 0; k <= lastIndex; ++k)
            best[static_cast<std::size_t>(k)] = table.at(p, k);
    });
}

namespace {

constexpr int kMax = kMaxArrangedPayments;

using Places = std::array<uint8_t, kMax>;

// ---------------------------------------------------------------------------------------------
// The penalty of an order, worked payment by payment. Between two payments the whole of the
// computation is the open deposit and its unpaid balance, and the money applied so far decides
// them: a payment is used up before the next one starts, so applying a set of payments in any
// order leaves the same open deposit and balance. The rows a payment settles, and so their
// penalty, therefore depend only on which payments went before it, not on their order. Those
// costs are worked once per set of payments (2^n x n of them); an order's total is then the sum
// of n of them plus the part left to the stop date, the same for every order. Amounts are raw
// Currency units; this is used only when no sum can overflow.

struct Problem {
    int n = 0;
    int nDeps = 0;
    std::array<int64_t, kMax> amount{}; // ToTax
    std::vector<int64_t> req;           // ReqDeposit, one per deposit
    std::vector<int16_t> rate;          // n x nDeps: the rate of payment i on deposit d, raw
    std::vector<int16_t> stopRate;      // the rate of a piece left to the stop date
};

// PRPenalty on raw units.
inline int64_t penaltyRaw(int64_t base, int64_t rateRaw) {
    if (rateRaw == 0) return 0;
    return DivideHalfEven<int64_t>(DivideHalfEven<int64_t>(base * rateRaw, Currency::kScale), 100) * 100;
}

struct Position {
    int d = 0;       // open deposit (nDeps when every deposit is settled)
    int64_t bal = 0; // its unpaid balance
};

Position startPosition(const Problem& P) {
    return {0, P.nDeps > 0 ? P.req[0] : 0};
}

// Applies payment i from s as AddPRPenTblElement would, row by row; returns the rows' penalty.
int64_t applyPayment(const Problem& P, Position& s, int i) {
    int64_t left = P.amount[static_cast<std::size_t>(i)];
    if (left <= 0) return 0; // never used
    const int16_t* rate = &P.rate[static_cast<std::size_t>(i) * static_cast<std::size_t>(P.nDeps)];
    int64_t total = 0;
    while (s.d < P.nDeps) {
        if (s.bal <= left) { // the deposit is settled
            total += penaltyRaw(s.bal, rate[s.d]);
            left -= s.bal;
            ++s.d;
            s.bal = s.d < P.nDeps ? P.req[static_cast<std::size_t>(s.d)] : 0;
            if (left == 0) break;
        } else { // the payment is used up
            total += penaltyRaw(left, rate[s.d]);
            s.bal -= left;
            break;
        }
    }
    return total;
}

// What is left when the payments are: the open piece and every later deposit, to the stop date.
int64_t stopDatePart(const Problem& P, Position s) {
    int64_t total = 0;
    for (; s.d < P.nDeps; ++s.d) {
        total += penaltyRaw(s.bal, P.stopRate[static_cast<std::size_t>(s.d)]);
        if (s.d + 1 < P.nDeps) s.bal = P.req[static_cast<std::size_t>(s.d) + 1];
    }
    return total;
}

int16_t rateRaw(Date paid, Date due, Flag severe) {
    return static_cast<int16_t>(
        Currency::fromDouble(static_cast<double>(PRPenRate(PRDaysLate(paid, due), severe))).raw());
}

// False when the amounts are so large that the raw arithmetic could overflow; the table's own
// Currency arithmetic then decides (and reports an overflow as the computation would).
bool makeProblem(std::span<const PmtRec> pmts, std::span<const DepRec> deps, Date stopDate, Problem& P) {
    P.n = static_cast<int>(pmts.size());
    P.nDeps = static_cast<int>(deps.size());
    if (pmts.size() + deps.size() > 32767) return false; // the table's 16-bit row index decides
    // Every balance and payment rest stays below the sum of all magnitudes; a product with the
    // highest rate (1500 raw) and a total of up to 32767 such penalties must fit in 63 bits.
    constexpr int64_t kLimit = int64_t{1} << 48;
    int64_t sum = 0;
    auto add = [&](int64_t v) {
        if (v == INT64_MIN) return false;
        sum += v < 0 ? -v : v;
        return sum < kLimit;
    };
    for (const auto& p : pmts)
        if (!add(p.ToTax.raw())) return false;
    for (const auto& d : deps)
        if (!add(d.ReqDeposit.raw())) return false;
    for (int i = 0; i < P.n; ++i)
        P.amount[static_cast<std::size_t>(i)] = pmts[static_cast<std::size_t>(i)].ToTax.raw();
    P.req.resize(deps.size());
    P.rate.resize(pmts.size() * deps.size());
    P.stopRate.resize(deps.size());
    for (std::size_t d = 0; d < deps.size(); ++d) {
        P.req[d] = deps[d].ReqDeposit.raw();
        P.stopRate[d] = rateRaw(stopDate, deps[d].DueDate, deps[d].Severe);
        for (std::size_t i = 0; i < pmts.size(); ++i)
            P.rate[i * deps.size() + d] = rateRaw(pmts[i].PmtDate, deps[d].DueDate, deps[d].Severe);
    }
    return true;
}

// cost[S * n + v]: the penalty of the rows payment v settles after the payments of the set S.
std::vector<int64_t> setCostsByPayments(const Problem& P) {
    const unsigned sets = 1u << P.n;
    std::vector<Position> at(sets);
    std::vector<int64_t> cost(static_cast<std::size_t>(sets) * static_cast<std::size_t>(P.n));
    at[0] = startPosition(P);
    for (unsigned S = 1; S < sets; ++S) {
        int low = __builtin_ctz(S);
        at[S] = at[S & (S - 1)];
        applyPayment(P, at[S], low);
    }
    for (unsigned S = 0; S < sets; ++S)
        for (int v = 0; v < P.n; ++v) {
            if (S & (1u << v)) continue;
            Position s = at[S];
            cost[static_cast<std::size_t>(S) * static_cast<std::size_t>(P.n) + static_cast<std::size_t>(v)] =
                applyPayment(P, s, v);
        }
    return cost;
}

// The same costs when no deposit is negative. The deposits then lie end to end on one line of
// money, and a set of payments has covered it up to the sum of its amounts: a payment settles
// the stretch after that sum, a partly paid deposit at either end and whole ones between, whose
// penalties come from running sums per payment. A deposit of 0 settled at a payment's edge
// costs nothing, so where the payments stop between such deposits does not matter.
std::vector<int64_t> setCostsByStretches(const Problem& P) {
    const std::size_t n = static_cast<std::size_t>(P.n);
    const std::size_t nDeps = static_cast<std::size_t>(P.nDeps);
    std::vector<int64_t> reach(nDeps + 1); // reach[d]: the money that settles deposits 0 to d - 1
    for (std::size_t d = 0; d < nDeps; ++d)
        reach[d + 1] = reach[d] + P.req[d];
    // whole[v * (nDeps + 1) + d]: payment v's penalty on deposits 0 to d - 1, each paid whole.
    std::vector<int64_t> whole(n * (nDeps + 1));
    for (std::size_t v = 0; v < n; ++v) {
        int64_t* w = &whole[v * (nDeps + 1)];
        const int16_t* rate = &P.rate[v * nDeps];
        for (std::size_t d = 0; d < nDeps; ++d)
            w[d + 1] = w[d] + penaltyRaw(P.req[d], rate[d]);
    }
    const unsigned sets = 1u << P.n;
    std::vector<int64_t> paid(sets);
    for (unsigned S = 1; S < sets; ++S) {
        const int low = __builtin_ctz(S);
        paid[S] = paid[S & (S - 1)] + std::max<int64_t>(0, P.amount[static_cast<std::size_t>(low)]);
    }
    // The sets in the order of the money they paid: the deposits they reach then only grow, so
    // one sweep over the deposits finds them all.
    std::vector<unsigned> byPaid(sets);
    for (unsigned S = 0; S < sets; ++S)
        byPaid[S] = S;
    std::sort(byPaid.begin(), byPaid.end(), [&](unsigned x, unsigned y) { return paid[x] < paid[y]; });
    // open[S]: the deposit that takes the next unit after S (nDeps when all are settled).
    std::vector<std::size_t> open(sets);
    for (std::size_t d = 0; unsigned S : byPaid) {
        while (d < nDeps && reach[d + 1] <= paid[S])
            ++d;
        open[S] = d;
    }
    std::vector<int64_t> cost(static_cast<std::size_t>(sets) * n);
    for (std::size_t v = 0; v < n; ++v) {
        const int64_t amount = P.amount[v];
        if (amount <= 0) continue; // never used: costs nothing
        const int16_t* rate = &P.rate[v * nDeps];
        const int64_t* w = &whole[v * (nDeps + 1)];
        std::size_t last = 0; // the deposit that takes the payment's last unit
        for (unsigned S : byPaid) {
            if (S & (1u << v)) continue;
            const std::size_t first = open[S];
            if (first >= nDeps) break; // so are all that paid as much or more
            const int64_t from = paid[S];
            const int64_t to = std::min(from + amount, reach[nDeps]);
            while (reach[last + 1] < to)
                ++last;
            cost[static_cast<std::size_t>(S) * n + v] =
                last == first ? penaltyRaw(to - from, rate[first])
                              : penaltyRaw(reach[first + 1] - from, rate[first]) + (w[last] - w[first + 1]) +
                                    penaltyRaw(to - reach[last], rate[last]);
        }
    }
    return cost;
}

std::vector<int64_t> setCosts(const Problem& P) {
    for (int64_t r : P.req)
        if (r < 0) return setCostsByPayments(P);
    return setCostsByStretches(P);
}

// ---------------------------------------------------------------------------------------------
// The order table without the table. Its rows are the leaves of a tree taken in preorder: a
// node at depth c (c places filled) has as children the values not yet used, taken cyclically
// from column c's scan position; that position carries over from one node of depth c to the
// next in table order, and after a node it stands one past the last child written there.
//
// The search goes straight down to the first cheapest order: the cheapest rest of every set of
// payments is known beforehand, so at each node the first child (in the node's order) through
// which the cheapest total can still be reached is the one to take; the children before it
// cannot reach it and are skipped whole. Skipping a subtree only moves the scan positions of the
// deeper columns, which depends on nothing but the subtree's place in the tree (SubtreeSkips).

inline uint8_t after(int v, int n) {
    return static_cast<uint8_t>(v + 1 == n ? 0 : v + 1);
}

// The free values of a node in the order its children come: from the scan position up, then
// the ones below it.
template <typename F> int forChildren(unsigned free, unsigned pos, F&& visit) {
    int last = 0;
    for (unsigned part : {free & (~0u << pos), free & ((1u << pos) - 1)})
        for (; part; part &= part - 1) {
            last = __builtin_ctz(part);
            if (!visit(last)) return last;
        }
    return last;
}

// The scan positions after whole subtrees, by the subtree's depth, its used values and the
// positions it starts from. The last column's position never matters (one value is left).
// Subtrees of three values come from a table; small ones are walked (cheaper than looking
// them up); large ones are walked once and kept, since few of their starts occur.
class SubtreeSkips {
  public:
    explicit SubtreeSkips(int n) : n_(n), three_(static_cast<std::size_t>(1u << n) * kPairs) {
        for (unsigned mask = 0; mask < (1u << n); ++mask) {
            if (__builtin_popcount(mask) != 3) continue;
            for (int p = 0; p < n; ++p)
                for (int q = 0; q < n; ++q) {
                    uint8_t second = static_cast<uint8_t>(q);
                    const int last = forChildren(mask, static_cast<unsigned>(p), [&](int v) {
                        second = lastOfTwo(mask & ~(1u << v), second);
                        return true;
                    });
                    three_[index(mask, p, q)] = {after(last, n), second};
                }
        }
    }

    void skip(int depth, unsigned used, Places& pos) {
        const int left = n_ - depth;
        if (left <= 1) return;
        const unsigned free = ~used & ((1u << n_) - 1);
        const std::size_t d = static_cast<std::size_t>(depth);
        if (left == 2) {
            pos[d] = lastOfTwo(free, pos[d]);
            return;
        }
        if (left == 3) {
            const auto& r = three_[index(free, pos[d], pos[d + 1])];
            pos[d] = r[0];
            pos[d + 1] = r[1];
            return;
        }
        if (left <= kWalked) return walk(depth, used, free, pos);
        const uint64_t key = keyOf(depth, used, pos);
        if (auto it = memo_.find(key); it != memo_.end()) {
            unpack(it->second, depth, pos);
            return;
        }
        walk(depth, used, free, pos);
        memo_.emplace(key, pack(depth, pos));
    }

  private:
    static constexpr int kWalked = 6;
    static constexpr std::size_t kPairs = kMax * kMax;

    void walk(int depth, unsigned used, unsigned free, Places& pos) {
        const std::size_t d = static_cast<std::size_t>(depth);
        const int last = forChildren(free, pos[d], [&](int v) {
            skip(depth + 1, used | (1u << v), pos);
            return true;
        });
        pos[d] = after(last, n_);
    }
    // The position after a node with two values left.
    uint8_t lastOfTwo(unsigned free, unsigned p) const {
        return after(forChildren(free, p, [](int) { return true; }), n_);
    }
    static std::size_t index(unsigned mask, unsigned p, unsigned q) {
        return static_cast<std::size_t>(mask) * kPairs + p * kMax + q;
    }
    // Four bits per position, from the subtree's depth to the last but one column.
    uint64_t pack(int depth, const Places& pos) const {
        uint64_t bits = 0;
        for (int k = n_ - 2; k >= depth; --k)
            bits = bits << 4 | pos[static_cast<std::size_t>(k)];
        return bits;
    }
    void unpack(uint64_t bits, int depth, Places& pos) const {
        for (int k = depth; k <= n_ - 2; ++k, bits >>= 4)
            pos[static_cast<std::size_t>(k)] = static_cast<uint8_t>(bits & 15);
    }
    uint64_t keyOf(int depth, unsigned used, const Places& pos) const {
        return pack(depth, pos) << 13 | uint64_t{used} << 4 | static_cast<uint64_t>(depth);
    }

    int n_;
    std::vector<std::array<uint8_t, 2>> three_;
    std::unordered_map<uint64_t, uint64_t> memo_;
};

struct Found {
    int64_t best = 0;
    Places order{};
};

// The first cheapest order in table order, from the costs of the sets. The part left to the
// stop date is the same for every order and is left out.
Found searchOrders(const std::vector<int64_t>& cost, int n) {
    const unsigned sets = 1u << n;
    const unsigned all = sets - 1;
    const std::size_t width = static_cast<std::size_t>(n);
    // rest[S]: the cheapest way to apply the payments not in S after those in S.
    std::vector<int64_t> rest(sets);
    for (unsigned S = all; S-- > 0;) {
        const unsigned free = all & ~S;
        int64_t best = INT64_MAX;
        for (unsigned part = free; part; part &= part - 1) {
            const int v = __builtin_ctz(part);
            best = std::min(best, cost[S * width + static_cast<std::size_t>(v)] + rest[S | (1u << v)]);
        }
        rest[S] = best;
    }

    // Kept from one arrangement to the next, unguarded: the program computes on one thread.
    static std::array<std::unique_ptr<SubtreeSkips>, kMax + 1> skips;
    auto& memo = skips[width];
    if (!memo) memo = std::make_unique<SubtreeSkips>(n);

    Found out;
    out.best = rest[0];
    Places pos{};
    unsigned used = 0;
    int64_t sofar = 0;
    for (int depth = 0; depth < n; ++depth) {
        const unsigned free = all & ~used;
        const std::size_t d = static_cast<std::size_t>(depth);
        forChildren(free, pos[d], [&](int v) {
            const int64_t here = sofar + cost[used * width + static_cast<std::size_t>(v)];
            if (here + rest[used | (1u << v)] == out.best) {
                out.order[d] = static_cast<uint8_t>(v);
                sofar = here;
                used |= 1u << v;
                return false;
            }
            memo->skip(depth + 1, used | (1u << v), pos);
            return true;
        });
    }
    return out;
}

// The order table and one table per order, in Currency arithmetic: for amounts too large for
// the raw sums above.
PRArrangement searchByTable(std::span<const PmtRec> pmts, std::span<const DepRec> deps, Date stopDate) {
    const Integer n = static_cast<Integer>(pmts.size());
    PROrderTable table;
    AllPermutations(table, n);
    std::vector<PmtRec> trial(pmts.begin(), pmts.end());
    PRPenTbl tbl;
    PRArrangement out;
    out.orders = table.rows;
    for (Long p = 0; p < table.rows; ++p) {
        for (Integer k = 0; k < n; ++k)
            trial[static_cast<std::size_t>(k)] = pmts[static_cast<std::size_t>(table.at(p, k))];
        CalcUSPRPen(tbl, trial, deps, stopDate);
        Currency total = PRPenTotal(tbl);
        if (p == 0) {
            out.firstTotal = out.bestTotal = total;
            FillPRAutoArrangeNdxArray(table, out.order, p, static_cast<Integer>(n - 1));
        } else if (total < out.bestTotal) {
            out.bestTotal = total;
            FillPRAutoArrangeNdxArray(table, out.order, p, static_cast<Integer>(n - 1));
        }
    }
    return out;
}

} // namespace

PRArrangement FindLowestPROrder(std::span<const PmtRec> pmts, std::span<const DepRec> deps, Date stopDate) {
    if (pmts.empty() || pmts.size() > static_cast<std::size_t>(kMaxArrangedPayments)) raiseError(5);
    Problem P;
    if (!makeProblem(pmts, deps, stopDate, P)) return searchByTable(pmts, deps, stopDate);
    const std::vector<int64_t> cost = setCosts(P);
    const Found best = searchOrders(cost, P.n);

    Position end = startPosition(P);
    int64_t first = 0;
    for (int i = 0; i < P.n; ++i)
        first += applyPayment(P, end, i);
    const int64_t stopPart = stopDatePart(P, end);
    PRArrangement out;
    out.orders = GetFactorial(P.n);
    out.firstTotal = Currency::fromRaw(first + stopPart);
    out.bestTotal = Currency::fromRaw(best.best + stopPart);
    for (int k = 0; k < P.n; ++k)
        out.order.push_back(best.order[static_cast<std::size_t>(k)]);
    return out;
}

PRArrangement GetLowestPRPen(ArrangeProgress* progress) {
    // A computation of its own: amounts too large refuse the arrangement, not the program.
    return withErrorTail("GetLowestPRPen", [&] {
        return RunComputation([&] {
            ArrangeProgress silent;
            ArrangeProgress& ui = progress ? *progress : silent;
            const Integer n = gInit.nPmts;
            // Without payments or deposits the lists hold only their placeholders: nothing to do.
            if (n <= 0 || gInit.nDeposits <= 0) return PRArrangement{};
            if (n > kMaxArrangedPayments) {
                MsgBox(std::string("Due to time and memory that it takes to calculate ") +
                           "penalties for all permutations " + "of " + "10" +
                           " or more payments, this program can not automatically " +
                           "match payments with payroll liabilities. " +
                           "Make sure you have entered payments in the order " +
                           "that you want them to be applied.",
                       MsgIcon::Exclamation, MsgButtons::Ok, "WARNING", true);
                return PRArrangement{};
            }
            if (static_cast<std::size_t>(n) > gPmts.size() ||
                static_cast<std::size_t>(gInit.nDeposits) > gDeps.size())
                raiseError(9);

            const Long orders = GetFactorial(n);
            ui.setVariations("Variations to Consider: " + GroupThousands(orders));
            ui.processEvents();

            const std::vector<PmtRec> start(gPmts.begin(), gPmts.begin() + n);
            // The orders are walked in the table's order without building it.
            ui.setPermutationsRange(0, static_cast<Single>(n - 1));
            for (Integer c = 0; c < n; ++c)
                ui.setPermutationsValue(static_cast<Single>(c));
            ui.setPenaltiesRange(
                0, static_cast<Single>(static_cast<double>(orders) + static_cast<double>(orders) * 0.1));

            PRArrangement result = FindLowestPROrder(
                start, std::span<const DepRec>(gDeps.data(), static_cast<std::size_t>(gInit.nDeposits)),
                gInit.StopPt.PtDate);
            // No window events run during the search, so only the bar's final value is ever seen.
            ui.setPenaltiesValue(static_cast<Single>(orders - 1));
            ui.beep();

            const Currency saving = result.firstTotal - result.bestTotal;
            if (saving > Currency::fromUnits(10)) {
                MsgBox("The employer saved " + FormatDollars(saving) + " by " +
                           "having the Orbanel optimize the " + "application of deposits to liabilities. " +
                           "The program calculated penalties for all " + GroupThousands(orders) +
                           " ways the payments could " + "have been arranged. Please refer " +
                           "to Rev. Proc. 99-10 and IRC Section 6656(e) to " +
                           "properly report the application of deposits.",
                       MsgIcon::Information, MsgButtons::Ok, "Savings To Employer");
            }
            for (Integer i = 0; i < n; ++i)
                gPmts[i] = start[static_cast<std::size_t>(result.order[static_cast<std::size_t>(i)])];
            return result;
        });
    });
}

} // namespace ard
