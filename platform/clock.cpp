/*
 * Reads elapsed time and time of day, each from an installed source if there is one, else from Qt.
 */
#include "platform/clock.h"

#include <QElapsedTimer>
#include <QTime>

namespace corvanta {
namespace {
std::function<double()>& monotonicOverride()
{
    static std::function<double()> source;
    return source;
}
std::function<double()>& timeOfDayOverride()
{
    static std::function<double()> source;
    return source;
}
}  // namespace

double monotonicSeconds()
{
    if (auto& source = monotonicOverride())
        return source();
    // Starts at the first call that finds no source, so readings count from there and only
    // differences between them mean anything.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

void setMonotonicSource(std::function<double()> source) { monotonicOverride() = std::move(source); }

double secondsSinceMidnight()
{
    if (auto& source = timeOfDayOverride())
        return source();
    // Falls back to 0 at midnight.
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void setTimeOfDaySource(std::function<double()> source) { timeOfDayOverride() = std::move(source); }

}  // namespace corvanta
