// The application object. No error escapes the event loop: an error that met no error tail
// on its way up reaches ErrorHandler, with the window and control it happened in as the
// location ("dlgInit.btnOK"), and the program ends there.
//
//   int main(int argc, char** argv) { ard::gui::GuardedApplication app(argc, argv); ... }
#pragma once

#include <QApplication>
#include <string>

namespace ard::gui {

class GuardedApplication : public QApplication {
  public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // "window.control" by object names (class names where there is none).
    static std::string locationOf(QObject* receiver);
};

} // namespace ard::gui
