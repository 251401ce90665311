#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit6/Writing_Checks.h"

namespace corvanta::unit6 {

// The lesson "Writing Checks": a filled-in check with at most one fault, and
// five shuffled answers naming what, if anything, is wrong with it.
class WritingChecksLesson : public lessons::GeneratedLesson<CheckGenerator> {
public:
    WritingChecksLesson() : GeneratedLesson({.title = kWritingChecksTitle,
                                             .screenCount = 3,
                                             .answerLayout = lessons::SentenceAnswerLayout(),
                                             .closingConceptScreen = true}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
};

// The check of a problem on form canvas 1, from row 7.5.
void DrawCheck(const CheckProblem& p);

}  // namespace corvanta::unit6
