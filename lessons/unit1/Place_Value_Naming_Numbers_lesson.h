#pragma once
#include "lessons/unit1/Place_Value_Naming_Numbers.h"
#include "lessons/frame/lesson_frame.h"

namespace corvanta::unit1 {

// The lesson kit (frame, choice set, draws, exact decimals) is this unit's own vocabulary.
using namespace lessons;

// The lesson "Place Value: Naming Numbers" on the shared frame.
class PlaceValueLesson : public LessonFrame {
public:
    PlaceValueLesson() : LessonFrame(ArithmeticLessonOptions(kPlaceValueTitle, 6)) {}

protected:
    void InitTables() override;
    void BuildChoices() override;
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
// One run of the lesson (the dispatcher's procedure).
inline void RunLesson() { RunOnce<PlaceValueLesson>(); }
}  // namespace Place_Value_Naming_Numbers

}  // namespace corvanta::unit1
