#pragma once
#include "lessons/unit1/Order_of_Operations.h"
#include "lessons/frame/lesson_frame.h"

namespace corvanta::unit1 {

// The lesson kit (frame, choice set, draws, exact decimals) is this unit's own vocabulary.
using namespace lessons;

// The lesson "Order of Operations" on the shared frame.
class OrderOfOperationsLesson : public lessons::GeneratedLesson<OrderOfOperationsGenerator> {
public:
    OrderOfOperationsLesson();

protected:
    void InitTables() override;
    // The question screen's expression (row 5, column 3) and the rules chart.
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    // The four stages of the worked solution on the working copy in row 6.
    void ParenthesesStage();
    void ExponentsStage();
    // Multiplication and division (stage 3) or addition and subtraction (4).
    void CombiningStage(int stage);
    // One evaluation: bracket, value below, value up, the rest closing up.
    void ShowEvaluation(int c, int w, const Text& value, bool parenthesesStage);
    // The message before a stage and the marker's move down the chart.
    void NextStage(int stage);

    Expression working_;
    Text display_;
};

// The display text at the print position, exponent glyphs raised.
void PrintExpressionText(const Text& display);
// Gallery image `image` showing the lesson's held picture `picture` at a cell.
void ShowLessonPicture(int image, int picture, double row, double col, int border);

}  // namespace corvanta::unit1
