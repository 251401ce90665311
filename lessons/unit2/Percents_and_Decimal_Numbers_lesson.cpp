/*
 * Teaches the conversion between decimals and percents by moving a decimal point two digits across
 * a spaced-out number. PrintProblem puts the number on row 8; WorkedSolution calls it first, drops
 * a copy to row 11 and has MovePoint carry the point there before the percent sign is added or
 * dropped. The screen columns are fixed and shared between these methods, so a change to the
 * layout in one of them has to be made in the others too.
 */
#include "lessons/unit2/Percents_and_Decimal_Numbers_lesson.h"

#include "lesson_window/engine_state.h"
#include "panels/other_printing.h"
#include "lessons/unit2/unit2_lesson_text.h"

#include <cstdlib>

namespace corvanta::unit2 {
namespace {

// The given number is printed on row 8 from column 10; the work is done on
// row 11, the point travelling in row 12 below it.
constexpr int kWorkRow = 11;
constexpr int kPointSpeed = 255;

}  // namespace

void PercentsDecimalsLesson::PrintProblem()
{
    const bool toPercent = problem_.ConversionKind == 1;
    rp = 5;
    cp = 1;
    LocateRC(rp, cp);
    WordWrap(toPercent ? "Write the following decimal number as a percent:"
                       : "Write the following percent as a decimal number:");
    // With gDiagnostic.Active at 1 the number and its sign go into one heading, and the early
    // return keeps the plain text from being printed as well.
    if (engine().gDiagnostic.Active == 1) {
        PrintNiceHeading(0, problem_.SpacedNumber + (toPercent ? "" : "%"), 8, 14, QStringLiteral("Arial"), true,
                         false, 24, kWhite, kRed, 0, 0);
        return;
    }
    Locate(8, 10);
    voPrints(problem_.SpacedNumber);
    voPrint(toPercent ? "" : "%");
}

void PercentsDecimalsLesson::MovePoint(int columns)
{
    // The digits stand two columns apart, so each decimal place puts the point two columns further
    // left of column 18. With two places it starts in 14 and a move of 4 ends in 18; with three it
    // goes from 12 to 16. The three moves must keep their order, as each starts where the one
    // before stopped.
    const int pointColumn = 18 - 2 * problem_.DecimalPlaces;
    Anim(kWorkRow, pointColumn, 1, 1, 2, 1, kPointSpeed, 1);
    // The distance is passed unsigned, so the sign of `columns` picks the direction: 4 is right, 3
    // is left.
    Anim(kWorkRow + 1, pointColumn, 1, 1, columns > 0 ? 4 : 3, std::abs(columns), kPointSpeed, 1);
    Anim(kWorkRow + 1, pointColumn + columns, 1, 1, 1, 1, kPointSpeed, 1);
}

void PercentsDecimalsLesson::WorkedSolution()
{
    const PercentsDecimalsProblem& p = problem_;
    // A percent without decimal places shows no point, so one has to be printed before MovePoint
    // can move it.
    const bool wholePercent = p.ConversionKind == 2 && p.DecimalPlaces == 0;
    PrintProblem();
    EndOfStep();

    lessons::ShowWiperBox(18);
    wbWordWrap("Let's bring the number down so we can work with it.");
    EndOfStep();
    // A copy of the number (and its percent sign) sinks to the working row.
    Anim(8, 10, 11, 1, 2, 3, 100, 0);
    if (wholePercent) {
        // The percent sign moves from column 19 to 21 first, since ".0" fills columns 18 and 19
        // and would overwrite it.
        Anim(kWorkRow, 19, 1, 1, 4, 2, kPointSpeed, 1);
        Locate(kWorkRow, 18);
        voPrint(".0");
        Comment("Notice that we have indicated the position of the decimal point.");
    }
    EndOfStep();

    if (p.ConversionKind == 1) {
        CommentStep("To write a decimal number as a percent, first multiply by 100 by moving the decimal point two "
                "places to the right.");
        MovePoint(4);
        EndOfStep();
        CommentStep("Now add a percent sign.");
        // With two places the point now stands right behind the last digit.
        Locate(kWorkRow, 19);
        voPrint(p.DecimalPlaces == 2 ? " %" : "%");
        EndOfStep();
        Comment("Our answer is: " + ConvertedText(p) + " %");
        EndOfStep();
    } else {
        CommentStep("To write a percent as a decimal number, first divide by 100 by moving the decimal point two places "
                "to the left.");
        MovePoint(-4);
        EndOfStep();
        CommentStep("Now drop the percent sign.");
        // The sign stands in column 21 if it made room for ".0", otherwise in 19.
        Locate(kWorkRow, wholePercent ? 21 : 19);
        voPrint("  ");
        EndOfStep();
        Comment("Our answer is: " + ConvertedText(p));
        EndOfStep();
    }
}

void PercentsDecimalsLesson::ConceptScreen(int k)
{
    rp = 3;
    cp = 1;
    LocateRC(rp, cp);
    // Screen 1 introduces percent and returns; any other k gets the two conversion rules.
    if (k == 1) {
        WordWrap("In earlier lessons we have studied decimals and fractions.");
        EndOfStep();
        SkipLines();
        WordWrap("In this lesson we will study \\cpercent\\z.");
        EndOfStep();
        SkipLines();
        WordWrap("The \\cdefinition of percent\\z is simple:");
        WordWrap("Percent means hundredths. The symbol for percent is " + Quote("%") + ".");
        EndOfStep();
        SkipLines();
        WordWrap("Let's write the fraction 50/100 as a percent.");
        EndOfStep();
        // Half a row below the grid: 50 over 100, the bar under the 50.
        Locate(14.5, 2.5);
        voPrint("50");
        voPrint("      = 50 %");
        voPrint(" 100");
        voDrawHorizLine(15.6, 2, 4, 2);
        EndOfStep();
        SkipLines();
        voPrint("Here is another example:");
        EndOfStep();
        const char* const lines[] = {"   3 = 1/2 of 6", "   3 = 50/100 of 6", "   3 = 50 % of 6"};
        // Rows 20, 21 and 22 are set through rp, with a pause after each line.
        for (int i = 0; i < 3; ++i) {
            rp = 20 + i;
            LocateRC(rp, cp);
            voPrint(lines[i]);
            EndOfStep();
        }
        return;
    }
    WordWrap("To write a percent as a decimal number, do the following:");
    EndOfStep();
    PrintLines(6, {"1. Divide the number by 100 by moving", "   the decimal point two places", "   to the left."}, 39);
    EndOfStep();
    PrintLines(9, {"2. Drop the percent sign."}, 39);
    EndOfStep();
    PrintLines(12, {"To write a decimal number as a percent,", "do the following:"}, 39);
    EndOfStep();
    PrintLines(15, {"1. Multiply by 100 by moving the", "   decimal point two places", "   to the right."});
    EndOfStep();
    PrintLines(18, {"2. Add a percent sign."});
    EndOfStep();
    PrintLines(21, {"Now let's look at some examples!"}, 39);
    EndOfStep();
}

CORVANTA_REGISTER_LESSON_CLASS(PercentsDecimalsLesson);

}  // namespace corvanta::unit2
