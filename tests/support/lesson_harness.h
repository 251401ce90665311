#pragma once
// Drives a lesson headless from the menu. An autopilot timer plays the
// student: it fires inside the lesson's waits and the modal windows' loops and
// does the next scripted step once its situation has come (a pause, an answer
// wait, a window). Timed pauses and animation steps take no time: the fake
// clock jumps a second at every reading and the animation pacer never sleeps.
// The timer also fires wherever the lesson serves events outside a wait (the
// header refreshes the screen), so a situation counts only while nothing has
// asked the wait to end; a script that stops progressing fails the test.
#include "../shell/shell_fixture.h"

#include "drawing/anim_pacing.h"
#include "drawing/form_canvas.h"
#include "lesson_flow/lesson_test_windows.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_flow/header.h"
#include "platform/random.h"
#include "lesson_window/lesson_dialogs.h"
#include "platform/clock.h"
#include "platform/surface.h"
#include "records/activity_record.h"
#include "shell/dispatcher.h"

#include <QAbstractButton>
#include <QDir>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <gtest/gtest.h>

namespace corvanta::lessons::drive {

// NotYet: its situation has not come. Acted: done, the next step follows.
// Passed: nothing to do here, the next step is tried at once. Stays: acted,
// and the step stays for a later situation.
enum class StepResult { NotYet, Acted, Passed, Stays };
using Step = std::function<StepResult()>;

// The event-loop depth of the test body that runs the lesson; the lesson's
// waits run one loop deeper, a bare event pass (a screen refresh) does not.
inline int& ScriptLoopLevel()
{
    static int level = 0;
    return level;
}

// Inside a loop of the lesson's, the lesson window, no modal window over it,
// the lesson not busy and no leave or re-run asked for: a wait the student
// can act in.
inline bool LessonWaitCanTakeInput()
{
    if (QThread::currentThread()->loopLevel() <= ScriptLoopLevel() || !frmQMLoaded() ||
        QApplication::activeModalWidget())
        return false;
    const auto& e = engine();
    return e.gDelaying == 0 && e.gAnimating == 0 && e.gRerunLesson == 0 && e.gLeaveLesson == 0;
}

// The prompt shows only from the start of the answer wait until the answer is
// judged (the dispatcher hides it before every pass).
inline bool AtAnswerWait()
{
    return LessonWaitCanTakeInput() && frmQM().lblSelect->isVisible() && engine().gAnswerChoice == 0;
}

inline bool AtPause()
{
    return LessonWaitCanTakeInput() && !frmQM().lblSelect->isVisible() && engine().gContinue == 0 &&
           frmQM().cmdNavigate[2]->isVisible();
}

// With CORVANTA_PAUSE_DIR set, every wait a drive acts in leaves a picture of
// the whole lesson window there, named after the test and numbered in order:
// two builds' folders compared file by file show whether anything a student
// sees has changed.
inline void DumpPausePicture()
{
    static const QString dir = qEnvironmentVariable("CORVANTA_PAUSE_DIR");
    if (dir.isEmpty() || !frmQMLoaded())
        return;
    static std::string lastTest;
    static int count = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Test names repeat across the units' programs: the program's name keeps them apart.
    std::string test = QCoreApplication::applicationName().toStdString() + "." +
                       (info ? std::string(info->test_suite_name()) + "." + info->name() : "none");
    for (char& c : test)
        if (c == '/')
            c = '_';
    if (test != lastTest) {
        lastTest = test;
        count = 0;
    }
    QDir().mkpath(dir);
    frmQM().grab().save(QDir(dir).filePath(
        QStringLiteral("%1_%2.png").arg(QString::fromStdString(test)).arg(++count, 4, 10, QLatin1Char('0'))));
}

// The lesson waits for the student: at a pause, in an answer wait or under a
// modal window, with nothing busy. It does not go on by itself from here.
inline bool LessonWaitsForTheStudent()
{
    const auto& e = engine();
    return AtPause() || AtAnswerWait() ||
           (QApplication::activeModalWidget() && e.gDelaying == 0 && e.gAnimating == 0);
}

class Autopilot {
public:
    // A step that cannot act while the lesson waits for the student this
    // long (real time, from the start of that wait) is stuck: the test fails
    // and the lesson is led out; a lesson that still does not return within
    // kAbortMs ends the test program rather than hang it. The lesson's own
    // work between two waits is not counted, however slowly a busy machine
    // does it; only a lesson that hangs without ever waiting reaches
    // kNoProgressMs.
    static constexpr qint64 kStuckMs = 5000;
    static constexpr qint64 kNoProgressMs = 60000;
    static constexpr qint64 kAbortMs = 10000;

