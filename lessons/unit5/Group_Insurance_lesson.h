#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit5/Group_Insurance.h"

namespace corvanta::unit5 {

// The lesson "Group Insurance" on the shared frame: the employee's percent
// of the annual cost, divided among the pay periods.
class GroupInsuranceLesson : public lessons::GeneratedLesson<GroupInsuranceGenerator> {
public:
    GroupInsuranceLesson() : GeneratedLesson({.title = kGroupInsuranceTitle,
                                              .screenCount = 2,
                                              .answerLayout = lessons::StandardAnswerLayout(16),
                                              .choicesRow = 9,
                                              .closingConceptScreen = true}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    void FindEmployeePercent();
    void FindAnnualEmployeeCost();
    void FindDeduction();
    // The columns of the employer's percent (always 2).
    int EmployerPercentLength() const;
};

}  // namespace corvanta::unit5
