#pragma once
#include "lessons/unit8/Coupons_and_Rebates_lesson.h"
#include "lessons/unit8/Markdown.h"

namespace corvanta::unit8 {

// The lesson "Markdown": the regular selling price less the sale price.
class MarkdownLesson : public DiscountLesson {
public:
    MarkdownLesson()
        : DiscountLesson({.title = kMarkdownTitle,
                          .screenCount = 3,
                          .answerLayout = lessons::StandardAnswerLayout(16),
                          .closingConceptScreen = true})
    {
    }

protected:
    void GenerateProblem() override { problem_ = MarkdownGenerator{}.generateProblem(Random::program()); }
    void BuildChoices() override { TakeChoices(MarkdownGenerator{}.buildChoices(problem_, Random::program()).choices); }
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    // The problem of this run.
    MarkdownProblem problem_;
};

}  // namespace corvanta::unit8
