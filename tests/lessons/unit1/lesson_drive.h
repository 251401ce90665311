#pragma once
// Drives a unit 1 lesson headless from the menu. An autopilot timer plays the
// student: it fires inside the lesson's waits and the modal windows' loops and
// does the next scripted step once its situation has come (a pause, an answer
// wait, a window). Timed pauses and animation steps take no time: the fake
// clock jumps a second at every reading and the animation pacer never sleeps.
#include "../../shell/shell_fixture.h"

#include "drawing/anim_pacing.h"
#include "lesson_flow/lesson_test_windows.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/lesson_dialogs.h"
#include "platform/clock.h"
#include "platform/surface.h"
#include "records/activity_record.h"
#include "shell/dispatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>

namespace corvanta::unit1::drive {

enum class StepResult { NotYet, Acted, Passed };
using Step = std::function<StepResult()>;

inline bool AtAnswerWait()
{
    if (!frmQMLoaded() || QApplication::activeModalWidget())
        return false;
    return frmQM().lblSelect->isVisible() && engine().gAnswerChoice == 0;
}

inline bool AtPause()
{
    if (!frmQMLoaded() || QApplication::activeModalWidget() || AtAnswerWait())
        return false;
    const auto& e = engine();
    return e.gContinue == 0 && e.gDelaying == 0 && e.gAnimating == 0 && frmQM().cmdNavigate[2]->isVisible();
}

class Autopilot {
public:
    explicit Autopilot(std::deque<Step> steps) : steps_(std::move(steps))
    {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }
    bool finished() const { return steps_.empty(); }
    bool ranOut() const { return ranOut_; }

private:
    void tick()
    {
        if (engine().gDelaying == 1 || engine().gAnimating == 1)
            return;
        while (!steps_.empty()) {
            const StepResult r = steps_.front()();
            if (r == StepResult::NotYet)
                return;
            steps_.pop_front();
            if (r == StepResult::Acted)
                return;
        }
        // The script is over but the lesson still waits: leave, so that a
        // broken flow fails the test instead of hanging it.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ranOut_ = true;
            modal->close();
        } else if (AtPause() || AtAnswerWait()) {
            ranOut_ = true;
            engine().gLeaveLesson = 1;
        }
    }

    std::deque<Step> steps_;
    QTimer timer_;
    bool ranOut_ = false;
};

// Continues every pause of the given mode; passes on once the lesson is
// anywhere else. onPause runs at each of those pauses before continuing.
inline Step PauseThrough(int mode, std::function<void()> onPause = {})
{
    return [mode, onPause] {
        if (AtPause() && engine().gLessonMode == mode) {
            if (onPause)
                onPause();
            frmQM().cmdNavigate_Click(2);
            return StepResult::NotYet;  // stays for the next pause
        }
        const bool elsewhere = AtAnswerWait() || QApplication::activeModalWidget() ||
                               (AtPause() && engine().gLessonMode != mode);
        return elsewhere ? StepResult::Passed : StepResult::NotYet;
    };
}

// Clicks answer box `box` at the next answer wait; onWait runs first.
inline Step Answer(int box, std::function<void()> onWait = {})
{
    return [box, onWait] {
        if (!AtAnswerWait())
            return StepResult::NotYet;
        if (onWait)
            onWait();
        frmQM().picAnswer_Click(box);
        return StepResult::Acted;
    };
}

// The feedback dialog's option 0-4; the verdict it showed is counted.
inline Step Feedback(int option, int* correctVerdicts = nullptr)
{
    return [option, correctVerdicts] {
        auto* dialog = qobject_cast<CorrectDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return StepResult::NotYet;
        if (correctVerdicts && dialog->lblInfo2->text() == QLatin1String("Correct"))
            ++*correctVerdicts;
        dialog->cmdOption[static_cast<std::size_t>(option)]->click();
        return StepResult::Acted;
    };
}

// Runs an action at the next answer wait (a tab click, say).
inline Step AtAnswer(std::function<void()> action)
{
    return [action] {
        if (!AtAnswerWait())
            return StepResult::NotYet;
        action();
        return StepResult::Acted;
    };
}

inline Step AtPauseDo(std::function<void()> action)
{
    return [action] {
        if (!AtPause())
            return StepResult::NotYet;
        action();
        return StepResult::Acted;
    };
}

// Clicks a control of a modal window; inspect runs first.
inline Step Click(const char* window, const char* control, std::function<void(QWidget*)> inspect = {})
{
    return [=] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != QLatin1String(window))
            return StepResult::NotYet;
        if (inspect)
            inspect(w);
        auto* button = w->findChild<QAbstractButton*>(QLatin1String(control));
        if (!button)
            return StepResult::NotYet;
        button->click();
        return StepResult::Acted;
    };
}

// The menu, a program folder, scripted dialogs, a clock that jumps and
// animations that do not wait.
class LessonDriveTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        frmMenu();
        setMonotonicSource([] {
            static double t = 1000;
            return t += 1.0;
        });
        StepPacer::setSleeper([](double) {});
    }
    void TearDown() override
    {
        StepPacer::setSleeper({});
        setMonotonicSource({});
        ShellTest::TearDown();
    }

    // Selects the lesson in unit 1 and starts it as the Start Lesson button does.
    void RunFromMenu(const QString& title)
    {
        select(1, title);
        frmMenu().show();
        StartLesson();
    }

    // The records this run saved: practice and test.
    std::vector<ParsedRecord> SavedRecords() const
    {
        std::vector<ParsedRecord> out;
        const auto& e = engine();
        for (int i = 1; i <= e.gSessionRecordCount; ++i)
            out.push_back(ParseActivityRecord(std::string_view(e.gSessionRecords[i]).substr(0, kActivityRecordLength)));
        return out;
    }
};

// Where a lesson panel cell (row, column) lies in pixels.
inline QRect CellRect(double row, double col)
{
    const int x = static_cast<int>((col - 1) * 16 + 16), y = static_cast<int>((row - 2) * 25 + 5);
    return {x, y, 16, 25};
}

// True when some pixel of the rectangle has the colour.
inline bool AreaHasColour(const Surface& s, const QRect& r, Colour c)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (s.pixel(x, y) == c)
                return true;
    return false;
}

inline bool CellHasInk(const Surface& s, double row, double col, Colour c = kWhite)
{
    return AreaHasColour(s, CellRect(row, col), c);
}

}  // namespace corvanta::unit1::drive
