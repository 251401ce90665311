#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit5/Earnings_Statement.h"

namespace corvanta::unit5 {

// The lesson "Earnings Statement" on the shared frame: the net pay read
// from an earnings statement, gross pay less the deductions it lists.
class EarningsStatementLesson : public lessons::GeneratedLesson<EarningsGenerator> {
public:
    EarningsStatementLesson() : GeneratedLesson({.title = kEarningsTitle,
                                                 .screenCount = 2,
                                                 .answerLayout = lessons::StandardAnswerLayout(16),
                                                 .closingConceptScreen = true}) {}

protected:
    // The question and the statement with every cell but NET PAY filled.
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    void FindTotalDeductions();
};

// The statement of the problem on form canvas 1, from row 5 across 38
// columns and 6.5 rows; the NET PAY cell stays empty. The canvas is left in
// black, Courier New 12, for the explanation's net pay.
void DrawEarningsStatement(const EarningsProblem& p);
// Fills the NET PAY cell of the drawn statement.
void FillNetPayCell(const EarningsProblem& p);

}  // namespace corvanta::unit5
