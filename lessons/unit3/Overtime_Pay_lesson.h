#pragma once
#include "lessons/unit3/Overtime_Pay.h"
#include "lessons/unit3/wage_lesson.h"

namespace corvanta::unit3 {

// The lesson "Overtime Pay" on the shared frame.
class OvertimePayLesson : public WageLesson {
public:
    OvertimePayLesson()
        : WageLesson({.title = kOvertimePayTitle, .screenCount = 2, .answerOrder = lessons::AnswerRunOrder::GenerateBuildPrint, .answerLayout = lessons::StandardAnswerLayout(14), .choicesRow = 12})
    {
    }

protected:
    void GenerateProblem() override;
    void BuildChoices() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    OvertimePayProblem problem_;
};

namespace Overtime_Pay {
void RunLesson();
}

}  // namespace corvanta::unit3
