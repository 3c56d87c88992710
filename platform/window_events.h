// Window-system services the core may call without knowing the windows: letting pending
// window events run once, and the system beep. Without windows both do nothing.
#pragma once

#include <functional>

namespace ard {

class WindowEvents {
  public:
    virtual ~WindowEvents() = default;
    virtual void pump() = 0;
    virtual void beep() = 0;
};
WindowEvents* setWindowEvents(WindowEvents* events); // returns the previous ones

// Window events a test scripts; installed while it lives.
class ScriptedWindowEvents : public WindowEvents {
  public:
    ScriptedWindowEvents() : previous_(setWindowEvents(this)) {}
    ~ScriptedWindowEvents() override { setWindowEvents(previous_); }
    void pump() override {
        if (onPump) onPump();
    }
    void beep() override { ++beeps; }

    std::function<void()> onPump;
    int beeps = 0;

  private:
    WindowEvents* previous_;
};

// Lets the window events that are waiting run once, so that shown controls are painted.
void DoEvents();
void Beep();

} // namespace ard