    explicit Autopilot(std::deque<Step> steps) : steps_(std::move(steps)), total_(steps_.size())
    {
        ScriptLoopLevel() = QThread::currentThread()->loopLevel();
        sinceProgress_.start();
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }
    bool finished() const { return steps_.empty() && !stuck_; }
    bool ranOut() const { return ranOut_; }

private:
    void tick()
    {
        if (stuck_) {
            giveUp();
            return;
        }
        if (sinceProgress_.elapsed() > kNoProgressMs) {
            stuckBecause("the lesson made no progress for " + std::to_string(kNoProgressMs / 1000) + " s");
            return;
        }
        if (engine().gDelaying == 1 || engine().gAnimating == 1)
            return;
        if (!dumped_ && (AtPause() || AtAnswerWait())) {
            DumpPausePicture();
            dumped_ = true;
        }
        while (!steps_.empty()) {
            const StepResult r = steps_.front()();
            if (r == StepResult::NotYet) {
                notYet();
                return;
            }
            sinceProgress_.restart();
            waiting_.invalidate();
            dumped_ = false;
            if (r == StepResult::Stays)
                return;
            steps_.pop_front();
            if (r == StepResult::Acted)
                return;
        }
        // The script is over but the lesson still waits: leave, so that a
        // broken flow fails the test instead of hanging it.
        if (leadOut(AtPause() || AtAnswerWait()))
            ranOut_ = true;
    }

    // The front step cannot act yet: stuck once the lesson has waited for it
    // for kStuckMs.
    void notYet()
    {
        if (!LessonWaitsForTheStudent()) {
            waiting_.invalidate();  // still on its way
            return;
        }
        if (!waiting_.isValid())
            waiting_.start();
        else if (waiting_.elapsed() > kStuckMs)
            stuckBecause("the lesson waited " + std::to_string(kStuckMs / 1000) + " s");
    }

    // Closes a modal window, or asks the lesson to leave when `leave`; false
    // when it did neither.
    static bool leadOut(bool leave)
    {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            return true;
        }
        if (leave && frmQMLoaded() && engine().gLeaveLesson == 0) {
            engine().gLeaveLesson = 1;
            return true;
        }
        return false;
    }

    void stuckBecause(const std::string& what)
    {
        stuck_ = ranOut_ = true;
        ADD_FAILURE() << what << " at step " << total_ - steps_.size() + 1 << " of " << total_
                      << ", which could not act";
        givingUp_.start();
        giveUp();
    }

    void giveUp()
    {
        leadOut(true);
        if (givingUp_.elapsed() > kAbortMs) {
            std::fprintf(stderr, "the lesson did not return after its script got stuck\n");
            std::abort();
        }
    }

    std::deque<Step> steps_;
    std::size_t total_;
    QTimer timer_;
    QElapsedTimer sinceProgress_;
    QElapsedTimer waiting_;   // since the lesson came to wait for the front step
    QElapsedTimer givingUp_;  // since the script got stuck
    bool ranOut_ = false;
    bool stuck_ = false;
    bool dumped_ = false;  // this wait's picture is taken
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
            return StepResult::Stays;  // for the next pause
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
inline Step Click(std::string window, std::string control, std::function<void(QWidget*)> inspect = {})
{
    return [=] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != QLatin1String(window.c_str()))
            return StepResult::NotYet;
        if (inspect)
            inspect(w);
        auto* button = w->findChild<QAbstractButton*>(QLatin1String(control.c_str()));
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

