/*
 * Turns grid rows and columns into panel pixels, reading cell sizes and margins from the engine's
 * state at each call.
 */
#include "drawing/grid.h"

#include "lesson_window/engine_state.h"

#include <cmath>

namespace corvanta {

// nearbyint follows the current rounding mode, which by default sends ties to even.
int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

int floorInt(double v) { return static_cast<int>(std::floor(v)); }

bool isWhole(double v) { return std::floor(v) == v; }

double colLeft(double c)
{
    const auto& e = engine();
    return (c - 1) * e.gColWidth + e.gLeftMargin;
}

double rowTop(double r)
{
    const auto& e = engine();
    return (r - 2) * e.gRowHeight + e.gTopMargin;
}

}  // namespace corvanta
