// A waiting lesson sleeps: nothing ticks while it waits, the flag that ends
// a wait ends it at once, and a wait whose window goes away ends the run.
#include "demo_lesson.h"
#include "lesson_fixture.h"

#include "lesson_window/lesson_wait.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

namespace corvanta {
namespace {

// Counts the timer events of every object but the test's own timers.
class TimerEventCounter : public QObject {
public:
    explicit TimerEventCounter(std::vector<const QObject*> own) : own_(std::move(own))
    {
        qApp->installEventFilter(this);
    }
    ~TimerEventCounter() override { qApp->removeEventFilter(this); }
    bool counting = false;
    int others = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (counting && event->type() == QEvent::Timer &&
            std::find(own_.begin(), own_.end(), watched) == own_.end())
            ++others;
        return false;
    }

private:
    std::vector<const QObject*> own_;
};

// A single-shot timer of the test's own that acts when it fires.
void onTimeout(QTimer& timer, const std::function<void()>& act)
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, act);
}

class LessonWaitTest : public LessonPanelTest {};

TEST_F(LessonWaitTest, AWaitingLessonGetsNoTimerEvents)
{
    w->show();
    QTimer first, second, third;
    TimerEventCounter counter({&first, &second, &third});
    // Once the lesson waits at its first pause, half a second of waiting is
    // watched; then the lesson goes on to its second pause and is left there.
    onTimeout(second, [&] {
        counter.counting = false;
        engine().gContinue = 1;
        third.start(100);
    });
    onTimeout(third, [&] {
        if (demo::stepsDone != 2) {
            third.start(100);  // not at the second pause yet (a busy machine)
            return;
        }
        engine().gLeaveLesson = 1;
    });
    onTimeout(first, [&] {
        if (demo::stepsDone != 1) {
            first.start(100);  // not at the pause yet (a busy machine)
            return;
        }
        counter.counting = true;
        second.start(500);
    });
    first.start(200);
    EXPECT_FALSE(demo::RunDemoLesson());
    EXPECT_EQ(counter.others, 0);
    EXPECT_EQ(demo::stepsDone, 2);
}

TEST_F(LessonWaitTest, TheFlagEndsTheWaitWithoutAnyTickToNoticeIt)
{
    // Set from an event that is not a timer: the wait has nothing else to
    // wake it, so it ends only because the write woke it.
    bool rescued = false;
    QTimer rescue;  // should the wake be lost, the test fails instead of hanging
    onTimeout(rescue, [&] {
        rescued = true;
        engine().gLeaveLesson = 1;
    });
    rescue.start(10000);
    QMetaObject::invokeMethod(qApp, [] { engine().gContinue = 1; }, Qt::QueuedConnection);
    EXPECT_NO_THROW(LessonPause());
    EXPECT_FALSE(rescued);
}

TEST_F(LessonWaitTest, AWaitWhoseWindowGoesAwayEndsTheRun)
{
    w->show();
    // The window goes away once the lesson waits at its first pause; the
    // wait ends then, not at some later look.
    double unloadedAt = 0;
    QTimer unload, rescue;
    onTimeout(unload, [&] {
        if (demo::stepsDone != 1) {
            unload.start(20);  // not at the pause yet (a busy machine)
            return;
        }
        unloadedAt = monotonicSeconds();
        unloadFrmQM();
    });
    unload.start(20);
    onTimeout(rescue, [] { engine().gLeaveLesson = 1; });  // a wait that does not end fails, not hangs
    rescue.start(30000);
    EXPECT_FALSE(demo::RunDemoLesson());
    EXPECT_EQ(demo::stepsDone, 1);
    ASSERT_GT(unloadedAt, 0);
    EXPECT_LT(monotonicSeconds() - unloadedAt, 2.0);
    EXPECT_EQ(engine().gLeaveLesson, 0);
}

}  // namespace
}  // namespace corvanta
