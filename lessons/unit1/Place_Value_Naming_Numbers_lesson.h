#pragma once
#include "lessons/unit1/Place_Value_Naming_Numbers.h"
#include "lessons/frame/lesson_frame.h"

namespace corvanta::unit1 {

// The lesson kit (frame, choice set, draws, exact decimals) is this unit's own vocabulary.
using namespace lessons;

// The lesson "Place Value: Naming Numbers" on the shared frame.
class PlaceValueLesson : public lessons::GeneratedLesson<PlaceValueGenerator> {
public:
    PlaceValueLesson() : GeneratedLesson(ArithmeticLessonOptions(kPlaceValueTitle, 6)) {}

protected:
    void InitTables() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    // Labels every place of problem_'s number with an arrow, one per pause.
    void ShowPlaceLabels();
    void ValueScreen();
};

}  // namespace corvanta::unit1
