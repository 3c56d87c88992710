// Message boxes as the core sees them. The windows install a sink that shows real boxes;
// tests install a ScriptedMessages that answers from a queue and records what was shown.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace ard {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

inline constexpr const char* kProgramTitle = "OBN Ardentry";

struct MsgRequest {
    std::string text;
    std::string title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    bool helpButton = false;
};

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    virtual MsgAnswer show(const MsgRequest& request) = 0;
};

// Shows a box through the installed sink; with no sink installed, Ok / Yes is answered.
MsgAnswer MsgBox(const std::string& text, MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok,
                 const std::string& title = kProgramTitle, bool helpButton = false);

// Convenience forms of the conventions: a warning is an exclamation box titled "WARNING".
void Warn(const std::string& text, const std::string& title = "WARNING");
void Notice(const std::string& text, const std::string& title = "NOTICE!");

MessageSink* setMessageSink(MessageSink* sink); // returns the previous sink
MessageSink* messageSink();

class ScriptedMessages : public MessageSink {
  public:
    ScriptedMessages();
    ~ScriptedMessages() override;
    MsgAnswer show(const MsgRequest& request) override;
    void answer(MsgAnswer a) { answers.push_back(a); }

    std::deque<MsgAnswer> answers; // answered in order; when empty: Ok, or Yes for Yes/No boxes
    std::vector<MsgRequest> shown;

  private:
    MessageSink* previous_;
};

} // namespace ard
