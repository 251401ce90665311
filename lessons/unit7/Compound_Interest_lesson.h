#pragma once
#include "lessons/unit7/Compound_Interest.h"
#include "lessons/unit7/Simple_Interest_lesson.h"

namespace corvanta::unit7 {

// The lesson "Compound Interest": simple interest worked period by period,
// each period's interest added to the principal before the next.
class CompoundInterestLesson : public InterestLesson {
public:
    CompoundInterestLesson();

protected:
    void GenerateProblem() override { problem_ = CompoundInterestGenerator{}.generateProblem(Random::program()); }
    void BuildChoices() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

    // The problem of this run.
    CompoundInterestProblem problem_;

private:
    // One period: the formula walked through on the current principal, the
    // interest, and the new principal moved up into the principal line.
    void Period(Money& current, Money interest, bool last);
};

namespace Compound_Interest {
void RunLesson();
}

}  // namespace corvanta::unit7
