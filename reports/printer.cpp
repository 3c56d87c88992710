/*
 * Turns the items of the printouts into finished lines and hands these to the virtual methods of
 * the installed printer. Items gather in line_ until a line end, a Tab that has to go back, a new
 * page or the end of the job sends them through emitLine. A job has no explicit start: the first
 * emitted line sets begun_, and endDoc or abortDoc clears it.
 */
#include "reports/printer.h"

#include <string>

namespace ard {

namespace {
Printer* gPrinter = nullptr;
}

Printer& ThePrinter() {
    if (!gPrinter) raiseError(482, "no printer");
    return *gPrinter;
}

Printer* setPrinter(Printer* printer) {
    Printer* previous = gPrinter;
    gPrinter = printer;
    return previous;
}

void Printer::add(const PrintItem& item) {
    open_ = true;
    switch (item.kind) {
    case PrintItem::Kind::Text:
        line_ += item.text;
        break;
    case PrintItem::Kind::Number:
        line_ += item.value < 0 ? "-" : " ";
        line_ += std::to_string(item.value < 0 ? -item.value : item.value);
        line_ += ' ';
        break;
    case PrintItem::Kind::Spc:
        if (item.value > 0) line_.append(static_cast<std::size_t>(item.value), ' ');
        break;
    case PrintItem::Kind::Tab: {
        long long to = item.value < 1 ? 1 : item.value;
        // With "abc" on the line column() is 4: Tab(4) adds nothing, while Tab(3) prints the line
        // and puts two blanks on the next.
        if (column() > to) emitLine();
        line_.append(static_cast<std::size_t>(to - column()), ' ');
        break;
    }
    }
}

void Printer::print(std::initializer_list<PrintItem> items, LineEnd end) {
    print(std::vector<PrintItem>(items), end);
}

void Printer::print(const std::vector<PrintItem>& items, LineEnd end) {
    for (const auto& item : items)
        add(item);
    if (end == LineEnd::End) {
        emitLine();
        open_ = false;
    }
}

void Printer::emitLine() {
    begun_ = true;
    writeLine(line_);
    line_.clear();
}

// A line left open when the page or the job ends is printed where it stands.
void Printer::flushOpenLine() {
    if (!open_) return;
    emitLine();
    open_ = false;
}

void Printer::newPage() {
    flushOpenLine();
    startNewPage();
    ++page_;
}

void Printer::endDoc() {
    flushOpenLine();
    // The next job starts afresh even when the printer fails to finish this one.
    struct Fresh {
        Printer& p;
        ~Fresh() {
            p.begun_ = false;
            p.page_ = 1;
        }
    } fresh{*this};
    finishDoc();
}

void Printer::abortDoc() {
    // The open line is cleared, not flushed, since flushing would write to the printer that
    // failed. Resetting before discardDoc leaves a fresh state even if that throws.
    line_.clear();
    open_ = false;
    begun_ = false;
    page_ = 1;
    discardDoc();
}

} // namespace ard
