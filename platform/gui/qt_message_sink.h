// Message boxes as real windows: QMessageBox with the icon, title and buttons of the request,
// always as plain text (a case text is never taken for markup). An empty title is the
// program's title. The Help button opens the manual and leaves the box open.
//
//   ard::gui::QtMessageSink sink;   // installs itself for its lifetime (app/main.cpp)
//   ard::MsgBox("Payment not added!", ard::MsgIcon::Exclamation, ard::MsgButtons::Ok, "WARNING");
// Tests use ard::ScriptedMessages (shell/messages.h) in its place.
#pragma once

#include "case/messages.h"

#include <functional>

class QMessageBox;

namespace ard::gui {

class QtMessageSink : public MessageSink {
  public:
    QtMessageSink();
    ~QtMessageSink() override;
    MsgAnswer show(const MsgRequest& request) override;

    // Run by the Help button; ShowPDFHelp unless replaced.
    std::function<void()> onHelp;
    // Called with the box just before it runs, so a test can answer a real box.
    std::function<void(QMessageBox&)> beforeExec;

  private:
    MessageSink* previous_;
};

} // namespace ard::gui
