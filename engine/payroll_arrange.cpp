#include "engine/payroll_arrange.h"

#include "case/amount_text.h"
#include "case/globals.h"
#include "case/messages.h"
#include "penalties/payroll_penalty.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>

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

// ---------------------------------------------------------------------------------------------
// The order table without the table. Its rows are the leaves of a tree taken in preorder: a
// node at depth c (c places filled) has as children the values not yet used, taken cyclically
// from column c's scan position; that position carries over from one node of depth c to the
// next in table order, and after a node it stands one past the last value written there.

constexpr int kMax = kMaxArrangedPayments;

using Places = std::array<uint8_t, kMax>;

inline uint8_t after(int v, int n) {
    return static_cast<uint8_t>(v + 1 == n ? 0 : v + 1);
}

// The scan positions of the last columns after a whole subtree with three values left, by the
// free values and the two positions it starts from (the last column's position never matters:
// one value is left there).
class Skip3 {
  public:
    explicit Skip3(int n) : n_(n), next_(static_cast<std::size_t>(1u << n) * 81) {
        for (unsigned mask = 0; mask < (1u << n); ++mask) {
            if (__builtin_popcount(mask) != 3) continue;
            for (int p = 0; p < n; ++p)
                for (int q = 0; q < n; ++q) {
                    Places pos{};
                    pos[0] = static_cast<uint8_t>(p);
                    pos[1] = static_cast<uint8_t>(q);
                    int last = 0;
                    for (int k = 0, v = p; k < n; ++k, v = (v + 1 == n ? 0 : v + 1)) {
                        if (!(mask & (1u << v))) continue;
                        skip2(mask & ~(1u << v), pos[1]);
                        last = v;
                    }
                    next_[index(mask, p, q)] = {after(last, n), pos[1]};
                }
        }
    }
    void apply(unsigned freeMask, uint8_t& p, uint8_t& q) const {
        const auto& r = next_[index(freeMask, p, q)];
        p = r[0];
        q = r[1];
    }
    // Two values left: taken in increasing order unless the position lies between them.
    void skip2(unsigned freeMask, uint8_t& p) const {
        const int a = __builtin_ctz(freeMask);
        const int b = 31 - __builtin_clz(freeMask);
        p = after((a < p && p <= b) ? a : b, n_);
    }

  private:
    static std::size_t index(unsigned mask, int p, int q) {
        return static_cast<std::size_t>(mask) * 81 + p * 9 + q;
    }
    int n_;
    std::vector<std::array<uint8_t, 2>> next_;
};

// The scan positions after the whole subtree of a node at `depth` whose used values are `used`.
void skipSubtree(const Skip3& skip3, int n, int depth, unsigned used, Places& pos) {
    const int left = n - depth;
    const unsigned freeMask = ~used & ((1u << n) - 1);
    if (left <= 1) return;
    if (left == 2) return skip3.skip2(freeMask, pos[static_cast<std::size_t>(depth)]);
    if (left == 3)
        return skip3.apply(freeMask, pos[static_cast<std::size_t>(depth)],
                           pos[static_cast<std::size_t>(depth) + 1]);
    int last = 0;
    for (int k = 0, v = pos[static_cast<std::size_t>(depth)]; k < n; ++k, v = (v + 1 == n ? 0 : v + 1)) {
        if (used & (1u << v)) continue;
        skipSubtree(skip3, n, depth + 1, used | (1u << v), pos);
        last = v;
    }
    pos[static_cast<std::size_t>(depth)] = after(last, n);
}

// Where the search is split between threads: the nodes of one depth in table order, each with
// its filled places and the scan positions it starts from. It depends only on n.
struct SplitPlan {
    int depth = 0;
    std::vector<Places> prefix;
    std::vector<Places> pos;
};

void planNodes(const Skip3& skip3, int n, int depth, unsigned used, Places& prefix, Places& pos,
               SplitPlan& plan) {
    if (depth == plan.depth) {
        plan.prefix.push_back(prefix);
        plan.pos.push_back(pos);
        skipSubtree(skip3, n, depth, used, pos);
        return;
    }
    int last = 0;
    for (int k = 0, v = pos[static_cast<std::size_t>(depth)]; k < n; ++k, v = (v + 1 == n ? 0 : v + 1)) {
        if (used & (1u << v)) continue;
        prefix[static_cast<std::size_t>(depth)] = static_cast<uint8_t>(v);
        planNodes(skip3, n, depth + 1, used | (1u << v), prefix, pos, plan);
        last = v;
    }
    pos[static_cast<std::size_t>(depth)] = after(last, n);
}

const SplitPlan& splitPlan(int n) {
    static std::array<SplitPlan, kMax + 1> plans;
    static std::array<std::once_flag, kMax + 1> once;
    std::call_once(once[static_cast<std::size_t>(n)], [n] {
        SplitPlan& plan = plans[static_cast<std::size_t>(n)];
        plan.depth = n - 6;
        const Skip3 skip3(n);
        Places prefix{}, pos{};
        planNodes(skip3, n, 0, 0, prefix, pos, plan);
    });
    return plans[static_cast<std::size_t>(n)];
}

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

inline int64_t divHalfEven(int64_t x, int64_t d) {
    int64_t q = x / d;
    int64_t r = x % d;
    int64_t twice = 2 * (r < 0 ? -r : r);
    if (twice > d || (twice == d && (q & 1))) q += x < 0 ? -1 : 1;
    return q;
}

