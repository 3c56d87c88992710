// The page printer on a QPrinter: a real printer or a PDF file.
#pragma once

#include "reports/printer.h"

#include <QFont>
#include <QPainter>

#include <memory>
#include <optional>

class QBuffer;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace ard {

class QtPrinter : public Printer {
  public:
    // Sets the printer's margins so the widest report fits on Letter and A4. The job begins
    // with the first printed line; endDoc (or the end of this object) sends it. A job for a
    // printer that prints to a file is made whole in memory first and replaces the file only
    // once every byte is written, so a file that cannot be written in full (a full disk) is
    // never left cut, and the earlier file of that name stays as it was. A line wider than the
    // printable width is drawn condensed to it, never cut at the sheet's edge.
    explicit QtPrinter(QPrinter& printer);
    ~QtPrinter() override;

    // Left and right 0.25 inch, top and bottom 0.5 inch: 116 columns of 8-point Courier New
    // (7.74 inches) and 77 of 12 point stay on an A4 sheet, the narrower of the two.
    static void applyMargins(QPrinter& printer);
    // "Courier New" when installed, else its metric twin Liberation Mono.
    static QString familyFor(const std::string& name);

    std::string fontName() const override { return name_; }
    void setFontName(const std::string& name) override;
    Single fontSize() const override { return size_; }
    void setFontSize(Single points) override;
    // Twips, of the printable rectangle.
    double pageHeight() const override;
    double textHeight(const std::string& sample) const override;

    // Sheets begun in the job so far.
    int sheets() const { return sheets_; }

  protected:
    void writeLine(const std::string& text) override;
    void startNewPage() override { ++pendingPages_; }
    void finishDoc() override;
    void discardDoc() override;

  private:
    void nextSheet();
    // The font in effect with its metrics on the printer, made again only when the font or
    // the job changes: every line is drawn with them.
    struct Metrics {
        QFont font;
        double ascent = 0; // device units
        int lineTwips = 0;
        double widestChar = 0; // device units
    };
    const Metrics& metrics() const;
    QFont font() const;
    int lineTwips() const { return metrics().lineTwips; }
    double toDevice(double twips) const;
    // How much a line must be condensed to stay within the printable width: 1 when it fits.
    double condensing(const QString& line) const;
    void beginJob();
    // What the job paints on: the file job's PDF writer, else the printer.
    QPagedPaintDevice& device() const;
    // Writes the finished file job out, or says why it could not be.
    void writeFileJob(bool ended);
    void dropFileJob();

    QPrinter& printer_;
    // The file job: its target, and the PDF it is painted into.
    QString fileName_;
    std::unique_ptr<QBuffer> fileBytes_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPainter painter_;
    std::string name_ = "Courier New";
    QString family_; // what name_ is drawn with
    Single size_ = 12;
    int pendingPages_ = 0;
    int y_ = 0; // twips from the top of the printable rectangle
    int sheets_ = 0;
    mutable std::optional<Metrics> metrics_;
    bool fontOnPainter_ = false;
    // Within a job the page layout cannot change; between jobs the print dialog may change it.
    std::optional<double> jobPageHeight_;
    double jobPageWidth_ = 0; // device units, of the printable rectangle
    double resolution_ = 0;   // of the job
};

} // namespace ard
