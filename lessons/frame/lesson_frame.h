#pragma once
#include "lesson_flow/choice_generation.h"
#include "lesson_flow/lesson_registry.h"
#include "lesson_window/lesson_mode.h"
#include "lessons/frame/lesson_steps.h"
#include "lessons/frame/problem_support.h"
#include "platform/random.h"
// What a lesson writes its screens with: the grid and its text, wrapping,
// number texts, lines, boxes, brackets, arrows and graphs, animation, the
// wiper box and moving strings.
#include "drawing/animation.h"
#include "drawing/arrows.h"
#include "drawing/brackets.h"
#include "drawing/graph.h"
#include "drawing/lines_boxes.h"
#include "lesson_window/helpers.h"
#include "lesson_window/number_format.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"
#include "panels/move_strings.h"
#include "panels/wiper_box.h"

#include <optional>
#include <source_location>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The one lesson procedure of the course. One LessonFrame object lives for
// one run (the dispatcher calls the lesson again for every change of section,
// screen or problem): the frame owns the flow (entry, the branch on the lesson
// mode, pauses and their option buttons, the answer step, tests, examples,
// concept screens and the ways out); a lesson derives from it, gives its row
// of values (LessonOptions) and its content through the hooks, and nothing
// else. Nothing of a run outlives the object.
//
// A lesson is two module pairs named after its title and one registration
// line. Its pure generator (lessons/unitN/Hourly_Pay.{h,cpp}, no widget
// header) has the title constant, its ranges as named constants at the top,
// and draws the problem and builds its ChoiceSet from the generator it is
// given (the lesson passes the program's, a sweep its own), with the draws of
// platform/draws.h (Draw, DrawBelow, DrawSingle, Rand, RandInt) and the kit's
// problem_support.h (RedrawGuard, Money, DollarRunChoices, MoneyChoices with
// its quarter spread):
//
//   class HourlyPayGenerator {
//   public:
//       static constexpr const char* kTitle = kHourlyPayTitle;  // the menu's title
//       HourlyPayProblem generateProblem(Random& rng) const;
//       HourlyPayQuestion buildChoices(const HourlyPayProblem& problem, Random& rng) const;  // or a ChoiceSet
//   };
//
// Its lesson class (Hourly_Pay_lesson.{h,cpp}) stands on GeneratedLesson,
// which holds the run's problem_ and draws it and the choices through the
// generator; the lesson gives its row of values and its content:
//
//   class HourlyPayLesson : public lessons::GeneratedLesson<HourlyPayGenerator, WageLesson> {
//   public:
//       HourlyPayLesson() : GeneratedLesson({.title = kHourlyPayTitle, .screenCount = 2,
//                                            .answerOrder = AnswerRunOrder::GenerateBuildPrint,
//                                            .answerLayout = StandardAnswerLayout(14), .choicesRow = 10}) {}
//   protected:
//       void PrintProblem() override;       // LocateRC(4, 1); WordWrap38(...): draws nothing random
//       void WorkedSolution() override;     // runs after the frame's PrintProblem and first pause
//       void ConceptScreen(int k) override; // k = 1 to screenCount
//   };
//   CORVANTA_REGISTER_LESSON_CLASS(HourlyPayLesson);  // in the .cpp
//
//   The second argument is a base of the unit's own (WageLesson, Unit2Lesson,
//   DiscountLesson, ...), LessonFrame when left out. A base that two lessons
//   share because they draw the same kind of problem holds it itself through
//   ProblemHolder (NetDepositLesson for the checking ticket and the savings
//   slip, PercentPartsLesson); a lesson that does more after the draw
//   overrides GenerateProblem and calls GeneratedLesson::GenerateProblem.
//
//   Worked steps (lessons/frame/lesson_steps.h) open the wiper box with
//   ShowWiperBox(row), write their comments with Comment(text) (the box swept,
//   then the text) or CommentStep(text) (with the pause), print at a place
//   with PrintAt / PrintsAt / ColorPrintAt / ColorPrintsAt, blank a row with
//   BlankRow, slide values with AnimateValue and end every step with EndOfStep.
//
//   Time cards, with their own layout: .answerLayout = {.row = 17, .boxWidth = 18, .gap = 20,
//   .fontName = "Times New Roman", .fontSize = 18}, and the default GeneratePrintBuild order.
//
//   // Unit 5 (taxes, checking): the default order (print, then build), the
//   // lesson's layout and choices row (rcRow). A form is drawn by
//   // PrintProblem with drawing/form_canvas.h (FormCanvasSetup, FormLine,
//   // FormBox, FormBoxFilled, FormBoxHatched, picGraph2DPrint, FormCanvasShow)
//   // and colours by number from drawing/palette.h.
//   SocialSecurityTaxLesson() : GeneratedLesson({.title = "Social Security Tax", .screenCount = N,
//                                                .answerLayout = StandardAnswerLayout(16), .choicesRow = R}) {}
//   // Reconciliation shows its two boxes itself:
//   void ShowAnswerBoxes(const ChoiceSet& c, ChoiceOrder& order) override;  // gChoiceCount = 2, order 1..5
//   // Federal Income Tax draws its table with the boxes, in ShowAnswerBoxes.
//
//   // Unit 7 (savings): the frame adds the closing concept screen ("Now
//   // let's look at some examples." at row 3) as screen screenCount, so
//   // ConceptScreen gets 1 to screenCount - 1; InitTables fills the tables
//   // before the lesson-mode setup; AnimateValue takes fractional values.
//   SavingsAccountDepositsLesson() : GeneratedLesson({.title = "Savings Account Deposits", .screenCount = N,
//                                                     .answerLayout = StandardAnswerLayout(16),
//                                                     .closingConceptScreen = true}) {}
//
// The registered title is the generator's, the menu's (the course tables,
// checked by a test); the display title in the options may differ ("Weekly
// Time Card I" shows "Weekly Time Card - Part 1"). Positions are text-grid
// rows and columns and may be fractional. "See an example" after an answer
// shows a new example in every unit. A state that cannot occur ends through
// ImpossibleState, which names the lesson and the place. Tests:
// tests/support/lesson_drives.h (the whole lesson and the unit test from the
// menu, given a table of the unit's lessons), lesson_harness.h (the
// autopilot, ExpectPrintProblemDrawsNothing) and lesson_sweep.h (the
// all-seeds sweep, pinned questions); the bench figure:
// bench::ReportSeedSweep("Hourly_Pay", HourlyPayGenerator{}).

