/*
 * Shows the piecework lesson: one concept screen with the formula, the problem text, and a worked
 * solution that animates the formula. WorkedSolution slides a copy of the formula down, moves the
 * rate and the count into it, then replaces them with the total. The moves address screen regions
 * by row and column, so each depends on where the one before left its text.
 */
#include "lessons/unit4/Piecework_lesson.h"

namespace corvanta::unit4 {

void PieceworkLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap38(PieceworkProblemText(problem_));
}

// The screen number is ignored because the lesson is set up with a single concept screen.
void PieceworkLesson::ConceptScreen(int)
{
    LocateRC(3, 1);
    WordWrap38("Some workers are paid on a \\cpiecework\\z basis.");
    EndOfStep();
    ParagraphStep("They receive a specified amount of money for each item they produce or for each unit of service "
                  "they render.");
    SkipLines();
    WordWrap38("The total pay of workers paid on a piecework basis can be calculated with a formula; we can use "
               "the following formula:");
    SetColor(kCyan);
    LocateRC(15, 30);
    WordWrap("Number");
    LocateRC(15.5, 1);
    WordWrap("Total Pay = Rate Per Item " + kTimesSign);
    LocateRC(16, 29);
    WordWrap("Of Items");
    SetColor(kWhite);
    EndOfStep();
    LocateRC(19, 1);
    WordWrap("Now let's look at some examples.");
    EndOfStep();
}

void PieceworkLesson::WorkedSolution()
{
    const PieceworkProblem& p = problem_;
    const std::array<Text, 6> comments = PieceworkComments(p);
    ShowWiperBox(19.5);
    CommentStep(comments[0]);
    CommentStep(comments[1]);
    PrintsAt(9.5, 30, "Number");
    PrintsAt(10, 1, "Total Pay = Rate Per Item " + kTimesSign);
    PrintsAt(10.5, 29, "Of Items");
    EndOfStep();
    CommentStep(comments[2]);
    // A copy of the formula slides down to work on, its line at row 13.
    Anim(9, 1, 40, 3, 2, 3, 150, 0);
    EndOfStep();
    CommentStep(comments[3]);
    PrintAt(15, 16, p.RateText());
    PrintsAt(15, PieceworkCountColumn(p), NumToStr(p.Count));
    EndOfStep();
    // The rate goes up two rows onto the formula line at row 13. The count follows in two moves,
    // three rows up to row 12 and then one down to 13.
    Anim2(15, 13, 13.5, 1, 1, 2, 100, 1);
    EndOfStep();
    Anim(15, 28, 13, 1, 1, 3, 100, 1);
    Anim(12, 30, 10, 1, 2, 1, 100, 1);
    EndOfStep();
    CommentStep(comments[4]);
    const int column = PieceworkTotalColumn(p);
    Bracket(14, 16, 18, 2);
    PrintAt(15, column, FormatDollars(p.Total()));
    EndOfStep();
    // Up over the rate and the count, then left to follow "Total Pay = ".
    Anim(15, 13, 28, 1, 1, 2, 150, 1);
    // "Total Pay = " takes 12 columns, so the total must end up at column 13. Starting from column
    // 21 it moves 21 - 13 = 8 to the left, and the region of 41 - 21 = 20 columns reaches to
    // column 40.
    Anim(13, column, 41 - column, 1, 3, column - 13, 150, 1);
    EndOfStep();
    CommentStep(comments[5]);
}

CORVANTA_REGISTER_LESSON_CLASS(PieceworkLesson);

}  // namespace corvanta::unit4
