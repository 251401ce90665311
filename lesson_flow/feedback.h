#pragma once
#include "lesson_window/lesson_mode.h"

namespace corvanta {

enum class FeedbackVerdict { None, Correct, Incorrect };

// Shows the answer feedback dialog modally, with "Correct" / "Incorrect" or
// with the what-next buttons alone; returns the chosen option.
ResultOption ShowFeedback(FeedbackVerdict verdict);

// The testing mode of the answer wait: raises the lesson window's Practice tab.
void RerunPracticeForTesting();

}  // namespace corvanta
