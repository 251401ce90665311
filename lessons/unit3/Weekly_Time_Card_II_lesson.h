#pragma once
#include "lessons/unit3/Weekly_Time_Card_II.h"
#include "lessons/unit3/time_card_explanation.h"

namespace corvanta::unit3 {

// The lesson "Weekly Time Card II" on the shared frame.
class WeeklyTimeCardIILesson : public lessons::GeneratedLesson<WeeklyTimeCardIIGenerator, TimeCardLesson> {
public:
    WeeklyTimeCardIILesson() : GeneratedLesson({.title = kWeeklyTimeCardIITitle, .screenCount = 1, .answerLayout = TimeCardAnswerLayout(17.6, 15), .choicesRow = 11}) {}

protected:
    void GenerateProblem() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
};

}  // namespace corvanta::unit3
