#pragma once
#include "lessons/unit6/Check_Registers.h"
#include "lessons/unit6/unit6_support.h"

namespace corvanta::unit6 {

// The lesson "Check Registers": a register with a starting balance and three
// to seven checks and deposits whose ending balance the student finds; the
// explanation walks down the register, row by row, writing each balance.
class CheckRegistersLesson : public lessons::GeneratedLesson<RegisterGenerator> {
public:
    CheckRegistersLesson() : GeneratedLesson({.title = kCheckRegistersTitle,
                                              .screenCount = 3,
                                              .answerLayout = kMoneyAnswerLayout,
                                              .closingConceptScreen = true}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
};

// The register of a problem on form canvas 1, rows 7 to 15, its balance
// column empty below the starting balance.
void DrawCheckRegister(const RegisterProblem& p);
// Prints the entries of transaction row (1 on) again over themselves, red
// when highlighted, black otherwise; the canvas keeps that colour.
void ShowRegisterRow(const RegisterProblem& p, std::size_t row, bool highlighted);
// Writes a balance into the BALANCE column of transaction row.
void WriteRegisterBalance(std::size_t row, Money balance);

}  // namespace corvanta::unit6
