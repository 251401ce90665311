#pragma once
#include "lessons/unit7/Account_Statements.h"
#include "lessons/unit7/Passbooks_lesson.h"

namespace corvanta::unit7 {

void DrawStatement(const StatementProblem& p);

// The lesson "Account Statements": the new balance of a monthly statement,
// worked as on a passbook.
class AccountStatementsLesson : public lessons::GeneratedLesson<StatementGenerator, EntryTableLesson> {
public:
    AccountStatementsLesson() : GeneratedLesson({.title = kAccountStatementsTitle,
                                                 .screenCount = 2,
                                                 .answerLayout = lessons::StandardAnswerLayout(16),
                                                 .closingConceptScreen = true}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override { BalanceWalkthrough(problem_.Table, "statement"); }
    void ConceptScreen(int k) override;
};

}  // namespace corvanta::unit7
