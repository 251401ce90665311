#pragma once
#include "lessons/unit1/Place_Value_Naming_Numbers.h"
#include "lessons/frame/lesson_frame.h"

namespace corvanta::unit1 {

// The lesson kit (frame, choice set, draws, exact decimals) is this unit's own vocabulary.
using namespace lessons;

// The lesson "Place Value: Naming Numbers" on the shared frame.
class PlaceValueLesson : public LessonFrame {
protected:
    Text LessonTitle() const override { return kPlaceValueTitle; }
    int ScreenCount() const override { return 6; }
    int LessonChoiceKind() const override { return 3; }
    void EntrySteps() override;
    void GenerateQuestion() override;
    void GenerateProblem() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    PlaceValueProblem problem_;

private:
    // Labels every place of problem_'s number with an arrow, one per pause.
    void ShowPlaceLabels();
    void ValueScreen();
};

namespace Place_Value_Naming_Numbers {
void RunLesson();
}

}  // namespace corvanta::unit1
