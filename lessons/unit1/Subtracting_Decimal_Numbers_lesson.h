#pragma once
#include "lessons/unit1/Subtracting_Decimal_Numbers.h"
#include "lessons/unit1/decimal_column_lesson.h"

namespace corvanta::unit1 {

// The lesson "Subtracting Decimal Numbers" on the shared frame.
class SubtractingLesson : public lessons::GeneratedLesson<SubtractingGenerator, DecimalColumnLesson> {
public:
    SubtractingLesson() : GeneratedLesson(kSubtractingTitle, false) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    // The two numbers at row topRow and the row below, each digit followed
    // by a blank, each point in the blank column before its digit.
    void PrintNumbers(double topRow);
};

}  // namespace corvanta::unit1
