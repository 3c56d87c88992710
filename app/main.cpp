#include "shell/gui/qt_shell_host.h"
#include "shell/start_up.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ard::QtShellHost host;
    QFileInfo exe(QCoreApplication::applicationFilePath());
    ard::Main(exe.absolutePath().toStdString(), exe.completeBaseName().toStdString());
    return app.exec();
}
