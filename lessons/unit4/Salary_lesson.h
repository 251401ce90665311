#pragma once
#include "lessons/unit4/Salary.h"
#include "lessons/unit4/unit4_lesson.h"

namespace corvanta::unit4 {

// The lesson "Salary": four concept screens, the pay-period table, and two
// kinds of problem (the annual salary or the salary per pay period).
class SalaryLesson : public lessons::LessonFrame {
public:
    SalaryLesson();

protected:
    void GenerateProblem() override;
    void BuildChoices() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    void FindAnnualSalary();
    void FindPeriodSalary();

protected:
    SalaryProblem problem_;  // lives for this run only
};

namespace Salary {
void RunLesson();
}

}  // namespace corvanta::unit4
