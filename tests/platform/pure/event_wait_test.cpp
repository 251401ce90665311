// Waits end on their condition, their watched object or their deadline, and
// nothing else; Delay-style sleeps end on time.
#include "platform/clock.h"
#include "platform/event_wait.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace corvanta {
namespace {

TEST(EventWait, AWaitEndsAtItsDeadlineWhenNothingEndsItFirst)
{
    const double start = monotonicSeconds();
    EXPECT_FALSE(waitUntil([] { return false; }, nullptr, start + 0.05));
    const double took = monotonicSeconds() - start;
    EXPECT_GE(took, 0.05);
    EXPECT_LT(took, 1.0);
}

TEST(EventWait, AWaitEndsWhenItsObjectGoesAway)
{
    auto watched = std::make_unique<QObject>();
    QTimer::singleShot(20, [&] { watched.reset(); });
    EXPECT_FALSE(waitUntil([] { return false; }, watched.get(), monotonicSeconds() + 2));
    EXPECT_EQ(watched, nullptr);
}

TEST(EventWait, AWakeEndsOnlyTheWaitsWhoseConditionHolds)
{
    bool outerDone = false, innerDone = false;
    bool innerEndedFirst = false;
    QTimer::singleShot(10, [&] {
        // Inside the outer wait: an inner wait that the outer one's flag
        // must not end.
        QTimer::singleShot(10, [&] {
            outerDone = true;
            wakeWaits();
        });
        QTimer::singleShot(60, [&] {
            innerDone = true;
            wakeWaits();
        });
        EXPECT_TRUE(waitUntil([&] { return innerDone; }, nullptr, monotonicSeconds() + 2));
        innerEndedFirst = true;
    });
    EXPECT_TRUE(waitUntil([&] { return outerDone; }, nullptr, monotonicSeconds() + 2));
    EXPECT_TRUE(innerDone);
    EXPECT_TRUE(innerEndedFirst);
}

TEST(EventWait, SleepsEndOnTimeAndServeEvents)
{
    for (double seconds : {0.002, 0.0035, 0.02}) {
        bool served = false;
        QTimer::singleShot(0, [&] { served = true; });
        const double start = monotonicSeconds();
        sleepServingEvents(seconds);
        const double took = monotonicSeconds() - start;
        EXPECT_GE(took, seconds) << seconds;
        // Only a sleep taken in whole seconds (at least 0.98 s late) or in the
        // wrong unit ends this late; a busy machine's lateness stays far below.
        EXPECT_LT(took, seconds + 0.9) << seconds;
        EXPECT_TRUE(served) << seconds;
    }
}

}  // namespace
}  // namespace corvanta
