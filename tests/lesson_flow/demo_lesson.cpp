/*
 * Provides a small lesson that tests can run through the real lesson frame while it writes down
 * what it showed. DemoRegistration registers it under kDemoTitle, and RunActivity selects that
 * title and starts the passes. GenerateProblem opens a new record in shownRuns(), and the later
 * hooks fill in that newest record. Tests read the list afterwards.
 */
#include "demo_lesson.h"

#include "lesson_flow/answer_box_text.h"
#include "lesson_flow/answer_boxes.h"
#include "lesson_flow/lesson_registry.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/number_format.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"
#include "lessons/frame/lesson_frame.h"
#include "shell/dispatcher.h"

namespace corvanta::demo {
namespace {

class DemoLesson : public lessons::LessonFrame {
public:
    explicit DemoLesson(bool ownTwoBoxes)
        : LessonFrame({.title = kDemoTitle,
                       .screenCount = 2,
                       .answerLayout = lessons::StandardAnswerLayout(14),
                       .choicesRow = 12,
                       .closingConceptScreen = true}),
          ownTwoBoxes_(ownTwoBoxes)
    {
    }

protected:
    void GenerateProblem() override
    {
        shown_.mode = engine().gLessonMode;
        // A draw of 0 gives 100 cents, so $1.00 is the lowest amount.
        shown_.amount = Money::FromCents(static_cast<long long>(DrawBelow(Random::program(), 99900)) + 100);
        shownRuns().push_back(shown_);
    }
    void BuildChoices() override
    {
        // Drawn even when the two fixed choices replace it, so both variants take the same numbers
        // from the stream.
        lessons::ChoiceSet c = lessons::MoneyChoices(shown_.amount, shown_.amount.dollars() / 4);
        if (ownTwoBoxes_) {
            c = {};
            c.ChoiceText[1] = "Agree";
            c.ChoiceText[2] = "Disagree";
            c.CorrectChoice = 1;
        }
        TakeChoices(c);
        record().choices = c.ChoiceText;
        record().correct = c.CorrectChoice;
        record().question = true;
    }
    void PrintProblem() override
    {
        LocateRC(4, 1);
        WordWrap("Which amount is " + FormatDollars(shown_.amount) + "?");
    }
    void ShowAnswerBoxes(const lessons::ChoiceSet& choices, ChoiceOrder& order) override
    {
        if (ownTwoBoxes_) {
            // The count has to be set before the layout, which ends the program on zero.
            engine().gChoiceCount = 2;
            picAnswerLayout();
            // All five entries are filled although two boxes show, so the recorded order has no
            // unset places.
            for (int i = 1; i <= 5; ++i)
                order[i] = i;
            for (int box = 1; box <= 2; ++box) {
                picAnswerLocate(box, 12, 40);
                picAnswervoPrint(box, choices.ChoiceText[box]);
            }
        } else {
            LessonFrame::ShowAnswerBoxes(choices, order);
        }
        record().order = order;
    }
    void WorkedSolution() override
    {
        for (int step = 1; step <= 2; ++step) {
            LocateRC(6 + step, 1);
            voPrint("Step " + std::to_string(step));
            // Recorded before EndOfStep, so the step already counts while that call runs.
            record().stepsShown = step;
            EndOfStep();
        }
    }
    void ConceptScreen(int k) override
    {
        LocateRC(3, 1);
        WordWrap("Concept screen " + std::to_string(k) + ".");
        EndOfStep();
    }

private:
    // Needs a record to exist, so GenerateProblem must have run first; back() on an empty list is
    // undefined.
    static Shown& record() { return shownRuns().back(); }
    const bool ownTwoBoxes_;
    Shown shown_;
};

}  // namespace

// The list is created at the first call and shared by all lessons in the process. It grows until a
// caller clears it through the reference.
std::vector<Shown>& shownRuns()
{
    static std::vector<Shown> runs;
    return runs;
}

DemoRegistration::DemoRegistration(bool ownTwoBoxes)
    : registration_(kDemoTitle, [ownTwoBoxes] {
          // Each run builds its own lesson; the flag is captured by value because the callback
          // outlives the constructor.
          DemoLesson lesson(ownTwoBoxes);
          lesson.Run();
      })
{
}

// Needs a live DemoRegistration, since the title is what leads to the lesson.
void RunActivity()
{
    engine().gDispatchTitle = kDemoTitle;
    RunActivityPasses();
}

}  // namespace corvanta::demo
