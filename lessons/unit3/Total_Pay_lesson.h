#pragma once
#include "lessons/unit3/Total_Pay.h"
#include "lessons/unit3/wage_lesson.h"

namespace corvanta::unit3 {

// The lesson "Total Pay" on the shared frame.
class TotalPayLesson : public WageLesson {
protected:
    Text LessonTitle() const override { return kTotalPayTitle; }
    int ScreenCount() const override { return 1; }
    int LessonChoiceKind() const override { return 2; }
    void GenerateQuestion() override;
    void GenerateProblem() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    TotalPayProblem problem_;
};

namespace Total_Pay {
void RunLesson();
}

}  // namespace corvanta::unit3
