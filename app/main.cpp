#include "penalties/gui/input_dialog_hooks.h"
#include "platform/gui/guarded_application.h"
#include "platform/gui/qt_platform.h"
#include "reports/gui/display_master.h"
#include "shell/gui/product_picture.h"
#include "shell/gui/qt_shell_host.h"
#include "case/error.h"
#include "case/messages.h"
#include "platform/folders.h"
#include "shell/start_up.h"

#include <QIcon>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv) {
    ard::gui::GuardedApplication app(argc, argv);
    app.setWindowIcon(QIcon(ard::productPicture(64)));
    ard::gui::QtPlatform platform;
    ard::QtShellHost windows;
    ard::InstallReportWindows(platform.files);
    ard::InstallInputDialogs();
    // The end of the program leaves at once, as the platform's End does: no window is asked
    // to close and nothing is torn down under the running event handler.
    ard::setEndHook([](int code) {
        std::fflush(nullptr);
        std::_Exit(code);
    });
    try {
        ard::Main(ard::ProgramFolder(), ard::ExecutableName());
    } catch (const std::exception& e) {
        // Start-up has no error tail of its own: the error is reported as it is and the
        // program does not start.
        QMessageBox::critical(nullptr, ard::kProgramTitle, QString::fromLocal8Bit(e.what()));
        return 1;
    }
    return app.exec();
}
