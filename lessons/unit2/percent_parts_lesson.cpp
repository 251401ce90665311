#include "lessons/unit2/percent_parts_lesson.h"

#include <cstdlib>

namespace corvanta::unit2 {

void PercentPartsLesson::IdentifyKnownParts()
{
    StepPrefix = "First, ";
    static constexpr int kKindWithPartUnknown[4] = {0, 1, 3, 2};
    for (int part = 1; part <= 3; ++part)
        if (problem_.ProblemKind != kKindWithPartUnknown[part])
            IdentifyPart(part);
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
    AnimateValue(rp, cp, wd, ht, dr, ds, sp, er);
    rp = rp + 1;
    dr = 4;
    ds = 39 - (column + width - 1);
    AnimateValue(rp, cp, wd, ht, dr, ds, sp, er);
    cp = column + ds;
    er = 1;
}

void PercentPartsLesson::MoveIntoSlot(int row, int column, int slotColumn, int width, int slotRows)
{
    sp = 50;
    dr = 1;
    ds = static_cast<int>(rp) - row;
    AnimateValue(rp, cp, wd, ht, dr, ds, sp, er);
    rp = row;
    dr = 3;
    ds = static_cast<int>(cp) - column;
    AnimateValue(rp, cp, wd, ht, dr, ds, sp, er);
    cp = slotColumn;
    wd = width;
    er = 1;
    dr = slotRows > 0 ? 1 : 2;
    ds = std::abs(slotRows);
    AnimateValue(rp, cp, wd, ht, dr, ds, sp, er);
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
    AnimateValue(rp, cp, wd, ht, dr, ds, sp, er);
    dr = 1;
    rp = row + rows;
    AnimateValue(rp, cp, wd, ht, dr, ds, sp, er);
}

}  // namespace corvanta::unit2
