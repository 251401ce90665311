/*
 * Draws a decimal long division on the lesson panel and steps through it. The worked solution
 * first moves both points in problem_ until the divisor is whole, which also fixes gPointColumn,
 * and then divides digit by digit. LongDivision uses both results, so MovePoints must run before
 * it. Its columns are counted as if the dividend had no point; PrintSkippingPointColumn and
 * DrawDivisionLine shift what lies at or past the point's column one to the right.
 */
#include "lessons/unit1/Dividing_Decimal_Numbers_lesson.h"

#include "drawing/rays_arcs.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/surface_font.h"

namespace corvanta::unit1 {
namespace {

// Swaps a one-cell point with the digit to its right: down, the digit left,
// the point right, up.
void SwapPointRight(int row, int column, int speed)
{
    // The point must leave its cell before the digit slides in. It passes the digit through the
    // row below, so the two cells there need to be free.
    Anim(row, column, 1, 1, 2, 1, speed, 1);
    Anim(row, column + 1, 1, 1, 3, 1, speed, 1);
    Anim(row + 1, column, 1, 1, 4, 1, speed, 1);
    Anim(row + 1, column + 1, 1, 1, 1, 1, speed, 1);
}

// The whole-number value of a run of digits that may start with blanks.
long long WorkingValue(const Text& text) { return TextMicros(text) / kMicrosPerUnit; }

}  // namespace

void DrawDivisionProblem(int row, int col, const Text& divisorDigits, int divisorPointPos, const Text& dividendDigits,
                         int dividendPointPos)
{
    voDrawDivisionBracket(row, col + 1, 8);
    const Text divisor = InsertDecimalPoint(divisorDigits, divisorPointPos);
    PrintAt(row, col - Length(divisor) + 1, divisor);
    PrintAt(row, col + 2, InsertDecimalPoint(dividendDigits, dividendPointPos));
}

void PrintSkippingPointColumn(const Text& text)
{
    const int p = gPointColumn;
    GetCursorColRow();
    const double c = engine().gCurCol, r = engine().gCurRow;
    if (c + Length(text) < p) {
        voPrints(text);
        return;
    }
    if (c > p) {
        // The caller's column takes no account of the point, so text that starts past it moves
        // over by one.
        Locate(r, c + 1);
        voPrints(text);
        return;
    }
    // Text that may meet the point's column goes out one character at a time: with the point in
    // column 22, 103 starting at 20 fills 20, 21 and 23.
    for (char ch : text) {
        GetCursorColRow();
        if (engine().gCurCol == p)
            Locate(r, p + 1);
        voPrints(Text(1, ch));
    }
}

void DrawDivisionLine(double col1, double row1, double col2, double row2)
{
    const int p = gPointColumn;
    // Column p covers 8 * (p - 1) to 8 * p in these units. With p = 22, a line from 151 to 166
    // stays put, while one from 152 to 175 reaches into the point's column and has its right end
    // moved to 183.
    if (col2 < 8 * (p - 1)) {
        // wholly left of the point's column
    } else if (col2 > 8 * p && col1 >= 8 * (p - 1)) {
        col1 += 8;
        col2 += 8;
    } else {
        col2 += 8;
    }
    Surface& panel = *frmQM().pnlLesson;
    panel.line(ColEighthToPixel(col1), RowEighthToPixel(row1), ColEighthToPixel(col2), RowEighthToPixel(row2),
               panel.foreColor());
    panel.refresh();
}

void DividingLesson::PrintDivision()
{
    const DividingProblem& p = problem_;
    PrintAt(8, 18 - Length(p.DivisorDigits), InsertDecimalPoint(p.DivisorDigits, p.DivisorPointPos));
    PrintAt(8, 20, InsertDecimalPoint(p.DividendDigits, p.DividendPointPos));
    Surface& panel = *frmQM().pnlLesson;
    SetFontSize(28);
    setSurfaceFontBold(panel, false);
    PrintAt(7.65, 18.9, ")");
    setSurfaceFontBold(panel, true);
    RestoreFontSize();
    voDrawHorizLine(7.35, 19.2, 20.2 + Length(p.DividendDigits), 2);
}

void DividingLesson::PrintProblem()
{
    Locate(4, 1);
    WordWrap("What is the result when we perform the division below?");
    PrintDivision();
}

void DividingLesson::WorkedSolution()
{
    LocateRC(4, 1);
    WordWrap("What is the result of the");
    WordWrap("division problem below?");
    PrintDivision();
    EndOfStep();

    lessons::ShowWiperBox(19.7);
    wbWordWrap("Let's make a copy of the problem.");
    EndOfStep();
    // Eleven columns from 15 hold the widest problem: a three-digit divisor starts at 15, and a
    // five-digit dividend with its point ends at 25.
    Anim(7, 15, 11, 3, 4, 14, 150, -1);
    Anim(7, 29, 11, 3, 1, 2, 150, 1);
    voDrawBoxInverse(5.2, 29, 6.8, 39.7);

    MovePoints();
    LongDivision();
}

void DividingLesson::MovePoints()
{
    // A reference, so the moved points stay in problem_ for LongDivision. The place counts and
    // answer fields keep the values of the problem as drawn.
    DividingProblem& p = problem_;
    CommentStep("First, we must move the decimal point of the divisor all the way to the right.");
    const int pointMoves = Length(p.DivisorDigits) - p.DivisorPointPos;
    // DivisorPointPos still holds the starting position, so i = 1 names the point's present column
    // and later steps follow it to the right. Updating it inside the loop would count the moves
    // twice.
    for (int i = 1; i <= pointMoves; ++i)
        SwapPointRight(8, 17 - Length(p.DivisorDigits) + p.DivisorPointPos + i, 175);
    p.DivisorPointPos += pointMoves;
    EndOfStep();

    const Text places = " " + WholeNumberText(pointMoves) + " place" + PluralS(pointMoves);
    Comment("Since we moved the decimal point of the divisor" + places +
            ", we must also move the decimal point of the dividend" + places + " to the right.");
    EndOfStep();
    // The dividend has enough digits to pass, since an accepted one has at least as many places as
    // the divisor.
    for (int i = 1; i <= pointMoves; ++i)
        SwapPointRight(8, 19 + p.DividendPointPos + i, 175);
    p.DividendPointPos += pointMoves;
    EndOfStep();

    CommentStep("The decimal point in the answer will be directly above where the decimal point of the dividend is now.");
    CommentStep("Let's place it there.");
    // The dividend starts in column 20, so its point stands at 20 plus the number of digits before
    // it. For 5.535 / 4.5 the point now follows 55, which gives 22.
    gPointColumn = p.DividendPointPos + 20;
    PrintAt(6.5, gPointColumn, ".");
    EndOfStep();
    CommentStep("Now we can ignore the decimal point and solve this division problem like we solved a standard whole "
            "number division problem.");
}

// Divide, multiply, subtract, bring down: one quotient digit per pass. The
// quotient's digits hold no zero, so every partial dividend is at least the
// divisor and each pass brings down exactly one digit.
void DividingLesson::LongDivision()
{
    const DividingProblem& p = problem_;
    const long long divisor = p.DivisorValue;
    // The width must not be less than the number's length; this holds because a product is never
    // larger than its partial dividend.
    const auto rightAligned = [](long long value, int width) {
        const Text t = WholeNumberText(value);
        return Text(static_cast<std::size_t>(width - Length(t)), ' ') + t;
    };

    long long partial = 0;
    // Drops last digits while the rest still contains the divisor, leaving the shortest leading
    // part that can be divided: for 5535 by 45, partial becomes 5535, 553, then 55, and 5 ends the
    // loop.
    for (long long v = p.DividendValue; v / divisor >= 1; v /= 10)
        partial = v;
    Comment("Let's begin by dividing " + p.DivisorDigits + " into " + WholeNumberText(partial) + ".");
    EndOfStep();

    // A quotient digit stands above the last dividend digit used so far; 55 ends in column 21.
    int quotientColumn = Length(WholeNumberText(partial)) + 19;
    Locate(6.5, quotientColumn);
    PrintSkippingPointColumn(WholeNumberText(partial / divisor));
    ++quotientColumn;
    Text quotientSoFar = WholeNumberText(partial / divisor);
    long long product = partial / divisor * divisor;

    Locate(9, 20);
    Text workingText = rightAligned(product, Length(WholeNumberText(partial)));
    PrintSkippingPointColumn(workingText);
    DrawDivisionLine(151, 76.8, 8 * Length(workingText) + 150, 76.8);
    DrawDivisionLine(151, 77, 8 * Length(workingText) + 150, 77);
    int productRow = 12;
    CommentStep("Now let's subtract.");

    long long difference = partial - product;
    // Marks where the difference starts, right-aligned under the partial dividend. Once its length
    // is added, workColumn is the free column after it, where the next digit is brought down.
    int workColumn = Length(WholeNumberText(partial)) + 20 - Length(WholeNumberText(difference));
    Locate(11, workColumn);
    PrintSkippingPointColumn(WholeNumberText(difference));
    workColumn += Length(WholeNumberText(difference));
    workingText = WholeNumberText(difference);
    EndOfStep();

    int nextDigit = Length(WholeNumberText(partial)) + 1;
    // The division is exact and the quotient has no zero digit, so the values become equal when
    // the last digit is appended. For 5535 / 45 the partial dividends are 55, 103 and 135, giving
    // 1, 2 and 3.
    while (std::stoll(quotientSoFar) != p.DividendValue / divisor) {
        const Text digit = p.DividendDigits.substr(static_cast<std::size_t>(nextDigit - 1), 1);
        Comment("Now let's bring down the " + digit + ".");
        EndOfStep();
        Locate(productRow - 1, workColumn);
        PrintSkippingPointColumn(digit);
        workingText += digit;
        ++workColumn;
        EndOfStep();

        Comment("Now let's divide " + p.DivisorDigits + " into " + WholeNumberText(WorkingValue(workingText)) + ".");
        EndOfStep();
        partial = WorkingValue(workingText);
        Locate(6.5, quotientColumn);
        PrintSkippingPointColumn(WholeNumberText(partial / divisor));
        ++quotientColumn;
        quotientSoFar += WholeNumberText(partial / divisor);

        product = partial / divisor * divisor;
        const int partialLength = Length(WholeNumberText(partial));
        // Steps back to the first column of the partial dividend, so the product lines up under
        // it.
        workColumn -= partialLength;
        Locate(productRow, workColumn);
        workingText = rightAligned(product, partialLength);
        PrintSkippingPointColumn(workingText);
        const double left = 8 * (workColumn - 1);
        // Ending one eighth short of the column's edge lets a line that stops just before the
        // point's column count as wholly left of it.
        const double right = left - 1 + 8 * Length(workingText);
        DrawDivisionLine(left, 8 * productRow + 4.8, right, 8 * productRow + 4.8);
        DrawDivisionLine(left, 8 * productRow + 5, right, 8 * productRow + 5);
        productRow += 3;
        CommentStep("Now let's subtract.");

        difference = partial - product;
        workColumn += partialLength - Length(WholeNumberText(difference));
        Locate(productRow - 1, workColumn);
        PrintSkippingPointColumn(WholeNumberText(difference));
        workColumn += Length(WholeNumberText(difference));
        workingText = WholeNumberText(difference);
        ++nextDigit;
        EndOfStep();
    }

    const Text quotientDigits = WholeNumberText(p.DividendValue / divisor);
    // Quotient and dividend end in the same column, so equally many digits follow the point in
    // both. With the dividend's moved point at 2, 2 - (4 - 3) = 1 turns 123 into 1.23.
    Comment("So the final answer is " +
            InsertDecimalPoint(quotientDigits,
                               p.DividendPointPos - (Length(p.DividendDigits) - Length(quotientDigits))) +
            ".");
    EndOfStep();
}

void DividingLesson::ConceptScreen(int k)
{
    if (k == 1) {
        Locate(3, 1);
        WordWrap("In this lesson we will practice division problems using decimal numbers.");
        EndOfStep();
        Locate(6, 1);
        WordWrap(Text("When the divisor has no decimal point, the quotient's decimal point ") +
                 "should be placed directly over the decimal point in the dividend.");
        EndOfStep();
        PrintAt(11, 1, "For example,");
        DrawDivisionProblem(13, 15, "8", 1, "176", 2);
        EndOfStep();
        // A copy of the dividend's point rises to the quotient's row.
        Anim(13, 19, 1, 1, 1, 2, 80, 0);
        DrawDivisionProblem(13, 15, "8", 1, "176", 2);
        EndOfStep();
        // Starting at 18 puts the point of 2.2 in column 19, on the one that rose there.
        PrintAt(11, 18, "2.2");
        EndOfStep();
        return;
    }

    Locate(3, 1);
    WordWrap("But if the divisor does have a decimal point, then we should do this:");
    DrawDivisionProblem(21, 15, "4", 0, "924", 1);
    EndOfStep();
    Locate(6, 1);
    voPrint("1. Move the decimal point to the far");
    voPrint("   right of the divisor.");
    EndOfStep();
    // The divisor .4 ends in column 15, so its point is in 14. The dividend 9.24 starts in 17, so
    // its own swap begins at 18 and leaves the point in 19, where the quotient's point goes.
    SwapPointRight(21, 14, 80);
    EndOfStep();
    Locate(9, 1);
    for (const char* line : {"2. Move the decimal point in the", "   dividend to the right the same number",
                             "   of places as it was moved in the", "   divisor."})
        voPrint(line);
    EndOfStep();
    SwapPointRight(21, 18, 80);
    EndOfStep();
    PrintAt(14, 1, "3. Proceed to divide in the normal way.");
    EndOfStep();
    PrintAt(19, 19, ".");
    EndOfStep();
    PrintAt(19, 17, "23.1");
    EndOfStep();
    PrintAt(16, 1, "Now let's look at some examples!");
    EndOfStep();
}

CORVANTA_REGISTER_LESSON_CLASS(DividingLesson);

}  // namespace corvanta::unit1
