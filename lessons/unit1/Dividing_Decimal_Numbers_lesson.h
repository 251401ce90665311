#pragma once
#include "lessons/unit1/Dividing_Decimal_Numbers.h"
#include "lessons/frame/lesson_frame.h"

namespace corvanta::unit1 {

// The lesson kit (frame, choice set, draws, exact decimals) is this unit's own vocabulary.
using namespace lessons;

// The lesson "Dividing Decimal Numbers" on the shared frame.
class DividingLesson : public lessons::GeneratedLesson<DividingGenerator> {
public:
    DividingLesson() : GeneratedLesson(ArithmeticLessonOptions(kDividingTitle, 2)) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;

private:
    // The divisor, the division sign and the dividend at row 8 (the question
    // and the start of the worked solution).
    void PrintDivision();
    void MovePoints();
    void LongDivision();
};

// The long division's drawing routines. Columns given to the last two are
// point-free: the column of the dividend's point (gPointColumn) is skipped.
// The division sign at (row, col + 1) with the divisor ending in column col
// and the dividend from column col + 2.
void DrawDivisionProblem(int row, int col, const Text& divisorDigits, int divisorPointPos, const Text& dividendDigits,
                         int dividendPointPos);
// Prints at the print position, one column further right from the point's
// column on; nothing lands in the point's column.
void PrintSkippingPointColumn(const Text& text);
// A horizontal line between two positions in eighths of a column and a row,
// moved or stretched one column past the point's column.
void DrawDivisionLine(double col1, double row1, double col2, double row2);
// The column of the dividend's point during the long division (set by the
// worked solution, read by the two routines above).
inline int gPointColumn = 0;

}  // namespace corvanta::unit1
