#pragma once
// What the unit 2 sweeps add to the shared ones: reading a choice text that
// carries a leading blank or a percent sign, exact percents, and the rows a
// word-wrapped statement takes.
#include "../../../support/lesson_sweep.h"

#include <cmath>
#include <sstream>

namespace corvanta::unit2::sweep {

using namespace corvanta::lessons::sweep;

// " 45 %", "15%", " .45" or "$30.00" read as a number; false for anything else.
inline bool ParseChoice(Text t, Millionths& out)
{
    if (!t.empty() && t[0] == ' ')
        t.erase(0, 1);
    if (!t.empty() && t[0] == '$')
        t.erase(0, 1);
    if (t.size() >= 2 && t.compare(t.size() - 2, 2, " %") == 0)
        t.erase(t.size() - 2);
    else if (!t.empty() && t.back() == '%')
        t.pop_back();
    return ParseDecimal(t, out);
}

// No two of the shown boxes A to D read as the same number.
inline void CheckDistinctValues(const ShownBoxes& b, int seed, Findings& f)
{
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j < i; ++j) {
            Millionths vi = 0, vj = 0;
            if (ParseChoice(b.text[static_cast<std::size_t>(i)], vi) &&
                ParseChoice(b.text[static_cast<std::size_t>(j)], vj) && vi == vj)
                f.add(seed, "boxes ", j, " and ", i, " read as the same value");
        }
}

// The dollar text of whole cents as the lessons write it ("$30.00", "$.50").
inline Text DollarText(std::int64_t cents)
{
    const std::int64_t d = cents / 100, c = cents % 100;
    return "$" + (d > 0 ? std::to_string(d) : Text()) + "." + (c < 10 ? "0" : "") + std::to_string(c);
}

}  // namespace corvanta::unit2::sweep
