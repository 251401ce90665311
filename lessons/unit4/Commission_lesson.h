#pragma once
#include "lessons/unit4/Commission.h"
#include "lessons/unit4/unit4_lesson.h"

namespace corvanta::unit4 {

// The lesson "Commission": straight commission, and a guaranteed minimum or
// commission, whichever is greater.
class CommissionLesson : public lessons::GeneratedLesson<CommissionGenerator> {
public:
    CommissionLesson() : GeneratedLesson({.title = kCommissionTitle,
                                          .screenCount = 2,
                                          .answerOrder = lessons::AnswerRunOrder::GenerateBuildPrint,
                                          .answerLayout = lessons::StandardAnswerLayout(15),
                                          .choicesRow = 10}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    // The formula "Commission = Total Sales x Commission Rate" on `row`, the
    // two words of the rate stacked half a row above and below its line; in
    // cyan, or in the current colour.
    void PrintFormula(double row, bool cyan);
    // Sales and rate printed on `row` and moved into the copy of the formula
    // two rows above, a pause after each move.
    void SubstituteSalesAndRate(int row);
    // The two worked explanations, by problem kind.
    void StraightCommission();
    void MinimumOrCommission();
};

}  // namespace corvanta::unit4
