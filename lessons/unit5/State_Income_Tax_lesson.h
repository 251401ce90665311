#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit5/State_Income_Tax.h"

namespace corvanta::unit5 {

// The lesson "State Income Tax" on the shared frame: a percent of the gross
// pay less the exemptions read from a personal exemptions table.
class StateIncomeTaxLesson : public lessons::LessonFrame {
protected:
    Text LessonTitle() const override { return kStateTitle; }
    int ScreenCount() const override { return 4; }
    int LessonChoiceKind() const override { return 2; }
    void GenerateQuestion() override;
    void GenerateProblem() override;
    // The question, then the exemptions table above the answer boxes.
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    StateProblem problem_;

private:
    void PrintQuestion();
    void FindExemptions();
    void FindTaxableWages();
    void FindTax();
};

namespace State_Income_Tax {
void RunLesson();
}

}  // namespace corvanta::unit5
