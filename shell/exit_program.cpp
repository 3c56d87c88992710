/*
 * Settles an unsaved case, writes two settings, reports how long the run lasted and ends the
 * program. EndProgram drives the exit through the other functions here; QuerySave serves a close
 * that can still be cancelled, SaveBeforeTheEnd one that cannot. Times are seconds since midnight,
 * so SecondsSpent corrects for a run that crosses it.
 */
#include "shell/exit_program.h"

#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"
#include "platform/profile.h"
#include "shell/file_commands.h"
#include "shell/shell_host.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace ard {

Long SecondsSinceMidnight() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    double frac = duration<double>(now.time_since_epoch()).count();
    frac -= std::floor(frac);
    double secs = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
    // Rounding can reach 86400 in the last half second of the day; the remainder turns that into
    // 0.
    return static_cast<Long>(std::lround(secs)) % 86400;
}

bool QuerySave() {
    return SaveBeforeReplacing("exiting");
}

void SaveBeforeTheEnd(bool saveFirst) {
    if (saveFirst) {
        // A cancelled or failed Save As falls through to the question below, even when gSaved is
        // set.
        if (SaveAsData()) return;
    } else if (gSaved == kTrue) {
        return;
    }
    while (AskSaveBefore("exiting", MsgButtons::YesNo) == MsgAnswer::Yes)
        if (SaveAsData()) return;
}

Long SecondsSpent(Long start, Long end) {
    Long s = end - start;
    // A start of 86000 and an end of 100 give -85900, corrected to 500.
    if (s < 0) s += 86400;
    return s;
}

std::string FinalText(Long seconds) {
    Long m = seconds / 60;
    if (m > 32767 || m < -32768) raiseError(6);
    // For 3725 seconds, m is 62, s is 5, h is 1 and r is 2: "1 hour, and 2 minutes". Seconds are
    // named only when h is 0.
    Long s = seconds - 60 * m;
    Integer h = static_cast<Integer>(m / 60);
    Integer r = static_cast<Integer>(m - 60 * h);
    std::string text = "You have spent ";
    if (h == 0) {
        text += r == 1 ? "1 minute" : std::to_string(r) + " minutes";
        if (s == 1)
            text += ", and 1 second ";
        else if (s == 0)
            text += " ";
        else
            text += ", and " + std::to_string(s) + " seconds ";
    } else {
        text += h == 1 ? "1 hour" : std::to_string(h) + " hours";
        if (r == 1)
            text += ", and 1 minute ";
        else if (r == 0)
            text += " ";
        else
            text += ", and " + std::to_string(r) + " minutes ";
    }
    text += "using Orbanel's Ardentry. How long would your work have taken without it?";
    return text;
}

void ShowFinal(Long seconds) {
    shellHost().showFinal(FinalText(seconds));
}

void EndProgram(bool saveFirst) {
    // Every step is tried even when the one before failed.
    auto step = [](auto&& f) {
        try {
            f();
        } catch (const ProgramEnded&) {
            // The end of the program has to pass through; swallowed, it would let the remaining
            // steps run.
            throw;
        } catch (...) {
        }
    };
    step([] {
        WritePrivateProfileString("Options", "ToolBar",
                                  gMainWnd[Mnu::mnuShowToolBar].checked ? "True" : "False", gIniFile);
    });
    step([] {
        WritePrivateProfileString("Options", "ToolTips",
                                  gMainWnd[Mnu::mnuShowToolTips].checked ? "True" : "False", gIniFile);
    });
    // Taken before the Save As, so the time spent on that is not counted.
    step([] { gEndTime = SecondsSinceMidnight(); });
    step([] { shellHost().closeReportWindows(); });
    step([] { shellHost().hideMainWindow(); });
    step([&] {
        if (saveFirst) SaveBeforeTheEnd(true);
    });
    step([] { ShowFinal(SecondsSpent(gStartTime, gEndTime)); });
    EndProgramNow(0);
}

void ShowAbout() {
    shellHost().showAbout();
}

} // namespace ard
