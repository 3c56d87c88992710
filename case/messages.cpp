/*
 * Passes message boxes to the installed sink and answers by itself when there is none. Warn and
 * Notice go through MsgBox with a fixed icon and a lone Ok button, and drop the answer.
 * ScriptedMessages is a sink that installs itself while it lives.
 */
#include "case/messages.h"

namespace ard {

namespace {
MessageSink* gSink = nullptr;
}

MessageSink* setMessageSink(MessageSink* sink) {
    MessageSink* old = gSink;
    gSink = sink;
    return old;
}

MessageSink* messageSink() {
    return gSink;
}

MsgAnswer MsgBox(const std::string& text, MsgIcon icon, MsgButtons buttons, const std::string& title,
                 bool helpButton) {
    MsgRequest r{text, title, icon, buttons, helpButton};
    if (gSink) return gSink->show(r);
    // OkCancel boxes get Ok as well, so without a sink no question is declined; ErrorHandler, for
    // one, then goes on to an installed Save As.
    return (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel) ? MsgAnswer::Yes
                                                                                : MsgAnswer::Ok;
}

void Warn(const std::string& text, const std::string& title) {
    MsgBox(text, MsgIcon::Exclamation, MsgButtons::Ok, title);
}

void Notice(const std::string& text, const std::string& title) {
    MsgBox(text, MsgIcon::Information, MsgButtons::Ok, title);
}

// Keeps the sink it replaces for the destructor, so nested objects must end in reverse order.
ScriptedMessages::ScriptedMessages() : previous_(setMessageSink(this)) {}

ScriptedMessages::~ScriptedMessages() {
    setMessageSink(previous_);
}

MsgAnswer ScriptedMessages::show(const MsgRequest& request) {
    shown.push_back(request);
    if (!answers.empty()) {
        // The answer is not matched against the buttons of the box, so one unexpected box shifts
        // all later answers.
        MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    return (request.buttons == MsgButtons::YesNo || request.buttons == MsgButtons::YesNoCancel)
               ? MsgAnswer::Yes
               : MsgAnswer::Ok;
}

} // namespace ard
