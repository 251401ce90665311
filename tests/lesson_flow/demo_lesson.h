#pragma once
#include <functional>
#include <vector>

#include "lesson_flow/choice_generation.h"

namespace corvanta::demo {

// A small lesson used only by tests: one money question per problem, built
// from the problem's seed, with the flow every lesson follows (modes, pauses,
// the answer step, the feedback option, test results and reviews).
void DemoLesson();

// What one run showed, for the tests to compare.
struct Shown {
    int mode = 0;
    ChoiceTexts choices;
    ChoiceOrder order;
    int correct = 0;
};
std::vector<Shown>& shownRuns();

// Where the lesson is waiting, for the test's autopilot.
enum class Waiting { Nothing, Pause, Answer };
Waiting& waiting();

// Runs lesson passes as the dispatcher does, while gRerunLesson is 1; unit
// tests are dispatched by their status as the dispatcher does.
void RunActivity(const std::function<void()>& lesson);

}  // namespace corvanta::demo
