#include "shell/gui/qt_shell_host.h"

#include "shell/case_file.h"
#include "shell/gui/about_box.h"
#include "shell/gui/closing_screen.h"
#include "shell/gui/init_inputs_dialog.h"
#include "shell/gui/main_window.h"
#include "shell/gui/update_alert.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace ard {

namespace {
const char* kFilter = "Interest/Penalties (*.INT *.int);;Rate (*.TBL *.tbl);;All Files (*)";
}

QtShellHost::QtShellHost() : previous_(setShellHost(this)) {}

QtShellHost::~QtShellHost() {
    setShellHost(previous_);
    delete main_.data();
}

MainWindow* QtShellHost::mainWindow() {
    if (!main_) main_ = new MainWindow;
    return main_;
}

std::optional<std::string> QtShellHost::openFileBox(const std::string& startFolder) {
    QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), "Open",
                                                QString::fromStdString(startFolder), kFilter);
    if (path.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(path).toStdString();
}

std::optional<std::string> QtShellHost::saveFileBox(const std::string& startFolder) {
    QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), "Save As",
                                                QString::fromStdString(startFolder), kFilter, nullptr,
                                                QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(path).toStdString();
}

void QtShellHost::showInitialInputs() {
    InitInputsDialog dlg(main_);
    dlg.exec();
}

void QtShellHost::showAbout() {
    AboutBox box(main_);
    box.setVersion(kVersionTag);
    box.exec();
}

void QtShellHost::showFinal(const std::string& text) {
    ClosingScreen screen(QString::fromStdString(text), nullptr);
    screen.exec();
}

void QtShellHost::showUpdateAlert(const std::string& message, bool endProgram) {
    UpdateAlert alert(QString::fromStdString(message), endProgram, QApplication::activeWindow());
    alert.exec();
}

void QtShellHost::showMainWindow() { mainWindow()->show(); }

void QtShellHost::hideMainWindow() {
    if (main_) main_->hide();
}

std::optional<std::string> QtShellHost::readSetting(const std::string&, const std::string&, const std::string&) {
    return std::nullopt;
}

void QtShellHost::writeSetting(const std::string&, const std::string&, const std::string&, const std::string&) {}

std::string QtShellHost::defaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

void QtShellHost::openDocument(const std::string& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void QtShellHost::openWebPage(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

} // namespace ard
