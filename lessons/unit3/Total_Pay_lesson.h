/*
 * Ties TotalPayGenerator to the shared lesson frame on top of WageLesson: the constructor hands
 * over the window's settings, and the overrides supply the problem text, the worked solution and
 * the concept screen.
 */
#pragma once
#include "lessons/unit3/Total_Pay.h"
#include "lessons/unit3/wage_lesson.h"

namespace corvanta::unit3 {

// The lesson "Total Pay" on the shared frame.
class TotalPayLesson : public lessons::GeneratedLesson<TotalPayGenerator, WageLesson> {
public:
    TotalPayLesson() : GeneratedLesson({.title = kTotalPayTitle, .screenCount = 1, .answerOrder = lessons::AnswerRunOrder::GenerateBuildPrint, .answerLayout = lessons::StandardAnswerLayout(14), .choicesRow = 12}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
};

}  // namespace corvanta::unit3
