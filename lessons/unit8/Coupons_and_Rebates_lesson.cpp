/*
 * Shows the coupon lesson and holds the subtraction animation that the markdown lesson also uses.
 * WorkedSolution first prints the two amounts beside their labels, then WorkedSubtraction slides
 * copies of them onto one result row and returns that row's measurements. FinalAnswer needs those
 * measurements to put the result exactly over the question mark. The text of the problem and the
 * amounts come from problem_.
 */
#include "lessons/unit8/Coupons_and_Rebates_lesson.h"

#include "lessons/unit8/unit8_lesson_text.h"

#include <cstdlib>

namespace corvanta::unit8 {

namespace {
constexpr double kMoveSpeed = 75;
constexpr double kBetweenMoves = 0.05;

}  // namespace

// The lower amount drops one row before it moves sideways, so it leaves its own line first. Three
// rows down and six columns right give "D01R06D02"; two columns left give "D01L02D02". The
// downward parts add up to rowsDown.
Text LowerMoveString(int rowsDown, int columns)
{
    if (columns == 0)
        return "D" + TwoDigitString(rowsDown);
    return "D01" + Text(columns > 0 ? "R" : "L") + TwoDigitString(std::abs(columns)) + "D" +
           TwoDigitString(rowsDown - 1);
}

// Columns follow from the text lengths. With "$12.00" (6) and "$1.50" (5) from column 8, the price
// fills 8 to 13, the minus sign stands at 15, the savings fill 17 to 21, "=" stands at 23 and "?"
// at 25, which is what AnswerCol() returns: 8 + 6 + 5 + 6. A change to the spacing here must be
// matched there.
DiscountLesson::SubtractionRow DiscountLesson::WorkedSubtraction(const Placed& upper, const Text& upperMoves,
                                                                 const Placed& lower, double resultRow, int startCol)
{
    const SubtractionRow r{resultRow, startCol, Length(upper.text), Length(lower.text)};
    // The caller's upperMoves must end at resultRow and startCol; nothing here checks it against
    // them.
    MultiAnim(upper.row, upper.col, r.upperLength, 1, upperMoves, kMoveSpeed, 0, 0);
    Delay(kBetweenMoves);
    PrintAt(resultRow, startCol + r.upperLength + 1, "-");
    Delay(kBetweenMoves);
    const int lowerCol = startCol + r.upperLength + 3;
    MultiAnim(lower.row, lower.col, r.lowerLength, 1,
              LowerMoveString(static_cast<int>(resultRow - lower.row), lowerCol - lower.col), kMoveSpeed, 0, 0);
    Delay(kBetweenMoves);
    PrintAt(resultRow, r.AnswerCol() - 2, "= ?");
    EndOfStep();
    return r;
}

void DiscountLesson::FinalAnswer(const SubtractionRow& row, Money result, const Text& comment)
{
    const Text amount = FormatDollars(result);
    // The amount starts in the column of the question mark and so replaces it; the cyan print
    // afterwards uses the same place.
    PrintAt(row.row, row.AnswerCol(), amount);
    EndOfStep();
    ShowAnswerInCyan(row.row, row.AnswerCol(), amount);
    CommentStep(comment);
}

void CouponsLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap38(problem_.Words.Question);
}

void CouponsLesson::WorkedSolution()
{
    const CouponProblem& p = problem_;
    const Text& name = p.Words.Name;
    const Text price = FormatDollars(p.Price());
    const Text savings = FormatDollars(p.Savings);
    OpenWorkedSteps("To find the price " + name +
                    " will have to pay, we need to subtract the amount of the savings from the selling price.");
    EndOfStep();
    PrintAt(11, 1, "Selling Price = ?");
    EndOfStep();
    // Column 17 is where the "?" of "Selling Price = ?" stands, so the price takes its place; the
    // savings do the same at column 11.
    PrintAt(11, 17, price);
    EndOfStep();
    PrintAt(13, 1, "Savings = ?");
    EndOfStep();
    PrintAt(13, 11, savings);
    EndOfStep();
    CommentStep("Now let's subtract.");
    // The moves take the price from row 11, column 17 to row 11 - 1 + 6 = 16 and column 17 + 10 -
    // 19 = 8, the row and start column passed at the end. Changing one of these places means
    // changing the string too.
    const SubtractionRow row = WorkedSubtraction({11, 17, price}, "U01R10D06L19", {13, 11, savings}, 16, 8);
    FinalAnswer(row, p.Result(),
                "This is our final answer.  With the coupon, the price " + name + " will have to pay is \\r" +
                    FormatDollars(p.Result()) + "\\z.");
}

void CouponsLesson::ConceptScreen(int k)
{
    const Text formula = "Final Price = Selling Price - Savings";
    LocateRC(3, 1);
    if (k == 1) {
        WordWrap38("Sometimes, manufacturers or retailers will offer their customers a discount in the form of "
                   "\\ccoupons\\z, \\crefunds\\z, or \\crebates\\z.");
        EndOfStep();
        ParagraphStep("By offering these special discounts, the sellers are hoping that you will be influenced to "
                      "buy a certain item.");
        ParagraphStep("The calculation of the final price when a discount is involved is quite simple.  We simply "
                      "subtract the amount of the savings from the selling price to get the final selling price.");
        SkipLines();
        WordWrap38("Here is the formula:");
        ColorPrintAt(20, 2, formula, kCyan);
        EndOfStep();
        return;
    }
    WordWrap38("If Jim's Garage offers a coupon for $5.00 off an oil change and the regular price of an oil change is "
               "$19.95, how much is the price of the oil change with the coupon?");
    EndOfStep();
    ParagraphStep("In this case, the Selling Price is \\c$19.95\\z and the Savings is \\c$5.00\\z.");
    ColorPrintAt(12, 2, formula, kCyan);
    EndOfStep();
    PrintAt(14, 2, "Final Price = $19.95 - $5.00");
    EndOfStep();
    PrintAt(16, 2, "Final Price = $14.95");
    EndOfStep();
    LocateRC(18, 1);
    WordWrap38("So an oil change at Jim's Garage with the $5.00 coupon would cost $14.95.");
    EndOfStep();
}

CORVANTA_REGISTER_LESSON_CLASS(CouponsLesson);

}  // namespace corvanta::unit8
