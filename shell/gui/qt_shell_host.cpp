/*
 * Puts Qt windows behind the ShellHost interface, so that the shell's procedures can open them
 * without knowing Qt. The object registers itself as the current host for its lifetime and owns
 * the main window, while the dialogs live on the stack and block in exec until closed.
 */
#include "shell/gui/qt_shell_host.h"

#include "platform/gui/input_dialog.h"
#include "reports/gui/report_window.h"
#include "shell/gui/about_box.h"
#include "shell/gui/closing_screen.h"
#include "shell/gui/init_inputs_dialog.h"
#include "shell/gui/main_window.h"
#include "shell/gui/update_alert.h"
#include "case/case_file.h"

#include <QApplication>

namespace ard {

QtShellHost::QtShellHost() : previous_(setShellHost(this)) {}

QtShellHost::~QtShellHost() {
    // The earlier host is put back before the window goes. The QPointer reads null if the window
    // was already destroyed, and deleting null does nothing.
    setShellHost(previous_);
    delete main_.data();
}

MainWindow* QtShellHost::mainWindow() {
    // Created on first use, and again if the earlier window has been destroyed.
    if (!main_) main_ = new MainWindow;
    return main_;
}

void QtShellHost::showInitialInputs() {
    InitInputsDialog dlg(main_);
    dlg.exec();
}

void QtShellHost::showAbout() {
    AboutBox box(main_);
    box.setVersion(kVersionTag);
    box.adjustSize();
    // The size is frozen only after the version text is in and the layout has adjusted to it.
    box.setFixedSize(box.size());
    gui::Center(&box);
    box.exec();
}

void QtShellHost::showFinal(const std::string& text) {
    ClosingScreen screen(QString::fromStdString(text), nullptr);
    screen.adjustSize();
    screen.setFixedSize(screen.size());
    gui::Center(&screen);
    screen.exec();
}

void QtShellHost::showUpdateAlert(const std::string& message, bool endProgram) {
    UpdateAlert alert(QString::fromStdString(message), endProgram, QApplication::activeWindow());
    alert.exec();
}

void QtShellHost::showMainWindow() {
    mainWindow()->show();
}

void QtShellHost::hideMainWindow() {
    // Hiding does not create a window that was never shown.
    if (main_) main_->hide();
}

void QtShellHost::closeReportWindows() {
    CloseReportWindows();
}

} // namespace ard
