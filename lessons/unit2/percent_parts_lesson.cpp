/*
 * Walks through the known parts of a percent problem and moves each value from the text into the
 * equation. IdentifyPart and MoveKnownValue do the work particular to a lesson; the moves share rp
 * and cp, which have to be updated by hand after each Slide.
 */
#include "lessons/unit2/percent_parts_lesson.h"

#include <cstdlib>

namespace corvanta::unit2 {

void PercentPartsLesson::IdentifyParts(double row)
{
    rp = row;
    cp = 1;
    LocateRC(rp, cp);
    StepPrefix = "First, ";
    // Indexed by part: the amount is unknown in kind 1, the base in 3 and the percent in 2. Kind 2
    // thus identifies parts 1 and 2.
    static constexpr int kKindWithPartUnknown[4] = {0, 1, 3, 2};
    for (int part = 1; part <= 3; ++part)
        if (problem_.ProblemKind != kKindWithPartUnknown[part])
            IdentifyPart(part);
    voPrint("So, we are solving for " + kSolveForName[problem_.ProblemKind] + ".");
    EndOfStep();
}

void PercentPartsLesson::PauseAndRelocate()
{
    const double row = rp;
    EndOfStep();
    rp = row;
    LocateRC(rp, cp);
}

void PercentPartsLesson::PlaceKnownValue()
{
    // The moves change rp, so the row is kept to continue the text one line below the value.
    const double row = rp;
    MoveKnownValue();
    rp = row + 1;
    EndOfStep();
    cp = 1;
    LocateRC(rp, cp);
    StepPrefix = "Next, ";
}

void PercentPartsLesson::SlideValueToMargin(int column, int width)
{
    cp = column;
    wd = width;
    ht = 1;
    sp = 50;
    er = 0;
    dr = 2;
    ds = 1;
    Slide();
    rp = rp + 1;
    dr = 4;
    // Brings the value's last character to column 39: two characters from column 1 move 37
    // columns.
    ds = 39 - (column + width - 1);
    Slide();
    cp = column + ds;
    er = 1;
}

void PercentPartsLesson::MoveIntoSlot(int row, int column, int slotColumn, int width, int slotRows)
{
    sp = 50;
    dr = 1;
    // The value must start at or below `row` and, for the next move, at or right of `column`, or
    // the distance turns negative.
    ds = static_cast<int>(rp) - row;
    Slide();
    rp = row;
    dr = 3;
    ds = static_cast<int>(cp) - column;
    Slide();
    cp = slotColumn;
    wd = width;
    er = 1;
    dr = slotRows > 0 ? 1 : 2;
    ds = std::abs(slotRows);
    Slide();
}

void PercentPartsLesson::SweepBelowRule(int row, int rows, int speed)
{
    rp = row;
    cp = 1;
    wd = 40;
    ht = 1;
    dr = 2;
    ds = rows;
    sp = speed;
    er = 1;
    Slide();
    dr = 1;
    rp = row + rows;
    Slide();
}

}  // namespace corvanta::unit2
