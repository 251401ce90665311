#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit7/Savings_Account_Deposits.h"

namespace corvanta::unit7 {

// The lesson "Savings Account Deposits": a filled-in savings deposit slip
// whose net deposit the student finds; the explanation builds the formula
// below the slip and slides the amounts into it.
class SavingsAccountDepositsLesson : public lessons::LessonFrame {
public:
    SavingsAccountDepositsLesson();

protected:
    void GenerateProblem() override;
    void BuildChoices() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    // The net-deposit formula in cyan, its two-word terms stacked around
    // `middleRow`; each piece word-wrapped, or printed as a plain line.
    void PrintFormula(double middleRow, bool wordWrapped);
    void Step(const Text& comment);

protected:
    DepositProblem problem_;  // lives for this run only
};

// The savings deposit slip of a problem on form canvas 1, rows 7 to 13.
void DrawDepositSlip(const DepositProblem& p);

namespace Savings_Account_Deposits {
void RunLesson();
}

}  // namespace corvanta::unit7
