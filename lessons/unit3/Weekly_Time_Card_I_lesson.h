#pragma once
#include "lessons/unit3/Weekly_Time_Card_I.h"
#include "lessons/unit3/time_card_explanation.h"

namespace corvanta::unit3 {

// The lesson "Weekly Time Card I" on the shared frame.
class WeeklyTimeCardILesson : public lessons::GeneratedLesson<WeeklyTimeCardIGenerator, TimeCardLesson> {
public:
    WeeklyTimeCardILesson() : GeneratedLesson({.title = kWeeklyTimeCardITitle, .screenCount = 1, .answerLayout = TimeCardAnswerLayout(17, 20), .choicesRow = 11}) {}

protected:
    void GenerateProblem() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
};

}  // namespace corvanta::unit3
