// Window-system services the core may call without knowing the windows: letting pending
// window events run once, and the system beep. Without windows both do nothing.
#pragma once

#include <functional>

namespace ard {

void setEventPump(std::function<void()> pump);
void setBeeper(std::function<void()> beep);

// Lets the window events that are waiting run once, so that shown controls are painted.
void DoEvents();
void Beep();

} // namespace ard
