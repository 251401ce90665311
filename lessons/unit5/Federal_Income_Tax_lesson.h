#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit5/Federal_Income_Tax.h"

namespace corvanta::unit5 {

// The lesson "Federal Income Tax" on the shared frame: the amount withheld
// read from a weekly withholding table built around the student's pay.
class FederalIncomeTaxLesson : public lessons::GeneratedLesson<FederalGenerator> {
public:
    FederalIncomeTaxLesson() : GeneratedLesson({.title = kFederalTitle,
                                                .screenCount = 3,
                                                .answerLayout = {.row = 21.2, .col1 = 3, .col2 = 23, .boxHeight = 40, .gap = 10,
                                                                 .fontName = "Courier New", .fontSize = 20, .textOffset = -6},
                                                .choicesRow = 10,
                                                .closingConceptScreen = true}) {}

protected:
    // The question only: the table follows the choices, and the worked
    // solution draws it later, higher up.
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
    // The table above the boxes, then the boxes with their texts raised.
    void ShowAnswerBoxes(const ChoiceSet& choices, ChoiceOrder& order) override;
};

}  // namespace corvanta::unit5
