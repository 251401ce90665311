#pragma once
#include "lessons/unit4/Graduated_Commission.h"
#include "lessons/unit4/unit4_lesson.h"

namespace corvanta::unit4 {

// The lesson "Graduated Commission": three schedules of rising rates, and a
// worked explanation that fills in a table level by level.
class GraduatedCommissionLesson : public lessons::LessonFrame {
public:
    GraduatedCommissionLesson();

protected:
    void GenerateProblem() override;
    void BuildChoices() override;
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    void PrintTable();
    void CalculateLevel(int level, const std::array<Text, 2>& comments);

protected:
    GraduatedCommissionProblem problem_;  // lives for this run only
};

namespace Graduated_Commission {
void RunLesson();
}

}  // namespace corvanta::unit4
