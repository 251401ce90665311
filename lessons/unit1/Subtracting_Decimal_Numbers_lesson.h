#pragma once
#include "lessons/unit1/Subtracting_Decimal_Numbers.h"
#include "lessons/unit1/decimal_column_lesson.h"

namespace corvanta::unit1 {

// The lesson "Subtracting Decimal Numbers" on the shared frame.
class SubtractingLesson : public DecimalColumnLesson {
public:
    SubtractingLesson() : DecimalColumnLesson(kSubtractingTitle, false) {}

protected:
    void BuildChoices() override;
    void GenerateProblem() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    SubtractingProblem problem_;

private:
    // The two numbers at row topRow and the row below, each digit followed
    // by a blank, each point in the blank column before its digit.
    void PrintNumbers(double topRow);
};

namespace Subtracting_Decimal_Numbers {
// One run of the lesson (the dispatcher's procedure).
inline void RunLesson() { RunOnce<SubtractingLesson>(); }
}  // namespace Subtracting_Decimal_Numbers

}  // namespace corvanta::unit1
