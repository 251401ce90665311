#pragma once
#include <array>
#include <optional>

#include "lesson_flow/choice_generation.h"
#include "lesson_window/lesson_mode.h"

namespace corvanta {

// The multiple-choice step of every question.
//
// kind: |kind| 1 four boxes, 2 five boxes with "None of the above" in box E,
// 3 five boxes of texts; kind >= 0 shuffles the first four boxes (all five
// for 3), kind < 0 keeps the lesson's order. correct names the right choice
// text (normally 1; 5 when "None of the above" is right).

// Lays out the boxes (picAnswerSetParameters must have run on this screen),
// fills order (element i = the choice shown in box i) and prints the choices.
void picAnswerShowChoices(int kind, const ChoiceTexts& choices, ChoiceOrder& order, int correct = 1);
void picAnswerShowChoices(int kind, const std::array<Text, 6>& choices, ChoiceOrder& order, int correct = 1);

// Shows the prompt and serves events until a box is chosen (returns 1-5) or
// a leave or re-run request ends the wait (returns 0; one already pending
// ends it at once).
int picAnswerWaitForChoice(int kind);

// Judges the chosen box. Practice: counts it (not in mode 1), shows the
// feedback dialog and returns its option. Tests: stores the two letters and,
// after the last problem, saves the test record; returns no option.
std::optional<ResultOption> picAnswerCheckChoice(int answer, int correct, const ChoiceOrder& order);

// The feedback dialog's what-next buttons alone (after an explanation);
// returns the chosen option.
ResultOption ShowProblemOptions();

// Asks for a letter A to the |n|-th letter by keyboard; returns 1 to |n|.
int InputLetterChoice(int n);

}  // namespace corvanta
