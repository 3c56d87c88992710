// Message boxes as real windows: QMessageBox with the icon, title and buttons of the request,
// always as plain text (a case text is never taken for markup). An empty title is the
// program's title. The Help button opens the manual and leaves the box open. A short text
// under a long title still gives a box wide enough for the whole title.
//
//   ard::gui::QtMessageSink sink;   // installs itself for its lifetime (app/main.cpp)
//   ard::MsgBox("Payment not added!", ard::MsgIcon::Exclamation, ard::MsgButtons::Ok, "WARNING");
// Tests use ard::ScriptedMessages (shell/messages.h) in its place.
#pragma once

#include "case/messages.h"

#include <functional>

class QFont;
class QMessageBox;
class QString;

namespace ard::gui {

// The width a window needs to show its whole title: the window manager draws it in its own
// (here taken as bold) face beside the window's icon and buttons.
int TitleBarWidth(const QFont& font, const QString& title);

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
