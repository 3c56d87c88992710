#include "platform/gui/qt_platform.h"

#include "platform/gui/single_byte_text.h"
#include "platform/window_events.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace ard::gui {

QtDocumentOpener::QtDocumentOpener() : previous_(setDocumentOpener(this)) {}

QtDocumentOpener::~QtDocumentOpener() {
    setDocumentOpener(previous_);
}

bool QtDocumentOpener::openFile(const std::string& path, const std::string&) {
    // False when the desktop has no program to hand the file to.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fromSingleByte(path)));
}

void QtDocumentOpener::openUrl(const std::string& url) {
    if (!IsWebAddress(url)) return;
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
    QCoreApplication::processEvents();
}

void QtWindowEvents::beep() {
    QApplication::beep();
}

} // namespace ard::gui
