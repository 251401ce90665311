#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit5/Social_Security_Tax.h"

namespace corvanta::unit5 {

// The lesson "Social Security Tax" on the shared frame: 6.20% of a month's
// gross pay.
class SocialSecurityTaxLesson : public lessons::LessonFrame {
protected:
    Text LessonTitle() const override { return kSocialSecurityTitle; }
    int ScreenCount() const override { return 2; }
    int LessonChoiceKind() const override { return 2; }
    void GenerateQuestion() override;
    void GenerateProblem() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    SocialSecurityProblem problem_;
};

namespace Social_Security_Tax {
void RunLesson();
}

}  // namespace corvanta::unit5
