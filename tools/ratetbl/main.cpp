// ratetbl SRC_DIR OUT_DIR: writes the binary rate table of every taxing authority whose
// published rates (SRC_DIR/<table name>.csv) are complete. Rates are percent a year in the
// CSV and Single fractions in the table; dates are yyyy-mm-dd; kind S (simple) or D (daily).
// An authority without a CSV, or whose CSV has an empty rate cell, gets no table: an unknown
// rate must never read as 0.
#include "case/date.h"
#include "case/rate_tables.h"
#include "case/safe_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace ard;

struct BadRow {
    std::string what;
};

std::vector<std::string> splitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    for (auto& c : cells) {
        while (!c.empty() && (c.back() == ' ' || c.back() == '\r'))
            c.pop_back();
        while (!c.empty() && c.front() == ' ')
            c.erase(0, 1);
    }
    return cells;
}

Date parseIsoDate(const std::string& s) {
    int y, m, d;
    char tail;
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || m < 1 || m > 12 || d < 1 ||
        d > daysInMonth(y, m))
        throw BadRow{"bad date \"" + s + "\""};
    return DateSerial(y, m, d);
}

// "6.75" percent -> 0.0675: the decimal digits are taken exactly and divided once, so the
// Single is the one nearest the published figure.
Single percentToFraction(const std::string& s) {
    long long mantissa = 0;
    int scale = 2, digits = 0;
    bool point = false, negative = false;
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') negative = true, ++i;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9' && digits < 15) {
            mantissa = mantissa * 10 + (c - '0');
            ++digits;
            if (point) ++scale;
        } else {
            throw BadRow{"bad rate \"" + s + "\""};
        }
    }
    if (digits == 0) throw BadRow{"bad rate \"" + s + "\""};
    double div = 1;
    for (int k = 0; k < scale; ++k)
        div *= 10;
    double v = static_cast<double>(mantissa) / div;
    return static_cast<Single>(negative ? -v : v);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: ratetbl SRC_DIR OUT_DIR\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path src = argv[1], out = argv[2];
    std::error_code ec;
    fs::create_directories(out, ec);
    int failures = 0;
    std::vector<std::string> without;
    for (int a = 0; a < kAuthorityCount; ++a) {
        const TaxAuthority& auth = authority(a);
        const fs::path table = out / auth.tableFile;
        const fs::path csv = src / (fs::path(auth.tableFile).stem().string() + ".csv");
        std::ifstream in(csv);
        if (!in) {
            fs::remove(table, ec); // no stale table from an earlier build
            without.push_back(std::string(auth.listText) + " (no data)");
            continue;
        }
        std::vector<RateRec> rates;
        std::string line, problem;
        int lineNo = 0;
        bool incomplete = false;
        while (problem.empty() && std::getline(in, line)) {
            ++lineNo;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (lineNo == 1 || line.empty()) continue; // the header
            auto cells = splitCells(line);
            try {
                if (cells.size() != 5) throw BadRow{"expected 5 cells"};
                if (cells[2].empty() || cells[3].empty()) {
                    incomplete = true;
                    problem =
                        csv.filename().string() + " line " + std::to_string(lineNo) + ": empty rate cell";
                    break;
                }
                RateRec r;
                r.BeginDate = parseIsoDate(cells[0]);
                r.EndDate = parseIsoDate(cells[1]);
                if (r.EndDate < r.BeginDate) throw BadRow{"period ends before it begins"};
                if (!rates.empty() && r.BeginDate != rates.back().EndDate + 1)
                    throw BadRow{"period does not follow the one before"};
                r.UnderRate = percentToFraction(cells[2]);
                r.OverRate = percentToFraction(cells[3]);
                if (cells[4] != "S" && cells[4] != "D") throw BadRow{"kind must be S or D"};
                r.Kind = cells[4];
                rates.push_back(r);
            } catch (const BadRow& b) {
                problem = csv.filename().string() + " line " + std::to_string(lineNo) + ": " + b.what;
            }
        }
        if (!problem.empty() || rates.empty()) {
            fs::remove(table, ec);
            if (problem.empty()) problem = csv.filename().string() + ": no periods";
            without.push_back(auth.listText);
            std::fprintf(stderr, "ratetbl: %s; no table written for %s\n", problem.c_str(), auth.listText);
            if (!incomplete) ++failures; // malformed data stops the build; missing data does not
            continue;
        }
        std::string reason;
        if (!ReplaceFile(table.string(), EncodeRateTable(rates), reason)) {
            std::fprintf(stderr, "ratetbl: cannot write %s: %s\n", table.c_str(), reason.c_str());
            ++failures;
        }
    }
    for (const auto& w : without)
        std::fprintf(stderr, "ratetbl: no rate table for %s\n", w.c_str());
    return failures ? 1 : 0;
}
