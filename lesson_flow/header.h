#pragma once
#include "lesson_window/markup.h"

namespace corvanta {

// Starts a new lesson screen: every print surface back to its default font,
// colour and output mode, the one-screen options cleared, every panel and
// extra button hidden, the lesson panel cleared, the caption set, the print
// position at row 2, column 1, and the speed frame, screen-number box and
// Rules and Reminders button shown as the lesson mode asks.
void Header(const Text& title);

}  // namespace corvanta
