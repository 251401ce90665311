#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit7/Savings_Account_Withdrawals.h"

namespace corvanta::unit7 {

// The lesson "Savings Account Withdrawals": a filled-in withdrawal slip with
// one thing wrong, or nothing; the student names it among five answers.
class SavingsAccountWithdrawalsLesson : public lessons::LessonFrame {
public:
    SavingsAccountWithdrawalsLesson();

protected:
    void GenerateProblem() override;
    void BuildChoices() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    WithdrawalProblem problem_;  // lives for this run only
};

// The withdrawal slip of a problem on form canvas 1, from row 7.5.
void DrawWithdrawalSlip(const WithdrawalProblem& p);

namespace Savings_Account_Withdrawals {
void RunLesson();
}

}  // namespace corvanta::unit7
