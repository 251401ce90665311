#pragma once
#include "lessons/unit3/time_card.h"

// The employee time card drawn as a form on business-form canvas 1 of the
// lesson window, and its TOTAL cells filled in by the explanation.

namespace corvanta::unit3 {

// The card's own scale: 37 narrow columns across, 8.1 lines down.
inline constexpr double kCardWidthUnits = 37;
inline constexpr double kCardHeightUnits = 8.1;
// The line of the week's total in WriteCardTotal.
inline constexpr int kCardWeekLine = 6;

// Draws the card with its top edge at lesson row `topRow`, `heightRows` rows
// high and 23 columns wide from column 1, and shows it.
void DrawTimeCard(const TimeCard& card, double topRow, double heightRows);
// Highlights the TOTAL cell of line 1-5 (a day) or kCardWeekLine and writes
// the total into it.
void WriteCardTotal(int line, HoursMinutes total);
// Hides the card (the time-card lessons do it at entry).
void HideTimeCard();

}  // namespace corvanta::unit3
