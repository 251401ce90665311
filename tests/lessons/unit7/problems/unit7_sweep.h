#pragma once
// What the unit 7 sweeps add to the shared ones: the money texts and the
// word-wrap measures of the wage lessons' sweeps (the same checks), and the
// fit of a comment in a wiper box of a given size.
#include "../../unit4/problems/unit4_sweep.h"

namespace corvanta::unit7::sweep {

using namespace corvanta::lessons::sweep;
using unit4::sweep::DollarsWithCents;
using unit4::sweep::LongestWord;
using unit4::sweep::WrappedRows;

inline void CheckCommentFits(const std::string& text, int rows, int seed, Findings& f)
{
    constexpr int kWiperColumns = 38;
    if (WrappedRows(text, kWiperColumns) > rows || LongestWord(text) > kWiperColumns)
        f.add(seed, "the comment does not fit the wiper box: ", text);
    if (HasNoiseDigits(text))
        f.add(seed, "the comment shows noise: ", text);
}

}  // namespace corvanta::unit7::sweep
