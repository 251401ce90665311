/*
 * Solves a percent problem on screen by filling in the proportion Amount / Base = Percent / 100.
 * PrintProblem prepares the three value texts, with the unknown replaced by its name, and the
 * worked solution builds on them. IdentifyPart names a known value and records it in PlacedPart,
 * from which MoveKnownValue picks the text and its slot. The solution then multiplies crosswise
 * and ShowAnswer prints the result.
 */
#include "lessons/unit2/Percent_Problems_Using_Proportions_lesson.h"

#include "lessons/unit2/unit2_lesson_text.h"

namespace corvanta::unit2 {
namespace {

int Length(const Text& t) { return static_cast<int>(t.size()); }

}  // namespace

void PercentProportionsLesson::PrintProblem()
{
    AmountText = problem_.AmountText;
    BaseText = problem_.BaseText;
    PercentText = problem_.PercentText;
    // ProblemKind counts amount, percent, base, while PlacedPart counts amount, base, percent, so
    // the two numbers must not be interchanged. Entry 0 is null, so the kind has to be 1 to 3.
    // Only the display copies change; problem_ keeps the real value for ShowAnswer.
    Text* const unknown[4] = {nullptr, &AmountText, &PercentText, &BaseText};
    *unknown[problem_.ProblemKind] = kSolveForName[problem_.ProblemKind];
    rp = 5;
    cp = 1;
    LocateRC(rp, cp);
    voPrint(PercentQuestionText(problem_));
    DrawGraphRule(51);
}

void PercentProportionsLesson::MoveKnownValue()
{
    // The percent's digits follow "is " in column 4; the amount and the base
    // start their lines.
    const Text& value = PlacedPart == 1 ? AmountText : PlacedPart == 2 ? BaseText : PercentText;
    const int width = Length(value);
    SlideValueToMargin(PlacedPart == 3 ? 4 : 1, width);
    // Up to row 13 and down over "Amount"; up to row 17 and up over "Base";
    // up to row 13, centred under column 25, and down over "Percent".
    if (PlacedPart == 1)
        MoveIntoSlot(13, 13, 12, 6, -1);
    else if (PlacedPart == 2)
        MoveIntoSlot(17, 13, 13, 5, 1);
    else
        MoveIntoSlot(13, 25 - (width - 1) / 2, 21, 8, -1);
}

void PercentProportionsLesson::IdentifyPart(int part)
{
    PlacedPart = part;
    if (part == 3) {
        voPrint(StepPrefix + "we know that the percent");
        rp = rp + 1;
        voPrint("is " + PercentText + "%.");
        PauseAndRelocate();
        PlaceKnownValue();
        return;
    }
    const Text& value = part == 1 ? AmountText : BaseText;
    // With this prefix the question is split over two lines, so its answer goes two rows down
    // instead of one.
    if (StepPrefix == "First, ") {
        voPrint(StepPrefix + "is " + value + " the AMOUNT or");
        voPrint("the BASE?");
        PauseAndRelocate();
        rp = rp + 2;
    } else {
        voPrint(StepPrefix + "is " + value + " the AMOUNT or the BASE?");
        PauseAndRelocate();
        rp = rp + 1;
    }
    LocateRC(rp, cp);
    voPrint(value + (part == 1 ? " is the AMOUNT." : " is the BASE."));
    PauseAndRelocate();
    PlaceKnownValue();
}

void PercentProportionsLesson::ShowAnswer()
{
    const PercentProblem& p = problem_;
    const Text& name = kSolveForName[p.ProblemKind];
    // An unknown amount stands left of the equals sign in the equation above, so its name comes
    // first. Percent and base stand on the right, so there the value comes first.
    if (p.ProblemKind == 1) {
        rp = 22;
        cp = 10;
        LocateRC(rp, cp);
        voPrints(name + " = ");
        voPrint(NumToStr(p.AmountValue));
    } else if (p.ProblemKind == 2) {
        // The value ends in column 17, the equals sign in column 19.
        const Text value = NumToStr(p.PercentValue);
        Locate(22, 18 - Length(value));
        voPrints(value);
        Locate(22, 19);
        voPrint("= " + name);
    } else {
        const Text value = NumToStr(p.BaseValue);
        rp = 22;
        // This also ends the value in column 17 and puts the equals sign in column 19: a two-digit
        // base starts in column 16.
        cp = 18 - Length(value);
        LocateRC(rp, cp);
        voPrint(value + " = " + name);
    }
    ShowOurAnswer(22, 33, 21.8, 30);
}

void PercentProportionsLesson::WorkedSolution()
{
    // This call also fills the value texts that the steps below print, so it has to come before
    // them.
    PrintProblem();
    EndOfStep();
    PrintLines(8, {"Let's use this formula:"});
    Locate(10, 12);
    voPrint("Amount    Percent");
    Locate(11, 12);
    voPrint("       =");
    Locate(12, 12);
    voPrint(" Base       100");
    voDrawHorizLine(11.2, 12, 17, 2);
    voDrawHorizLine(11.2, 22, 28, 2);
    EndOfStep();
    // A copy of the proportion slides down to rows 14 to 16.
    rp = 10;
    // The formula is 17 columns wide and three rows high. Its copy must land exactly on rows 14 to
    // 16, because the slots in MoveKnownValue are fixed screen positions.
    cp = 12;
    wd = 17;
    ht = 3;
    dr = 2;
    ds = 4;
    sp = 50;
    er = 0;
    Slide();
    EndOfStep();

    IdentifyParts(18);

    // The rule under the proportion sweeps the working lines away.
    DrawGraphRule(131);
    SweepBelowRule(17, 6, 50);
    PrintLines(18, {"Manipulating our equation, we get:"});
    // Multiplying both sides by Base and by 100 gives this line. For 30 / 60 = 50 / 100 it is 30
    // times 100 = 60 times 50, both 3000; the unknown appears by name.
    Locate(20, 10);
    voPrint(AmountText + " " + kMultiplicationDot + " 100 = " + BaseText + " " + kMultiplicationDot + " " +
            PercentText);
    EndOfStep();
    ShowAnswer();
    EndOfStep();
}

void PercentProportionsLesson::ConceptScreen(int k)
{
    if (k == 1) {
        PrintLines(3, {"In this lesson we will practice solving ", "percent problems using proportions.     "});
        EndOfStep();
        PrintLines(6, {"To solve percent problems using         ", "proportions we must first identify the  ",
                       "percent, base, and amount.              "});
        EndOfStep();
        PrintLines(10, {"Then we can solve the problem using     ", "the following proportion:               "});
        EndOfStep();
        PrintLines(14, {"           Amount     Percent           ", "                   =                    ",
                        "            Base        100             "});
        // The gap between the fractions is one blank wider here than in the worked solution, so
        // the right rule runs from column 23 to 29, not 22 to 28.
        voDrawHorizLine(15.2, 12, 17, 2);
        voDrawHorizLine(15.2, 23, 29, 2);
        voDrawBox(13, 10, 17, 31, kCyan, 2);
        EndOfStep();
        return;
    }
    PrintLines(3, {"Now let's look at some examples!"});
    EndOfStep();
}

CORVANTA_REGISTER_LESSON_CLASS(PercentProportionsLesson);

}  // namespace corvanta::unit2
