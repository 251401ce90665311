#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit5/Graduated_State_Income_Tax.h"

namespace corvanta::unit5 {

// The lesson "Graduated State Income Tax" on the shared frame: the taxable
// wages taxed bracket by bracket from the STATE TAX table, the brackets'
// taxes summed, the sum shared among the pay periods.
class GraduatedStateIncomeTaxLesson : public lessons::GeneratedLesson<GraduatedGenerator> {
public:
    GraduatedStateIncomeTaxLesson();

protected:
    // The question and its three given values; the table is not part of it.
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
    // The STATE TAX table stands above the answer boxes.
    void ShowAnswerBoxes(const ChoiceSet& choices, ChoiceOrder& order) override;

private:
    void FindTaxableWages();
    // Bracket i (0 to 3) worked on rows 13 to 15 (the first) or 15 to 17,
    // its tax then carried onto the sum line of row 13.
    void TaxBracket(int i);
    void ShowTable();
    void FindTaxPerPayPeriod();

    // The column where the next bracket's tax lands on the sum line.
    int sumColumn_ = 0;
};

}  // namespace corvanta::unit5
