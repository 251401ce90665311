#pragma once
#include "lessons/unit1/Multiplying_Decimal_Numbers.h"
#include "lessons/frame/lesson_frame.h"

namespace corvanta::unit1 {

// The lesson kit (frame, choice set, draws, exact decimals) is this unit's own vocabulary.
using namespace lessons;

// The lesson "Multiplying Decimal Numbers" on the shared frame.
class MultiplyingLesson : public lessons::GeneratedLesson<MultiplyingGenerator> {
public:
    MultiplyingLesson() : GeneratedLesson(ArithmeticLessonOptions(kMultiplyingTitle, 2)) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    // One of the six digit-by-digit multiplications (1 to 6) of the long
    // multiplication; carry is the digit carried into it and out of it.
    void Multiplication(int step, Text& carry);
    void AddPartialProducts();
    void PlaceDecimalPoint();
};

}  // namespace corvanta::unit1
