#pragma once
#include <functional>

namespace corvanta {

// Monotonic time in seconds for pauses, the 0.1-second guard and elapsed
// minutes. Tests install a fake source; production uses a steady timer.
double monotonicSeconds();
void setMonotonicSource(std::function<double()> source);  // empty restores the real clock

// Time of day in seconds since midnight, for values that are stored or shown.
double secondsSinceMidnight();
void setTimeOfDaySource(std::function<double()> source);

}  // namespace corvanta
