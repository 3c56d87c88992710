#include "platform/gui/guarded_application.h"
#include "shell/gui/product_picture.h"
#include "app/wiring.h"
#include "case/messages.h"
#include "platform/folders.h"
#include "shell/start_up.h"

#include <QIcon>
#include <QMessageBox>
#include <exception>

int main(int argc, char** argv) {
    ard::gui::GuardedApplication app(argc, argv);
    app.setWindowIcon(QIcon(ard::productPicture(64)));
    ard::Program program;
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
