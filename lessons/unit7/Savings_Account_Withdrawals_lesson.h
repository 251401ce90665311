#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit7/Savings_Account_Withdrawals.h"

namespace corvanta::unit7 {

// The lesson "Savings Account Withdrawals": a filled-in withdrawal slip with
// one thing wrong, or nothing; the student names it among five answers.
class SavingsAccountWithdrawalsLesson : public lessons::GeneratedLesson<WithdrawalGenerator> {
public:
    SavingsAccountWithdrawalsLesson() : GeneratedLesson({.title = kWithdrawalsTitle,
                                                         .screenCount = 2,
                                                         .answerLayout = lessons::SentenceAnswerLayout(),
                                                         .closingConceptScreen = true}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
};

// The withdrawal slip of a problem on form canvas 1, from row 7.5.
void DrawWithdrawalSlip(const WithdrawalProblem& p);

}  // namespace corvanta::unit7
