#include "demo_lesson.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/number_format.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"
#include "lessons/frame/lesson_frame.h"
#include "shell/dispatcher.h"
#include "shell/lesson_registry.h"

namespace corvanta::demo {
namespace {

class DemoLesson : public lessons::LessonFrame {
public:
    DemoLesson()
        : LessonFrame({.title = kDemoTitle,
                       .screenCount = 2,
                       .answerLayout = lessons::StandardAnswerLayout(14),
                       .choicesRow = 12,
                       .closingConceptScreen = true})
    {
    }

protected:
    void GenerateProblem() override
    {
        shown_.mode = engine().gLessonMode;
        shown_.amount = Money::FromCents(static_cast<long long>(lessons::DrawBelow(99900)) + 100);
        shownRuns().push_back(shown_);
    }
    void BuildChoices() override
    {
        const lessons::ChoiceSet c = lessons::MoneyChoices(shown_.amount, shown_.amount.dollars() / 4);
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
        LessonFrame::ShowAnswerBoxes(choices, order);
        record().order = order;
    }
    void WorkedSolution() override
    {
        for (int step = 1; step <= 2; ++step) {
            LocateRC(6 + step, 1);
            voPrint("Step " + std::to_string(step));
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
    static Shown& record() { return shownRuns().back(); }
    Shown shown_;
};

}  // namespace

std::vector<Shown>& shownRuns()
{
    static std::vector<Shown> runs;
    return runs;
}

DemoRegistration::DemoRegistration() : registration_(kDemoTitle, lessons::RunOnce<DemoLesson>) {}

void RunActivity()
{
    engine().gDispatchTitle = kDemoTitle;
    RunActivityPasses();
}

}  // namespace corvanta::demo
