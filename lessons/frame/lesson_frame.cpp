#include "lessons/frame/lesson_frame.h"

#include "drawing/animation.h"
#include "drawing/graph.h"
#include "lesson_flow/answer_boxes.h"
#include "lesson_flow/lesson_modes.h"
#include "lesson_flow/lesson_test_windows.h"
#include "lesson_flow/multiple_choice.h"
#include "lesson_flow/navigation.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/header.h"
#include "lesson_window/lesson_wait.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "platform/random.h"

namespace corvanta::lessons {
namespace {

// The run ends here (a way out that is not a wait's leave or re-run).
struct EndOfRun {};
// Options 5 to 7 during a worked solution: straight to its end.
struct SkipToEndOfSolution {};

bool IsWorkedSolutionMode(int mode) { return mode == 3 || mode == 4 || mode == 8 || mode == 12; }

}  // namespace

int AskAnotherExample()
{
    const MsgResult r = Dialogs::instance().message(QStringLiteral("Would you like to see another example?"),
                                                    MsgButtons::YesNo, MsgIcon::None, DialogTitle::none());
    return r == MsgResult::Yes ? 1 : 2;
}

void LessonFrame::Run()
{
    auto& e = engine();
    try {
        WaitForLessonWindowReady();
        e.gPI = 3.14159265359;
        e.gLessonTitle = LessonTitle();
        Random::program().seedFromClock();
        EntrySteps();
        LessonModeSetup();
        const int mode = e.gLessonMode;
        if (mode == 9)
            ConceptScreens();
        else if (mode == 1 || mode == 2 || mode == 6 || mode == 7 || mode == 10 || mode == 11 || mode == 13)
            QuestionFlow();
        else if (IsWorkedSolutionMode(mode))
            WorkedSolutionFlow();
        else
            fatalEnd();
    } catch (const LessonUnwind&) {
        // A leave or re-run request ended a wait: the rest is not shown.
    } catch (const EndOfRun&) {
    }
    ReleaseCtrl();
}

void LessonFrame::TakeChoices(const ChoiceSet& choices)
{
    ChoiceText = choices.ChoiceText;
    CorrectChoice = choices.CorrectChoice;
}

void LessonFrame::LocateRC() { Locate(rp, cp); }

void LessonFrame::NewScreen() { Header(engine().gLessonTitle); }

void LessonFrame::AnimateValue()
{
    int direction = dr;
    int distance = ds;
    if (ds < 0) {
        static constexpr int kReversed[5] = {0, 2, 1, 4, 3};
        if (dr < 1 || dr > 4)
            fatalEnd();
        direction = kReversed[dr];
        distance = -ds;
    }
    Anim(rp, cp, wd, ht, direction, distance, sp, er);
}

void LessonFrame::HighlightedSteps(const std::vector<Text>& items, const std::vector<double>& rows)
{
    const Text marker = "\xFD";
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0) {
            rp = rows.at(k - 1);
            cp = 1;
            LocateRC();
            SetColor(kWhite);
            WordWrapIndent(marker + items[k - 1], 3);
        }
        SkipLines();
        SetColor(kCyan);
        WordWrapIndent(marker + items[k], 3);
        EndOfStep();
    }
}

void LessonFrame::EndOfStep()
{
    auto& e = engine();
    if (e.gLessonMode == 9) {
        NavigationSetup();
        LessonPause();
        // The pause that ends a screen's first step: the previous-screen
        // command now restarts this screen instead of going back one.
        e.gAtFirstStep = 0;
        return;
    }
    e.gNavOption8 = 0;
    e.gNavOption9 = 0;
    e.gNavOption10 = 0;
    e.gNavOption5 = 0;
    e.gNavOption6 = 0;
    e.gNavOption7 = 0;
    NavigationSetup();
    LessonPause();
    if (e.gNavOption8 == -1) {
        e.gExampleReplay = 1;
        ToExamples();
    }
    if (e.gNavOption9 == -1) {
        e.gExplainProblem = 1;
        ToPractice();
    }
    if (e.gNavOption10 == -1) {
        e.gRerunLesson = 1;
        EndRun();
    }
    if (e.gNavOption5 == -1 || e.gNavOption6 == -1 || e.gNavOption7 == -1)
        throw SkipToEndOfSolution{};
}

