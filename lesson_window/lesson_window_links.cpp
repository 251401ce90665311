/*
 * Holds the one shared set of callbacks, created on first use.
 */
#include "lesson_window/lesson_window_links.h"

namespace corvanta {

LessonWindowLinks& lessonWindowLinks()
{
    static LessonWindowLinks links;
    return links;
}

}  // namespace corvanta
