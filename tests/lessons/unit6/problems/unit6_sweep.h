#pragma once
// What the unit 6 sweeps share: the check of a money question's boxes and
// of a worked line.
#include "../../../support/lesson_sweep.h"
#include "../../../support/pure_test_support.h"
#include "lesson_window/number_format.h"

#include <cstdint>
#include <string>

namespace corvanta::unit6::sweep {

using namespace corvanta::lessons::sweep;

inline int Columns(const Text& t) { return static_cast<int>(t.size()); }

// A money question's boxes: the answer in the box judged right (or behind
// "None of the above", then shown nowhere), four positive amounts in whole
// cents within a quarter of it.
inline void CheckMoneyBoxes(const ChoiceSet& c, const ShownBoxes& b, std::int64_t answerCents, int seed,
                            Findings& f)
{
    const Text expected = MoneyText(answerCents);
    if (c.CorrectChoice == 5) {
        if (b.correctBox != 5 || c.ChoiceText[5] != expected)
            f.add(seed, "None of the above is judged right but the answer is not behind it");
        for (int i = 1; i <= 4; ++i)
            if (b.text[static_cast<std::size_t>(i)] == expected)
                f.add(seed, "the answer is shown while None of the above is right");
    } else if (b.text[static_cast<std::size_t>(b.correctBox)] != expected) {
        f.add(seed, "box ", b.correctBox, " shows ", b.text[static_cast<std::size_t>(b.correctBox)],
              " but the answer is ", expected);
    }
    for (int i = 1; i <= 4; ++i) {
        Millionths v = 0;
        const Text& t = b.text[static_cast<std::size_t>(i)];
        const Millionths answer = answerCents * (kUnit / 100);
        if (t.empty() || t[0] != '$' || !ParseDecimal(StripChars(t.substr(1), ","), v) || v <= 0 ||
            v % (kUnit / 100) != 0)
            f.add(seed, "box ", i, " is not a positive amount in cents: ", t);
        else if (4 * v < 3 * answer - kUnit / 100 || 4 * v > 5 * answer + kUnit / 100)
            f.add(seed, "box ", i, " ", t, " lies more than a quarter from ", expected);
    }
}

// A worked line from `col` stays within the grid and shows no noise.
inline void CheckLine(const Text& line, double col, int seed, Findings& f)
{
    if (col + Columns(line) - 1 > kGridColumns)
        f.add(seed, "the line '", line, "' from column ", col, " leaves the grid");
    if (HasNoiseDigits(line))
        f.add(seed, "noise in '", line, "'");
}

}  // namespace corvanta::unit6::sweep
