/*
 * Shows a total price divided by a number of units, first as an open question and then with the
 * answer in its place. The division line is a free function that works from its arguments and
 * calls back between those two states. The lesson passes its own EndOfStep as that callback and
 * uses the returned column to show the answer again in cyan on the same spot.
 */
#include "lessons/unit8/Unit_Pricing_lesson.h"

#include "lessons/unit8/unit8_lesson_text.h"

namespace corvanta::unit8 {

// The unit price is printed as given, not worked out from price and units, so the three must
// agree. betweenSteps must hold a function, because calling an empty std::function throws.
int ShowUnitPriceDivision(double row, Money price, int units, Money unitPrice, const Good& good,
                          const std::function<void()>& betweenSteps)
{
    const Text priceText = FormatDollars(price);
    const Text unitsText = NumToStr(static_cast<double>(units));
    PrintAt(row, 11, priceText + " " + kDivisionSign + " " + unitsText + " = ?");
    betweenSteps();
    // The 6 counts the division sign and the = with a blank on either side of each, so it needs a
    // one-character division sign. For $1.20 and 10 units the column is 11 + 5 + 2 + 6 = 24.
    const int answerCol = 11 + Length(priceText) + Length(unitsText) + 6;
    PrintAt(row, answerCol, PerUnitText(unitPrice, good));
    return answerCol;
}

void UnitPricingLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap38(UnitPriceQuestionText(problem_));
}

void UnitPricingLesson::WorkedSolution()
{
    const UnitPriceProblem& p = problem_;
    OpenWorkedSteps("In order to find the unit price, we need to divide the total price by the number of units.");
    EndOfStep();
    const int col = ShowUnitPriceDivision(12, p.TotalPrice(), p.Units, p.UnitPrice, p.Goods(), [this] { EndOfStep(); });
    EndOfStep();
    const Text answer = PerUnitText(p.UnitPrice, p.Goods());
    ShowAnswerInCyan(12, col, answer);
    Comment("This is our final answer.  The unit price is \\r" + answer + "\\z.");
    EndOfStep();
}

void UnitPricingLesson::ConceptScreen(int k)
{
    LocateRC(3, 1);
    if (k == 1) {
        WordWrap38("Let's say you wish to buy Acme Brand detergent.  The detergent comes in two different sizes "
                   "and you would like to determine which to buy.");
        EndOfStep();
        ParagraphStep("The price of a 15 ounce box is $2.39.  The price of a 25 ounce box is $3.79.  Which is the "
                      "better buy?");
        ParagraphStep("To find the better buy, we should calculate the \\cunit price\\z for each box.");
        ParagraphStep("The unit price of an item is its cost per unit of measure, such as dollars per pound or cents "
                      "per ounce.");
        // These figures are typed in and follow from the prices above: $2.39 / 15 is about 15.9
        // cents and $3.79 / 25 about 15.2.
        ParagraphStep("In our example, the unit price of the first box is 15.9 cents per ounce, and the unit price of "
                      "the second box is 15.2 cents per ounce.  \\cSo the second box is the better buy.\\z");
        return;
    }
    WordWrap38("To help purchasers compare products, many store owners post unit prices on their shelves.");
    EndOfStep();
    ParagraphStep("In this lesson, we will practice calculating unit price.");
    LocateRC(10, 1);
    WordWrap38("We will use the following formula to calculate unit price:");
    lessons::PrintFormulaPieces({{13.5, 18.5, "Price     Measure"},
                                 {14, 4, "Unit Price ="},
                                 {14, 26, kDivisionSign},
                                 {14.5, 17, "Per Item"},
                                 {14.5, 28, "or Count"}});
    EndOfStep();
}

CORVANTA_REGISTER_LESSON_CLASS(UnitPricingLesson);

}  // namespace corvanta::unit8
