#pragma once
// What the two deposit lessons share (checking here, savings in unit 7): the
// amount table of the form, the net-deposit formula, its concept screen and
// the worked explanation that slides the amounts into it. Each lesson draws
// the rest of its own form and gives its problem, question and concepts.
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit6/Checking_Account_Deposits.h"

namespace corvanta::unit6 {

// The amount column of a deposit form on a prepared canvas: its frame and
// rules, the CASH label cell spanning CURRENCY and COIN, the dollars/cents
// divider and the labels (Courier New 9, TOTAL and NET DEPOSIT 12).
void DrawDepositAmountTable(int canvas);
// The problem's amounts in black, red question marks in the TOTAL and NET
// DEPOSIT cells the student is to find; then the canvas is shown.
void FillDepositAmounts(int canvas, const DepositProblem& p);

class NetDepositLesson : public lessons::LessonFrame {
protected:
    explicit NetDepositLesson(const char* title);

    void BuildChoices() override;
    void WorkedSolution() override;

    // The net-deposit formula in cyan, its two-word terms stacked around
    // `middleRow`.
    void PrintFormula(double middleRow);
    // The concept screen of the formula.
    void FormulaScreen();

    DepositProblem problem_;  // lives for this run only
};

}  // namespace corvanta::unit6
