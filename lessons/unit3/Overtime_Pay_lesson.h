#pragma once
#include "lessons/unit3/Overtime_Pay.h"
#include "lessons/unit3/wage_lesson.h"

namespace corvanta::unit3 {

// The lesson "Overtime Pay" on the shared frame.
class OvertimePayLesson : public WageLesson {
protected:
    Text LessonTitle() const override { return kOvertimePayTitle; }
    int ScreenCount() const override { return 2; }
    int LessonChoiceKind() const override { return 2; }
    void GenerateQuestion() override;
    void GenerateProblem() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    OvertimePayProblem problem_;
};

namespace Overtime_Pay {
void RunLesson();
}

}  // namespace corvanta::unit3
