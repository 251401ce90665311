#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit8/Sales_Tax.h"

namespace corvanta::unit8 {

// The lesson "Sales Tax": the tax as the price times the rate written as a
// decimal, worked as a column multiplication and rounded to the cent.
class SalesTaxLesson : public lessons::GeneratedLesson<SalesTaxGenerator> {
public:
    SalesTaxLesson() : GeneratedLesson({.title = kSalesTaxTitle,
                                        .screenCount = 4,
                                        .answerLayout = lessons::StandardAnswerLayout(16),
                                        .closingConceptScreen = true}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
};

}  // namespace corvanta::unit8
