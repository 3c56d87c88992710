// A printer that keeps the printed pages as lines of text, for tests and for casetool.
#pragma once

#include "reports/printer.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace ard {

class RecordingPrinter : public Printer {
  public:
    struct Line {
        std::string text;
        std::string font;
        Single size = 0;
        double top = 0; // from the top of the usable page
    };
    using Page = std::vector<Line>;

    // The usable height of a Letter sheet with half-inch margins, in twips.
    explicit RecordingPrinter(double pageHeight = 14400);

    // Line heights by font size; sizes not given take the height of Courier New's line
    // (ascent plus descent, 2320/2048 of the size), in twips rounded to whole twips.
    void setLineHeight(Single points, double height) { heights_[points] = height; }
    void setPageHeight(double height) { pageHeight_ = height; }
    // Makes setting this font name error 380, as a printer that lacks the font does.
    void refuseFont(const std::string& name) { refused_.insert(name); }
    // Makes the printer fail (PrinterFailed) at the nth line of every job: at 1 it cannot be
    // opened. 0 takes the failure away.
    void failAtLine(int n) { failAt_ = n; }

    std::string fontName() const override { return font_; }
    void setFontName(const std::string& name) override;
    Single fontSize() const override { return size_; }
    void setFontSize(Single points) override;
    double pageHeight() const override { return pageHeight_; }
    double textHeight(const std::string& sample) const override;

    // Every page printed so far, of all jobs, the one in progress included.
    const std::vector<Page>& pages() const { return pages_; }
    // The pages' lines, each ending in "\n", with a form feed between pages.
    std::string text() const;
    // Number of jobs that were sent (endDoc after something was printed), and of jobs dropped
    // (abortDoc).
    int jobsSent() const { return jobs_; }
    int jobsDropped() const { return dropped_; }
    // Lines that stood, wholly or partly, below the usable page.
    int linesOffSheet() const { return offSheet_; }

  protected:
    void writeLine(const std::string& text) override;
    void startNewPage() override { ++pendingPages_; }
    void finishDoc() override;
    void discardDoc() override;

  private:
    double pageHeight_;
    std::map<Single, double> heights_;
    std::set<std::string> refused_;
    std::string font_ = "Courier New";
    Single size_ = 12;
    std::vector<Page> pages_;
    bool jobOpen_ = false;
    int pendingPages_ = 0;
    double y_ = 0;
    int jobs_ = 0;
    int dropped_ = 0;
    int offSheet_ = 0;
    int failAt_ = 0;
    int jobLines_ = 0;
};

} // namespace ard
