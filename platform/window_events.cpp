/*
 * Passes event pumping and the beep to one installed object, which is not owned here.
 */
#include "platform/window_events.h"

#include <utility>

namespace ard {

namespace {
WindowEvents* gEvents = nullptr;
} // namespace

WindowEvents* setWindowEvents(WindowEvents* events) {
    return std::exchange(gEvents, events);
}

void DoEvents() {
    if (gEvents) gEvents->pump();
}

void Beep() {
    if (gEvents) gEvents->beep();
}

} // namespace ard
