#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit5/Social_Security_Tax.h"

namespace corvanta::unit5 {

// The lesson "Social Security Tax" on the shared frame: 6.20% of a month's
// gross pay.
class SocialSecurityTaxLesson : public lessons::GeneratedLesson<SocialSecurityGenerator> {
public:
    SocialSecurityTaxLesson() : GeneratedLesson({.title = kSocialSecurityTitle,
                                                 .screenCount = 2,
                                                 .answerLayout = lessons::StandardAnswerLayout(16)}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    void ReplaceInFormula(double col, double width, const Text& value);
};

}  // namespace corvanta::unit5
