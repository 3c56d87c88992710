// The PDF printer against a bare QPdfWriter drawing the same lines, in the same fonts, at the
// same places: twenty pages of report lines, every other page in 8 point as the Inputs report
// prints its wide tables.
#include "reports/gui/qt_printer.h"

#include <QDir>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace ard;

constexpr int kPages = 20;

// In memory where the system has it, so that the disk does not time the comparison.
QString outFile() {
    // Static, so the folder is made once, at the first call, and removed when the process exits.
    // Both benchmarks write to the same file name in it.
    static QTemporaryDir dir(QDir("/dev/shm").exists() ? "/dev/shm/pdfbench"
                                                       : QDir::tempPath() + "/pdfbench");
    return dir.filePath("bench.pdf");
}

// As the reports print them: long rows, short ones, and the empty lines of headings and of
// the padding down to each page number.
std::vector<std::string> reportLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < 60; ++i) {
        char buf[160];
        // Rows, page lines and empty lines take turns. Here i is a multiple of 3, so i % 2
        // alternates between the two descriptions: 0 is a payment, 3 is compound interest.
        if (i % 3 == 0)
            std::snprintf(buf, sizeof buf, "   %2d/%02d/%4d  %-16s %14s %14s %9s %14s", 1 + i % 12,
                          1 + i % 28, 1990 + i % 25, i % 2 ? "Compound Int." : "Payment", "1,234,567.89",
                          "-12,345.67", "0.080000", "98,765.43");
        else if (i % 3 == 1)
            std::snprintf(buf, sizeof buf, "   Page  %d ", i);
        else
            buf[0] = '\0';
        lines.push_back(buf);
    }
    return lines;
}

// Pages count from 0, so the first page is in 12 point and the second in 8. Both benchmarks ask
// here, which keeps their pages alike.
Single pageFont(int page) {
    return page % 2 ? 8.0f : 12.0f;
}

void BM_PdfThroughTheProgramsPrinter(benchmark::State& state) {
    const std::vector<std::string> lines = reportLines();
    for (auto _ : state) {
        // The printer is created and the document ended inside the loop, so the time covers a
        // whole document, including set-up and writing the file.
        QPrinter qprinter(QPrinter::HighResolution);
        qprinter.setOutputFormat(QPrinter::PdfFormat);
        qprinter.setOutputFileName(outFile());
        qprinter.setPageSize(QPageSize(QPageSize::Letter));
        QtPrinter printer(qprinter);
        printer.setFontName("Courier New");
        for (int page = 0; page < kPages; ++page) {
            printer.setFontSize(pageFont(page));
            // Worked out again for each page because the font size has just changed. The cast
            // drops a partial line at the foot of the page.
            const int fit = static_cast<int>(printer.pageHeight() / printer.textHeight("nLinesPerPage"));
            for (int k = 0; k < fit; ++k)
                printer.print({lines[static_cast<std::size_t>(k) % lines.size()]});
            printer.newPage();
        }
        printer.endDoc();
    }
}
BENCHMARK(BM_PdfThroughTheProgramsPrinter)->Unit(benchmark::kMillisecond);

void BM_PdfThroughABareWriter(benchmark::State& state) {
    const std::vector<std::string> lines = reportLines();
    for (auto _ : state) {
        QPdfWriter writer(outFile());
        // The same resolution QPrinter's HighResolution mode uses for PDF. It has to be set before
        // the font metrics are taken, since they are measured in the writer's units.
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(18, 36, 18, 36), QPageLayout::Point);
        QPainter painter(&writer);
        // The printable height in device units: Letter is 792 points high, less 36 at top and
        // bottom leaves 720, and 720 * 1200 / 72 = 12000.
        const double height = writer.pageLayout().paintRect(QPageLayout::Point).height() * 1200 / 72;
        // familyFor is the printer class's own lookup, so both benchmarks draw with the same font
        // family.
        QFont big(QtPrinter::familyFor("Courier New")), small(big);
        for (QFont* f : {&big, &small}) {
            f->setStyleHint(QFont::TypeWriter);
            f->setFixedPitch(true);
            f->setKerning(false);
        }
        big.setPointSizeF(12);
        small.setPointSizeF(8);
        // Measured against the writer, since metrics without a device would be in screen units.
        // They copy the font as it is now, so the sizes must already be set.
        const QFontMetricsF bigMetrics(big, &writer), smallMetrics(small, &writer);
        for (int page = 0; page < kPages; ++page) {
            const bool isSmall = pageFont(page) < 10;
            const QFontMetricsF& fm = isSmall ? smallMetrics : bigMetrics;
            painter.setFont(isSmall ? small : big);
            const int fit = static_cast<int>(height / fm.height());
            double y = 0;
            // drawText places the baseline, so the ascent is added to make y the top of the line.
            for (int k = 0; k < fit; ++k, y += fm.height())
                painter.drawText(QPointF(0, y + fm.ascent()),
                                 QString::fromLatin1(lines[static_cast<std::size_t>(k) % lines.size()]));
            // Skipped after the last page, which would otherwise be followed by a blank one.
            if (page + 1 < kPages) writer.newPage();
        }
        painter.end();
    }
}
BENCHMARK(BM_PdfThroughABareWriter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Lets the benchmark run without a display while respecting a platform the user has chosen. Qt
    // reads the variable when the application object is created, so it must be set before that.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
