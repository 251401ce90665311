#pragma once
#include "lessons/unit3/Total_Pay.h"
#include "lessons/unit3/wage_lesson.h"

namespace corvanta::unit3 {

// The lesson "Total Pay" on the shared frame.
class TotalPayLesson : public WageLesson {
public:
    TotalPayLesson()
        : WageLesson({.title = kTotalPayTitle, .screenCount = 1, .answerOrder = lessons::AnswerRunOrder::GenerateBuildPrint, .answerLayout = lessons::StandardAnswerLayout(14), .choicesRow = 12})
    {
    }

protected:
    void GenerateProblem() override;
    void BuildChoices() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    TotalPayProblem problem_;
};

namespace Total_Pay {
void RunLesson();
}

}  // namespace corvanta::unit3
