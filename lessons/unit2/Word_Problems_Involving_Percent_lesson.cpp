/*
 * Explains discounts step by step, either finding the price paid from the percent off or the
 * percent saved from two prices. WorkedSolution prints the problem and picks one of the two
 * solutions by ProblemKind. Both write each new equation below the old one and let SlideLinesUp
 * raise it over the lines it replaces. They share rp, cp and ds with that method, so the row sums
 * after a slide depend on the values it leaves behind.
 */
#include "lessons/unit2/Word_Problems_Involving_Percent_lesson.h"

#include "panels/other_printing.h"
#include "lessons/unit2/Percent_Problems_Using_Proportions.h"
#include "lessons/unit2/unit2_lesson_text.h"

namespace corvanta::unit2 {
namespace {

int Length(const Text& t) { return static_cast<int>(t.size()); }

Text Dollars(Money amount) { return FormatDollarAmount(amount); }

}  // namespace

void WordProblemsLesson::PrintProblem()
{
    Locate(4, 1);
    WordWrap(WordProblemText(problem_));
}

// Sets cp to 1 and leaves the distance in ds, while rp keeps the row from before the slide.
// Callers work out the new row from rp and ds and set cp again where the next line starts
// elsewhere.
void WordProblemsLesson::SlideLinesUp(int rows, int distance)
{
    cp = 1;
    wd = 40;
    ht = rows;
    dr = 1;
    ds = distance;
    sp = 50;
    er = 1;
    Slide();
}

void WordProblemsLesson::WorkedSolution()
{
    PrintProblem();
    EndOfStep();
    lessons::ShowWiperBox(18, 37, 4);
    if (problem_.ProblemKind == 0)
        PricePaidSolution();
    else
        PercentSavedSolution();
}

// Solves percent/100 = n/regular for the saving n and subtracts it from the price. For $40.00 at
// 25% off, n is 40.00 times 25/100 = $10.00, so $30.00 is paid. The proportion, its multiplied
// form and the simplified result are each printed on row 15 and then raised.
void WordProblemsLesson::PricePaidSolution()
{
    const WordProblem& p = problem_;
    const Text percent = NumToStr(static_cast<double>(p.PercentOff));
    const Text regular = Dollars(p.RegularPrice);
    const Text saved = Dollars(p.AmountSaved());
    const Text paid = Dollars(p.AmountPaid());

    wbWordWrap("In order to solve this problem, we must first figure out how much " + p.BuyerName + " saved.");
    EndOfStep();
    Comment("We want to find the amount that is " + percent + "% of the base " + regular + ".");
    EndOfStep();
    rp = 11;
    cp = 12;
    LocateRC(rp, cp);
    voPrint(percent + "%");
    EndOfStep();
    CommentStep("Convert the percent to a ratio.");
    // Steps over the digits, the percent sign and one blank: for 25% printed from column 12, the
    // equals sign goes to column 16.
    cp = cp + Length(percent) + 2;
    LocateRC(rp, cp);
    voPrints("= ");
    PrintFraction(percent, "100");
    EndOfStep();
    CommentStep(regular + " is the base, and \"n\" is the unknown amount.  We set up a proportion.");
    rp = rp + 4;
    cp = 12;
    LocateRC(rp, cp);
    PrintFraction(percent, "100");
    voPrints(" = ");
    PrintFraction("n", regular);
    EndOfStep();
    // The proportion's three rows rise over the ratio above them.
    rp = rp - 1;
    // A fraction reaches one row above and one below its own row, so the band starts at rp - 1:
    // rows 14 to 16 rise to rows 10 to 12.
    SlideLinesUp(3, 4);
    EndOfStep();
    Comment("Multiply both sides of the equation by " + regular + " to remove it from the denominator.");
    EndOfStep();
    // The price ends in column 8 whatever its length.
    rp = rp - ds + 5;
    cp = 9 - Length(regular);
    LocateRC(rp, cp);
    voPrints(regular + " " + kTimesSign + " ");
    PrintFraction(percent, "100");
    voPrints(" = " + regular + " " + kTimesSign + " ");
    PrintFraction("n", regular);
    EndOfStep();
    rp = rp - 1;
    SlideLinesUp(3, 4);
    EndOfStep();
    CommentStep("Now simplify.");
    // rp is still 14, the top of the band before it rose, and ds is 4, so the next line goes to 14
    // - 4 + 5 = 15.
    rp = rp - ds + 5;
    cp = 12;
    LocateRC(rp, cp);
    voPrint(saved + " = n");
    EndOfStep();
    SlideLinesUp(1, 5);
    // The slide moved the text but not rp, so rp is brought up to row 10, where the result now
    // stands; the subtraction follows two rows below it.
    rp = rp - ds;
    EndOfStep();
    Comment("We can subtract the amount saved from the original cost to find the amount " + p.BuyerName + " paid.");
    EndOfStep();
    rp = rp + 2;
    // SlideLinesUp has set cp to 1, so the start is worked out again to end the price in column 8.
    // "$40.00" has six characters and starts in column 3.
    cp = 9 - Length(regular);
    LocateRC(rp, cp);
    voPrint(regular + " - " + saved + " = Amount Paid");
    EndOfStep();
    rp = rp + 2;
    LocateRC(rp, cp);
    voPrint(regular + " - " + saved + " = " + paid);
    EndOfStep();
    CommentStep(p.BuyerName + " paid " + paid + " for the " + p.ItemName + ".");
}

// Subtracts the sale price from the regular one, divides the saving by the regular price and turns
// the decimal into a percent. For $150.00 reduced to $120.00 the saving is $30.00, 30/150 is 0.2,
// and the answer is 20%.
void WordProblemsLesson::PercentSavedSolution()
{
    const WordProblem& p = problem_;
    const Text regular = Dollars(p.RegularPrice);
    const Text saved = Dollars(p.AmountSaved());
    const Text percent = NumToStr(static_cast<double>(p.PercentOff));
    // The saving over the regular price is exactly the percent off, in hundredths.
    const Text savedDecimal = MicrosText(static_cast<Micros>(p.PercentOff) * (kMicrosPerUnit / 100));

    wbWordWrap("Find the amount saved.");
    EndOfStep();
    rp = 10;
    cp = 8;
    LocateRC(rp, cp);
    voPrint(regular + " - " + Dollars(p.SalePrice) + " = " + saved);
    EndOfStep();
    CommentStep("Use the values for the amount and base in the percent equation.");
    rp = rp + 3;
    cp = 1;
    LocateRC(rp, cp);
    voPrints("Percent saved (as decimal) = ");
    PrintFraction(saved, regular);
    EndOfStep();
    CommentStep("Divide the amount by the base.");
    rp = rp + 3;
    LocateRC(rp, cp);
    voPrint("Percent saved (as decimal) = " + savedDecimal);
    EndOfStep();
    // The rising row's band holds its glyphs whole and wipes the fraction as
    // it passes; a background line at row 11.85 would cut through the risen
    // text, so none is drawn.
    SlideLinesUp(1, 4);
    // Brings rp from row 16 to row 12, where the raised line now stands.
    rp = rp - ds;
    EndOfStep();
    CommentStep("Convert the decimal into a percent.");
    rp = rp + 2;
    // cp is 1 after the slide. Starting 13 columns further right, the width of " (as decimal)",
    // puts this equals sign under the one above, in column 28.
    cp = cp + 13;
    LocateRC(rp, cp);
    voPrint("Percent saved = " + percent + "%");
    EndOfStep();
    CommentStep(p.BuyerName + " saved " + percent + "% on the " + p.ItemName + ".");
}

void WordProblemsLesson::ConceptScreen(int k)
{
    rp = 3;
    cp = 1;
    LocateRC(rp, cp);
    // Screens 1 to 3 have their own text; any other k gets the closing line.
    switch (k) {
    case 1:
        WordWrap("In this lesson we will practice solving percent problems involving discounts and markups.");
        EndOfStep();
        break;
    case 2:
        WordWrap("It is very common for a store to advertise a reduction in price in terms of a DISCOUNT.  For "
                 "example, here's how an advertisement might read:");
        EndOfStep();
        SkipLines();
        WordWrap("\"We have taken 30% off our prices!\"");
        EndOfStep();
        SkipLines();
        WordWrap("\"30% off on all items!\"");
        EndOfStep();
        SkipLines();
        WordWrap("This means:");
        WordWrap("Sale = Regular - 30% " + kTimesSign + " Regular, or");
        WordWrap("Sale = Regular - (30/100) " + kTimesSign + " Regular");
        EndOfStep();
        SkipLines();
        WordWrap("To find the amount of money saved, multiply the regular price by the discount.");
        EndOfStep();
        SkipLines();
        WordWrap("Once you know the amount of money saved, subtract it from the regular price to find the sale "
                 "price.");
        EndOfStep();
        break;
    case 3:
        WordWrap("Sometimes a store may simply cross out the original price and write in the sale price.");
        EndOfStep();
        SkipLines();
        WordWrap("To find the percent savings given a base (original) price and the sale price we are being "
                 "charged, we must first find the amount saved.");
        EndOfStep();
        SkipLines();
        WordWrap("base price - sale price = amount saved");
        EndOfStep();
        // The fixed rows 14 and 17 leave room for the fraction, which also takes the row above and
        // the row below its own.
        Locate(14, 1);
        WordWrap("Then we use this percent equation:");
        Locate(17, 5);
        WordWraps("Percent (as decimal) = ");
        PrintFraction("Amount", "Base");
        EndOfStep();
        break;
    default:
        voPrint("Now let's look at some examples.");
        EndOfStep();
        break;
    }
}

CORVANTA_REGISTER_LESSON_CLASS(WordProblemsLesson);

}  // namespace corvanta::unit2
