#pragma once
#include "lessons/unit3/Hourly_Pay.h"
#include "lessons/unit3/wage_lesson.h"

namespace corvanta::unit3 {

// The lesson "Hourly Pay" on the shared frame.
class HourlyPayLesson : public WageLesson {
public:
    HourlyPayLesson()
        : WageLesson({.title = kHourlyPayTitle, .screenCount = 2, .answerOrder = lessons::AnswerRunOrder::GenerateBuildPrint, .answerLayout = lessons::StandardAnswerLayout(14), .choicesRow = 10})
    {
    }

protected:
    void GenerateProblem() override;
    void BuildChoices() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    HourlyPayProblem problem_;
};

namespace Hourly_Pay {
void RunLesson();
}

}  // namespace corvanta::unit3
