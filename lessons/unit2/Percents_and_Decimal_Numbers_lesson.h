#pragma once
#include "lessons/unit2/Percents_and_Decimal_Numbers.h"
#include "lessons/unit2/unit2_lesson.h"

namespace corvanta::unit2 {

// The lesson "Percents and Decimal Numbers" on the shared frame.
class PercentsDecimalsLesson : public lessons::GeneratedLesson<PercentsDecimalsGenerator, Unit2Lesson> {
public:
    PercentsDecimalsLesson() : GeneratedLesson(kPercentsDecimalsTitle, 2) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    // The decimal point's trip on the working row: down into the lane
    // below, `columns` to the right (negative: left) and back up.
    void MovePoint(int columns);
};

}  // namespace corvanta::unit2
