// The worked examples of the unit 8 lessons pinned by what the lesson panel
// and the wiper box show at their pauses: each lesson runs from the menu into
// its examples with the problem fixed (the amounts of the lessons' own
// examples and the ones that once went wrong).
#include "../../support/worked_example_reader.h"

#include "lessons/unit8/Coupons_and_Rebates_lesson.h"
#include "lessons/unit8/Finding_The_Better_Buy_lesson.h"
#include "lessons/unit8/Markdown_lesson.h"
#include "lessons/unit8/Sale_Price_lesson.h"
#include "lessons/unit8/Sales_Tax_lesson.h"
#include "lessons/unit8/Total_Purchase_Price_lesson.h"
#include "lessons/unit8/Unit_Pricing_lesson.h"

using namespace corvanta;
using namespace corvanta::unit8;
using namespace corvanta::lessons::drive;
using namespace corvanta::lessons::reader;

namespace {

// The tests use this to see whether an amount is highlighted as the final answer; it looks at one
// cell only, so the column has to lie within the amount.
bool Cyan(const QImage& panel, double row, double col) { return CellHasColour(panel, row, col, kCyan); }

using WorkedExampleTest = WorkedExamplesOfUnit<8>;

Money Cents(std::int64_t c) { return Money::FromCents(c); }

// Builds the words of a problem with chosen goods, so that an example runs with known amounts
// instead of drawn ones. The question is a mere placeholder, as the tests check the worked steps
// and not the statement. The goods fill the slots in the order given, starting at 0.
PurchaseWords Words(std::initializer_list<std::pair<const char*, std::int64_t>> goods, const char* name = "Mary")
{
    PurchaseWords w;
    w.Question = "A pinned problem.";
    w.Name = name;
    w.Gender = 2;
    std::size_t i = 0;
    for (const auto& [item, cents] : goods) {
        w.Items[i] = item;
        // The index moves on only here, after the item has been stored, so that item and price
        // share a slot.
        w.Prices[i++] = Cents(cents);
    }
    return w;
}

}  // namespace

// Each pause of the example yields a view of the panel and its comment; the last view shows the
// finished work. 12345 cents at 7% are 86415 ten-thousandths, $8.6415, which round to $8.64.
TEST_F(WorkedExampleTest, SalesTaxOfTheLessonsOwnExampleIsRoundedAndBoxed)
{
    const auto views = RunExample<SalesTaxLesson>(kSalesTaxTitle, SalesTaxProblem{7, 2, Words({{"stereo", 12345}})});
    // Stops the test here when the example paused too seldom, since reading the last view of an
    // empty list would be undefined.
    ASSERT_GT(views.size(), 10u);
    const PauseView& last = views.back();
    EXPECT_TRUE(Reads(last.panel, 12, 1, "Price = $123.45"));
    EXPECT_TRUE(Reads(last.panel, 15, 1, "Tax rate = 7% = .07"));
    // The copies: the price from column 28, the decimal under its end, the
    // times sign at column 27; the product ends under the price.
    EXPECT_TRUE(Reads(last.panel, 12, 28, "$123.45"));
    // The question mark stands at the place of the times sign. Four spaces bring .07 to columns 32
    // to 34, where the seven characters of the price end as well.
    EXPECT_TRUE(Reads(last.panel, 13, 27, "?    .07"));
    EXPECT_TRUE(Reads(last.panel, 15, 28, "$8.6415"));
    EXPECT_TRUE(Reads(last.panel, 16.8, 28, "$8.64"));
    // Only the rounded amount is highlighted; the unrounded product above it must stay plain, or
    // the example would show two answers.
    EXPECT_TRUE(Cyan(last.panel, 16.8, 29));
    EXPECT_FALSE(Cyan(last.panel, 15, 29));
    // The rounding is explained at some earlier pause, so all views are searched; the closing
    // sentence must stand at the last one.
    EXPECT_TRUE(AnyCommentStarts(views, "The result of our multiplication is $8.6415.  Rounding this to two decimal "
                                        "places, we get $8.64."));
    EXPECT_TRUE(SameComment(last.comment, "This is our final answer.  The sales tax for the purchase was $8.64."));
}

// When the product ends in whole cents, the highlight goes to the product itself and the rounding
// step is left out, both on the panel and in the comments.
TEST_F(WorkedExampleTest, SalesTaxOfWholeCentsHasNoRoundingStep)
{
    // $150.50 at 6% is $9.03 exactly.
    const auto views = RunExample<SalesTaxLesson>(kSalesTaxTitle, SalesTaxProblem{6, 2, Words({{"bicycle", 15050}})});
    ASSERT_FALSE(views.empty());
    const PauseView& last = views.back();
    // Five characters from column 30 end in column 34, the same as the seven of $150.50 from
    // column 28.
    EXPECT_TRUE(Reads(last.panel, 15, 30, "$9.03"));
    EXPECT_TRUE(Cyan(last.panel, 15, 31));
    // Seven blanks where the rounded amount would be prove that no copy was drawn.
    EXPECT_TRUE(Reads(last.panel, 16.8, 28, "       "));
    EXPECT_FALSE(AnyCommentStarts(views, "The result of our multiplication"));
    EXPECT_TRUE(SameComment(last.comment, "This is our final answer.  The sales tax for the purchase was $9.03."));
}

