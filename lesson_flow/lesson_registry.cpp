/*
 * Keeps the table that leads from a lesson title to its procedure and window title. Lessons add
 * themselves through RegisterLesson during static initialisation, and lookups come later by
 * upper-cased key. The Find functions do not fold case themselves, so callers pass a title already
 * run through UpperCaseTitle.
 */
#include "lesson_flow/lesson_registry.h"

#include <cstdio>
#include <map>

namespace corvanta {
namespace {
struct Registration {
    LessonProcedure procedure;
    Text windowTitle;
};

// Lessons register from static initialisers, so the map is built on first use.
std::map<Text, Registration>& registry()
{
    // A function-local static is built on the first call, so it exists whichever lesson's
    // initialiser runs first.
    static std::map<Text, Registration> lessons;
    return lessons;
}
}  // namespace

Text UpperCaseTitle(const Text& title)
{
    Text upper = title;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

bool RegisterLesson(const Text& title, LessonProcedure procedure, const Text& windowTitle)
{
    const Text key = UpperCaseTitle(title);
    if (!registry().emplace(key, Registration{std::move(procedure), windowTitle.empty() ? title : windowTitle}).second)
        std::fprintf(stderr, "corvanta: lesson title registered twice: %s\n", key.c_str());
    return true;
}

LessonProcedure FindLesson(const Text& upperTitle)
{
    const auto it = registry().find(upperTitle);
    return it == registry().end() ? LessonProcedure{} : it->second.procedure;
}

Text LessonWindowTitle(const Text& upperTitle)
{
    const auto it = registry().find(upperTitle);
    return it == registry().end() ? Text{} : it->second.windowTitle;
}

std::vector<Text> RegisteredLessonKeys()
{
    std::vector<Text> keys;
    for (const auto& [key, registration] : registry())
        keys.push_back(key);
    return keys;
}

ScopedLessonRegistration::ScopedLessonRegistration(const Text& title, LessonProcedure procedure)
    : key_(UpperCaseTitle(title)), previous_(FindLesson(key_)), previousWindowTitle_(LessonWindowTitle(key_))
{
    registry()[key_] = {std::move(procedure), previousWindowTitle_.empty() ? title : previousWindowTitle_};
}

ScopedLessonRegistration::~ScopedLessonRegistration()
{
    // An empty saved procedure means the title was not registered before, so the entry is removed
    // rather than restored.
    if (previous_)
        registry()[key_] = {std::move(previous_), previousWindowTitle_};
    else
        registry().erase(key_);
}

}  // namespace corvanta
