/*
 * Teaches the tax as the price times the rate in decimal form. The solution lays out price and
 * rate on the left, then moves copies of them into a column multiplication on the right, with the
 * product and any rounding below. Positions there are computed from text lengths, so the figures
 * line up on the last digit of the price. The amounts come from problem_, which must be filled in
 * before the question or the solution is shown.
 */
#include "lessons/unit8/Sales_Tax_lesson.h"

#include "lessons/unit8/unit8_lesson_text.h"

namespace corvanta::unit8 {

void SalesTaxLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap38(problem_.Words.Question);
}

void SalesTaxLesson::WorkedSolution()
{
    const SalesTaxProblem& p = problem_;
    const Text price = FormatDollars(p.Price());
    const Text rate = NumToStr(static_cast<double>(p.Rate));
    const Text decimal = RateText(p.Rate);
    const int L = Length(price);

    OpenWorkedSteps("To find the amount of sales tax, we need to multiply the item's price by the tax rate.");
    EndOfStep();
    CommentStep("First, let's identify the information we need in the problem.");
    PrintAt(12, 1, "Price = ?");
    EndOfStep();
    PrintAt(12, 9, price);
    EndOfStep();
    PrintAt(15, 1, "Tax rate = ?");
    EndOfStep();
    PrintAt(15, 12, rate + "%");
    EndOfStep();
    CommentStep("Before we multiply, we need to convert the tax rate percent into an equivalent decimal value.");
    // For 7% the rate and its sign take columns 12 and 13, so the = stands at 12 + 1 + 2 = 15 and
    // the decimal starts at 17, the column decimalCol works out below.
    PrintAt(15, 12 + Length(rate) + 2, "= " + decimal);
    EndOfStep();
    CommentStep("Now let's multiply the price by the tax rate.");

    // A copy of the price rises, slides right and settles at column 28 of
    // row 12; a copy of the decimal ends under its last digit, on row 13.
    AnimateValue(12, 9, L + 1, 1, 1, 1, 75, 0);
    AnimateValue(11, 9, L + 1, 1, 4, 19, 75, 1);
    AnimateValue(11, 28, L + 1, 1, 2, 1, 75, 1);
    const int decimalCol = 16 + Length(rate);
    // A price of $24.99 has L = 6 and fills columns 28 to 33. With a rate of 7 the slide is 6 - 1
    // + 27 - 17 - 1 = 14, so .07 goes from column 17 to 31 and also ends at 33. This counts on a
    // decimal two characters longer than the rate, as with .07 for 7.
    const int slide = L - Length(rate) + 27 - decimalCol - 1;
    const int width = Length(decimal) + 1;
    AnimateValue(15, decimalCol, width, 1, 1, 1, 75, 0);
    AnimateValue(14, decimalCol, width, 1, 4, slide, 75, 1);
    AnimateValue(14, decimalCol + slide, width, 1, 1, 1, 75, 1);
    PrintsAt(13, 27, kTimesSign);
    // The decimal slides along row 14 on its way, so the line is drawn there only after the moves.
    voDrawHorizLine(14, 27, 28 + L, 2);
    EndOfStep();

    const Text product = ProductDollars(p.Product());
    const Text tax = FormatDollars(p.Tax());
    // Ends the product in column L + 27, under the price's last digit. With L = 6, $1.7493 starts
    // at 34 - 7 = 27.
    const int productCol = L + 28 - Length(product);
    PrintAt(15, productCol, product);
    EndOfStep();
    if (!IsWholeCents(p.Product())) {
        Comment("The result of our multiplication is " + product + ".  Rounding this to two decimal places, we get " +
                tax + ".");
        EndOfStep();
        PrintAt(16.8, productCol, tax);
        EndOfStep();
        SetColor(kCyan);
        PrintAt(16.8, productCol, tax);
        // The box around the rounded tax, in graph units (7 a column, 8 a row).
        const double left = 7.0 * (productCol - 1) - 4;
        // With productCol 27 and a tax of $1.75, the box runs from 178 to 219 around text from 182
        // to 217. The heights 125 and 136 suit row 16.8 and do not follow if that row is changed.
        GraphBox(left, 125, left + 7.0 * Length(tax) + 6, 136);
        SetColor(kWhite);
    } else {
        ShowAnswerInCyan(15, productCol, product);
    }
    Comment("This is our final answer.  The sales tax for the purchase was \\r" + tax + "\\z.");
    EndOfStep();
}

void SalesTaxLesson::ConceptScreen(int k)
{
    LocateRC(3, 1);
    switch (k) {
    case 1:
        WordWrap38("The price we pay for an item is not always the price marked on it.  Often, a tax is added to "
                   "the purchase price.");
        EndOfStep();
        ParagraphStep("\\cSales tax\\z is an additional charge that is added to the purchase price of many items.  "
                      "State and local governments use these taxes to pay for the services they provide.");
        ParagraphStep("The \\ctax rate\\z is generally expressed as a percent.  A tax rate of 6% means a tax of 6 "
                      "cents on each dollar.");
        break;
    case 2:
        WordWrap38("Not all goods are taxed.  In some states, goods such as food and medicine are \\cnontaxable "
                   "items\\z: they are not subject to sales tax.  The items that are subject to sales tax are known "
                   "as \\ctaxable items\\z.");
        EndOfStep();
        break;
    default:
        WordWrap38("Common tax rates vary from 5% to 10%, that is, between 5 and 10 cents per dollar of the "
                   "purchase price.");
        EndOfStep();
        ParagraphStep("To know exactly how much tax a purchase costs, we must convert the rate into a form that can be "
                      "multiplied.");
        SkipLines();
        WordWrap38("\\cTo calculate the amount of sales tax:\\z");
        SkipLines();
        WordWrapIndentNarrow(kBullet + " Convert the tax rate from a percent to a decimal number", 3, 38);
        EndOfStep();
        SkipLines();
        WordWrapIndentNarrow(kBullet + " Multiply this number by the price of our goods.  The result will be "
                                       "the total amount of sales tax.",
                             3, 38);
        EndOfStep();
        break;
    }
}

CORVANTA_REGISTER_LESSON_CLASS(SalesTaxLesson);

}  // namespace corvanta::unit8
