// The page printer every printout writes to: fixed-pitch text, line by line, in pages. The
// windows install one that paints on a real printer or a PDF file; tests record the pages.
#pragma once

#include "case/storage.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace ard {

// One item of a line output.
struct PrintItem {
    enum class Kind { Text, Number, Spc, Tab };
    Kind kind = Kind::Text;
    std::string text;
    long long value = 0;

    PrintItem(std::string s) : text(std::move(s)) {}
    PrintItem(const char* s) : text(s) {}
    PrintItem(Kind k, long long v) : kind(k), value(v) {}
};

// n blanks.
inline PrintItem Spc(long long n) {
    return {PrintItem::Kind::Spc, n};
}
// To column n (from 1) of this line, or of the next line when the position is already past it.
inline PrintItem Tab(long long n) {
    return {PrintItem::Kind::Tab, n};
}
// A number: a blank where a minus sign would stand, the digits, a blank.
inline PrintItem Num(long long v) {
    return {PrintItem::Kind::Number, v};
}

enum class LineEnd { End, Stay };

// A printer that cannot be opened, or fails during a job: the job is lost. Not a fault of the
// program, so no printout's error tail takes it: it reaches the print driver, which tells the
// user and ends nothing.
class PrinterFailed {
  public:
    explicit PrinterFailed(std::string reason) : reason_(std::move(reason)) {}
    // What went wrong, as a phrase: "the printer could not be opened".
    const std::string& reason() const { return reason_; }

  private:
    std::string reason_;
};

class Printer {
  public:
    virtual ~Printer() = default;

    // A name or size the printer refuses is error 380.
    virtual std::string fontName() const = 0;
    virtual void setFontName(const std::string& name) = 0;
    virtual Single fontSize() const = 0;
    virtual void setFontSize(Single points) = 0;

    // The height of the usable page and of one line of the sample in the font in effect, in
    // one unit (twips). Each printed line advances by exactly textHeight, so the two give the
    // page's capacity.
    virtual double pageHeight() const = 0;
    virtual double textHeight(const std::string& sample) const = 0;

    // The page being printed within the job: 1 on the first, 1 again after endDoc.
    int page() const { return page_; }
    void newPage();
    // Ends and sends the job; a job in which nothing was printed sends nothing.
    void endDoc();
    // Drops the job after a failure: nothing more of it is sent.
    void abortDoc();
    // Whether a line of the current job has been printed (the job endDoc will send).
    bool jobBegun() const { return begun_; }

    // Prints the items on the current line, then ends the line or leaves the position after
    // the last item. No items and End print an empty line.
    void print(std::initializer_list<PrintItem> items, LineEnd end = LineEnd::End);
    void print(const std::vector<PrintItem>& items, LineEnd end = LineEnd::End);
    // The column (from 1) where the next character of the open line goes.
    long long column() const { return static_cast<long long>(line_.size()) + 1; }

  protected:
    // A finished line, in the font in effect.
    virtual void writeLine(const std::string& text) = 0;
    virtual void startNewPage() = 0;
    virtual void finishDoc() = 0;
    virtual void discardDoc() = 0;

  private:
    void add(const PrintItem& item);
    void flushOpenLine();
    void emitLine();

    std::string line_;
    bool open_ = false;
    bool begun_ = false;
    int page_ = 1;
};

// The printer the printouts use. Without one, its use is error 482 (printer error).
Printer& ThePrinter();
// Installs a printer (nullptr removes it) and returns the previous one.
Printer* setPrinter(Printer* printer);

} // namespace ard
