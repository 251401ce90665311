#include "platform/event_wait.h"

#include "platform/clock.h"

#include <QEventLoop>
#include <QTimer>
#include <cmath>
#include <vector>

namespace corvanta {
namespace {
constexpr int kSafetyRecheckMs = 50;
std::vector<QEventLoop*>& runningLoops()
{
    static std::vector<QEventLoop*> loops;
    return loops;
}

struct LoopGuard {
    explicit LoopGuard(QEventLoop* loop) { runningLoops().push_back(loop); }
    ~LoopGuard() { runningLoops().pop_back(); }
};
}  // namespace

void waitUntil(const std::function<bool()>& done)
{
    while (!done()) {
        QEventLoop loop;
        LoopGuard guard(&loop);
        QTimer safety;
        safety.setSingleShot(true);
        QObject::connect(&safety, &QTimer::timeout, &loop, &QEventLoop::quit);
        safety.start(kSafetyRecheckMs);
        loop.exec();
    }
}

void wakeWaits()
{
    // Only the innermost loop is running; the outer ones re-check when it ends.
    if (!runningLoops().empty())
        runningLoops().back()->quit();
}

void sleepServingEvents(double seconds)
{
    const double start = monotonicSeconds();
    for (;;) {
        const double left = seconds - (monotonicSeconds() - start);
        if (left <= 0)
            return;
        QEventLoop loop;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(std::max(0, static_cast<int>(std::ceil(left * 1000.0 - 0.05))));
        loop.exec();
    }
}

}  // namespace corvanta
