// The Qt page printer: PDF jobs, fonts, margins and the agreement of capacity and advance.
// moc of Qt 6.4 cannot parse the C++20 library headers these bring in.
#ifndef Q_MOC_RUN
#include "reports/gui/program_printer.h"
#include "reports/gui/qt_printer.h"
#include "case/globals.h"
#include "reports/page_manager.h"
#include "reports/printer_font.h"
#endif

#include "file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/scoped_state.h"

#include <memory>

using namespace ard;

class TestQtPrinter : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    std::unique_ptr<QPrinter> pdf(const QString& name, QPageSize::PageSizeId size = QPageSize::Letter) {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(dir.filePath(name));
        p->setPageSize(QPageSize(size));
        return p;
    }
    int pdfPages(const QString& name) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) return -1;
        const QByteArray data = f.readAll();
        return static_cast<int>(data.count("/Type /Page\n") + data.count("/Type /Page/") +
                                data.count("/Type /Page>"));
    }

    // The font sizes each page's content selects (device units), a repeat of the size in
    // effect left out.
    QList<QList<int>> pageFontSizes(const QString& name) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QByteArray data = f.readAll();
        QList<QList<int>> pages;
        static const QRegularExpression tf(QStringLiteral("/F\\d+ ([\\d.]+) Tf"));
        for (qsizetype at = 0; (at = data.indexOf("stream\n", at)) >= 0;) {
            at += 7;
            const qsizetype end = data.indexOf("endstream", at);
            if (end < 0) break;
            // qUncompress wants the length ahead of the zlib data; a generous one does.
            QByteArray z("\x00\x10\x00\x00", 4);
            z += data.mid(at, end - at);
            const QString content = QString::fromLatin1(qUncompress(z));
            QList<int> sizes;
            for (auto it = tf.globalMatch(content); it.hasNext();) {
                const int size = qRound(it.next().captured(1).toDouble());
                if (sizes.isEmpty() || sizes.back() != size) sizes.push_back(size);
            }
            if (!sizes.isEmpty()) pages.push_back(sizes);
            at = end + 9; // past "endstream", which holds "stream" too
        }
        return pages;
    }

    // The words pdftotext finds on each page, each with its box in points, in reading order.
    struct Word {
        QString text;
        QRectF box;
    };
    QList<QList<Word>> pdfWords(const QString& name) {
        QProcess run;
        run.start("pdftotext", {"-bbox", dir.filePath(name), "-"});
        if (!run.waitForFinished(60000) || run.exitCode() != 0) {
            qWarning("pdftotext (poppler-utils) is needed: %s", run.readAllStandardError().constData());
            return {};
        }
        const QString html = QString::fromUtf8(run.readAllStandardOutput());
        static const QRegularExpression tag(
            QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">([^<]*)</word>"));
        QList<QList<Word>> pages;
        for (auto it = tag.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(0) == "<page ") {
                pages.push_back({});
                continue;
            }
            if (pages.isEmpty()) continue;
            const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
            const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
            pages.back().push_back({m.captured(5), QRectF(from, to)});
        }
        return pages;
    }

  private slots:
    void programPrinterPaper() {
        QPrinter& p = programPrinter();
        const QPrinterInfo info(p);
        const QPageSize::PageSizeId expected = info.isNull() || !info.defaultPageSize().isValid()
                                                   ? QPageSize::Letter
                                                   : info.defaultPageSize().id();
        QCOMPARE(p.pageLayout().pageSize().id(), expected);
    }

    void init() { ResetGlobals(); }

    void courierNewOrItsTwin() {
        const QString family = QtPrinter::familyFor("Courier New");
        QVERIFY(family == "Courier New" || family == "Liberation Mono");
        QFont f(family);
        QVERIFY(QFontInfo(f).fixedPitch());
    }

    void widestReportsFitLetterAndA4() {
        for (auto size : {QPageSize::Letter, QPageSize::A4}) {
            auto p = pdf("width.pdf", size);
            QtPrinter printer(*p);
            const QRectF paint = p->pageLayout().paintRectPixels(p->resolution());
            struct Line {
                double points;
                int columns;
            } lines[] = {{8, 116}, {12, 77}}; // the detailed analysis; the Inputs' second heading line
            for (const auto& l : lines) {
                QFont f(QtPrinter::familyFor("Courier New"));
                f.setPointSizeF(l.points);
                QFontMetricsF fm(f, p.get());
                QVERIFY2(fm.horizontalAdvance(QString(l.columns, QChar('0'))) <= paint.width(),
                         qPrintable(QString("%1 columns of %2 point").arg(l.columns).arg(l.points)));
            }
        }
    }

    // A job that cannot be begun, or whose file cannot be written, says why, past the
    // printouts' error tails, and is dropped.
    void aPrinterThatCannotBeOpenedSaysWhy() {
        struct Case {
            QString file;
            std::string reason;
        } cases[] = {
            {"", "no printer is available"}, // no printer set up: a PDF file without a name
            {dir.filePath("missing/out.pdf"), "the file " + dir.filePath("missing/out.pdf").toStdString() +
                                                  " could not be written: No such file or directory"},
        };
        for (const auto& c : cases) {
            QPrinter p(QPrinter::HighResolution);
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(c.file);
            QtPrinter printer(p);
            std::string reason;
            try {
                printer.print({"a line"});
                printer.endDoc();
            } catch (const PrinterFailed& f) {
                reason = f.reason();
            }
            QCOMPARE(reason, c.reason);
            printer.abortDoc();
            QVERIFY(!printer.jobBegun());
            QCOMPARE(printer.page(), 1);
        }
    }

    // A job whose file cannot be written in full (here past a file size limit, as on a full
    // disk) fails at its end and says why; the file of that name stays as it was, or stays
    // missing, and nothing else is left in its folder. Without the limit the same job writes
    // the whole file.
    void aFileThatCannotBeWrittenInFullIsNotLeft() {
        for (const QByteArray& earlier : {QByteArray(), QByteArray("an earlier report\n")}) {
            QTemporaryDir here;
            const QString path = here.filePath("report.pdf");
            if (!earlier.isEmpty()) {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(earlier);
            }
            QPrinter p(QPrinter::HighResolution);
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(path);
            QtPrinter printer(p);
            auto job = [&] {
                for (int sheet = 0; sheet < 3; ++sheet) {
                    if (sheet > 0) printer.newPage();
                    for (int line = 0; line < 50; ++line)
                        printer.print(
                            {"Sheet " + std::to_string(sheet + 1) + ", line " + std::to_string(line + 1)});
                }
                printer.endDoc();
            };
            std::string reason;
            {
                FileSizeLimit limit(8192);
                try {
                    job();
                } catch (const PrinterFailed& f) {
                    reason = f.reason();
                }
            }
            QCOMPARE(reason, "the file " + path.toStdString() + " could not be written: File too large");
            QVERIFY(!printer.jobBegun());
            const QStringList left = QDir(here.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
            QCOMPARE(left, earlier.isEmpty() ? QStringList() : QStringList{"report.pdf"});
            if (!earlier.isEmpty()) {
                QFile f(path);
                QVERIFY(f.open(QIODevice::ReadOnly));
                QCOMPARE(f.readAll(), earlier);
            }

            job();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray written = f.readAll();
            QVERIFY(written.size() > 8192);
            QVERIFY(written.startsWith("%PDF-"));
            QVERIFY(written.trimmed().endsWith("%%EOF"));
            QCOMPARE(static_cast<int>(written.count("/Type /Page\n") + written.count("/Type /Page/") +
                                      written.count("/Type /Page>")),
                     3);
            QCOMPARE(QDir(here.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                     QStringList{"report.pdf"});
        }
    }

    // A line wider than the printable width (a detail row of trillions runs to about 133
    // columns of 8 point) is drawn condensed to fit, every character inside the printable
    // rectangle; the lines around it are drawn at the font's own advance and keep their
    // height. Trailing blanks do not make a line wide.
    void aLineWiderThanThePageIsCondensedToFit() {
        const std::string normal = "          Start Interest   03/31/2010 03/31/2010  0.0000";
        const std::string wide =
            "          Compound Int.    04/01/2010 06/30/2010  4.0000 99,999,999,999,999.00 "
            "1,234,567,890,123.45   91 .010021943 1,002,194,275,056.73 -88,888,888,888,888.88";
        const std::string padded = normal + std::string(150, ' ');
        for (auto size : {QPageSize::Letter, QPageSize::A4}) {
            auto p = pdf("wide.pdf", size);
            QtPrinter printer(*p);
            printer.setFontSize(8);
            for (const std::string& line : {normal, wide, padded, wide + "   ", normal})
                printer.print({line});
            printer.endDoc();

            const QRectF paint = p->pageLayout().paintRect(QPageLayout::Point);
            QFont f(QtPrinter::familyFor("Courier New"));
            f.setPointSizeF(8);
            const QFontMetricsF fm(f, p.get());
            const double points = 72.0 / p->resolution();
            QVERIFY2(fm.horizontalAdvance(QString::fromStdString(wide)) * points > paint.width(),
                     "the wide line fits the sheet as it is");

            const QList<QList<Word>> pages = pdfWords("wide.pdf");
            QCOMPARE(pages.size(), 1);
            // The words of each printed line, as pdftotext reads them, by their top.
            QMap<int, QList<Word>> lines;
            for (const Word& w : pages[0])
                lines[qRound(w.box.top() * 10)].push_back(w);
            QCOMPARE(lines.size(), 5);
            const QList<QList<Word>> rows = lines.values();
            const std::string printed[] = {normal, wide, padded, wide, normal};
            for (int i = 0; i < 5; ++i) {
                const QString which =
                    QString("%1, line %2").arg(size == QPageSize::A4 ? "A4" : "Letter").arg(i + 1);
                QStringList texts;
                for (const Word& w : rows[i]) {
                    texts.push_back(w.text);
                    QVERIFY2(w.box.left() >= paint.left() - 0.1 && w.box.right() <= paint.right() + 0.1,
                             qPrintable(which + ": " + w.text + " passes the printable width"));
                }
                QCOMPARE(texts, QString::fromStdString(printed[i]).split(' ', Qt::SkipEmptyParts));
                const double span = rows[i].back().box.right() - rows[i].front().box.left();
                const double own =
                    fm.horizontalAdvance(QString::fromStdString(printed[i]).trimmed()) * points;
                if (printed[i] == wide) {
                    // Condensed to end at the right edge of the printable width, no further.
                    QVERIFY2(span < own, qPrintable(which));
                    QVERIFY2(qAbs(rows[i].back().box.right() - paint.right()) < 0.5, qPrintable(which));
                } else {
                    QVERIFY2(qAbs(span - own) < 0.1,
                             qPrintable(which + QString(": %1 for %2").arg(span).arg(own)));
                    QCOMPARE(qRound(rows[i].front().box.left() * 10),
                             qRound(rows[0].front().box.left() * 10));
                }
                if (i > 0)
                    QVERIFY2(qAbs((rows[i].front().box.top() - rows[i - 1].front().box.top()) -
                                  (rows[1].front().box.top() - rows[0].front().box.top())) < 0.1,
                             qPrintable(which + ": the line height changed"));
            }
        }
    }

    void nothingPrintedSendsNoJob() {
        auto p = pdf("empty.pdf");
        QtPrinter printer(*p);
        printer.newPage();
        printer.endDoc();
        QVERIFY(!QFile::exists(dir.filePath("empty.pdf")));
    }

    void pagesOfAReportAndNoBlankSheetAtTheEnd() {
        auto p = pdf("report.pdf");
        QtPrinter printer(*p);
        const testutil::ScopedSeam installed(setPrinter, &printer);
        const int n = nLinesPerPage();
        QVERIFY(n > 40);
        // One line per group until the third page has begun, then the report's end.
        while (printer.page() < 3) {
            PrnManager2(1, "Heading one", "Heading two", "Title");
            printer.print({"row"});
        }
        PrnManager2(-200, "", "", "");
        QCOMPARE(printer.page(), 4);
        PrnManager2(-100, "", "", "");
        QCOMPARE(printer.sheets(), 3); // no sheet was begun by the line count running over
        QCOMPARE(pdfPages("report.pdf"), 3);
    }

    void eachLineIsDrawnInTheFontInEffect() {
        auto p = pdf("fonts.pdf");
        QtPrinter printer(*p);
        printer.setFontName("Courier New");
        printer.setFontSize(12);
        printer.print({"twelve"});
        // The page manager measures the new font before it prints with it.
        printer.setFontSize(8);
        QVERIFY(printer.textHeight("nLinesPerPage") > 0);
        printer.print({"eight"});
        printer.setFontSize(12);
        printer.print({"twelve again"});
        printer.newPage();
        printer.print({"on the next sheet"});
        printer.endDoc();
        const int twelve = qRound(12 * p->resolution() / 72.0), eight = qRound(8 * p->resolution() / 72.0);
        QCOMPARE(pageFontSizes("fonts.pdf"), (QList<QList<int>>{{twelve, eight, twelve}, {twelve}}));
    }

    void mixedSizesKeepToTheirSheets() {
        auto p = pdf("mixed.pdf", QPageSize::A4);
        QtPrinter printer(*p);
        const testutil::ScopedSeam installed(setPrinter, &printer);
        FontRec saved;
        SetNewFont("Courier New", 12, saved);
        for (int i = 0; i < 20; ++i) {
            PrnManager2(1, "H1", "H2", "Inputs");
            printer.print({"twelve point"});
        }
        FontRec twelve;
        SetNewFont("Courier New", 8, twelve);
        int pages = 1;
        for (int i = 0; i < 200; ++i) {
            if (PrnManager2(1, "H1", "H2", "Inputs") == 1) ++pages;
            printer.print({"eight point"});
        }
        SetOldFont(twelve);
        PrnManager2(-200, "", "", "");
        PrnManager2(-100, "", "", "");
        // Every sheet was begun by the page manager: none by a line running off the bottom.
        QCOMPARE(printer.sheets(), pages);
        QCOMPARE(pdfPages("mixed.pdf"), pages);
    }
};

QTEST_MAIN(TestQtPrinter)
#include "test_qt_printer.moc"
