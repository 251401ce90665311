#include "platform/event_wait.h"

#include "platform/clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <ctime>
#include <sys/prctl.h>
#include <vector>

namespace corvanta {
namespace {
struct RunningWait {
    QEventLoop* loop;
    const std::function<bool()>* done;
};

std::vector<RunningWait>& runningWaits()
{
    static std::vector<RunningWait> waits;
    return waits;
}

struct WaitRegistration {
    WaitRegistration(QEventLoop* loop, const std::function<bool()>* done) { runningWaits().push_back({loop, done}); }
    ~WaitRegistration() { runningWaits().pop_back(); }
};

using SteadyClock = std::chrono::steady_clock;

// The timer covers a wait up to this much before its end; the rest is slept
// on the monotonic clock, whose sleeps end within tens of microseconds.
constexpr auto kTimerMargin = std::chrono::milliseconds(1);
// The very end is watched on the clock, as the kernel may wake a sleeper a
// little late (its timer slack).
constexpr auto kSpinTail = std::chrono::microseconds(120);

void sleepUntil(SteadyClock::time_point when)
{
    // The kernel may delay a sleeper's wake-up by its timer slack (50 us by
    // default); short pauses ask for none.
    static const bool slackSet = prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
    (void)slackSet;
    // steady_clock is CLOCK_MONOTONIC on Linux.
    const auto since = when.time_since_epoch();
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(since);
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(secs.count());
    ts.tv_nsec = static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(since - secs).count());
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}
}  // namespace

bool waitUntil(const std::function<bool()>& done, const QObject* watched, double deadline)
{
    if (done())
        return true;
    const QPointer<const QObject> alive(watched);
    QEventLoop loop;
    const WaitRegistration registration(&loop, &done);
    if (watched)
        QObject::connect(watched, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer deadlineTimer;
    deadlineTimer.setSingleShot(true);
    deadlineTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadlineTimer, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (;;) {
        if (done())
            return true;
        if (watched && !alive)
            return false;
        if (std::isfinite(deadline)) {
            const double left = deadline - monotonicSeconds();
            if (left <= 0)
                return false;
            deadlineTimer.start(static_cast<int>(std::min(std::ceil(left * 1000.0), 2.0e9)));
        }
        loop.exec();
    }
}

void wakeWaits()
{
    for (const RunningWait& wait : runningWaits())
        if ((*wait.done)())
            wait.loop->quit();
}

void sleepServingEvents(double seconds)
{
    // Time is read from the program's monotonic clock (a test's fake clock
    // makes the sleep end at once); only the last fraction is slept on the
    // system's steady clock.
    const double start = monotonicSeconds();
    bool served = false;
    for (;;) {
        const double left = seconds - (monotonicSeconds() - start);
        if (left <= 0)
            return;
        const auto leftTime = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(left));
        const auto timerMs = std::chrono::duration_cast<std::chrono::milliseconds>(leftTime - kTimerMargin).count();
        if (timerMs >= 1) {
            QEventLoop loop;
            QTimer timer;
            timer.setTimerType(Qt::PreciseTimer);
            timer.setSingleShot(true);
            QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
            timer.start(static_cast<int>(std::min<long long>(timerMs, 2000000000)));
            loop.exec();
            served = true;
            continue;
        }
        if (!served) {
            QCoreApplication::processEvents();
            served = true;
            continue;
        }
        const auto end = SteadyClock::now() + leftTime;
        if (leftTime > kSpinTail)
            sleepUntil(end - kSpinTail);
        while (SteadyClock::now() < end) {
        }
        return;
    }
}

}  // namespace corvanta
