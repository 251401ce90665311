#include "lessons/unit2/Percent_Problems_Using_Proportions_lesson.h"

#include "drawing/lines_boxes.h"
#include "lesson_window/number_format.h"
#include "lesson_window/text_grid.h"
#include "lessons/unit2/unit2_lesson_text.h"
#include "shell/lesson_registry.h"

namespace corvanta::unit2 {
namespace {

int Length(const Text& t) { return static_cast<int>(t.size()); }

}  // namespace

void PercentProportionsLesson::GenerateQuestion()
{
    const PercentQuestion q = PercentProportionsGenerator{}.generate();
    problem_ = q.problem;
    TakeChoices(q.choices);
}

void PercentProportionsLesson::GenerateProblem() { problem_ = PercentProportionsGenerator{}.generateProblem(); }

void PercentProportionsLesson::PrintProblem()
{
    AmountText = problem_.AmountText;
    BaseText = problem_.BaseText;
    PercentText = problem_.PercentText;
    Text* const unknown[4] = {nullptr, &AmountText, &PercentText, &BaseText};
    *unknown[problem_.ProblemKind] = kSolveForName[problem_.ProblemKind];
    rp = 5;
    cp = 1;
    LocateRC();
    voPrint(PercentQuestionText(problem_));
    DrawGraphRule(51);
}

void PercentProportionsLesson::PauseAndRelocate()
{
    const double row = rp;
    EndOfStep();
    rp = row;
    LocateRC();
}

void PercentProportionsLesson::PlaceKnownValue()
{
    const double row = rp;
    MoveValueIntoProportion();
    rp = row + 1;
    EndOfStep();
    cp = 1;
    LocateRC();
    StepPrefix = "Next, ";
}

void PercentProportionsLesson::SlideValueToMargin()
{
    cp = 1;
    wd = Length(PlacedPart == 2 ? BaseText : AmountText);
    dr = 2;
    ds = 1;
    ht = 1;
    sp = 50;
    er = 0;
    AnimateValue();
    dr = 4;
    rp = rp + 1;
    ds = 39 - wd;
    AnimateValue();
    cp = ds + 1;
    er = 1;
}

void PercentProportionsLesson::MoveValueIntoProportion()
{
    if (PlacedPart == 1 || PlacedPart == 2)
        SlideValueToMargin();
    if (PlacedPart == 1) {
        // Up to row 13, left to column 13, then down over "Amount".
        dr = 1;
        ds = static_cast<int>(rp) - 13;
        AnimateValue();
        rp = 13;
        ds = static_cast<int>(cp) - 13;
        dr = 3;
        AnimateValue();
        cp = 12;
        dr = 2;
        er = 1;
        ds = 1;
        wd = 6;
        AnimateValue();
    } else if (PlacedPart == 2) {
        // Up to row 17, left to column 13, then up over "Base".
        dr = 1;
        ds = static_cast<int>(rp) - 17;
        AnimateValue();
        rp = 17;
        ds = static_cast<int>(cp) - 13;
        dr = 3;
        AnimateValue();
        wd = 5;
        cp = 13;
        dr = 1;
        er = 1;
        ds = 1;
        AnimateValue();
    } else {
        // The percent's digits follow "is " in column 4; they end centred
        // under column 25 and drop over "Percent".
        cp = 4;
        dr = 2;
        ds = 1;
        ht = 1;
        sp = 50;
        er = 0;
        wd = Length(PercentText);
        AnimateValue();
        dr = 4;
        rp = rp + 1;
        ds = 40 - static_cast<int>(cp) - wd;
        AnimateValue();
        cp = ds + 4;
        er = 1;
        dr = 1;
        ds = static_cast<int>(rp) - 13;
        AnimateValue();
        rp = 13;
        ds = static_cast<int>(cp) - 25 + (wd - 1) / 2;
        dr = 3;
        AnimateValue();
        cp = 21;
        dr = 2;
        ds = 1;
        wd = 8;
        AnimateValue();
    }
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
    LocateRC();
    voPrint(value + (part == 1 ? " is the AMOUNT." : " is the BASE."));
    PauseAndRelocate();
    PlaceKnownValue();
}

void PercentProportionsLesson::ShowAnswer()
{
    const PercentProblem& p = problem_;
    const Text& name = kSolveForName[p.ProblemKind];
    if (p.ProblemKind == 1) {
        rp = 22;
        cp = 10;
        LocateRC();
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
        cp = 18 - Length(value);
        LocateRC();
        voPrint(value + " = " + name);
    }
    ShowOurAnswer(22, 33, 21.8, 30);
}

void PercentProportionsLesson::WorkedSolution()
{
    const PercentProblem& p = problem_;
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
    cp = 12;
    wd = 17;
    ht = 3;
    dr = 2;
    ds = 4;
    sp = 50;
    er = 0;
    AnimateValue();
    EndOfStep();

    rp = 18;
    cp = 1;
    LocateRC();
    StepPrefix = "First, ";
    for (int part = 1; part <= 3; ++part) {
        static constexpr int kUnknownKind[4] = {0, 1, 3, 2};
        if (p.ProblemKind != kUnknownKind[part])
            IdentifyPart(part);
    }
    voPrint("So, we are solving for " + kSolveForName[p.ProblemKind] + ".");
    EndOfStep();

    // The rule under the proportion sweeps the working lines away.
    DrawGraphRule(131);
    rp = 17;
    cp = 1;
    wd = 40;
    ht = 1;
    dr = 2;
    ds = 6;
    sp = 50;
    er = 1;
    AnimateValue();
    dr = 1;
    rp = 23;
    AnimateValue();
    PrintLines(18, {"Manipulating our equation, we get:"});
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
        voDrawHorizLine(15.2, 12, 17, 2);
        voDrawHorizLine(15.2, 23, 29, 2);
        voDrawBox(13, 10, 17, 31, kCyan, 2);
        EndOfStep();
        return;
    }
    PrintLines(3, {"Now let's look at some examples!"});
    EndOfStep();
}

namespace Percent_Problems_Using_Proportions {
void RunLesson()
{
    PercentProportionsLesson lesson;
    lesson.Run();
}
}  // namespace Percent_Problems_Using_Proportions

CORVANTA_REGISTER_LESSON(kPercentProportionsTitle, Percent_Problems_Using_Proportions::RunLesson);

}  // namespace corvanta::unit2