// PRPenalty on raw units.
inline int64_t penaltyRaw(int64_t base, int64_t rateRaw) {
    if (rateRaw == 0) return 0;
    return divHalfEven(divHalfEven(base * rateRaw, Currency::kScale), 100) * 100;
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
std::vector<int64_t> setCosts(const Problem& P) {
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

// Depth-first through the orders in table order, keeping the first cheapest. The part left to
// the stop date is the same for every order and is left out.
class OrderSearch {
  public:
    OrderSearch(const int64_t* cost, int n, const Places& pos) : cost_(cost), n_(n), pos_(pos) {}

    void run(int depth, unsigned used, const Places& prefix, int64_t sofar) {
        for (int k = 0; k < depth; ++k)
            order_[static_cast<std::size_t>(k)] = prefix[static_cast<std::size_t>(k)];
        visit(depth, used, sofar);
    }

    bool found = false;
    int64_t best = 0;
    Places bestOrder{};

  private:
    void visit(int depth, unsigned used, int64_t sofar) {
        const unsigned free = ~used & ((1u << n_) - 1);
        if (depth == n_ - 1) { // one payment left
            const int v = __builtin_ctz(free);
            leaf(depth, v, sofar + cost_[static_cast<std::size_t>(used) * static_cast<std::size_t>(n_) + v]);
            return;
        }
        if (depth == n_ - 2) { // two left: both orders at once
            const int a = __builtin_ctz(free);
            const int b = 31 - __builtin_clz(free);
            const std::size_t S = used;
            const std::size_t n = static_cast<std::size_t>(n_);
            const int64_t ab = sofar + cost_[S * n + a] + cost_[(S | (1u << a)) * n + b];
            const int64_t ba = sofar + cost_[S * n + b] + cost_[(S | (1u << b)) * n + a];
            uint8_t& p = pos_[static_cast<std::size_t>(depth)];
            const bool bFirst = a < p && p <= b;
            order_[static_cast<std::size_t>(depth)] = static_cast<uint8_t>(bFirst ? b : a);
            leaf(depth + 1, bFirst ? a : b, bFirst ? ba : ab);
            order_[static_cast<std::size_t>(depth)] = static_cast<uint8_t>(bFirst ? a : b);
            leaf(depth + 1, bFirst ? b : a, bFirst ? ab : ba);
            p = after(bFirst ? a : b, n_);
            return;
        }
        // Cyclically from the column's scan position: the free values from it up, then below it.
        const unsigned p = pos_[static_cast<std::size_t>(depth)];
        const int64_t* here = cost_ + static_cast<std::size_t>(used) * static_cast<std::size_t>(n_);
        int last = 0;
        for (unsigned part : {free & (~0u << p), free & ((1u << p) - 1)}) {
            while (part) {
                const int v = __builtin_ctz(part);
                part &= part - 1;
                order_[static_cast<std::size_t>(depth)] = static_cast<uint8_t>(v);
                visit(depth + 1, used | (1u << v), sofar + here[v]);
                last = v;
            }
        }
        pos_[static_cast<std::size_t>(depth)] = after(last, n_);
    }

    void leaf(int lastPlace, int v, int64_t total) {
        if (!found || total < best) {
            found = true;
            best = total;
            bestOrder = order_;
            bestOrder[static_cast<std::size_t>(lastPlace)] = static_cast<uint8_t>(v);
        }
    }

    const int64_t* cost_;
    int n_;
    Places pos_;
    Places order_{};
};

struct Found {
    bool found = false;
    int64_t best = 0;
    Places order{};
};

Found searchAll(const std::vector<int64_t>& cost, int n, unsigned threads) {
    if (n < 8 || threads <= 1) {
        OrderSearch s(cost.data(), n, Places{});
        s.run(0, 0, Places{}, 0);
        return {s.found, s.best, s.bestOrder};
    }
    const SplitPlan& plan = splitPlan(n);
    const std::size_t tasks = plan.prefix.size();
    std::vector<Found> results(tasks);
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t t; (t = next.fetch_add(1, std::memory_order_relaxed)) < tasks;) {
            int64_t sofar = 0;
            unsigned used = 0;
            for (int k = 0; k < plan.depth; ++k) {
                const int v = plan.prefix[t][static_cast<std::size_t>(k)];
                sofar += cost[static_cast<std::size_t>(used) * static_cast<std::size_t>(n) +
                              static_cast<std::size_t>(v)];
                used |= 1u << v;
            }
            OrderSearch search(cost.data(), n, plan.pos[t]);
            search.run(plan.depth, used, plan.prefix[t], sofar);
            results[t] = {search.found, search.best, search.bestOrder};
        }
    };
    std::vector<std::thread> pool;
    const unsigned count = std::min<unsigned>(threads, static_cast<unsigned>(tasks));
    pool.reserve(count - 1);
    for (unsigned i = 1; i < count; ++i) {
        try {
            pool.emplace_back(worker);
        } catch (const std::system_error&) {
            break; // fewer threads: the tasks are shared out all the same
        }
    }
    worker();
    for (auto& t : pool)
        t.join();
    // Tasks stand in table order: strictly cheaper only, so the earliest of equals stays.
    Found best;
    for (const auto& r : results)
        if (r.found && (!best.found || r.best < best.best)) best = r;
    return best;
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

PRArrangement FindLowestPROrder(std::span<const PmtRec> pmts, std::span<const DepRec> deps, Date stopDate,
                                unsigned threads) {
    if (pmts.empty() || pmts.size() > static_cast<std::size_t>(kMaxArrangedPayments)) raiseError(5);
    Problem P;
    if (!makeProblem(pmts, deps, stopDate, P)) return searchByTable(pmts, deps, stopDate);
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    const std::vector<int64_t> cost = setCosts(P);
    const Found best = searchAll(cost, P.n, threads);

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
