#pragma once
// What the unit 4 generators share: whole-number draws and exact division of
// money. Pure code: no widget header.
#include "platform/draws.h"
#include "lesson_window/money.h"
#include "lesson_window/engine_state.h"
#include "lessons/frame/wage_words.h"

namespace corvanta::unit4 {

// The amount divided by n (> 0), rounded to cents by the program's rule,
// from the exact quotient: its cents carried to eight more places, where a
// division by a pay period count never comes near the rounding threshold.
inline Money DividedRounded(Money amount, int n)
{
    constexpr int kExtraPlaces = 8;
    const std::int64_t units = amount.cents() * 100000000 / n;
    return Money::FromCents(RoundExact(units, 2 + kExtraPlaces, 2));
}

}  // namespace corvanta::unit4
