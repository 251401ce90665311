#pragma once
#include <vector>

#include "lesson_flow/choice_generation.h"
#include "lesson_flow/lesson_registry.h"
#include "lesson_window/money.h"

namespace corvanta::demo {

// A small lesson on the real lesson frame, used only by tests: one money
// question per problem drawn from the problem's seed, two concept screens
// (the second the frame's closing one) and a worked solution of two steps.
// It is registered under kDemoTitle while a test holds a DemoRegistration.
inline constexpr const char* kDemoTitle = "Demonstration Lesson";

// What one run showed, for the tests to compare.
struct Shown {
    int mode = 0;
    Money amount;          // the problem's amount
    ChoiceTexts choices;   // question runs only
    ChoiceOrder order;     // question runs only
    int correct = 0;
    int stepsShown = 0;    // worked-solution steps reached
    bool question = false;
};
std::vector<Shown>& shownRuns();

// Registers the demonstration lesson for its lifetime. With ownTwoBoxes its
// question shows two boxes of its own ("Agree", the right one, and "Disagree")
// in place of the answer step's boxes.
class DemoRegistration {
public:
    explicit DemoRegistration(bool ownTwoBoxes = false);

private:
    ScopedLessonRegistration registration_;
};

// Runs the activity from the current engine state through the dispatcher's
// own passes, starting with the demonstration lesson.
void RunActivity();

}  // namespace corvanta::demo
