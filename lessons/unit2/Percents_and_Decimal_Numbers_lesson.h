#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit2/Percents_and_Decimal_Numbers.h"

namespace corvanta::unit2 {

// The lesson "Percents and Decimal Numbers" on the shared frame.
class PercentsDecimalsLesson : public lessons::LessonFrame {
public:
    PercentsDecimalsLesson() : lessons::LessonFrame(lessons::ArithmeticLessonOptions(kPercentsDecimalsTitle, 2)) {}

protected:
    // The print position and the slide of the worked solutions' steps,
    // carried from step to step within the run.
    double rp = 0, cp = 0;
    int wd = 0, ht = 0, dr = 0, ds = 0, sp = 0, er = 0;
    void BuildChoices() override;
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
