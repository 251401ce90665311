#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit2/Percent_Problems_Using_Proportions.h"

namespace corvanta::unit2 {

// The lesson "Percent Problems Using Proportions" on the shared frame.
class PercentProportionsLesson : public lessons::LessonFrame {
protected:
    Text LessonTitle() const override { return kPercentProportionsTitle; }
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
    // and moved from its line into its place in the proportion.
    void IdentifyPart(int part);
    void PauseAndRelocate();
    void PlaceKnownValue();
    void MoveValueIntoProportion();
    void SlideValueToMargin();
    void ShowAnswer();

    // The three values as the problem shows them, the unknown one by its name.
    Text AmountText, BaseText, PercentText;
    Text StepPrefix;
    int PlacedPart = 0;
};

namespace Percent_Problems_Using_Proportions {
void RunLesson();
}

}  // namespace corvanta::unit2
