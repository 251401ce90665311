#pragma once
// What the worked solutions of "Using the Percent Equation" and "Percent
// Problems Using Proportions" share: each known part of the problem is asked
// about, named, and its value travels from its sentence to the right margin,
// up to the row of its slot, left under or over the slot, and into it.
#include "lessons/unit2/percent_problem.h"
#include "lessons/unit2/unit2_lesson.h"

namespace corvanta::unit2 {

class PercentPartsLesson : public lessons::ProblemHolder<PercentProblem, Unit2Lesson> {
public:
    explicit PercentPartsLesson(const char* title) : ProblemHolder(title, 2) {}

protected:
    // The identification step of one known part (1 amount, 2 base, 3
    // percent); it ends with PlaceKnownValue.
    virtual void IdentifyPart(int part) = 0;
    // Moves the value named by PlacedPart from its sentence into its slot.
    virtual void MoveKnownValue() = 0;

    // From column 1 of `row`: the known parts in turn (the amount before the
    // base before the percent), then the part to solve for, and a pause.
    void IdentifyParts(double row);
    // Pauses and comes back to (rp, cp).
    void PauseAndRelocate();
    // Moves the value, pauses, and goes on at column 1 of the next row.
    void PlaceKnownValue();
    // A copy of the value at (rp, column) sinks one row and slides right
    // until it ends in column 39; rp and cp are then at its first cell.
    void SlideValueToMargin(int column, int width);
    // From (rp, cp): up to `row`, left to `column`, then the `width` columns
    // from slotColumn move `slotRows` rows up (negative: down) into the slot.
    void MoveIntoSlot(int row, int column, int slotColumn, int width, int slotRows);
    // The rule on `row` sweeps `rows` rows down and back, clearing them.
    void SweepBelowRule(int row, int rows, int speed);

    Text StepPrefix;
    int PlacedPart = 0;
};

}  // namespace corvanta::unit2
