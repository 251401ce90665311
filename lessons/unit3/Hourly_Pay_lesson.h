#pragma once
#include "lessons/unit3/Hourly_Pay.h"
#include "lessons/unit3/wage_lesson.h"

namespace corvanta::unit3 {

// The lesson "Hourly Pay" on the shared frame.
class HourlyPayLesson : public WageLesson {
protected:
    Text LessonTitle() const override { return kHourlyPayTitle; }
    int ScreenCount() const override { return 2; }
    int LessonChoiceKind() const override { return 2; }
    void GenerateQuestion() override;
    void GenerateProblem() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    HourlyPayProblem problem_;
};

namespace Hourly_Pay {
void RunLesson();
}

}  // namespace corvanta::unit3
