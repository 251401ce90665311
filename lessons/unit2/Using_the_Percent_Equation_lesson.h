#pragma once
#include "lessons/unit2/Using_the_Percent_Equation.h"
#include "lessons/unit2/percent_parts_lesson.h"

namespace corvanta::unit2 {

// The lesson "Using the Percent Equation" on the shared frame.
class PercentEquationLesson : public lessons::GeneratedLesson<PercentEquationGenerator, PercentPartsLesson> {
public:
    PercentEquationLesson() : GeneratedLesson(kPercentEquationTitle) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
    // Each known value goes into its slot of the equation on row 14.
    void IdentifyPart(int part) override;
    void MoveKnownValue() override;

private:
    Text PercentAsDecimal() const;
    void ScreenOne();
};

}  // namespace corvanta::unit2
