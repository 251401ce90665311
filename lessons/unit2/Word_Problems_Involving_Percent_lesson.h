#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit2/Word_Problems_Involving_Percent.h"

namespace corvanta::unit2 {

// The lesson "Word Problems Involving Percent" on the shared frame. Its word
// lists are constant tables of the module.
class WordProblemsLesson : public lessons::LessonFrame {
public:
    WordProblemsLesson() : lessons::LessonFrame(lessons::ArithmeticLessonOptions(kWordProblemsTitle, 4)) {}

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

    WordProblem problem_;

private:
    void PricePaidSolution();
    void PercentSavedSolution();
    // Slides `rows` whole lines from row rp up by `distance` rows over what stood there.
    void SlideLinesUp(int rows, int distance);
};

namespace Word_Problems_Involving_Percent {
void RunLesson();
}

}  // namespace corvanta::unit2
