#include "demo_lesson.h"

#include "lesson_flow/answer_boxes.h"
#include "lesson_flow/lesson_modes.h"
#include "lesson_flow/lesson_test_windows.h"
#include "lesson_flow/multiple_choice.h"
#include "lesson_flow/navigation.h"
#include "lesson_flow/unit_test_driver.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/header.h"
#include "lesson_window/helpers.h"
#include "lesson_window/lesson_wait.h"
#include "lesson_window/number_format.h"
#include "platform/random.h"

#include <QPushButton>

namespace corvanta::demo {
namespace {

void pause()
{
    waiting() = Waiting::Pause;
    try {
        LessonPause();
    } catch (...) {
        waiting() = Waiting::Nothing;
        throw;
    }
    waiting() = Waiting::Nothing;
}

Shown buildProblem()
{
    Shown s;
    s.mode = engine().gLessonMode;
    const double cents = Rand(100, 99999);
    MakeMoneyChoices(Money::FromCents(static_cast<long long>(cents)), cents / 400, s.choices, s.correct);
    return s;
}

// After the feedback dialog: its option becomes the next run.
void actOnOption()
{
    auto& e = engine();
    switch (e.gLessonMode) {
    case 1: e.gTryAgain = 1; break;
    case 3: e.gExplainProblem = 1; break;
    case 5: frmQM().cmdNavigate_Click(3); return;
    default: break;
    }
    e.gRerunLesson = 1;
}

}  // namespace

std::vector<Shown>& shownRuns()
{
    static std::vector<Shown> runs;
    return runs;
}

Waiting& waiting()
{
    static Waiting w = Waiting::Nothing;
    return w;
}

void DemoLesson()
{
    auto& e = engine();
    WaitForLessonWindowReady();
    e.gLessonTitle = "Demonstration Lesson";
    Random::program().seedFromClock();
    LessonModeSetup();
    Header(e.gLessonTitle);
    const int mode = e.gLessonMode;
    if (mode == 9) {
        e.gScreenCount = 2;
        NavigationSetup();
        pause();
        return;
    }

    Shown shown = buildProblem();
    PrintProblemHeading();
    const bool explanation = mode == 3 || mode == 4 || mode == 8 || mode == 12;
    if (explanation) {
        shownRuns().push_back(shown);
        NavigationSetup();
        pause();
        if (mode == 3) {
            ShowProblemOptions();
            actOnOption();
        } else if (mode == 8) {
            ShowFrmLessonTestResults();
            e.gRerunLesson = 1;
        } else if (mode == 12) {
            e.gUnitTestReviewProblem = 0;
            e.gUnitTestReviewExplain = 0;
            e.gRerunLesson = 1;
        }
        return;
    }

    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    picAnswerShowChoices(2, shown.choices, shown.order, shown.correct);
    shownRuns().push_back(shown);
    if (mode == 7 || mode == 11) {
        ShowFrmTestProbReview();
        if (mode == 7 && e.gLessonTestReviewExplain != 1)
            ShowFrmLessonTestResults();
        e.gRerunLesson = 1;
        return;
    }
    waiting() = Waiting::Answer;
    const int choice = picAnswerWaitForChoice(2);
    waiting() = Waiting::Nothing;
    ThrowIfLessonEnding();
    picAnswerCheckChoice(choice, shown.correct, shown.order);
    if (mode == 1 || mode == 2) {
        actOnOption();
    } else if (mode == 6) {
        if (e.gLessonTestProblem > 5 && e.gLessonTestReviewExplain != 1)
            ShowFrmLessonTestResults();
        e.gRerunLesson = 1;
    } else {
        e.gRerunLesson = 1;
    }
}

void RunActivity(const std::function<void()>& lesson)
{
    auto& e = engine();
    do {
        e.beforeLessonCall();
        for (int i = 1; i <= 5; ++i)
            frmQM().picAnswer[i]->hide();
        std::function<void()> procedure = lesson;
        if (e.gUnitTestActive == 1 && e.gUnitTestReviewProblem <= 0) {
            if (e.gChapterTestStatus == 1) {
                Random::program().seedFromClock();
                const int per = e.gUnitTestProblemsPerLesson;
                for (int l = 1; l <= e.gUnitTestLessonCount; ++l)
                    for (int k = 1; k <= per; ++k) {
                        const int row = (l - 1) * per + k;
                        e.gUnitTestTable(row, 1) = "Demonstration Lesson " + std::to_string(l);
                        e.gUnitTestTable(row, 2) =
                            std::to_string(static_cast<int>(Random::program().next() * 32767.0f));
                        e.gUnitTestTable(row, 5) = "Demo " + std::to_string(l);
                    }
                e.gChapterTestStatus = 2;
                e.gUnitTestProblem = 1;
            }
            if (e.gChapterTestStatus == 0 || e.gChapterTestStatus == 3) {
                procedure = [&e] {
                    e.gNavBarHidden = -1;
                    RunUnitTest();
                    if (e.gUnitTestActive == 0)
                        e.gNavBarHidden = 0;
                };
            }
        }
        try {
            procedure();
        } catch (const LessonUnwind&) {
        }
    } while (e.gRerunLesson == 1);
}

}  // namespace corvanta::demo
