#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit2/Using_the_Percent_Equation.h"

namespace corvanta::unit2 {

// The lesson "Using the Percent Equation" on the shared frame.
class PercentEquationLesson : public lessons::LessonFrame {
protected:
    Text LessonTitle() const override { return kPercentEquationTitle; }
    int ScreenCount() const override { return 2; }
    int LessonChoiceKind() const override { return 2; }
    void GenerateQuestion() override;
    void GenerateProblem() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    PercentProblem problem_;

private:
    // The worked solution's steps: each known part is asked about, named,
    // and moved from its line into its slot of the equation on row 14.
    void IdentifyPart(int part);
    void PauseAndRelocate();
    void PlaceKnownValue();
    void MoveValueIntoEquation();
    void SlideValueToMargin();
    Text PercentAsDecimal() const;
    void ScreenOne();

    Text StepPrefix;
    int PlacedPart = 0;
};

namespace Using_the_Percent_Equation {
void RunLesson();
}

}  // namespace corvanta::unit2
