/*
 * Declares the markdown lesson, which joins MarkdownGenerator's problems to the subtraction
 * display of DiscountLesson.
 */
#pragma once
#include "lessons/unit8/Coupons_and_Rebates_lesson.h"
#include "lessons/unit8/Markdown.h"

namespace corvanta::unit8 {

// The lesson "Markdown": the regular selling price less the sale price.
class MarkdownLesson : public lessons::GeneratedLesson<MarkdownGenerator, DiscountLesson> {
public:
    MarkdownLesson() : GeneratedLesson({.title = kMarkdownTitle,
                                        .screenCount = 3,
                                        .answerLayout = lessons::StandardAnswerLayout(16),
                                        .closingConceptScreen = true}) {}

protected:
    // These three read the current problem from problem_; WorkedSolution also relies on
    // WorkedSubtraction and FinalAnswer from the base class.
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
};

}  // namespace corvanta::unit8
