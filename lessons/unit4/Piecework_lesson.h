#pragma once
#include "lessons/unit4/Piecework.h"
#include "lessons/unit4/unit4_lesson.h"

namespace corvanta::unit4 {

// The lesson "Piecework": total pay as the rate per item times the items.
class PieceworkLesson : public lessons::GeneratedLesson<PieceworkGenerator> {
public:
    PieceworkLesson() : GeneratedLesson({.title = kPieceworkTitle,
                                         .screenCount = 1,
                                         .answerOrder = lessons::AnswerRunOrder::GenerateBuildPrint,
                                         .answerLayout = lessons::StandardAnswerLayout(15),
                                         .choicesRow = 10}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
};

}  // namespace corvanta::unit4
