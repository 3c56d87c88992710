#include "platform/window_events.h"

namespace ard {

namespace {
std::function<void()> gPump;
std::function<void()> gBeep;
} // namespace

void setEventPump(std::function<void()> pump) {
    gPump = std::move(pump);
}
void setBeeper(std::function<void()> beep) {
    gBeep = std::move(beep);
}

void DoEvents() {
    if (gPump) gPump();
}

void Beep() {
    if (gBeep) gBeep();
}

} // namespace ard
