/*
 * Shows the box for the worked steps, then prints their first comment.
 */
#include "lessons/unit8/unit8_lesson_text.h"

namespace corvanta::unit8 {

void OpenWorkedSteps(const Text& firstComment)
{
    lessons::ShowWiperBox(19.8);
    Comment(firstComment);
}

}  // namespace corvanta::unit8
