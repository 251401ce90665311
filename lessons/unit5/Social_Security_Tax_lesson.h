#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit5/Social_Security_Tax.h"

namespace corvanta::unit5 {

// The lesson "Social Security Tax" on the shared frame: 6.20% of a month's
// gross pay.
class SocialSecurityTaxLesson : public lessons::LessonFrame {
public:
    SocialSecurityTaxLesson();

protected:
    void GenerateProblem() override { problem_ = SocialSecurityGenerator{}.generateProblem(Random::program()); }
    void BuildChoices() override { TakeChoices(SocialSecurityGenerator{}.buildChoices(problem_, Random::program())); }
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    SocialSecurityProblem problem_;

private:
    void ReplaceInFormula(double col, double width, const Text& value);
};

}  // namespace corvanta::unit5
