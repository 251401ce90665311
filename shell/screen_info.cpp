/*
 * Reports primary screen measurements and a system version, each taken from the pinned override
 * when that field is set.
 */
#include "shell/screen_info.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace corvanta {
namespace {
ScreenOverride overrides;
}

// Replaces all three fields together, so one left empty goes back to its real reading.
void setScreenOverride(const ScreenOverride& values) { overrides = values; }

OsVersion readOsVersion()
{
    if (overrides.version)
        return *overrides.version;
    return {};
}

long GetScreenDPI()
{
    if (overrides.dpi)
        return *overrides.dpi;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return -1;
    return std::lround(screen->logicalDotsPerInchX());
}

int GetScreenWidth()
{
    if (overrides.width)
        return *overrides.width;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

Text WindowsVersionText(OsVersion v)
{
    if (v.major == 5 && v.minor == 1)
        return "XP";
    if (v.major == 6 && v.minor == 0)
        return "VISTA";
    if (v.major == 6 && v.minor == 1)
        return "7";
    return "NOTA";
}

// Without an override the version is {0, 0}, which matches no pair above and stores "NOTA".
void GetWindowsVersion() { engine().gWindowsVersion = WindowsVersionText(readOsVersion()); }

}  // namespace corvanta
