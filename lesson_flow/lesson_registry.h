#pragma once
#include <functional>
#include <vector>

#include "lesson_window/engine_state.h"

namespace corvanta {

// A lesson module's main procedure: one pass of the lesson (see StartLesson).
using LessonProcedure = std::function<void()>;

// The title the developer documentation registers under; the reserved key of
// the menu window dispatches it.
inline constexpr const char* kDocumentationTitle = "SvkKlghzrgelrecm";

// Registers a main procedure under its lesson title (matched upper-cased),
// with the title its window shows when that is not the menu's (empty: the
// same). A title registered twice keeps its first procedure; the clash is
// reported on stderr. Returns true so that it can initialise a static.
bool RegisterLesson(const Text& title, LessonProcedure procedure, const Text& windowTitle = {});

// The procedure registered under the upper-cased title, or an empty one.
LessonProcedure FindLesson(const Text& upperTitle);

// The title the registered lesson's window shows; empty when none is registered.
Text LessonWindowTitle(const Text& upperTitle);

// Every registered dispatch key (upper-cased), in sorted order.
std::vector<Text> RegisteredLessonKeys();

// Upper-cases the ASCII letters of a title, as the dispatch keys are.
Text UpperCaseTitle(const Text& title);

// Replaces (or adds) a title's procedure for its lifetime; tests use it.
class ScopedLessonRegistration {
public:
    ScopedLessonRegistration(const Text& title, LessonProcedure procedure);
    ~ScopedLessonRegistration();
    ScopedLessonRegistration(const ScopedLessonRegistration&) = delete;
    ScopedLessonRegistration& operator=(const ScopedLessonRegistration&) = delete;

private:
    Text key_;
    LessonProcedure previous_;
    Text previousWindowTitle_;
};

}  // namespace corvanta

#define CV_LESSON_CONCAT2(a, b) a##b
#define CV_LESSON_CONCAT(a, b) CV_LESSON_CONCAT2(a, b)
// One line in a lesson module registers it with the dispatcher, and the
// title of its window when that differs from the menu's:
//   CORVANTA_REGISTER_LESSON("Hourly Pay", Hourly_Pay::RunLesson);
#define CORVANTA_REGISTER_LESSON(title, ...)                                           \
    [[maybe_unused]] static const bool CV_LESSON_CONCAT(cvLessonRegistered_, __LINE__) = \
        ::corvanta::RegisterLesson(title, __VA_ARGS__)
