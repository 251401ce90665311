#pragma once
#include "lessons/frame/net_deposit_lesson.h"
#include "lessons/unit6/Checking_Account_Deposits.h"

namespace corvanta::unit6 {

// The lesson "Checking Account Deposits": a filled-in deposit ticket whose
// net deposit the student finds; the explanation builds the formula below
// the ticket and slides the amounts into it.
class CheckingAccountDepositsLesson : public lessons::GeneratedLesson<DepositGenerator, lessons::NetDepositLesson> {
public:
    CheckingAccountDepositsLesson();

protected:
    void PrintProblem() override;
    void ConceptScreen(int k) override;
};

// The deposit ticket of a problem on form canvas 1, rows 7 to 14.
void DrawDepositTicket(const DepositProblem& p);

}  // namespace corvanta::unit6
