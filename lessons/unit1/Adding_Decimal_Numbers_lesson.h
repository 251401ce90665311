#pragma once
#include "lessons/unit1/Adding_Decimal_Numbers.h"
#include "lessons/unit1/decimal_column_lesson.h"

namespace corvanta::unit1 {

// The lesson "Adding Decimal Numbers" on the shared frame.
class AddingLesson : public lessons::GeneratedLesson<AddingGenerator, DecimalColumnLesson> {
public:
    AddingLesson() : GeneratedLesson(kAddingTitle, true) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    void AddColumn(int placeIndex, int& carry);
};

}  // namespace corvanta::unit1
