#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit8/Total_Purchase_Price.h"

namespace corvanta::unit8 {

// The lesson "Total Purchase Price": the prices added, the tax on their sum,
// and the two added again.
class TotalPurchaseLesson : public lessons::GeneratedLesson<TotalPurchaseGenerator> {
public:
    TotalPurchaseLesson() : GeneratedLesson({.title = kTotalPurchasePriceTitle,
                                             .screenCount = 2,
                                             .answerLayout = lessons::StandardAnswerLayout(16),
                                             .closingConceptScreen = true}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
};

}  // namespace corvanta::unit8
