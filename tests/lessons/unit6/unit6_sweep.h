#pragma once
// What the unit 6 sweeps share: the shared money checks and the check of a
// worked line.
#include "../../support/money_sweep.h"
#include "../../support/test_support.h"
#include "lesson_window/number_format.h"

#include <cstdint>
#include <string>

namespace corvanta::unit6::sweep {

using namespace corvanta::lessons::sweep;

inline int Columns(const Text& t) { return static_cast<int>(t.size()); }

// A worked line from `col` stays within the grid and shows no noise.
inline void CheckLine(const Text& line, double col, int seed, Findings& f)
{
    if (col + Columns(line) - 1 > kGridColumns)
        f.add(seed, "the line '", line, "' from column ", col, " leaves the grid");
    if (HasNoiseDigits(line))
        f.add(seed, "noise in '", line, "'");
}

}  // namespace corvanta::unit6::sweep
