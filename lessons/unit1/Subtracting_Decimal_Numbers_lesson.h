#pragma once
#include "lessons/unit1/Subtracting_Decimal_Numbers.h"
#include "lessons/unit1/decimal_column_lesson.h"

namespace corvanta::unit1 {

// The lesson "Subtracting Decimal Numbers" on the shared frame.
class SubtractingLesson : public DecimalColumnLesson {
protected:
    Text LessonTitle() const override { return kSubtractingTitle; }
    int LessonChoiceKind() const override { return 3; }
    void GenerateQuestion() override;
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
void RunLesson();
}

}  // namespace corvanta::unit1
