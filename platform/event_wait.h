#pragma once
#include <functional>

namespace corvanta {

// Serves events in a nested loop until done() holds. The loop sleeps between
// events: it is woken by wakeWaits() (called whenever a flag that ends a wait
// is written) and re-checks on a slow safety timer, so a wait costs no CPU.
void waitUntil(const std::function<bool()>& done);
void wakeWaits();

// Serves events for the given time on a precise single-shot timer; returns no
// earlier than the time has passed on the monotonic clock.
void sleepServingEvents(double seconds);

}  // namespace corvanta
