/*
 * Shows the question, the worked solution and the concept pages for a discount given as a percent.
 * The solution takes its amounts from problem_, writes them at fixed rows, then slides the
 * finished markdown up under the regular price and subtracts it there. Each stage relies on where
 * the one before left its text, so the positions and the order of calls belong together. The
 * concept pages use fixed example amounts and do not touch problem_.
 */
#include "lessons/unit8/Sale_Price_lesson.h"

#include "lessons/unit8/unit8_lesson_text.h"

namespace corvanta::unit8 {

namespace {
// The concept pages all print this one text. It is 37 characters long, so from column 3 it ends at
// column 39.
const Text kSalePriceFormula = "Sale Price = Selling Price - Markdown";
}

void SalePriceLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap38(problem_.Words.Question);
}

void SalePriceLesson::WorkedSolution()
{
    const SalePriceProblem& p = problem_;
    const Text regular = FormatDollars(p.RegularPrice());
    const Text percent = NumToStr(static_cast<double>(p.Percent));
    const Text rate = RateText(p.Percent);
    OpenWorkedSteps("To find the sale price, we need to first calculate the markdown and then subtract this "
                    "markdown from the regular selling price.");
    EndOfStep();
    CommentStep("Let's first calculate the markdown.");
    Comment("The markdown rate is " + percent + "%, so we need to multiply the regular selling price by " + rate +
            " to find the markdown.");
    EndOfStep();
    PrintAt(10, 1, "Regular Selling Price = ?");
    EndOfStep();
    PrintAt(10, 25, regular);
    EndOfStep();
    PrintAt(12, 1, "Markdown Rate = ?");
    EndOfStep();
    PrintAt(12, 17, percent + "%");
    EndOfStep();
    // Steps over the percent digits, the % sign and one blank. For 20% this is 17 + 2 + 2 = 21,
    // which puts the question mark at column 23, where the rate then replaces it.
    const int equalsCol = 17 + Length(percent) + 2;
    PrintAt(12, equalsCol, "= ?");
    EndOfStep();
    PrintAt(12, equalsCol + 2, rate);
    EndOfStep();
    CommentStep("Now let's multiply.");
    PrintAt(14, 1, "Markdown = " + regular + " " + kTimesSign + " " + rate);
    EndOfStep();
    // The markdown stands on whole row 16, so the bands that slide it hold
    // its glyphs whole and it lands on row 12 level with the subtraction's
    // copy of it: a tenth of a row lower would leave glyph edges behind.
    constexpr double kMarkdownRow = 16;
    // The exact product comes first. A $24.99 price at 15% gives 2499 x 15 = 37485
    // ten-thousandths, or $3.7485, which is not whole cents and so gets the extra step that rounds
    // it to $3.75.
    const Text unrounded = ProductDollars(p.MarkdownProduct());
    PrintAt(kMarkdownRow, 1, "Markdown = " + unrounded);
    EndOfStep();
    const Text markdown = FormatDollars(p.Markdown());
    if (!IsWholeCents(p.MarkdownProduct())) {
        CommentStep("Let's round our markdown to two decimal places.");
        // The unrounded amount fills columns 12 to LU + 11, and the rounded one starts at LU + 15.
        // A slide of LU + 3 columns therefore ends at column 12 whatever the length.
        const int LU = Length(unrounded);
        PrintAt(kMarkdownRow, LU + 13, "= " + markdown);
        EndOfStep();
        // The rounded amount slides left over the unrounded one.
        AnimateValue(kMarkdownRow, LU + 15, Length(markdown), 1, 3, LU + 3, 100, 1);
        EndOfStep();
    }
    // The markdown's row rises over the rate and multiplication lines.
    AnimateValue(kMarkdownRow, 1, 40, 1, 1, 4, 100, 1);
    EndOfStep();
    CommentStep("Now we can calculate the sale price by subtracting the markdown from the regular selling price.");
    CommentStep("Let's subtract.");
    // Both amounts are named by where they now stand: the regular price still at row 10, the
    // markdown at row 12 after rising four rows. Moving either one means changing these numbers
    // too. FinalAnswer needs the row returned here.
    const SubtractionRow row = WorkedSubtraction({10, 25, regular}, "D05L22", {12, 12, markdown}, 15, 3);
    FinalAnswer(row, p.SalePrice(),
                "This is our final answer.  The sale price is \\r" + FormatDollars(p.SalePrice()) + "\\z.");
}

// Any k other than 1 or 2 shows the last page. The amounts are typed text, so a changed price must
// be carried through by hand: $499.00 x .20 = $99.80, and $499.00 - $99.80 = $399.20.
void SalePriceLesson::ConceptScreen(int k)
{
    const auto formula = [](double row, double col) { ColorPrintAt(row, col, kSalePriceFormula, kYellow); };
    switch (k) {
    case 1:
        LocateRC(3, 1);
        WordWrap38("When a store advertises an item as on sale, it will usually specify the regular selling price "
                   "and the markdown.");
        EndOfStep();
        ParagraphStep("From this information, we can calculate the sale price.");
        formula(11, 3);
        EndOfStep();
        LocateRC(13, 1);
        WordWrap38("If we are given a \\cmarkdown rate\\z, we must first multiply the rate by the regular price to "
                   "get the amount of the markdown.  Then we can subtract to determine the sale price.");
        EndOfStep();
        break;
    case 2:
        LocateRC(3, 1);
        WordWrap38("For example, if a certain furniture store is advertising its best-selling recliner on sale for "
                   "$200.00 off and we know the regular selling price is $499.00, we can calculate the sale price.");
        EndOfStep();
        formula(10, 3);
        EndOfStep();
        PrintAt(12, 3, "Sale Price = $499.00 - $200.00");
        EndOfStep();
        PrintAt(14, 3, "Sale Price = $299.00");
        EndOfStep();
        break;
    default:
        LocateRC(3, 1);
        WordWrap38("If instead, the furniture store is advertising the same $499.00 recliner on sale for 20% off, "
                   "we can still calculate the sale price.");
        EndOfStep();
        formula(7.5, 3);
        EndOfStep();
        LocateRC(9, 1);
        WordWrap38("Since we are given the \\cmarkdown rate\\z rather than the actual markdown, we must first "
                   "calculate the markdown.");
        EndOfStep();
        ColorPrintAt(13, 1, "Markdown = Selling Price " + kTimesSign + " Markdown Rate", kYellow);
        EndOfStep();
        PrintAt(15, 1, "Markdown = $499.00 " + kTimesSign + " .20");
        EndOfStep();
        PrintAt(17, 1, "Markdown = $99.80");
        EndOfStep();
        formula(19, 1);
        EndOfStep();
        PrintAt(21, 1, "Sale Price = $499.00 - $99.80");
        EndOfStep();
        PrintAt(23, 1, "Sale Price = $399.20");
        EndOfStep();
        break;
    }
}

CORVANTA_REGISTER_LESSON_CLASS(SalePriceLesson);

}  // namespace corvanta::unit8
