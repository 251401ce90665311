/*
 * Works out the total in three sums set side by side: the prices end in column 11, the tax
 * multiplication in column 25 and the final addition in column 38. The subtotal and tax are
 * formatted once and reprinted where the next sum needs them, so the figures agree from one sum to
 * the next. Most signs and lines take their place from the starting column that the right-aligning
 * helper returns.
 */
#include "lessons/unit8/Total_Purchase_Price_lesson.h"

#include "lessons/unit8/unit8_lesson_text.h"

#include <algorithm>

namespace corvanta::unit8 {

namespace {

// The text right-aligned to end in column `lastCol`; returns its first column.
int PrintEndingAt(double row, int lastCol, const Text& text)
{
    // A six-character amount such as $31.47 ending at column 25 starts at 25 + 1 - 6 = 20. Text
    // longer than lastCol would start before column 1.
    const int col = lastCol + 1 - Length(text);
    PrintAt(row, col, text);
    return col;
}

// A red bullet line of the list under the wiper box's heading.
void RedListItem(double row, const Text& text)
{
    // The row is counted inside the wiper box, so the box has to be shown before the first item.
    wbLocate(row, 1);
    wbWordWrap("\\r" + kBullet + " " + text + "\\z");
}

}  // namespace

void TotalPurchaseLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap38(problem_.Words.Question);
}

void TotalPurchaseLesson::WorkedSolution()
{
    const TotalPurchaseProblem& p = problem_;
    const Text subtotal = FormatDollars(p.Subtotal());
    const Text product = ProductDollars(p.TaxProduct());
    const Text tax = FormatDollars(p.Tax());
    const Text total = FormatDollars(p.Total());

    lessons::ShowWiperBox(19.3, 39, 5.5);
    CommentStep("The total purchase price includes the price of the items purchased and the sales tax.");
    CommentStep("To find the total purchase price:");
    RedListItem(2.5, "Add the prices of the items purchased");
    EndOfStep();
    RedListItem(3.5, "Calculate the sales tax");
    EndOfStep();
    RedListItem(4.5, "Add these two amounts together");
    EndOfStep();
    CommentStep("To begin then, let's add the selling prices of the items that were purchased.");
    for (int n = 1; n <= 3; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        const Text price = FormatDollars(p.Words.Prices[i]);
        Comment("The " + p.Words.Items[i] + " costs " + price + ".");
        EndOfStep();
        PrintEndingAt(12 + n, 11, price);
        EndOfStep();
    }
    CommentStep("Let's add up these prices.");
    voDrawHorizLine(16, 2, 11, 2);
    // The prices stand on rows 13 to 15, with the line below them. The plus sign shares row 15
    // with the last price, and column 2 stays free for it while that price has at most nine
    // characters.
    PrintAt(15, 2, "+");
    EndOfStep();
    PrintEndingAt(17, 11, subtotal);
    EndOfStep();

    CommentStep("Now let's calculate the sales tax.");
    const Text decimal = RateText(p.Rate);
    Comment("The sales tax rate is " + NumToStr(static_cast<double>(p.Rate)) + "%, so we need to multiply " +
            subtotal + " by " + decimal + " to get the total sales tax for our purchase.");
    EndOfStep();
    const int timesCol = PrintEndingAt(13, 25, subtotal) - 1;
    PrintAt(14, timesCol, kTimesSign);
    // Column 23 suits a three-character decimal such as .06, which then ends in column 25 under
    // the subtotal.
    PrintAt(14, 23, decimal);
    voDrawHorizLine(15, timesCol, 25, 2);
    EndOfStep();
    const int productCol = PrintEndingAt(16.1, 25, product);
    EndOfStep();
    if (!IsWholeCents(p.TaxProduct())) {
        Comment("The result of our multiplication is " + product + ". Rounding this to 2 decimal places we get " +
                tax + ".");
        EndOfStep();
        PrintEndingAt(17, 25, tax);
        EndOfStep();
        // The rounded tax rises over the product: the band is as wide as the
        // product, so that no digit of a long product stays beside it.
        const int from = std::min(productCol, 18);
        // For $1.8882 the product starts at column 19, so from is 18 and the band covers columns
        // 18 to 25.
        AnimateValue(17, from, 26 - from, 1, 1, 1, 100, 1);
        EndOfStep();
    }

    CommentStep("Finally, we must add the sales tax to the previous subtotal to get the total purchase price.");
    // The two prints go to different rows, so it does not matter which argument is evaluated
    // first. The smaller column belongs to the longer amount, and the sign clears both: $31.47
    // starts at 33 and $1.89 at 34, which gives 32.
    const int plusCol = std::min(PrintEndingAt(13, 38, subtotal), PrintEndingAt(14, 38, tax)) - 1;
    PrintAt(14, plusCol, "+");
    voDrawHorizLine(15, plusCol, 38, 2);
    EndOfStep();
    const int totalCol = PrintEndingAt(16, 38, total);
    EndOfStep();
    ShowAnswerInCyan(16, totalCol, total);
    Comment("This is our final answer.  The total purchase price was \\r" + total + "\\z.");
    EndOfStep();
}

// The screen number is ignored, so each call shows the same page.
void TotalPurchaseLesson::ConceptScreen(int)
{
    LocateRC(3, 1);
    WordWrap38("We have already seen how to calculate the amount of \\csales tax\\z on a purchase.");
    EndOfStep();
    ParagraphStep("The \\ctotal purchase price\\z is the price of a purchase after sales tax has been added in.");
    SkipLines();
    WordWrap38("To calculate total purchase price, we use the following formula:");
    // The half rows stack the two-line names, with the = and + midway between the lines and in the
    // gaps between names.
    lessons::PrintFormulaPieces({{13.5, 5.5, "Total"},
                                 {13.5, 22, "Total       Sales"},
                                 {14.5, 1, "Purchase Price   Selling Price    Tax"},
                                 {14, 16, "="},
                                 {14, 32, "+"}});
    EndOfStep();
    LocateRC(17, 1);
    WordWrap38("In this lesson, we will practice calculating the total purchase price when several items are "
               "purchased.");
    EndOfStep();
}

CORVANTA_REGISTER_LESSON_CLASS(TotalPurchaseLesson);

}  // namespace corvanta::unit8
