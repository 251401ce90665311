#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit5/Federal_Income_Tax.h"

namespace corvanta::unit5 {

// The lesson "Federal Income Tax" on the shared frame: the amount withheld
// read from a weekly withholding table built around the student's pay.
class FederalIncomeTaxLesson : public lessons::LessonFrame {
public:
    FederalIncomeTaxLesson();

protected:
    void GenerateProblem() override { problem_ = FederalGenerator{}.generateProblem(Random::program()); }
    void BuildChoices() override;
    // The question only: the table follows the choices, and the worked
    // solution draws it later, higher up.
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
    // The table above the boxes, then the boxes with their texts raised.
    void ShowAnswerBoxes(const ChoiceSet& choices, ChoiceOrder& order) override;

    FederalProblem problem_;
};

}  // namespace corvanta::unit5
