#pragma once
#include "lessons/unit4/Graduated_Commission.h"
#include "lessons/unit4/unit4_lesson.h"

namespace corvanta::unit4 {

// The lesson "Graduated Commission": three schedules of rising rates, and a
// worked explanation that fills in a table level by level.
class GraduatedCommissionLesson : public lessons::GeneratedLesson<GraduatedCommissionGenerator> {
public:
    GraduatedCommissionLesson() : GeneratedLesson({.title = kGraduatedCommissionTitle,
                                                   .screenCount = 2,
                                                   .answerOrder = lessons::AnswerRunOrder::GenerateBuildPrint,
                                                   .answerLayout = lessons::StandardAnswerLayout(15),
                                                   .choicesRow = 10}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    void PrintTable();
    void CalculateLevel(int level, const std::array<Text, 2>& comments);
};

}  // namespace corvanta::unit4
