/*
 * Keeps each written line with its font and top position. Pages are created late: startNewPage
 * only counts a request, and the next writeLine carries it out. finishDoc and discardDoc reset the
 * state of the job but leave the recorded pages, which therefore span all jobs.
 */
#include "reports/recording_printer.h"

#include <cmath>

namespace ard {

RecordingPrinter::RecordingPrinter(double pageHeight) : pageHeight_(pageHeight) {}

void RecordingPrinter::setFontName(const std::string& name) {
    if (name.empty() || refused_.count(name)) raiseError(380, "font " + name);
    font_ = name;
}

void RecordingPrinter::setFontSize(Single points) {
    // Written as a negation so that NaN is refused too.
    if (!(points > 0) || points > 2160) raiseError(380, "font size");
    size_ = points;
}

double RecordingPrinter::textHeight(const std::string&) const {
    auto it = heights_.find(size_);
    if (it != heights_.end()) return it->second;
    // Size 12 gives 240 * 2320 / 2048 = 271.875, rounded to 272.
    return std::round(static_cast<double>(size_) * 20.0 * 2320.0 / 2048.0);
}

void RecordingPrinter::writeLine(const std::string& text) {
    // Checked before anything is stored: with failAt_ 3 two lines are kept, and jobLines_ stays at
    // 2, so further lines fail until the job is finished or discarded.
    if (failAt_ > 0 && jobLines_ + 1 >= failAt_)
        throw PrinterFailed(failAt_ == 1 ? "the printer could not be opened" : "the printer stopped");
    ++jobLines_;
    if (!jobOpen_) {
        jobOpen_ = true;
        pages_.emplace_back();
        y_ = 0;
    }
    for (; pendingPages_ > 0; --pendingPages_) {
        pages_.emplace_back();
        y_ = 0;
    }
    double h = textHeight(text);
    pages_.back().push_back({text, font_, size_, y_});
    y_ += h;
    // y_ is now the bottom edge of the line; one ending exactly at pageHeight_ still fits.
    if (y_ > pageHeight_) ++offSheet_;
}

// A page asked for after the last line is never begun: no blank sheet ends the job.
void RecordingPrinter::finishDoc() {
    if (jobOpen_) ++jobs_;
    jobOpen_ = false;
    pendingPages_ = 0;
    jobLines_ = 0;
}

void RecordingPrinter::discardDoc() {
    ++dropped_;
    jobOpen_ = false;
    pendingPages_ = 0;
    jobLines_ = 0;
}

std::string RecordingPrinter::text() const {
    std::string s;
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        if (p > 0) s += '\f';
        for (const auto& line : pages_[p])
            s += line.text + "\n";
    }
    return s;
}

} // namespace ard
