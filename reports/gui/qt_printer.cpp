#include "reports/gui/qt_printer.h"

#include "platform/gui/single_byte_text.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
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
    if (painter_.isActive()) painter_.end();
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
        QFontMetricsF fm(m.font, &printer_);
        m.ascent = fm.ascent();
        m.lineTwips = static_cast<int>(std::lround(fm.height() * 1440.0 / printer_.resolution()));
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

void QtPrinter::beginJob() {
    if (!painter_.begin(&printer_)) {
        // With no printer set up the platform falls back to a PDF file without a name.
        const bool toFile = printer_.outputFormat() == QPrinter::PdfFormat;
        if (toFile && printer_.outputFileName().isEmpty()) throw PrinterFailed("no printer is available");
        if (toFile)
            throw PrinterFailed("the file " + printer_.outputFileName().toStdString() +
                                " could not be written");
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
    painter_.drawText(QPointF(0, toDevice(y_) + m.ascent), printable(text));
    y_ += h;
}

void QtPrinter::nextSheet() {
    if (!printer_.newPage()) throw PrinterFailed("the printer could not begin a new sheet");
    ++sheets_;
    y_ = 0;
    fontOnPainter_ = false;
}

// A page asked for after the last line is never begun: no blank sheet ends the job.
void QtPrinter::finishDoc() {
    pendingPages_ = 0;
    jobPageHeight_.reset();
    if (!painter_.isActive()) return;
    if (!painter_.end() || printer_.printerState() == QPrinter::Error)
        throw PrinterFailed("the printer could not finish the job");
}

void QtPrinter::discardDoc() {
    pendingPages_ = 0;
    jobPageHeight_.reset();
    if (!painter_.isActive()) return;
    printer_.abort();
    painter_.end();
}

} // namespace ard
