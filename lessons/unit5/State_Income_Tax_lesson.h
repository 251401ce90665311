#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit5/State_Income_Tax.h"

namespace corvanta::unit5 {

// The lesson "State Income Tax" on the shared frame: a percent of the gross
// pay less the exemptions read from a personal exemptions table.
class StateIncomeTaxLesson : public lessons::GeneratedLesson<StateGenerator> {
public:
    StateIncomeTaxLesson() : GeneratedLesson({.title = kStateTitle,
                                              .screenCount = 4,
                                              .answerLayout = {.row = 17, .gap = 20},
                                              .choicesRow = 13.5,
                                              .closingConceptScreen = true}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
    // The exemptions table stands above the answer boxes.
    void ShowAnswerBoxes(const ChoiceSet& choices, ChoiceOrder& order) override;

private:
    void FindExemptions();
    void FindTaxableWages();
    void FindTax();
};

}  // namespace corvanta::unit5
