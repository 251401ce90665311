#pragma once
#include "lessons/unit8/Coupons_and_Rebates_lesson.h"
#include "lessons/unit8/Sale_Price.h"

namespace corvanta::unit8 {

// The lesson "Sale Price": the markdown from its rate, rounded to cents,
// then taken off the regular selling price.
class SalePriceLesson : public lessons::GeneratedLesson<SalePriceGenerator, DiscountLesson> {
public:
    SalePriceLesson() : GeneratedLesson({.title = kSalePriceTitle,
                                         .screenCount = 4,
                                         .answerLayout = lessons::StandardAnswerLayout(16),
                                         .closingConceptScreen = true}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
};

}  // namespace corvanta::unit8
