#pragma once
#include "lessons/unit7/Compound_Interest.h"
#include "lessons/unit7/Simple_Interest_lesson.h"

namespace corvanta::unit7 {

// The lesson "Compound Interest": simple interest worked period by period,
// each period's interest added to the principal before the next.
class CompoundInterestLesson : public lessons::GeneratedLesson<CompoundInterestGenerator, InterestLesson> {
public:
    CompoundInterestLesson() : GeneratedLesson({.title = kCompoundInterestTitle,
                                                .screenCount = 3,
                                                .answerLayout = lessons::StandardAnswerLayout(16),
                                                .closingConceptScreen = true}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    // One period: the formula walked through on the current principal, the
    // interest, and the new principal moved up into the principal line.
    void Period(Money& current, Money interest, bool last);
};

}  // namespace corvanta::unit7
