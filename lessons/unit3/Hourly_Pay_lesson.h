/*
 * Joins the hourly-pay generator to the wage lesson frame and sets where the screen parts go.
 */
#pragma once
#include "lessons/unit3/Hourly_Pay.h"
#include "lessons/unit3/wage_lesson.h"

namespace corvanta::unit3 {

// The lesson "Hourly Pay" on the shared frame.
class HourlyPayLesson : public lessons::GeneratedLesson<HourlyPayGenerator, WageLesson> {
public:
    // ConceptScreen has one branch for k = 1 and one for the rest, so more screens need more
    // branches there.
    HourlyPayLesson() : GeneratedLesson({.title = kHourlyPayTitle, .screenCount = 2, .answerOrder = lessons::AnswerRunOrder::GenerateBuildPrint, .answerLayout = lessons::StandardAnswerLayout(14), .choicesRow = 10}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
};

}  // namespace corvanta::unit3
