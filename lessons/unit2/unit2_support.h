#pragma once
// What the unit 2 generators take from the shared lesson kit, and the draws
// they make in single precision.
#include "lessons/unit1/problem_support.h"

namespace corvanta::unit2 {

using unit1::ChoiceSet;
using unit1::Draw;
using unit1::DrawBelow;
using unit1::kMicrosPerUnit;
using unit1::Micros;
using unit1::MicrosText;
using unit1::Pow10;
using unit1::RedrawGuard;

// One draw r as the single-precision value it is.
inline float DrawSingle() { return static_cast<float>(Draw()); }
// Int(r * n) with the product taken in single precision, as the percent
// lessons draw their whole numbers (the rounded product can differ from the
// exact one by an integer step).
inline int DrawBelowSingle(int n)
{
    const float product = DrawSingle() * static_cast<float>(n);
    return static_cast<int>(product);
}

}  // namespace corvanta::unit2
