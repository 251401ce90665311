#pragma once
#include <optional>

#include "lesson_window/engine_state.h"

namespace corvanta {

// The operating-system version as major and minor numbers. This platform
// reports none of the versions the screen instructions know ({0, 0}).
struct OsVersion {
    int major = 0;
    int minor = 0;
};
OsVersion readOsVersion();

// Horizontal dots per inch of the primary screen, -1 when there is no screen.
long GetScreenDPI();
// Width of the primary screen in pixels (0 without a screen).
int GetScreenWidth();
// "XP", "VISTA", "7" or "NOTA" for a version.
Text WindowsVersionText(OsVersion version);
// Sets gWindowsVersion from readOsVersion().
void GetWindowsVersion();

// Tests pin the values the screen and the system report; nullopt restores them.
struct ScreenOverride {
    std::optional<long> dpi;
    std::optional<int> width;
    std::optional<OsVersion> version;
};
void setScreenOverride(const ScreenOverride& values);

}  // namespace corvanta
