#pragma once
#include "lessons/frame/net_deposit_lesson.h"
#include "lessons/unit7/Savings_Account_Deposits.h"

namespace corvanta::unit7 {

// The lesson "Savings Account Deposits": a filled-in savings deposit slip
// whose net deposit the student finds; the explanation builds the formula
// below the slip and slides the amounts into it.
class SavingsAccountDepositsLesson : public lessons::GeneratedLesson<SavingsDepositGenerator, lessons::NetDepositLesson> {
public:
    SavingsAccountDepositsLesson();

protected:
    void PrintProblem() override;
    void ConceptScreen(int k) override;
};

// The savings deposit slip of a problem on form canvas 1, rows 7 to 13.
void DrawDepositSlip(const DepositProblem& p);

}  // namespace corvanta::unit7
