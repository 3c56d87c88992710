// The open, save and printer set-up boxes as real windows (QFileDialog, QPrintDialog).
//
//   ard::gui::QtFileBoxes boxes;    // installs itself for its lifetime (app/main.cpp)
//   auto path = ard::ShowFileBox(request);   // platform/file_boxes.h
// Tests use ard::ScriptedFileBoxes and nextFileName() in its place.
#pragma once

#include "platform/file_boxes.h"

#include <QStringList>
#include <memory>

class QPrinter;

namespace ard::gui {

class QtFileBoxes : public FileBoxes {
  public:
    QtFileBoxes();
    ~QtFileBoxes() override;
    std::optional<std::string> showFileBox(const FileBoxRequest& request) override;
    bool showPrinterBox(const PrinterBoxRequest& request) override;

    // The printer the set-up box configures (the one the reports print on); without one the
    // boxes keep a printer of their own.
    void setPrinter(QPrinter* printer) { printer_ = printer; }
    QPrinter* printer();

  private:
    FileBoxes* previous_;
    QPrinter* printer_ = nullptr;
    std::unique_ptr<QPrinter> ownPrinter_;
};

// "Interest/Penalties (*.INT)|*.INT|All Files (*.*|*.*||" in Qt's form:
// {"Interest/Penalties (*.INT)", "All Files (*)"}.
QStringList qtNameFilters(const std::string& filter);

} // namespace ard::gui
