#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit2/Percents_and_Decimal_Numbers.h"

namespace corvanta::unit2 {

// The lesson "Percents and Decimal Numbers" on the shared frame.
class PercentsDecimalsLesson : public lessons::LessonFrame {
protected:
    Text LessonTitle() const override { return kPercentsDecimalsTitle; }
    int ScreenCount() const override { return 2; }
    int LessonChoiceKind() const override { return 2; }
    void GenerateQuestion() override;
    void GenerateProblem() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    PercentsDecimalsProblem problem_;

private:
    // The decimal point's trip on the working row: down into the lane
    // below, `columns` to the right (negative: left) and back up.
    void MovePoint(int columns);
};

namespace Percents_and_Decimal_Numbers {
void RunLesson();
}

}  // namespace corvanta::unit2
