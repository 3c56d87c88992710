// casetool interest FILE [--program-dir DIR]: the engine run of a case file as JSON.
#include "case_run.h"
#include "json.h"
#include "registry.h"

#include "case/globals.h"
#include "engine/interest.h"

#include <cstdio>

namespace casetool {

namespace {

using namespace ard;

std::string amount(Currency c) {
    return c.toString4();
}

// Trimmed here, while the dump command writes its fixed texts through str().
template <std::size_t N> std::string text(const FixedText<N>& t) {
    return t.trimmed();
}

// Amounts go out as text with four decimals and dates as formatted text. Rate uses single and
// Factor number, so that each gets the shortest digits for its own precision.
void writeLines(Json& out, const DetailLines& lines) {
    out.beginArray();
    for (const DetailLine& l : lines) {
        out.beginObject();
        out.key("Desc");
        out.string(text(l.Desc));
        out.key("BeginDate");
        out.string(FormatMMDDYYYY(l.BeginDate));
        out.key("EndDate");
        out.string(FormatMMDDYYYY(l.EndDate));
        out.key("Rate");
        out.single(l.Rate);
        out.key("TaxPen");
        out.string(amount(l.TaxPen));
        out.key("AccruedInt");
        out.string(amount(l.AccruedInt));
        out.key("Days");
        out.integer(l.Days);
        out.key("Factor");
        out.number(l.Factor);
        out.key("Interest");
        out.string(amount(l.Interest));
        out.endObject();
    }
    out.endArray();
}

// Differs from the dump's writePoint: dates are formatted text here and not serial numbers, and
// the fixed texts are trimmed.
void writePoints(Json& out, const TimeLine& tl) {
    out.beginArray();
    for (const TLPoint& p : tl) {
        out.beginObject();
        out.key("SortCode");
        out.string(text(p.SortCode));
        out.key("Desc");
        out.string(text(p.Desc));
        out.key("Tag");
        out.string(text(p.Tag));
        out.key("PtDate");
        out.string(FormatMMDDYYYY(p.PtDate));
        out.key("Tax");
        out.string(amount(p.Tax));
        out.key("Penalty");
        out.string(amount(p.Penalty));
        out.key("Interest");
        out.string(amount(p.Interest));
        out.endObject();
    }
    out.endArray();
}

// Returns 2 for wrong arguments, 1 when the case can't be read or the engine refuses it, and 0
// after printing. The JSON is started only once the run has succeeded.
int interest(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: casetool interest FILE [--program-dir DIR]\n");
        return 2;
    }
    // RetrieveData loads the case's own rate table.
    if (!openCase(args[0])) return 1;
    CaseRun run;
    if (!runEngine(run)) return 1; // the warning has gone to stderr through the message sink
    const Currency total = run.totalInterest;
    // These are references into run, which therefore has to live until the JSON is built.
    const DetailLines& lines = run.lines;
    const TimeLine& tl = run.tl;

    Json out;
    out.beginObject();
    out.key("total_interest");
    out.string(amount(total));
    out.key("lines");
    writeLines(out, lines);
    out.key("points");
    writePoints(out, tl);
    // Each section is called while the outer object is still open, so it has to add pairs of key
    // and value and close whatever it opens.
    for (const auto& section : interestSections())
        section.second(out);
    out.endObject();
    std::fputs(out.str().c_str(), stdout);
    return 0;
}

Registrar r("interest", interest);

} // namespace

} // namespace casetool