void LessonFrame::ConceptScreens()
{
    auto& e = engine();
    const int n = ScreenCount();
    e.gScreenCount = n;
    if (e.gScreenNum < 1 || e.gScreenNum > n)
        fatalEnd();
    for (int k = e.gScreenNum; k <= n; ++k) {
        e.gScreenNum = k;
        e.gAtFirstStep = 1;
        NewScreen();
        ConceptScreen(k);
    }
    e.gAtFirstStep = 0;
    ToExamples();
}

void LessonFrame::QuestionFlow()
{
    NewScreen();
    rp = HeadingRow();
    cp = 1;
    LocateRC();
    PrintProblemHeading();
    GenerateQuestion();
    PrintProblem();
    ChoiceKind = LessonChoiceKind();
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    ShowChoices();

    auto& e = engine();
    if (e.gLessonTestActive == 1 || e.gUnitTestActive == 1 || e.gDiagnosticActive == 1) {
        if (e.gUnitTestActive == 1) {
            EndUnitTestItem();
        } else if (e.gDiagnosticActive == 1 || e.gLessonTestProblem < 6 || e.gLessonTestReviewExplain == 1) {
            // The next diagnostic item, the next test problem, or the
            // explanation of the reviewed problem follows.
            e.gRerunLesson = 1;
            EndRun();
        } else {
            ShowTestResults();
        }
    } else {
        ActOnResultOption();
    }
}

void LessonFrame::ShowChoices()
{
    auto& e = engine();
    picAnswerShowChoices(ChoiceKind, ChoiceText, ChoiceOrder, CorrectChoice);
    if (e.gLessonTestReviewProblem > 0 || e.gUnitTestReviewProblem > 0) {
        ShowFrmTestProbReview();
        return;
    }
    const int answerChosen = picAnswerWaitForChoice(ChoiceKind);
    ThrowIfLessonEnding();
    picAnswerCheckChoice(answerChosen, CorrectChoice, ChoiceOrder);
}

void LessonFrame::WorkedSolutionFlow()
{
    NewScreen();
    rp = HeadingRow();
    cp = 1;
    LocateRC();
    PrintProblemHeading();
    GenerateProblem();
    try {
        WorkedSolution();
    } catch (const SkipToEndOfSolution&) {
    }
    EndOfSolution();
}

void LessonFrame::EndOfSolution()
{
    switch (engine().gLessonMode) {
    case 3:
        ShowProblemOptions();
        ActOnResultOption();
        break;
    case 4:
        if (AskAnotherExample() == 1)
            ToExamples();
        ToPractice();
        break;
    case 8: ShowTestResults(); break;
    case 12: EndUnitTestItem(); break;
    default: fatalEnd();
    }
}

void LessonFrame::ActOnResultOption()
{
    auto& e = engine();
    switch (e.gLessonMode) {
    case 1:
        e.gTryAgain = 1;
        ToPractice();
        break;
    case 2: ToPractice(); break;
    case 3:
        e.gExplainProblem = 1;
        ToPractice();
        break;
    case 4: ToExamples(); break;
    case 5:
        LeaveLessonNow();
        EndRun();
        break;
    default: fatalEnd();
    }
}

void LessonFrame::ShowTestResults()
{
    ShowFrmLessonTestResults();
    engine().gRerunLesson = 1;
    EndRun();
}

void LessonFrame::EndUnitTestItem()
{
    auto& e = engine();
    if (e.gLessonMode == 12) {
        e.gUnitTestReviewProblem = 0;
        e.gUnitTestReviewExplain = 0;
    }
    e.gRerunLesson = 1;
    EndRun();
}

void LessonFrame::ToExamples()
{
    MoveToSection(2);
    EndRun();
}

void LessonFrame::ToPractice()
{
    MoveToSection(3);
    EndRun();
}

void LessonFrame::EndRun() { throw EndOfRun{}; }

}  // namespace corvanta::lessons