// Follows the three parts of the example from left to right: the addition of the goods, the tax on
// their sum, and the addition of that tax. 475 cents at 6% are 2850 ten-thousandths, so the half
// cent decides between $.28 and $.29.
TEST_F(WorkedExampleTest, TotalPurchasePriceAddsTheRoundedTax)
{
    // $4.75 at 6%: a tax of $.285, rounded to $.29; the total $5.04.
    const TotalPurchaseProblem p{
        6, 1, Words({{"bottle of shampoo", 150}, {"box of cereal", 200}, {"can of vegetables", 125}})};
    const auto views = RunExample<TotalPurchaseLesson>(kTotalPurchasePriceTitle, p);
    ASSERT_FALSE(views.empty());
    const PauseView& last = views.back();
    EXPECT_TRUE(Reads(last.panel, 13, 7, "$1.50"));
    EXPECT_TRUE(Reads(last.panel, 15, 2, "+    $1.25"));
    EXPECT_TRUE(Reads(last.panel, 17, 7, "$4.75"));
    EXPECT_TRUE(Reads(last.panel, 14, 20, "?  .06"));
    EXPECT_TRUE(Reads(last.panel, 16, 22, "$.29"));  // risen over the product
    // The three rows of the last addition start in columns 34, 33 and 34 and all end in column 38,
    // which keeps the cents under each other.
    EXPECT_TRUE(Reads(last.panel, 13, 34, "$4.75"));
    EXPECT_TRUE(Reads(last.panel, 14, 33, "+ $.29"));
    EXPECT_TRUE(Reads(last.panel, 16, 34, "$5.04"));
    EXPECT_TRUE(Cyan(last.panel, 16, 35));
    EXPECT_TRUE(AnyCommentStarts(views, "The result of our multiplication is $.285. Rounding this to 2 decimal places "
                                        "we get $.29."));
    EXPECT_TRUE(SameComment(last.comment, "This is our final answer.  The total purchase price was $5.04."));
}

// The problem holds the unit price and the count, and the price shown is their product: 15 ounces
// at 15 cents make $2.25. The question mark stands for the division sign.
TEST_F(WorkedExampleTest, UnitPriceOfTheDetergent)
{
    const auto views = RunExample<UnitPricingLesson>(kUnitPricingTitle, UnitPriceProblem{5, 15, Cents(15)});
    ASSERT_FALSE(views.empty());
    EXPECT_TRUE(Reads(views.back().panel, 12, 11, "$2.25 ? 15 = $.15 per ounce"));
    EXPECT_TRUE(SameComment(views.back().comment, "This is our final answer.  The unit price is $.15 per ounce."));
}

// Both brands cost 99 cents a pound, but for 10 and 12 pounds, so the prices differ and only the
// division shows the tie.
TEST_F(WorkedExampleTest, EqualUnitPricesAreEquallyGoodBuys)
{
    const auto views =
        RunExample<BetterBuyLesson>(kBetterBuyTitle, BetterBuyProblem{3, 10, 12, Cents(99), Cents(99)});
    ASSERT_FALSE(views.empty());
    const PauseView& last = views.back();
    EXPECT_TRUE(Reads(last.panel, 11, 11, "$9.90 ? 10 = $.99 per pound"));
    EXPECT_TRUE(Reads(last.panel, 14, 11, "$11.88 ? 12 = $.99 per pound"));
    // Neither unit price may be highlighted in a tie. They start in columns 24 and 25, because
    // $11.88 is one character longer than $9.90.
    EXPECT_FALSE(Cyan(last.panel, 11, 24));
    EXPECT_FALSE(Cyan(last.panel, 14, 25));
    EXPECT_TRUE(SameComment(last.comment,
                            "The unit prices of the two brands are equal, so both brands are equally good buys."));
}

// One cent less for Brand B breaks the tie of the test above: 12 pounds at 98 cents cost $11.76,
// more in total than Brand A's $9.90 but less per pound.
TEST_F(WorkedExampleTest, TheLowerUnitPriceIsTheBetterBuy)
{
    const auto views =
        RunExample<BetterBuyLesson>(kBetterBuyTitle, BetterBuyProblem{3, 10, 12, Cents(99), Cents(98)});
    ASSERT_FALSE(views.empty());
    EXPECT_TRUE(Cyan(views.back().panel, 14, 25));
    EXPECT_TRUE(SameComment(views.back().comment, "The unit price of Brand B is lower, so Brand B is the better buy."));
}

