#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit8/Coupons_and_Rebates.h"

namespace corvanta::unit8 {

// What the three discount lessons (coupons, markdown, sale price) share on
// the frame: the worked subtraction on one row and the final answer.
class DiscountLesson : public lessons::LessonFrame {
protected:
    using LessonFrame::LessonFrame;

    // An amount standing at a place of the lesson window.
    struct Placed {
        double row;
        int col;
        Text text;
    };
    // The result row as the subtraction left it: "P - S = ?" from startCol.
    struct SubtractionRow {
        double row;
        int startCol;
        int upperLength, lowerLength;
        int AnswerCol() const { return startCol + upperLength + lowerLength + 6; }
    };

    // Copies of the two amounts slide onto the result row (the upper one
    // along upperMoves, the lower one down a row, across to its place after
    // the minus sign and down to the row), then "= ?"; ends with EndOfStep.
    SubtractionRow WorkedSubtraction(const Placed& upper, const Text& upperMoves, const Placed& lower, double resultRow,
                                     int startCol);
    // The result over the question mark, then again in cyan with the
    // lesson's final comment.
    void FinalAnswer(const SubtractionRow& row, Money result, const Text& comment);
};

// The lesson "Coupons and Rebates": the selling price less the savings.
class CouponsLesson : public lessons::GeneratedLesson<CouponGenerator, DiscountLesson> {
public:
    CouponsLesson() : GeneratedLesson({.title = kCouponsTitle,
                                       .screenCount = 3,
                                       .answerLayout = lessons::StandardAnswerLayout(16),
                                       .closingConceptScreen = true}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
};

// The move string of a lower amount: down a row, across to the column, and
// down the rest of the way ("D01R07D02"; straight down when it stays put).
Text LowerMoveString(int rowsDown, int columns);

}  // namespace corvanta::unit8
