#pragma once
#include "lessons/unit6/net_deposit_lesson.h"

namespace corvanta::unit6 {

// The lesson "Checking Account Deposits": a filled-in deposit ticket whose
// net deposit the student finds; the explanation builds the formula below
// the ticket and slides the amounts into it.
class CheckingAccountDepositsLesson : public NetDepositLesson {
public:
    CheckingAccountDepositsLesson();

protected:
    void GenerateProblem() override;
    void PrintProblem() override;
    void ConceptScreen(int k) override;
};

// The deposit ticket of a problem on form canvas 1, rows 7 to 14.
void DrawDepositTicket(const DepositProblem& p);

namespace Checking_Account_Deposits {
inline void RunLesson() { lessons::RunOnce<CheckingAccountDepositsLesson>(); }
}

}  // namespace corvanta::unit6
