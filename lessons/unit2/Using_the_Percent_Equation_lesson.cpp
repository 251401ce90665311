/*
 * Teaches the percent equation by carrying the two known values of a problem into it and naming
 * the third. WorkedSolution lays the equation on row 14, then IdentifyParts calls IdentifyPart for
 * each known part; this prints the value and, through PlaceKnownValue, has MoveKnownValue slide it
 * into its slot. The slides start from rp, which must be the row the value was printed on. The
 * unknown is the amount in ProblemKind 1, the percent in 2 and the base in 3.
 */
#include "lessons/unit2/Using_the_Percent_Equation_lesson.h"

#include "lessons/unit2/unit2_lesson_text.h"

namespace corvanta::unit2 {
namespace {

// On row 14: PERCENT in columns 10-16, the times sign in 18, BASE in 20-23,
// "=" in 25 and AMOUNT in 27-32.
const Text kEquationLine = "         PERCENT " + kTimesSign + " BASE = AMOUNT";

}  // namespace

void PercentEquationLesson::PrintProblem()
{
    rp = 5;
    cp = 1;
    LocateRC(rp, cp);
    voPrint(PercentQuestionText(problem_));
    DrawGraphRule(51);
}

// The printed sentence and the width of the slide both come from this text, so they agree. 8
// percent becomes 8 / 100 = 0.08.
Text PercentEquationLesson::PercentAsDecimal() const { return NumToStr(problem_.PercentValue / 100.0f); }

void PercentEquationLesson::MoveKnownValue()
{
    // The decimal follows "expressed as a decimal, is " in column 28; the
    // amount and the base start their lines.
    const Text& value = PlacedPart == 1 ? problem_.AmountText : PlacedPart == 2 ? problem_.BaseText : PercentAsDecimal();
    // A value two characters wide that starts in column 1 ends up in columns 38 and 39, one row
    // lower. MoveIntoSlot starts from the rp and cp that this call leaves.
    SlideValueToMargin(PlacedPart == 3 ? 28 : 1, static_cast<int>(value.size()));
    // Up to the row below the slot, left under it, and the slot's width
    // rises over the word: AMOUNT, BASE or PERCENT.
    if (PlacedPart == 1)
        MoveIntoSlot(15, 29, 27, 6, 1);
    else if (PlacedPart == 2)
        MoveIntoSlot(16, 21, 19, 5, 2);
    else
        MoveIntoSlot(16, 12, 10, 8, 2);
}

void PercentEquationLesson::IdentifyPart(int part)
{
    // Must be set before PlaceKnownValue, since MoveKnownValue takes no argument and picks value
    // and slot by it.
    PlacedPart = part;
    if (part == 3) {
        voPrint(StepPrefix + "we know that the PERCENT,");
        // rp follows the text to its second line, the row the value is lifted from.
        rp = rp + 1;
        voPrint("expressed as a decimal, is " + PercentAsDecimal() + ".");
        PauseAndRelocate();
        PlaceKnownValue();
        return;
    }
    const Text& value = part == 1 ? problem_.AmountText : problem_.BaseText;
    voPrint(StepPrefix + "is " + value + " the AMOUNT or");
    voPrint("the BASE?");
    PauseAndRelocate();
    // Skips the two rows of the question: asked on rows 17 and 18, it is answered on 19, where the
    // slide then starts.
    rp = rp + 2;
    LocateRC(rp, cp);
    voPrint(value + (part == 1 ? " is the AMOUNT." : " is the BASE."));
    PauseAndRelocate();
    PlaceKnownValue();
}

void PercentEquationLesson::WorkedSolution()
{
    const PercentProblem& p = problem_;
    PrintProblem();
    EndOfStep();
    PrintLines(8, {"Let's use the percent equation:"});
    PrintLines(11, {kEquationLine});
    EndOfStep();
    // Slide reads its area, direction and distance from these fields: one row of 40 columns goes
    // down three rows, from 11 to 14. MoveKnownValue counts on the equation standing there.
    rp = 11;
    cp = 1;
    wd = 40;
    ht = 1;
    dr = 2;
    ds = 3;
    sp = 50;
    er = 0;
    Slide();
    EndOfStep();

    // Two known values take at most rows 17 to 22, which leaves row 23 for the sentence naming the
    // unknown.
    IdentifyParts(17);
    DrawGraphRule(123);
    EndOfStep();

    // The rule sweeps down to row 23 and back, clearing the lines below the equation.
    SweepBelowRule(16, 7, 30);

    PrintLines(17, {"Solving, we get:"});
    rp = 19;
    cp = 10;
    LocateRC(rp, cp);
    voPrints(kSolveForName[p.ProblemKind] + " = ");
    if (p.ProblemKind == 1)
        voPrint(p.AmountText);
    else if (p.ProblemKind == 2)
        voPrint(PercentAsDecimal() + " (as a decimal)");
    else
        voPrint(p.BaseText);
    // The equation yields the percent as a decimal, so kind 2 needs a second line on row 23, and
    // ShowOurAnswer has to be given that row instead of 19.
    double answerRow = 19;
    if (p.ProblemKind == 2) {
        EndOfStep();
        PrintLines(21, {"Rewriting we get:"});
        Locate(23, 10);
        voPrint("PERCENT = " + p.PercentText + "%");
        answerRow = 23;
    }
    ShowOurAnswer(answerRow, 32, answerRow - 0.2, 27);
    EndOfStep();
}

void PercentEquationLesson::ScreenOne()
{
    PrintLines(3, {"In this lesson we will practice solving ", "problems involving percent.            "});
    EndOfStep();
    PrintLines(6, {"Here are some examples of problems      ", "we will learn to solve:                 "});
    EndOfStep();
    // The three questions ask for the amount (16), the percent and the base (320) in turn, like
    // ProblemKind 1, 2 and 3.
    PrintLines(9, {"   What is 8% of 200?                      "});
    EndOfStep();
    PrintLines(11, {"   2 is what percent of 135?               "});
    EndOfStep();
    PrintLines(13, {"   16 is 5% of what amount?                "});
    EndOfStep();
    PrintLines(15, {"All of these problems can be solved     ", "using the percent equation.             "});
    EndOfStep();
    PrintLines(19, {" The Percent Equation:                 ", "",
                    " PERCENT (as a decimal) " + kTimesSign + " BASE = AMOUNT"});
    voDrawBox(18.4, 1, 22, 39.5, kCyan, 2);
    EndOfStep();
    // The boxed equation rises to rows 3 to 7, wiping what it passes.
    Anim(18, 1, 40, 5, 1, 15, 50, 1);
    PrintLines(9, {"Whenever we solve problems using        ", "the percent equation, we must identify  ",
                   "the PERCENT, the BASE, and the AMOUNT   ", "in the problem.                         "});
    EndOfStep();
    PrintLines(14, {"The PERCENT part is indicated           ", "by the % sign or the word \"percent\"."});
    EndOfStep();
    PrintLines(17, {"The BASE part usually follows", "the word \"of\"."});
    EndOfStep();
    PrintLines(20, {"The \"amount\" is the part that is related", "to the base by the percent."});
    EndOfStep();

    // A line sweeps up from row 23 to `top`, clearing the rows it passes.
    const auto wipeUpTo = [](int top) {
        voDrawHorizLine(23, 1, 40, 2);
        Anim(23, 1, 40, 1, 1, 23 - top, 50, 1);
        // The moving line stops on `top` itself, so forty blanks remove it before new text is
        // printed there.
        PrintLines(top, {Text(40, ' ')});
        Locate(top, 1);
    };
    wipeUpTo(9);
    PrintLines(9, {"Here are some examples of how percent", "problems may be worded."});
    EndOfStep();

    struct Example {
        const char* sentence;
        // Columns of the arrows under the two known values. In the first example 30% fills columns
        // 14 to 16 and 82 columns 21 and 22, hence 14.3 and 21.7.
        double arrow1, arrow2;
        const char* labels;
        const char* closing;
    };
    static const Example kExamples[] = {
        {"     What is 30% of 82?", 14.3, 21.7, "        PERCENT     BASE", "   You have to find the AMOUNT."},
        {"     25 is what percent of 200?", 6.3, 28.7, "   AMOUNT                  BASE",
         "   You have to find the PERCENT."},
        {"     18 is 50% of what number?", 6.3, 12.7, " AMOUNT    PERCENT", "   You have to find the BASE."},
    };
    for (int i = 0; i < 3; ++i) {
        const Example& x = kExamples[i];
        PrintLines(13, {x.sentence});
        for (double column : {x.arrow1, x.arrow2})
            voDrawArrow1Segment(16.2, column, 13.5, column, kYellow, "NA", "A");
        PrintLines(17, {x.labels, "", "", x.closing});
        EndOfStep();
        // The last example stays on the screen.
        if (i < 2)
            wipeUpTo(13);
    }
}

void PercentEquationLesson::ConceptScreen(int k)
{
    if (k == 1) {
        ScreenOne();
        return;
    }
    PrintLines(3, {"Now let's look at some examples!"});
    EndOfStep();
}

CORVANTA_REGISTER_LESSON_CLASS(PercentEquationLesson);

}  // namespace corvanta::unit2
