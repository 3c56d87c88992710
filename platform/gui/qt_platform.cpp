/*
 * Connects document opening, event pumping and the beep to Qt by having each object register
 * itself on construction and keep the handler it displaced. Destruction puts that handler back, so
 * nested instances must go in reverse order of creation.
 */
#include "platform/gui/qt_platform.h"

#include "platform/gui/single_byte_text.h"
#include "platform/window_events.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace ard::gui {

QtDocumentOpener::QtDocumentOpener() : previous_(setDocumentOpener(this)) {}

QtDocumentOpener::~QtDocumentOpener() {
    setDocumentOpener(previous_);
}

// The working folder is ignored, and without a PDF program the desktop is never asked.
bool QtDocumentOpener::openFile(const std::string& path, const std::string&) {
    // False when the desktop has no program to hand the file to.
    return pdfProgramSetUp() && QDesktopServices::openUrl(QUrl::fromLocalFile(fromSingleByte(path)));
}

bool QtDocumentOpener::pdfProgramSetUp() {
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty()) return true;
    QProcess p;
    p.start(query, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
    // Blocks the caller for up to five seconds; a timeout or failed start counts as set up, so the
    // file is still tried.
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(1000);
        return true;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return true;
    // Output of just a newline trims to empty and gives false.
    return !p.readAllStandardOutput().trimmed().isEmpty();
}

void QtDocumentOpener::openUrl(const std::string& url) {
    if (!IsWebAddress(url)) return;
    // Strict parsing makes a malformed address invalid instead of repairing it, and it is then
    // dropped silently.
    QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    if (!u.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) return;
    QDesktopServices::openUrl(u);
}

QtWindowEvents::QtWindowEvents() : previous_(setWindowEvents(this)) {}

QtWindowEvents::~QtWindowEvents() {
    setWindowEvents(previous_);
}

void QtWindowEvents::pump() {
    // Handlers run before this returns, so the caller's windows and state may have changed.
    QCoreApplication::processEvents();
}

void QtWindowEvents::beep() {
    QApplication::beep();
}

} // namespace ard::gui
