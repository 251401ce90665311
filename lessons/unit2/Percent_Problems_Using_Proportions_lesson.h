#pragma once
#include "lessons/unit2/Percent_Problems_Using_Proportions.h"
#include "lessons/unit2/percent_parts_lesson.h"

namespace corvanta::unit2 {

// The lesson "Percent Problems Using Proportions" on the shared frame.
class PercentProportionsLesson : public lessons::GeneratedLesson<PercentProportionsGenerator, PercentPartsLesson> {
public:
    PercentProportionsLesson() : GeneratedLesson(kPercentProportionsTitle) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
    // Each known value goes into its place in the proportion on rows 14 to 16.
    void IdentifyPart(int part) override;
    void MoveKnownValue() override;

private:
    void ShowAnswer();

    // The three values as the problem shows them, the unknown one by its name.
    Text AmountText, BaseText, PercentText;
};

}  // namespace corvanta::unit2
