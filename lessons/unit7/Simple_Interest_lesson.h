#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit7/Simple_Interest.h"

namespace corvanta::unit7 {

// "Interest = Principal x Rate x Time", with the lesson font's times sign.
extern const Text kInterestFormula;

// The values a walk through the interest formula puts in place of its words.
struct FormulaWalk {
    int row = 0, col = 0;        // where the formula is written
    bool formulaInCyan = false;  // printed in cyan, or word-wrapped in white
    Money principal;
    int rateTenths = 0;
    int months = 0;              // the time, over 12
    Text timeComment;            // the time given
    Text wholeYearsComment;      // the time as a fraction of a year
    Text annualComment;          // why a fraction of a year
};

// The interest lessons: Compound Interest walks through the formula of
// Simple Interest once for every period.
class InterestLesson : public lessons::LessonFrame {
protected:
    using LessonFrame::LessonFrame;

    // The formula written, then the principal, the rate and the time slid in
    // place of their words one after the other, the rate and the time then
    // turned into decimals: the row reads as the product to work out.
    void FormulaWalkthrough(const FormulaWalk& w);
};

class SimpleInterestLesson : public lessons::GeneratedLesson<SimpleInterestGenerator, InterestLesson> {
public:
    SimpleInterestLesson() : GeneratedLesson({.title = kSimpleInterestTitle,
                                              .screenCount = 3,
                                              .answerLayout = lessons::StandardAnswerLayout(16),
                                              .closingConceptScreen = true}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
};

}  // namespace corvanta::unit7
