#include "platform/folders.h"
#include "platform/gui/guarded_application.h"
#include "platform/gui/qt_platform.h"
#include "shell/error.h"
#include "shell/gui/qt_shell_host.h"
#include "shell/start_up.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    ard::gui::GuardedApplication app(argc, argv);
    ard::gui::QtPlatform platform;
    ard::QtShellHost windows;
    // The end of the program leaves at once, as the platform's End does: no window is asked
    // to close and nothing is torn down under the running event handler.
    ard::setEndHook([](int code) {
        std::fflush(nullptr);
        std::_Exit(code);
    });
    ard::Main(ard::ProgramFolder(), ard::ExecutableName());
    return app.exec();
}
