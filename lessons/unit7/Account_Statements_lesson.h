#pragma once
#include "lessons/unit7/Account_Statements.h"
#include "lessons/unit7/Passbooks_lesson.h"

namespace corvanta::unit7 {

void DrawStatement(const StatementProblem& p);

// The lesson "Account Statements": the new balance of a monthly statement,
// worked as on a passbook.
class AccountStatementsLesson : public EntryTableLesson {
public:
    AccountStatementsLesson();

protected:
    void GenerateProblem() override { problem_ = StatementGenerator{}.generateProblem(Random::program()); }
    void BuildChoices() override { TakeChoices(BalanceChoices(Random::program(), problem_.Table)); }
    void PrintProblem() override;
    void WorkedSolution() override { BalanceWalkthrough(problem_.Table, "statement"); }
    void ConceptScreen(int k) override;

    // The problem of this run.
    StatementProblem problem_;
};

namespace Account_Statements {
void RunLesson();
}

}  // namespace corvanta::unit7
