/*
 * Joins the overtime-pay generator to the wage lesson frame, with the answer choices from row 12
 * on.
 */
#pragma once
#include "lessons/unit3/Overtime_Pay.h"
#include "lessons/unit3/wage_lesson.h"

namespace corvanta::unit3 {

// The lesson "Overtime Pay" on the shared frame.
class OvertimePayLesson : public lessons::GeneratedLesson<OvertimePayGenerator, WageLesson> {
public:
    // The count of two matches ConceptScreen, which tells only k = 1 from the rest.
    OvertimePayLesson() : GeneratedLesson({.title = kOvertimePayTitle, .screenCount = 2, .answerOrder = lessons::AnswerRunOrder::GenerateBuildPrint, .answerLayout = lessons::StandardAnswerLayout(14), .choicesRow = 12}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
};

}  // namespace corvanta::unit3
