#pragma once
#include "lessons/unit3/Weekly_Time_Card_I.h"
#include "lessons/unit3/time_card_explanation.h"

namespace corvanta::unit3 {

// The lesson "Weekly Time Card I" on the shared frame.
class WeeklyTimeCardILesson : public TimeCardLesson {
protected:
    Text LessonTitle() const override { return kWeeklyTimeCardITitle; }
    int ScreenCount() const override { return 1; }
    int LessonChoiceKind() const override { return 2; }
    void GenerateQuestion() override;
    void GenerateProblem() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    WeeklyTimeCardIProblem problem_;
};

namespace Weekly_Time_Card_I {
void RunLesson();
}

}  // namespace corvanta::unit3
