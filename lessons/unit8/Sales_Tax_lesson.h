#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit8/Sales_Tax.h"

namespace corvanta::unit8 {

// The lesson "Sales Tax": the tax as the price times the rate written as a
// decimal, worked as a column multiplication and rounded to the cent.
class SalesTaxLesson : public lessons::LessonFrame {
public:
    SalesTaxLesson()
        : LessonFrame({.title = kSalesTaxTitle,
                       .screenCount = 4,
                       .answerLayout = lessons::StandardAnswerLayout(16),
                       .closingConceptScreen = true})
    {
    }

protected:
    void GenerateProblem() override { problem_ = SalesTaxGenerator{}.generateProblem(Random::program()); }
    void BuildChoices() override { TakeChoices(SalesTaxGenerator{}.buildChoices(problem_, Random::program()).choices); }
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    // The problem of this run.
    SalesTaxProblem problem_;
};

}  // namespace corvanta::unit8
