#pragma once
// What the two deposit lessons share (the checking ticket and the savings
// slip): the amount table of the form, the net-deposit formula, its concept
// screen and the worked explanation that slides the amounts into it. Each
// lesson draws the rest of its own form and gives its problem's draws and its
// concepts.
#include "drawing/form_canvas.h"
#include "lessons/frame/lesson_frame.h"
#include "lessons/frame/net_deposit.h"
#include "platform/fonts.h"

namespace corvanta::lessons {

// The bold font a form's texts take from here on.
inline void SetFormFont(int canvas, const char* name, double size)
{
    FormSurface(canvas).setFont(mappedFont(QString::fromLatin1(name), size, true));
}

// The amount column of a deposit form on a prepared canvas: its frame and
// rules, the CASH label cell spanning CURRENCY and COIN, the dollars/cents
// divider and the labels (Courier New 9, TOTAL and NET DEPOSIT 12).
void DrawDepositAmountTable(int canvas);
// The problem's amounts in black, red question marks in the TOTAL and NET
// DEPOSIT cells the student is to find; then the canvas is shown.
void FillDepositAmounts(int canvas, const DepositProblem& p);

class NetDepositLesson : public ProblemHolder<DepositProblem> {
protected:
    explicit NetDepositLesson(const char* title);

    void WorkedSolution() override;

    // The net-deposit formula in cyan, its two-word terms stacked around
    // `middleRow`.
    void PrintFormula(double middleRow);
    // The concept screen of the formula.
    void FormulaScreen();
};

}  // namespace corvanta::lessons
