#pragma once
#include "lessons/unit4/Pay_Per_Item.h"
#include "lessons/unit4/unit4_lesson.h"

namespace corvanta::unit4 {

// The lesson "Piecework": total pay as the rate per item times the items.
class PieceworkLesson : public lessons::LessonFrame {
public:
    PieceworkLesson();

protected:
    void GenerateProblem() override;
    void BuildChoices() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

protected:
    PieceworkProblem problem_;  // lives for this run only
};

namespace Piecework {
void RunLesson();
}

}  // namespace corvanta::unit4
