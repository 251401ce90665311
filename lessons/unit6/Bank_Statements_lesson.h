#pragma once
#include "lessons/unit6/Bank_Statements.h"
#include "lessons/unit6/unit6_support.h"

namespace corvanta::unit6 {

// The lesson "Bank Statements": one month's statement whose ending balance
// the student finds from the beginning balance, the checks and the deposits;
// the explanation adds up both columns and writes the totals and the ending
// balance into the statement's summary line.
class BankStatementsLesson : public lessons::GeneratedLesson<StatementGenerator> {
public:
    BankStatementsLesson() : GeneratedLesson({.title = kBankStatementsTitle,
                                              .screenCount = 3,
                                              .answerLayout = kMoneyAnswerLayout,
                                              .closingConceptScreen = true}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    // One column added up below the statement and its total written into
    // the summary cell at x.
    void AddUpColumn(const ColumnSum& sum, Money total, double cellX);
    void ClearWorkRows();
};

// The statement of a problem on form canvas 1, rows 6.8 to 13.8, its three
// summary cells after the beginning balance left empty.
void DrawBankStatement(const StatementProblem& p);
// Writes an amount in red into the summary cell at x.
void WriteSummaryCell(double x, Money amount);

}  // namespace corvanta::unit6
