#pragma once
#include "lessons/unit1/Adding_Decimal_Numbers.h"
#include "lessons/unit1/decimal_column_lesson.h"

namespace corvanta::unit1 {

// The lesson "Adding Decimal Numbers" on the shared frame.
class AddingLesson : public DecimalColumnLesson {
public:
    AddingLesson() : DecimalColumnLesson(kAddingTitle, true) {}

protected:
    void BuildChoices() override;
    void GenerateProblem() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    AddingProblem problem_;

private:
    void AddColumn(int placeIndex, int& carry);
};

namespace Adding_Decimal_Numbers {
// One run of the lesson (the dispatcher's procedure).
inline void RunLesson() { RunOnce<AddingLesson>(); }
}  // namespace Adding_Decimal_Numbers

}  // namespace corvanta::unit1
