#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit5/Federal_Income_Tax.h"

namespace corvanta::unit5 {

// The lesson "Federal Income Tax" on the shared frame: the amount withheld
// read from a weekly withholding table built around the student's pay.
class FederalIncomeTaxLesson : public lessons::LessonFrame {
protected:
    Text LessonTitle() const override { return kFederalTitle; }
    int ScreenCount() const override { return 3; }
    int LessonChoiceKind() const override { return 1; }
    void GenerateQuestion() override;
    void GenerateProblem() override;
    // The question, then (after the choices are built) the table.
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    FederalProblem problem_;

private:
    void PrintQuestion();
};

namespace Federal_Income_Tax {
void RunLesson();
}

}  // namespace corvanta::unit5
