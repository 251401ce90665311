#pragma once
#include <functional>
#include <limits>

class QObject;

namespace corvanta {

// Serves events in a nested loop until done() holds. Nothing ticks while it
// waits: the loop sleeps until an event comes, and it ends only when
// wakeWaits() finds done() true (every write of a flag that ends a wait calls
// it), when `watched` is destroyed, or at `deadline` (monotonic seconds).
// Returns true when done() held, false when the object went away or the
// deadline passed first.
bool waitUntil(const std::function<bool()>& done, const QObject* watched = nullptr,
               double deadline = std::numeric_limits<double>::infinity());

// Ends every running wait whose condition now holds; the others sleep on.
void wakeWaits();

// Serves events for the given time and returns within a small fraction of a
// millisecond after it: a precise timer covers all but the last millisecond,
// which is slept on the monotonic clock. Pending events are served at least
// once unless the time has already passed.
void sleepServingEvents(double seconds);

}  // namespace corvanta
