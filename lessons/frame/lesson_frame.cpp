/*
 * Runs one lesson from the ready window to its way out. Run picks concept screens, a question or a
 * worked solution by the lesson mode, and each flow calls the lesson's hooks between the frame's
 * own headings, pauses and dialogs. The private ways out record in the engine state or through
 * MoveToSection what comes next, then throw EndOfRun, which Run catches. So code after such a call
 * does not run, and flags must be set before it.
 */
#include "lessons/frame/lesson_frame.h"

#include "drawing/animation.h"
#include "drawing/graph.h"
#include "lesson_flow/answer_boxes.h"
#include "lesson_flow/header.h"
#include "lesson_flow/lesson_modes.h"
#include "lesson_flow/lesson_test_windows.h"
#include "lesson_flow/multiple_choice.h"
#include "lesson_flow/navigation.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/lesson_wait.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"
#include "panels/wiper_box.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "platform/random.h"

namespace corvanta::lessons {
namespace {

// The run ends here (a way out that is not a wait's leave or re-run).
struct EndOfRun {};
// Options 5 to 7 during a worked solution: straight to its end.
struct SkipToEndOfSolution {};

}  // namespace

// Anything but Yes counts as 2, which EndOfSolution takes as going on to practice.
int AskAnotherExample()
{
    const MsgResult r = Dialogs::instance().message(QStringLiteral("Would you like to see another example?"),
                                                    MsgButtons::YesNo, MsgIcon::None, DialogTitle::none());
    return r == MsgResult::Yes ? 1 : 2;
}

LessonOptions ArithmeticLessonOptions(std::string title, int screenCount)
{
    return {.title = std::move(title),
            .screenCount = screenCount,
            .answerOrder = AnswerRunOrder::GenerateBuildPrint,
            .answerLayout = StandardAnswerLayout(14),
            .solutionStartsWithProblem = false};
}

LessonFrame::LessonFrame(LessonOptions options) : options_(std::move(options)) {}

void LessonFrame::Run()
{
    auto& e = engine();
    try {
        WaitForLessonWindowReady();
        e.gLessonTitle = options_.title;
        Random::program().seedFromClock();
        InitTables();
        LessonModeSetup();
        const LessonMode mode = CurrentLessonMode();
        if (ShowsConceptScreens(mode))
            ConceptScreens();
        else if (AsksForAnswer(mode))
            QuestionFlow();
        else if (ShowsWorkedSolution(mode))
            WorkedSolutionFlow();
        else
            ImpossibleState("a run in no lesson mode");
    } catch (const LessonUnwind&) {
        // A leave or re-run request ended a wait: the rest is not shown.
    } catch (const EndOfRun&) {
    }
    // Reached after a normal return and after both catches, so these ways out share the same
    // release.
    ReleaseCtrl();
}

void LessonFrame::ImpossibleState(const char* what, std::source_location where) const
{
    fatalEnd(QStringLiteral("%1: %2 (mode %3, screen %4)")
                 .arg(QString::fromLatin1(options_.title.c_str()), QString::fromLatin1(what))
                 .arg(engine().gLessonMode)
                 .arg(engine().gScreenNum),
             where);
}

void LessonFrame::TakeChoices(const ChoiceSet& choices) { choices_ = choices; }

void LessonFrame::LocateRC(double row, double col) { Locate(row, col); }

// Needs gLessonTitle, which Run sets from the options before any flow starts.
void LessonFrame::NewScreen() { Header(engine().gLessonTitle); }

void LessonFrame::AnimateValue(double row, double col, double width, double height, int direction, double distance,
                               double speed, int erase)
{
    if (distance < 0) {
        // Swaps 1 with 2 and 3 with 4; entry 0 only fills the place. Direction 1 with distance -5
        // becomes direction 2 with distance 5. The range check comes first because the direction
        // is used as an index.
        static constexpr int kReversed[5] = {0, 2, 1, 4, 3};
        if (direction < 1 || direction > 4)
            ImpossibleState("a reversed slide in no direction");
        direction = kReversed[direction];
        distance = -distance;
    }
    Anim2(row, col, width, height, direction, distance, speed, erase);
}

void LessonFrame::CommentStep(const Text& text)
{
    Comment(text);
    EndOfStep();
}

void LessonFrame::ParagraphStep(const Text& text)
{
    SkipLines();
    WordWrap38(text);
    EndOfStep();
}

void LessonFrame::HighlightedSteps(const std::vector<Text>& items, const std::vector<double>& rows)
{
    const Text marker = kBullet;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0) {
            // Item k - 1 is printed again over its cyan copy, so rows[k - 1] must be the row where
            // it first appeared. The list needs a row for each item but the last; a shorter one
            // makes at() throw. The new item then follows below the reprinted one.
            LocateRC(rows.at(k - 1), 1);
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
    if (ShowsConceptScreens(CurrentLessonMode())) {
        NavigationSetup();
        LessonPause();
        // The pause that ends a screen's first step: the previous-screen
        // command now restarts this screen instead of going back one.
        e.gAtFirstStep = 0;
        // On a concept screen the result of the pause is not looked at; the option buttons matter
        // only in the worked solutions below.
        return;
    }
    NavigationSetup();
    // Cases without a break end in a call that throws. The three End cases leave through
    // SkipToEndOfSolution, which WorkedSolutionFlow catches, so the rest of the lesson's steps is
    // passed over but the closing choice is still offered.
    switch (LessonPause()) {
    case PauseEnd::BeginExample:
        e.gExampleReplay = 1;
        ToExamples();
    case PauseEnd::BeginExplanation:
        e.gExplainProblem = 1;
        ToPractice();
    case PauseEnd::BeginTestExplanation: RerunNow();
    case PauseEnd::EndExample:
    case PauseEnd::EndExplanation:
    case PauseEnd::EndTestExplanation: throw SkipToEndOfSolution{};
    case PauseEnd::Continue: break;
    }
}

void LessonFrame::ConceptScreens()
{
    auto& e = engine();
    const int n = options_.screenCount;
    e.gScreenCount = n;
    e.gExamplesInARow = 0;
    e.gExamplesShown = 0;
    if (e.gScreenNum < 1 || e.gScreenNum > n)
        ImpossibleState("a concept screen outside the lesson's screens");
    // Starts at gScreenNum, not at 1, so a run can begin in the middle: with three screens and
    // gScreenNum 2 it shows 2 and 3, then moves on to the examples.
    for (int k = e.gScreenNum; k <= n; ++k) {
        e.gScreenNum = k;
        // Set anew for each screen; the first EndOfStep on it clears the flag.
        e.gAtFirstStep = 1;
        NewScreen();
        // With this option the lesson's own ConceptScreen gets 1 to n - 1 only, and is not called
        // at all when n is 1.
        if (options_.closingConceptScreen && k == n)
            ClosingConceptScreen();
        else
            ConceptScreen(k);
    }
    e.gAtFirstStep = 0;
    ToExamples();
}

void LessonFrame::ClosingConceptScreen()
{
    LocateRC(3, 1);
    WordWrap("Now let's look at some examples.");
    EndOfStep();
}

void LessonFrame::ProblemHeading()
{
    NewScreen();
    LocateRC(options_.headingRow, 1);
    PrintProblemHeading();
}

void LessonFrame::QuestionFlow()
{
    // The problem must be generated before either branch, since both the printing and the choices
    // rest on it. The box parameters are set afterwards, just before ShowChoices draws with them.
    ProblemHeading();
    GenerateProblem();
    if (options_.answerOrder == AnswerRunOrder::GenerateBuildPrint) {
        BuildChoices();
        PrintProblem();
    } else {
        PrintProblem();
        BuildChoices();
    }
    const AnswerLayout& a = options_.answerLayout;
    picAnswerSetParameters(a.layout, a.row, a.col1, a.col2, a.col3, a.boxWidth, a.boxHeight, a.gap, a.fontName,
                           a.fontSize, a.textOffset);
    AfterAnswer(ShowChoices());
}

void LessonFrame::ShowAnswerBoxes(const ChoiceSet& choices, ChoiceOrder& order)
{
    // Fills order, which ShowChoices later hands to the answer check; an override must fill it as
    // well.
    picAnswerShowChoices(choices.ChoiceKind, choices.ChoiceText, order, choices.CorrectChoice);
}

std::optional<ResultOption> LessonFrame::ShowChoices()
{
    auto& e = engine();
    LocateRC(options_.choicesRow, 1);
    ShowAnswerBoxes(choices_, order_);
    // A reviewed test problem shows its boxes and the review window but waits for no answer, so
    // there is no result option to return.
    if (e.gLessonTest.ReviewProblem > 0 || e.gUnitTest.ReviewProblem > 0) {
        ShowFrmTestProbReview();
        return std::nullopt;
    }
    LocateRC(options_.choicesRow + 6, 1);
    const int answerChosen = picAnswerWaitForChoice(choices_.ChoiceKind);
    // Stands before the check so that a wait cut short by a leave or re-run is not judged as an
    // answer.
    ThrowIfLessonEnding();
    return picAnswerCheckChoice(answerChosen, choices_.CorrectChoice, order_);
}

void LessonFrame::AfterAnswer(std::optional<ResultOption> choice)
{
    auto& e = engine();
    // Tested first, so a unit test or diagnostic run goes back to its driver whatever the choice
    // was.
    if (e.gUnitTest.Active == 1 || e.gDiagnostic.Active == 1)
        RerunNow();  // the unit-test driver or the diagnostic sequence goes on
    if (e.gLessonTest.Active != 1) {
        // Practice always has the dialog's option; none is a state that cannot occur.
        ActOnResultOption(choice.value_or(ResultOption{}));
        return;
    }
    // The next test problem, or the explanation of the reviewed one.
    if (e.gLessonTest.Problem < 6 || e.gLessonTest.ReviewExplain == 1)
        RerunNow();
    // Reached from problem 6 on, when no explanation was asked for; problems 1 to 5 have already
    // left through RerunNow.
    ShowTestResults();
}

void LessonFrame::WorkedSolutionFlow()
{
    ProblemHeading();
    GenerateProblem();
    // The try covers the first pause as well, so skipping there also lands at EndOfSolution. An
    // EndOfRun is not caught here and passes on to Run.
    try {
        if (options_.solutionStartsWithProblem) {
            PrintProblem();
            EndOfStep();
        }
        WorkedSolution();
    } catch (const SkipToEndOfSolution&) {
    }
    EndOfSolution();
}

void LessonFrame::EndOfSolution()
{
    auto& e = engine();
    switch (CurrentLessonMode()) {
    case LessonMode::Explanation:
        ActOnResultOption(ShowProblemOptions());
        break;
    case LessonMode::Example:
        if (AskAnotherExample() == 1)
            ToExamples();
        ToPractice();
    case LessonMode::LessonTestExplanation: ShowTestResults();
    case LessonMode::UnitTestExplanation:
        // Both review fields are cleared before the re-run, or the next run would still find a
        // problem marked for review.
        e.gUnitTest.ReviewProblem = 0;
        e.gUnitTest.ReviewExplain = 0;
        RerunNow();
    default: ImpossibleState("the end of a worked solution in no solution mode");
    }
}

// "See an example" shows a new example in every lesson, as the button says.
void LessonFrame::ActOnResultOption(ResultOption option)
{
    auto& e = engine();
    // Each case ends in a throw, so none runs into the next. The call after the switch is reached
    // only by a value that names no option.
    switch (option) {
    case ResultOption::TryAgain:
        e.gTryAgain = 1;
        ToPractice();
    case ResultOption::DifferentProblem: ToPractice();
    case ResultOption::Explanation:
        e.gExplainProblem = 1;
        ToPractice();
    case ResultOption::Example: ToExamples();
    case ResultOption::LeaveLesson:
        LeaveLessonNow();
        EndRun();
    }
    ImpossibleState("a feedback option outside 1 to 5");
}

void LessonFrame::ShowTestResults()
{
    ShowFrmLessonTestResults();
    RerunNow();
}

void LessonFrame::RerunNow()
{
    // Tells the dispatcher to call the lesson again; it must be set before EndRun, which does not
    // return.
    engine().gRerunLesson = 1;
    EndRun();
}

void LessonFrame::ToExamples()
{
    // The section is changed first because EndRun throws.
    MoveToSection(static_cast<int>(Section::Examples));
    EndRun();
}

void LessonFrame::ToPractice()
{
    MoveToSection(static_cast<int>(Section::Practice));
    EndRun();
}

void LessonFrame::EndRun()
{
    // Ways out through here reset the count; a LessonUnwind goes past this line. The throw also
    // unwinds the lesson's own hooks, whose remaining steps are not shown.
    engine().gExamplesInARow = 0;
    throw EndOfRun{};
}

}  // namespace corvanta::lessons
