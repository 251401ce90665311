/*
 * Shows the markdown lesson: the problem, a worked subtraction of the sale price from the regular
 * price, and the concept screens. The animation and the final answer come from DiscountLesson, so
 * this code only chooses the places, the moves and the words.
 */
#include "lessons/unit8/Markdown_lesson.h"

#include "lessons/unit8/unit8_lesson_text.h"

namespace corvanta::unit8 {

void MarkdownLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap38(problem_.Words.Question);
}

void MarkdownLesson::WorkedSolution()
{
    const MarkdownProblem& p = problem_;
    const Text regular = FormatDollars(p.RegularPrice());
    const Text sale = FormatDollars(p.SalePrice());
    OpenWorkedSteps("In order to find the \\rmarkdown\\z, we need to subtract the \\rsale price\\z from the "
                    "\\rregular selling price\\z.");
    EndOfStep();
    PrintAt(11, 1, "Regular Selling Price = ?");
    EndOfStep();
    // Column 25 is that of the "?" in the label, so the price covers it; the sale price does the
    // same at column 14.
    PrintAt(11, 25, regular);
    EndOfStep();
    PrintAt(13, 1, "Sale Price = ?");
    EndOfStep();
    PrintAt(13, 14, sale);
    EndOfStep();
    CommentStep("Now let's subtract.");
    // "D05L22" takes the regular price from row 11, column 25 to row 16, column 3. With "$40.00"
    // and "$32.00" the sale price belongs at column 3 + 6 + 3 = 12, two columns left of where it
    // stands, and the answer at 21.
    const SubtractionRow row = WorkedSubtraction({11, 25, regular}, "D05L22", {13, 14, sale}, 16, 3);
    // Equals the drawn Markdown, because SalePrice() is the regular price less that amount.
    const Money markdown = p.RegularPrice() - p.SalePrice();
    FinalAnswer(row, markdown, "This is our final answer.  The markdown is \\r" + FormatDollars(markdown) + "\\z.");
}

void MarkdownLesson::ConceptScreen(int k)
{
    LocateRC(3, 1);
    if (k == 1) {
        WordWrap38("Stores will often sell items at a \\csale price\\z which is lower than the regular price of the "
                   "item.");
        EndOfStep();
        ParagraphStep("The amount of money you save by purchasing a product at the sale price is known as the "
                      "\\cmarkdown\\z or \\cdiscount\\z.");
        ParagraphStep("For example, if a pair of jeans normally sells for $29.95, and today it is selling for $24.95, "
                      "what is the markdown on the item?");
        // "Regular" and "Selling Price" stand half a row above and below row 17, so the two-line
        // name sits level with "Markdown =" and "- Sale Price".
        lessons::PrintFormulaPieces({{16.5, 15, "Regular"},
                                     {17, 1, "Markdown ="},
                                     {17, 26, "- Sale Price"},
                                     {17.5, 12, "Selling Price"}});
        EndOfStep();
        PrintAt(19.5, 1, "Markdown = $29.95 - $24.95");
        EndOfStep();
        PrintAt(21.5, 1, "Markdown = $5.00");
        EndOfStep();
        return;
    }
    // Reached for a k other than 1; it introduces the rate as a percent and works out no amount.
    WordWrap38("Sometimes, the markdown of an item is expressed as a percent of the regular selling price.  This is "
               "referred to as the \\cmarkdown rate\\z or \\cdiscount rate\\z.");
    EndOfStep();
    ParagraphStep("For example, if Sal's Drugstore is having a sale in which all pain relievers are advertised at 35% "
                  "off, we would say the markdown rate is 35%.");
}

CORVANTA_REGISTER_LESSON_CLASS(MarkdownLesson);

}  // namespace corvanta::unit8