// Uses the lowest price and the smallest coupon, the shortest amounts the lesson has to line up:
// 115 less 5 cents is $1.10.
TEST_F(WorkedExampleTest, CouponSubtractionRowFollowsTheLengths)
{
    // A five-character price: the minus sign at column 14, the savings from 16.
    CouponProblem p{1, Words({{"box of crackers", 115}}, "John"), Cents(5)};
    const auto views = RunExample<CouponsLesson>(kCouponsTitle, p);
    ASSERT_FALSE(views.empty());
    const PauseView& last = views.back();
    EXPECT_TRUE(Reads(last.panel, 11, 1, "Selling Price = $1.15"));
    EXPECT_TRUE(Reads(last.panel, 13, 1, "Savings = $.05"));
    EXPECT_TRUE(Reads(last.panel, 16, 8, "$1.15 - $.05 = $1.10"));
    // The result starts in column 23, so column 24 lies inside it.
    EXPECT_TRUE(Cyan(last.panel, 16, 24));
    EXPECT_TRUE(SameComment(
        last.comment, "This is our final answer.  With the coupon, the price John will have to pay is $1.10."));
}

// A price of nine characters pushes the rest of the row to the right. From column 3 it ends in
// column 11, the minus sign stands in 13 and the sale price starts in 15.
TEST_F(WorkedExampleTest, MarkdownOfALargePurchaseMovesTheSalePriceRight)
{
    MarkdownProblem p{3, Words({{"car", 450000}}), Cents(45000)};
    const auto views = RunExample<MarkdownLesson>(kMarkdownTitle, p);
    ASSERT_FALSE(views.empty());
    EXPECT_TRUE(Reads(views.back().panel, 16, 3, "$4,500.00 - $4,050.00 = $450.00"));
    EXPECT_TRUE(SameComment(views.back().comment, "This is our final answer.  The markdown is $450.00."));
}

// Covers the three ways a markdown can end: with digits to round off, in whole cents, and on
// exactly half a cent.
TEST_F(WorkedExampleTest, SalePriceRoundsTheMarkdownBeforeSubtracting)
{
    // 7% of $12.34 is $.8638: shown, rounded to $.86, slid over it.
    SalePriceProblem p{7, 2, Words({{"shirt", 1234}})};
    const auto views = RunExample<SalePriceLesson>(kSalePriceTitle, p);
    ASSERT_FALSE(views.empty());
    EXPECT_TRUE(AnyCommentStarts(views, "Let's round our markdown to two decimal places."));
    const PauseView& last = views.back();
    EXPECT_TRUE(Reads(last.panel, 10, 1, "Regular Selling Price = $12.34"));
    // The rounded row rose from row 16 to row 12, and its copy stands level
    // with the regular price in the subtraction: nothing else is left on
    // the rows the slides crossed.
    EXPECT_TRUE(Reads(last.panel, 12, 1, "Markdown = $.86       "));
    EXPECT_TRUE(Reads(last.panel, 15, 3, "$12.34 - $.86 = "));
    // Compares the rows 10 to 17 with just these texts and demands no difference, so leftovers of
    // a slide are found even where no other check looks. The result starts in column 19, right
    // after the 16 characters from column 3.
    EXPECT_EQ(InkDifference(last.panel, 10, 17,
                            {{10, 1, "Regular Selling Price = $12.34"},
                             {12, 1, "Markdown = $.86"},
                             {15, 3, "$12.34 - $.86 = "},
                             {15, 19, "$11.48", kCyan}}),
              0);
    EXPECT_TRUE(SameComment(last.comment, "This is our final answer.  The sale price is $11.48."));

    // A whole-cents markdown skips the rounding and rises all the same.
    const auto whole =
        RunExample<SalePriceLesson>(kSalePriceTitle, SalePriceProblem{50, 2, Words({{"bicycle", 56644}})});
    // Half of $566.44 is $283.22, so markdown and sale price are the same amount here; only the
    // sale price is highlighted.
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(InkDifference(whole.back().panel, 10, 17,
                            {{10, 1, "Regular Selling Price = $566.44"},
                             {12, 1, "Markdown = $283.22"},
                             {15, 3, "$566.44 - $283.22 = "},
                             {15, 23, "$283.22", kCyan}}),
              0);

    // 5% of $10.10 is $.505: $.51 off, and the sale price $9.59 in the
    // explanation as in the judged answer.
    const auto half = RunExample<SalePriceLesson>(kSalePriceTitle, SalePriceProblem{5, 2, Words({{"shirt", 1010}})});
    // The comment is read from the last view, so there must be one.
    ASSERT_FALSE(half.empty());
    EXPECT_TRUE(SameComment(half.back().comment, "This is our final answer.  The sale price is $9.59."));
}
