// Wires the core's platform services to the windows: message boxes, file boxes, opening the
// manual and web pages, letting window events run and the beep. The program creates one
// QtPlatform after its application object; it undoes the wiring when it goes.
#pragma once

#include "platform/gui/qt_file_boxes.h"
#include "platform/gui/qt_message_sink.h"
#include "platform/documents.h"
#include "platform/window_events.h"

namespace ard::gui {

// Hands documents to the desktop (QDesktopServices); only http and https pages.
class QtDocumentOpener : public DocumentOpener {
  public:
    QtDocumentOpener();
    ~QtDocumentOpener() override;
    bool openFile(const std::string& path, const std::string& workingFolder) override;
    void openUrl(const std::string& url) override;

    // False only when the desktop's own list of programs (xdg-mime) names none for PDF files:
    // the desktop would then take the file and show nothing. Without that list, true.
    static bool pdfProgramSetUp();

  private:
    DocumentOpener* previous_;
};

// Runs the waiting Qt events; the application's beep.
class QtWindowEvents : public WindowEvents {
  public:
    QtWindowEvents();
    ~QtWindowEvents() override;
    void pump() override;
    void beep() override;

  private:
    WindowEvents* previous_;
};

// The platform's Qt side, each part installed while it lives.
struct QtPlatform {
    QtMessageSink messages;
    QtFileBoxes files;
    QtDocumentOpener documents;
    QtWindowEvents events;
};

} // namespace ard::gui