    // Selects the lesson in its unit and starts it as the Start Lesson button does.
    void RunFromMenu(const QString& title, int unit = 1)
    {
        select(unit, title);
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

// A lesson's hooks made callable, so that a test can run one at a time.
template <class Lesson>
struct HookAccess : Lesson {
    using Lesson::BuildChoices;
    using Lesson::GenerateProblem;
    using Lesson::PrintProblem;
};

// PrintProblem (and the form it draws) takes nothing from the generator: the
// problem drawn from a seed is printed, and what is drawn after it (the
// choices, the boxes' shuffle) stays the same as without printing.
template <class Lesson>
void ExpectPrintProblemDrawsNothing(int seeds)
{
    auto& e = engine();
    e.gLessonMode = 2;
    for (int seed = 0; seed < seeds; ++seed) {
        HookAccess<Lesson> lesson;
        Header(e.gLessonTitle);
        Random::program().seed(static_cast<std::uint32_t>(seed));
        lesson.GenerateProblem();
        const std::uint32_t before = Random::program().state();
        lesson.PrintProblem();
        ASSERT_EQ(Random::program().state(), before) << e.gLessonTitle << ", seed " << seed;
    }
}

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

// Pixels of a colour on a form canvas in the box between two corners of the
// form's own scale; inside its lines: the box's ruled edges left out (two
// pixels at the top and left, one at the bottom and right).
// Whether a pixel shows the colour: exactly, or as the edge of smoothed text
// that is mostly that colour.
inline bool ShowsColour(QRgb pixel, Colour colour)
{
    const QRgb want = toRgb(colour);
    return std::abs(qRed(pixel) - qRed(want)) < 96 && std::abs(qGreen(pixel) - qGreen(want)) < 96 &&
           std::abs(qBlue(pixel) - qBlue(want)) < 96;
}

inline int FormPixels(int canvas, double x1, double y1, double x2, double y2, Colour colour, bool insideLines)
{
    const Surface& c = FormSurface(canvas);
    const int in = insideLines ? 2 : 0, out = insideLines ? 1 : 0;
    int n = 0;
    for (int y = static_cast<int>(c.toPixelY(y1)) + in; y < static_cast<int>(c.toPixelY(y2)) - out; ++y)
        for (int x = static_cast<int>(c.toPixelX(x1)) + in; x < static_cast<int>(c.toPixelX(x2)) - out; ++x)
            n += c.image().rect().contains(x, y) && ShowsColour(c.image().pixel(x, y), colour);
    return n;
}

// A form canvas kept as it stood at a pause: its picture and its scale, so
// that its pixels can be counted by form coordinates after the lesson moved on.
struct CanvasView {
    QImage image;
    // pixel = origin + unit * form coordinate
    double originX = 0, unitX = 0, originY = 0, unitY = 0;

    // A kept picture of a form whose scale runs from 0 to 40 across and
    // from `top` to `bottom` down.
    static CanvasView FromImage(const QImage& image, double top, double bottom)
    {
        const double unitY = image.height() / (bottom - top);
        return {image, 0, image.width() / 40.0, -top * unitY, unitY};
    }

    static CanvasView Of(int canvas)
    {
        const Surface& c = FormSurface(canvas);
        return {c.image().copy(), c.toPixelX(0), c.toPixelX(1) - c.toPixelX(0), c.toPixelY(0),
                c.toPixelY(1) - c.toPixelY(0)};
    }

    // Pixels of a colour in the box between two corners, `inset` pixels in
    // from its top and left edges and one from its bottom and right (so that
    // the rules around a cell are left out).
    int Count(double x1, double y1, double x2, double y2, Colour colour, int inset = 1) const
    {
        const auto px = [this](double x) { return static_cast<int>(originX + unitX * x); };
        const auto py = [this](double y) { return static_cast<int>(originY + unitY * y); };
        int n = 0;
        for (int y = py(y1) + inset; y < py(y2) - 1; ++y)
            for (int x = px(x1) + inset; x < px(x2) - 1; ++x)
                n += ShowsColour(image.pixel(x, y), colour);
        return n;
    }
};

}  // namespace corvanta::lessons::drive
