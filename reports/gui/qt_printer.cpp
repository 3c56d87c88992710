#include "reports/gui/qt_printer.h"

#include "platform/gui/single_byte_text.h"
#include "case/safe_file.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>

#include <cmath>

namespace ard {

namespace {

// Case texts are single-byte (Windows-1252); a fixed text never assigned prints as blanks.
QString printable(const std::string& s) {
    QString out = gui::fromSingleByte(s);
    out.replace(QChar(0), QChar(u' '));
    return out;
}

constexpr double kTwipsPerPoint = 20.0;

} // namespace

QtPrinter::QtPrinter(QPrinter& printer) : printer_(printer), family_(familyFor(name_)) {
    applyMargins(printer_);
}

QtPrinter::~QtPrinter() {
    if (!painter_.isActive()) return;
    try {
        finishDoc();
    } catch (const PrinterFailed&) {
        // nobody is left to tell, and a file that could not be written was not touched
    }
}

void QtPrinter::applyMargins(QPrinter& printer) {
    printer.setFullPage(false);
    printer.setPageMargins(QMarginsF(18, 36, 18, 36), QPageLayout::Point);
}

QString QtPrinter::familyFor(const std::string& name) {
    const QString family = QString::fromStdString(name);
    if (family.compare(u"Courier New", Qt::CaseInsensitive) == 0 &&
        !QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return QStringLiteral("Liberation Mono");
    return family;
}

void QtPrinter::setFontName(const std::string& name) {
    if (name.empty()) raiseError(380, "font name");
    if (name == name_) return;
    name_ = name;
    family_ = familyFor(name);
    metrics_.reset();
    fontOnPainter_ = false;
}

void QtPrinter::setFontSize(Single points) {
    if (!(points > 0) || points > 2160) raiseError(380, "font size");
    if (points == size_) return;
    size_ = points;
    metrics_.reset();
    fontOnPainter_ = false;
}

QFont QtPrinter::font() const {
    QFont f(family_);
    f.setPointSizeF(static_cast<double>(size_));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setKerning(false);
    return f;
}

double QtPrinter::pageHeight() const {
    if (jobPageHeight_) return *jobPageHeight_;
    return std::floor(printer_.pageLayout().paintRect(QPageLayout::Point).height() * kTwipsPerPoint);
}

// The line height in whole twips: the page manager counts with it and every line advances by
// it, so capacity and advance agree.
const QtPrinter::Metrics& QtPrinter::metrics() const {
    if (!metrics_) {
        Metrics m;
        m.font = font();
        QFontMetricsF fm(m.font, &device());
        m.ascent = fm.ascent();
        m.lineTwips = static_cast<int>(std::lround(fm.height() * 1440.0 / printer_.resolution()));
        m.widestChar = fm.maxWidth();
        metrics_ = std::move(m);
    }
    return *metrics_;
}

double QtPrinter::textHeight(const std::string&) const {
    return lineTwips();
}

double QtPrinter::toDevice(double twips) const {
    return twips * resolution_ / 1440.0;
}

QPagedPaintDevice& QtPrinter::device() const {
    if (pdf_) return *pdf_;
    return printer_;
}

// Qt writes a printer's file as it goes and tells nothing of a write that fails, so the file
// job is painted into memory, on the printer's page layout and resolution, and written out
// whole at its end.
void QtPrinter::beginJob() {
    fileName_ = printer_.outputFileName();
    if (!fileName_.isEmpty()) {
        fileBytes_ = std::make_unique<QBuffer>();
        fileBytes_->open(QIODevice::WriteOnly);
        pdf_ = std::make_unique<QPdfWriter>(fileBytes_.get());
        pdf_->setPdfVersion(printer_.pdfVersion());
        pdf_->setResolution(printer_.resolution());
        pdf_->setPageLayout(printer_.pageLayout());
        pdf_->setTitle(printer_.docName());
        pdf_->setCreator(printer_.creator());
    }
    if (!painter_.begin(&device())) {
        const bool toFile = pdf_ != nullptr;
        dropFileJob();
        if (toFile)
            throw PrinterFailed("the file " + gui::toSingleByte(fileName_) +
                                " could not be written: the PDF could not be begun");
        // With no printer set up the platform falls back to a PDF file without a name.
        if (printer_.outputFormat() == QPrinter::PdfFormat) throw PrinterFailed("no printer is available");
        throw PrinterFailed("the printer could not be opened");
    }
    y_ = 0;
    sheets_ = 1;
    // What was measured before the job may have been measured on other settings.
    metrics_.reset();
    fontOnPainter_ = false;
    jobPageHeight_.reset();
    jobPageHeight_ = pageHeight();
    resolution_ = printer_.resolution();
    jobPageWidth_ = printer_.pageLayout().paintRectPixels(printer_.resolution()).width();
}

// Trailing blanks show nothing, so they never make a line too wide. Most lines are measured
// by their length alone.
double QtPrinter::condensing(const QString& line) const {
    const Metrics& m = metrics();
    qsizetype shown = line.size();
    while (shown > 0 && line[shown - 1] == u' ')
        --shown;
    if (shown * m.widestChar <= jobPageWidth_) return 1;
    const double width = QFontMetricsF(m.font, &device()).horizontalAdvance(line.left(shown));
    return width > jobPageWidth_ ? jobPageWidth_ / width : 1;
}

void QtPrinter::writeLine(const std::string& text) {
    // A page asked for before anything was printed stays a page of its own.
    if (!painter_.isActive()) beginJob();
    for (; pendingPages_ > 0; --pendingPages_)
        nextSheet();
    const Metrics& m = metrics();
    const int h = m.lineTwips;
    // Only a caller that prints more than it announced gets here; the line goes to a new
    // sheet rather than off the bottom of this one.
    if (y_ > 0 && y_ + h > *jobPageHeight_) nextSheet();
    if (!fontOnPainter_) {
        painter_.setFont(m.font);
        fontOnPainter_ = true;
    }
    const QString line = printable(text);
    const QPointF at(0, toDevice(y_) + m.ascent);
    // A line wider than the sheet is drawn narrower, never cut at its edge: its height and
    // every other line stay as they are.
    if (const double scale = condensing(line); scale < 1) {
        painter_.save();
        painter_.translate(at);
        painter_.scale(scale, 1);
        painter_.drawText(QPointF(0, 0), line);
        painter_.restore();
    } else {
        painter_.drawText(at, line);
    }
    y_ += h;
}

void QtPrinter::nextSheet() {
    if (!device().newPage()) throw PrinterFailed("the printer could not begin a new sheet");
    ++sheets_;
    y_ = 0;
    fontOnPainter_ = false;
}

// A page asked for after the last line is never begun: no blank sheet ends the job.
void QtPrinter::finishDoc() {
    pendingPages_ = 0;
    jobPageHeight_.reset();
    if (!painter_.isActive()) return;
    const bool ended = painter_.end();
    if (pdf_) {
        writeFileJob(ended);
        return;
    }
    if (!ended || printer_.printerState() == QPrinter::Error)
        throw PrinterFailed("the printer could not finish the job");
}

// The file is replaced only by the whole job: written beside it and renamed over it, so a
// failure leaves neither a cut file nor a changed one.
void QtPrinter::writeFileJob(bool ended) {
    const QByteArray bytes = fileBytes_->data();
    dropFileJob();
    std::string reason = "the PDF could not be finished";
    if (ended && ReplaceFile(QFile::encodeName(fileName_).toStdString(), bytes.toStdString(), reason)) return;
    throw PrinterFailed("the file " + gui::toSingleByte(fileName_) + " could not be written: " + reason);
}

void QtPrinter::dropFileJob() {
    pdf_.reset();
    fileBytes_.reset();
}

void QtPrinter::discardDoc() {
    pendingPages_ = 0;
    jobPageHeight_.reset();
    if (!painter_.isActive()) return;
    if (!pdf_) printer_.abort();
    painter_.end();
    dropFileJob();
}

} // namespace ard
