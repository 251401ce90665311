/*
 * Supplies the frame options and the two concept screens of the decimal column lessons, with each
 * operation's words filled into shared sentences.
 */
#include "lessons/unit1/decimal_column_lesson.h"

namespace corvanta::unit1 {

namespace {

LessonOptions ColumnOptions(const char* title, bool startsWithProblem)
{
    LessonOptions o = ArithmeticLessonOptions(title, 2);
    o.solutionStartsWithProblem = startsWithProblem;
    return o;
}

}  // namespace

// The base is constructed before anything else in the object, so its options come complete from a
// free function that needs no member.
DecimalColumnLesson::DecimalColumnLesson(const char* title, bool startsWithProblem)
    : LessonFrame(ColumnOptions(title, startsWithProblem))
{
}

void DecimalColumnLesson::ColumnConceptScreen(int k, const Words& words)
{
    const Text verb = words.verb, gerund = words.gerund;
    if (k == 1) {
        LocateRC(2, 1);
        WordWrap("In this lesson we will learn how to " + verb + " decimal numbers.");
        EndOfStep();
        Text Gerund = gerund;
        // Capitalises by ASCII offset, "adding" to "Adding", so the gerund must not be empty and
        // must start with a lowercase letter.
        Gerund[0] = static_cast<char>(Gerund[0] - 'a' + 'A');
        WordWrap("\r" + Gerund + " decimal numbers is similar to " + gerund +
                 " whole numbers, except that we must consider the decimal point in the two numbers.");
        EndOfStep();
        WordWrap("\rTo " + verb + " two decimal numbers, follow these four steps:");
        EndOfStep();
        HighlightedSteps({" Write the numbers one on top of the other", " Adjust the numbers so the decimal points line up",
                          " " + Text(words.method) + " as if you were dealing with whole numbers",
                          " Bring the decimal point directly down into the answer"},
                         {13, 16, 19});
    } else {
        // Every k other than 1 lands here; with two concept screens that is the second.
        LocateRC(3, 1);
        WordWrap("Now let's practice " + Text(words.noun) + " problems involving decimal numbers.");
        EndOfStep();
    }
}

}  // namespace corvanta::unit1