namespace corvanta::lessons {

// The order of the lesson's steps in a question run (the explanation run
// never builds choices).
enum class AnswerRunOrder {
    GeneratePrintBuild,  // units 5 to 8, the time cards, Salary
    GenerateBuildPrint,  // units 1 and 2, and most wage lessons
};

// The answer boxes' place (picAnswerSetParameters): layout, first row, left,
// right and third column, box width in columns, box height and gap in pixels,
// font ("" Courier New) and size (0 for 20), and how many pixels the texts
// stand lower in their boxes (negative: higher).
struct AnswerLayout {
    int layout = 2;
    double row = 16, col1 = 1, col2 = 21, col3 = 0, boxWidth = 16, boxHeight = 50, gap = 27;
    std::string fontName{};
    double fontSize = 0;
    double textOffset = 0;
};

// Two columns of boxes 16 wide from `row`: the layout most lessons use.
inline AnswerLayout StandardAnswerLayout(double row) { return AnswerLayout{.row = row}; }
// Five sentences in one column of boxes 25 wide from row 15, in Times New
// Roman 14 two pixels higher than the boxes' own text (checks and slips).
inline AnswerLayout SentenceAnswerLayout()
{
    return AnswerLayout{.layout = 1, .row = 15, .col1 = 1, .col2 = 21, .col3 = 0, .boxWidth = 25, .boxHeight = 40,
                        .gap = 10, .fontName = "TNR", .fontSize = 14, .textOffset = -2};
}

// A lesson's row of the frame's table of per-lesson values.
struct LessonOptions {
    // The title of the screen header and the window caption.
    std::string title{};
    // The concept screens, the frame's closing screen included.
    int screenCount = 1;
    AnswerRunOrder answerOrder = AnswerRunOrder::GeneratePrintBuild;
    AnswerLayout answerLayout;
    // Where the print position stands while the boxes are shown (and six rows
    // lower during the wait); the boxes themselves follow answerLayout.
    double choicesRow = 0;
    // The row of the problem heading (Order of Operations 1.8).
    double headingRow = 2;
    // The frame prints the problem and pauses before the worked solution; a
    // lesson whose worked solution starts on its own screen says false.
    bool solutionStartsWithProblem = true;
    // The last concept screen is the frame's: "Now let's look at some
    // examples." at row 3, then the examples.
    bool closingConceptScreen = false;
};

// The values the lessons of units 1 and 2 share: choices built before the
// problem is printed, the boxes from row 14, a worked solution that begins on
// its own (a lesson that begins it with the problem and a pause sets
// solutionStartsWithProblem).
LessonOptions ArithmeticLessonOptions(std::string title, int screenCount);

class LessonFrame {
public:
    explicit LessonFrame(LessonOptions options);
    virtual ~LessonFrame() = default;
    LessonFrame(const LessonFrame&) = delete;
    LessonFrame& operator=(const LessonFrame&) = delete;

    // One run: returns when the run has ended by any way out; gRerunLesson
    // and gLeaveLesson then tell the dispatcher what follows.
    void Run();

    const LessonOptions& Options() const { return options_; }

protected:
    // --- What the lesson gives ---
    // Entry, before the lesson-mode setup: tables and flags; draws nothing.
    virtual void InitTables() {}
    // Draws the problem from the generator the mode setup seeded and keeps it.
    virtual void GenerateProblem() = 0;
    // Question runs only: builds the choice set (may draw) and hands it to
    // TakeChoices. Prints nothing.
    virtual void BuildChoices() = 0;
    // The problem below the heading (and the lesson's form). Draws nothing.
    virtual void PrintProblem() = 0;
    // The worked solution's steps, each ending with EndOfStep.
    virtual void WorkedSolution() = 0;
    // Concept screen k, after the frame's NewScreen.
    virtual void ConceptScreen(int k) = 0;
    // Shows the answer boxes; a lesson with boxes of its own (two or three
    // fixed ones) overrides it, fills `order` and sets gChoiceCount.
    virtual void ShowAnswerBoxes(const ChoiceSet& choices, ChoiceOrder& order);

