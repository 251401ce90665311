#pragma once
// The amount column that the checking deposit ticket (unit 6) and the
// savings deposit slip (unit 7) share, checked on the form canvas it was
// drawn on.
#include "lesson_harness.h"

#include "lessons/frame/net_deposit.h"

namespace corvanta::lessons::drive {

// Currency, the first check and the cash received; no coin, no second check.
inline DepositProblem AmountColumnProblem()
{
    DepositProblem p;
    p.CurrencyAmount = Money::FromDollars(45);
    p.Check1Amount = Money::FromCents(12340);
    p.CashReceived = Money::FromDollars(25);
    return p;
}

// The amounts of AmountColumnProblem stand in their cells and the empty
// cells stay blank; TOTAL and NET DEPOSIT show red question marks in both
// columns, and nothing else of the form is red.
inline void ExpectAmountColumnOf(int canvas)
{
    const auto count = [canvas](double x1, double y1, double x2, double y2, Colour colour) {
        return FormPixels(canvas, x1, y1, x2, y2, colour, true);
    };
    EXPECT_GT(count(31, 0, 36.5, 1, kBlack), 20);
    EXPECT_GT(count(36.5, 0, 39, 1, kBlack), 20);
    EXPECT_EQ(count(31, 1, 36.5, 2, kBlack) + count(36.5, 1, 39, 2, kBlack), 0);
    EXPECT_GT(count(31, 3, 36.5, 4, kBlack), 20);
    EXPECT_EQ(count(31, 4, 36.5, 5, kBlack) + count(36.5, 4, 39, 5, kBlack), 0);
    EXPECT_GT(count(31, 6, 36.5, 7, kBlack), 20);
    for (const double y : {5.0, 7.0}) {
        EXPECT_GT(count(31, y, 36.5, y + 1, kRed), 10) << y;
        EXPECT_GT(count(36.5, y, 39, y + 1, kRed), 10) << y;
    }
    EXPECT_EQ(count(0, -0.5, 31, 9, kRed), 0);
}

}  // namespace corvanta::lessons::drive
