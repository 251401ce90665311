/*
 * Shows the check question on screen and explains its answer. The blank form is painted first and
 * the owner's entries go over it in red, so a field that was left out shows as an empty line. The
 * explanation takes its comments from the problem's error code and pauses after each one, and the
 * concept screens are fixed texts chosen by number.
 */
#include "lessons/unit6/Writing_Checks_lesson.h"

#include "lessons/unit6/unit6_support.h"

namespace corvanta::unit6 {

using lessons::Comment;

void DrawCheck(const CheckProblem& p)
{
    constexpr int kCanvas = 1;
    picGraph2DPrepare(kCanvas, 7.5, 2.5, 33, 7);
    FormCanvasSetup(kCanvas, {.top = -0.5, .bottom = 10, .fontSize = 9});

    picGraph2DPrint(kCanvas, 3, 0.5, "JOHN Q. DOE");
    picGraph2DPrint(kCanvas, 35, 0.5, "101");
    picGraph2DPrint(kCanvas, 3, 1.3, "1000 NORTH AVE.");
    picGraph2DPrint(kCanvas, 3, 2.1, "CHICAGO, IL 60611");
    // Printed part of the year; the two digits written at x 33 complete it, "20" and "26" reading
    // as 2026. For a missing year the "20" still stands alone.
    picGraph2DPrint(kCanvas, 31.3, 2.3, "20");
    picGraph2DPrint(kCanvas, 2, 4, "PAY TO THE");
    picGraph2DPrint(kCanvas, 2, 4.7, " ORDER OF");
    picGraph2DPrint(kCanvas, 31, 4.7, "$");
    picGraph2DPrint(kCanvas, 32, 6, "DOLLARS");
    picGraph2DPrint(kCanvas, 4, 7, "FIRST BANK OF AMERICA");
    picGraph2DPrint(kCanvas, 2, 8.5, "MEMO");

    // The rules are drawn whatever the error is, and each sits a little below its entry: the date
    // is written at 2.1 over the rule at 3. Moving one means moving the matching position in
    // CheckEntries.
    FormLine(kCanvas, 25, 3, 31, 3);      // date
    FormLine(kCanvas, 33, 3, 35, 3);      // year
    FormLine(kCanvas, 8, 5.5, 30.5, 5.5);  // payee
    FormLine(kCanvas, 32, 5.5, 38, 5.5);  // amount in figures
    FormLine(kCanvas, 2, 6.7, 31, 6.7);   // amount in words
    FormLine(kCanvas, 5, 9.4, 17, 9.4);   // memo
    FormLine(kCanvas, 27, 9.4, 38, 9.4);  // signature

    // What the owner wrote, in red.
    Surface& canvas = FormSurface(kCanvas);
    SetFormFont(kCanvas, "Courier New", 12);
    canvas.setForeColor(kRed);
    for (const CheckEntry& entry : CheckEntries(p))
        picGraph2DPrint(kCanvas, entry.x, entry.y, entry.text);
    // The signature is kept out of CheckEntries because it needs a font of its own; it still uses
    // the red set above.
    if (p.CheckSigned) {
        SetFormFont(kCanvas, "French Script MT", 16);
        picGraph2DPrint(kCanvas, 28, 8.2, "John Q. Doe");
    }
    // Font and color stay set on the canvas, so both are put back before it is shown.
    SetFormFont(kCanvas, "Courier New", 12);
    canvas.setForeColor(kBlack);
    FormCanvasShow(kCanvas);
}

void WritingChecksLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap38("Examine the check below, and determine what, if anything, is wrong with the check.");
    DrawCheck(problem_);
}

void WritingChecksLesson::WorkedSolution()
{
    lessons::ShowWiperBox(19.5);
    Comment("We need to decide what is wrong with the check shown above.");
    EndOfStep();
    // Code 6 has two comments, which makes three steps with the opening one; code 3 has one, which
    // makes two.
    for (const Text& comment : CheckErrorComments(problem_.CheckErrorCode)) {
        Comment(comment);
        EndOfStep();
    }
}

void WritingChecksLesson::ConceptScreen(int k)
{
    LocateRC(3, 1);
    switch (k) {
    case 1:
        WordWrap38("When you want to pay out money from your checking account, you write \\cchecks\\z.");
        EndOfStep();
        ParagraphStep("Before you can write a check, you must first open a checking account and make a deposit "
                      "into it.");
        ParagraphStep("Many banks require you to make such a deposit when you open the account.");
        break;
    case 2:
        WordWrap("Your account must contain at least as much money as the amount of the check you are writing.");
        EndOfStep();
        ParagraphStep("A check written for more money than the account holds will generally not be paid, and the "
                      "account is then said to be \\coverdrawn\\z.");
        ParagraphStep("The bank will usually charge a fee as a penalty for being overdrawn.");
        break;
    // Only 1 and 2 have a text, so another concept screen needs its own case here.
    default:
        ImpossibleState("a concept screen the lesson does not have");
    }
}

CORVANTA_REGISTER_LESSON_CLASS(WritingChecksLesson);

}  // namespace corvanta::unit6
