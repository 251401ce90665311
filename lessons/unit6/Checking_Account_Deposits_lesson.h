#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit6/Checking_Account_Deposits.h"

namespace corvanta::unit6 {

// The lesson "Checking Account Deposits": a filled-in deposit ticket whose
// net deposit the student finds; the explanation builds the formula below
// the ticket and slides the amounts into it.
class CheckingAccountDepositsLesson : public lessons::LessonFrame {
public:
    CheckingAccountDepositsLesson();

protected:
    void GenerateProblem() override;
    void BuildChoices() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    // The formula with its stacked two-word terms around `middleRow`.
    void PrintFormula(double middleRow);

    DepositProblem problem_;
};

// The deposit ticket of a problem on form canvas 1, rows 7 to 14.
void DrawDepositTicket(const DepositProblem& p);

namespace Checking_Account_Deposits {
inline void RunLesson() { lessons::RunOnce<CheckingAccountDepositsLesson>(); }
}

}  // namespace corvanta::unit6
