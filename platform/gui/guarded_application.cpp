/*
 * Wraps event delivery so that an exception thrown by a handler ends in ErrorHandler with an error
 * number and the receiver's location, while ProgramEnded goes on up to the caller.
 */
#include "platform/gui/guarded_application.h"

#include "case/error.h"

#include <QWidget>

namespace ard::gui {

namespace {

bool gReporting = false;

std::string nameOf(const QObject* o) {
    QString n = o->objectName();
    if (n.isEmpty()) n = QString::fromLatin1(o->metaObject()->className());
    return n.toStdString();
}

[[noreturn]] void report(int number, QObject* receiver) {
    // An error while the error is being reported would only report again: end at once.
    if (gReporting) EndProgramNow(1);
    gReporting = true;
    // Clears the flag also when ErrorHandler leaves by an exception, so the next error is reported
    // and does not end the program at once.
    struct Reset {
        ~Reset() { gReporting = false; }
    } reset;
    ErrorHandler(static_cast<int16_t>(number), GuardedApplication::locationOf(receiver));
}

} // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

std::string GuardedApplication::locationOf(QObject* receiver) {
    if (!receiver) return "Event";
    std::string loc = nameOf(receiver);
    // A window stands alone, as "dlgInit"; a control in it gives "dlgInit.btnOK".
    if (auto* w = qobject_cast<QWidget*>(receiver); w && !w->isWindow())
        loc = nameOf(w->window()) + "." + loc;
    return loc;
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const ProgramEnded&) {
        throw;
    } catch (const VbError& e) {
        report(e.number(), receiver);
    } catch (const std::exception& e) {
        report(errorNumberOf(e), receiver);
    } catch (...) {
        report(5, receiver);
    }
}

} // namespace ard::gui
