#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit8/Total_Purchase_Price.h"

namespace corvanta::unit8 {

// The lesson "Total Purchase Price": the prices added, the tax on their sum,
// and the two added again.
class TotalPurchaseLesson : public lessons::LessonFrame {
public:
    TotalPurchaseLesson()
        : LessonFrame({.title = kTotalPurchasePriceTitle,
                       .screenCount = 2,
                       .answerLayout = lessons::StandardAnswerLayout(16),
                       .closingConceptScreen = true})
    {
    }

protected:
    void GenerateProblem() override { problem_ = TotalPurchaseGenerator{}.generateProblem(Random::program()); }
    void BuildChoices() override { TakeChoices(TotalPurchaseGenerator{}.buildChoices(problem_, Random::program()).choices); }
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    // The problem of this run.
    TotalPurchaseProblem problem_;
};

}  // namespace corvanta::unit8