    // --- What the frame gives the lesson ---
    // The pause at the end of a step; in a worked solution it also acts on
    // the option buttons (which may end the solution or the run).
    void EndOfStep();
    // A comment in the wiper box (Comment) and the pause that ends its step.
    void CommentStep(const Text& text);
    // A paragraph of a concept screen: a blank line, the text wrapped at 38
    // columns, and the pause that ends its step.
    void ParagraphStep(const Text& text);
    void LocateRC(double row, double col);
    void NewScreen();
    // Slides a rectangle of the panel (fractional values allowed); a negative
    // distance reverses the direction (1 up, 2 down, 3 left, 4 right).
    void AnimateValue(double row, double col, double width, double height, int direction, double distance,
                      double speed, int erase);
    // A list of steps shown one per pause, each behind a filled box with a
    // hanging indent of 3: the newest in cyan, the one before it printed
    // again in white at its own row (rows[k] for item k + 1, from 0).
    void HighlightedSteps(const std::vector<Text>& items, const std::vector<double>& rows);
    // Stores the question's choice set; its kind is the answer kind.
    void TakeChoices(const ChoiceSet& choices);
    // Ends the program naming the lesson and the caller's place.
    [[noreturn]] void ImpossibleState(const char* what,
                                      std::source_location where = std::source_location::current()) const;

private:
    void ConceptScreens();
    void ClosingConceptScreen();
    void QuestionFlow();
    void WorkedSolutionFlow();
    void ProblemHeading();
    std::optional<ResultOption> ShowChoices();
    void AfterAnswer(std::optional<ResultOption> choice);
    void EndOfSolution();
    void ActOnResultOption(ResultOption option);
    [[noreturn]] void ShowTestResults();
    [[noreturn]] void RerunNow();
    [[noreturn]] void ToExamples();
    [[noreturn]] void ToPractice();
    [[noreturn]] void EndRun();

    const LessonOptions options_;
    ChoiceSet choices_;
    ChoiceOrder order_;
};

// One run of a lesson: the object lives for this run only.
template <class Lesson>
void RunOnce()
{
    Lesson lesson;
    lesson.Run();
}

// The problem of one run. A base that two lessons share because they draw
// the same kind of problem holds it through this, for its own steps.
template <class Problem, class Base = LessonFrame>
class ProblemHolder : public Base {
public:
    using Base::Base;
    using HeldProblem = Problem;

protected:
    Problem problem_;  // lives for this run only
};

template <class Generator>
using GeneratedProblem = decltype(std::declval<const Generator&>().generateProblem(std::declval<Random&>()));

template <class Generator, class Base>
using GeneratedLessonBase = std::conditional_t<requires { typename Base::HeldProblem; }, Base,
                                               ProblemHolder<GeneratedProblem<Generator>, Base>>;

// What a generator's buildChoices hands back: its question or the set alone.
inline const ChoiceSet& ChoicesOf(const ChoiceSet& choices) { return choices; }
template <class Question>
const ChoiceSet& ChoicesOf(const Question& question)
{
    return question.choices;
}

// A lesson on its pure generator: the problem and the choices are drawn by
// the generator from the program's random generator, so that the lesson on
// screen and the sweeps draw the same; the lesson gives the rest.
template <class Generator, class Base = LessonFrame>
class GeneratedLesson : public GeneratedLessonBase<Generator, Base> {
    using Parent = GeneratedLessonBase<Generator, Base>;
    static_assert(std::is_same_v<typename Parent::HeldProblem, GeneratedProblem<Generator>>);

public:
    using Parent::Parent;
    // The menu's title, under which the lesson registers.
    static constexpr const char* kMenuTitle = Generator::kTitle;

protected:
    void GenerateProblem() override { this->problem_ = Generator{}.generateProblem(Random::program()); }
    void BuildChoices() override
    {
        this->TakeChoices(ChoicesOf(Generator{}.buildChoices(this->problem_, Random::program())));
    }
};

}  // namespace corvanta::lessons

// One line in a lesson's module registers it with the dispatcher under its
// generator's title: CORVANTA_REGISTER_LESSON_CLASS(HourlyPayLesson); a
// lesson whose window shows another title than the menu's names it second.
#define CORVANTA_REGISTER_LESSON_CLASS(Lesson, ...) \
    CORVANTA_REGISTER_LESSON(Lesson::kMenuTitle, ::corvanta::lessons::RunOnce<Lesson> __VA_OPT__(, ) __VA_ARGS__)

namespace corvanta::lessons {

// "Would you like to see another example?": 1 Yes, 2 No.
int AskAnotherExample();

}  // namespace corvanta::lessons
