#pragma once
#include "lessons/unit4/Salary.h"
#include "lessons/unit4/unit4_lesson.h"

namespace corvanta::unit4 {

// The lesson "Salary": four concept screens, the pay-period table, and two
// kinds of problem (the annual salary or the salary per pay period).
class SalaryLesson : public lessons::GeneratedLesson<SalaryGenerator> {
public:
    SalaryLesson() : GeneratedLesson({.title = kSalaryTitle,
                                      .screenCount = 4,
                                      .answerOrder = lessons::AnswerRunOrder::GeneratePrintBuild,
                                      .answerLayout = lessons::StandardAnswerLayout(17),
                                      .choicesRow = 10}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    void FindAnnualSalary();
    void FindPeriodSalary();
};

}  // namespace corvanta::unit4
