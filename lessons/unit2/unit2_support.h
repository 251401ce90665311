#pragma once
// What the unit 2 generators take from the shared lesson kit, and the draws
// they make in single precision.
#include "lessons/frame/problem_support.h"

namespace corvanta::unit2 {

using lessons::ChoiceSet;
using lessons::kMicrosPerUnit;
using lessons::Micros;
using lessons::MicrosText;
using lessons::Pow10;
using lessons::RedrawGuard;

// Int(r * n) with the product taken in single precision, as the percent
// lessons draw their whole numbers (the rounded product can differ from the
// exact one by an integer step).
inline int DrawBelowSingle(Random& rng, int n)
{
    const float product = DrawSingle(rng) * static_cast<float>(n);
    return static_cast<int>(product);
}

}  // namespace corvanta::unit2
