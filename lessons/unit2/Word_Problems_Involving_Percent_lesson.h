#pragma once
#include "lessons/unit2/Word_Problems_Involving_Percent.h"
#include "lessons/unit2/unit2_lesson.h"

namespace corvanta::unit2 {

// The lesson "Word Problems Involving Percent" on the shared frame. Its word
// lists are constant tables of the module.
class WordProblemsLesson : public lessons::GeneratedLesson<WordProblemGenerator, Unit2Lesson> {
public:
    WordProblemsLesson() : GeneratedLesson(kWordProblemsTitle, 4) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    void PricePaidSolution();
    void PercentSavedSolution();
    // Slides `rows` whole lines from row rp up by `distance` rows over what stood there.
    void SlideLinesUp(int rows, int distance);
};

}  // namespace corvanta::unit2
