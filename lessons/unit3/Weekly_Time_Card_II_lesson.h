#pragma once
#include "lessons/unit3/Weekly_Time_Card_II.h"
#include "lessons/unit3/time_card_explanation.h"

namespace corvanta::unit3 {

// The lesson "Weekly Time Card II" on the shared frame.
class WeeklyTimeCardIILesson : public TimeCardLesson {
protected:
    Text LessonTitle() const override { return kWeeklyTimeCardIITitle; }
    int ScreenCount() const override { return 1; }
    int LessonChoiceKind() const override { return 2; }
    void GenerateQuestion() override;
    void GenerateProblem() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    WeeklyTimeCardIIProblem problem_;
};

namespace Weekly_Time_Card_II {
void RunLesson();
}

}  // namespace corvanta::unit3
