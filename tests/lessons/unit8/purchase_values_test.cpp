// The lessons' own worked examples and the amounts that once went wrong:
// whole-cents products, one tax for question and explanation, the sale price
// rounded the explanation's way, and pinned seeds.
#include "lessons/unit8/Coupons_and_Rebates_lesson.h"
#include "lessons/unit8/Finding_The_Better_Buy.h"
#include "lessons/unit8/Markdown.h"
#include "lessons/unit8/Sale_Price.h"
#include "lessons/unit8/Sales_Tax.h"
#include "lessons/unit8/Total_Purchase_Price.h"
#include "lessons/unit8/Unit_Pricing.h"
#include "lesson_window/number_format.h"
#include "platform/random.h"
#include "../../support/test_support.h"

#include <gtest/gtest.h>

using namespace corvanta;
using namespace corvanta::unit8;

namespace {

Money Cents(std::int64_t c) { return Money::FromCents(c); }

SalesTaxProblem TaxProblem(std::int64_t priceCents, int rate)
{
    SalesTaxProblem p;
    p.Rate = rate;
    p.Words.Prices[0] = Cents(priceCents);
    return p;
}

}  // namespace

TEST(SalesTaxValues, TheProductIsWholeCentsOnlyWhenItsDigitsEndThere)
{
    struct Case {
        std::int64_t price;
        int rate;
        const char* product;
        bool whole;
        const char* tax;
    };
    const Case cases[] = {
        {12345, 7, "$8.6415", false, "$8.64"},   // the lesson's own example
        {15050, 6, "$9.03", true, "$9.03"},      // $150.50 at 6%: no rounding step
        {15025, 6, "$9.015", false, "$9.02"},    // one tax in question and explanation
        {15075, 6, "$9.045", false, "$9.05"},
        {1000, 5, "$.50", true, "$.50"},         // under a dollar: no zero before the point
        {15000000, 9, "$13,500.00", true, "$13,500.00"},
        {1001, 5, "$.5005", false, "$.50"},
    };
    for (const Case& c : cases) {
        const SalesTaxProblem p = TaxProblem(c.price, c.rate);
        EXPECT_EQ(ProductDollars(p.Product()), c.product) << c.price;
        EXPECT_EQ(IsWholeCents(p.Product()), c.whole) << c.price;
        EXPECT_EQ(FormatDollars(p.Tax()), c.tax) << c.price;
        // The question's amount is the explanation's rounding of its product.
        EXPECT_EQ(p.Tax().cents(), RoundExact(p.Product(), 2, 0)) << c.price;
    }
}

TEST(SalePriceValues, TheMarkdownIsRoundedToCentsBeforeItIsSubtracted)
{
    SalePriceProblem p;
    p.Percent = 5;
    p.Words.Prices[0] = Cents(1010);
    EXPECT_EQ(ProductDollars(p.MarkdownProduct()), "$.505");
    EXPECT_EQ(FormatDollars(p.Markdown()), "$.51");
    EXPECT_EQ(FormatDollars(p.SalePrice()), "$9.59");  // not $9.60: the explanation's way
    p.Percent = 7;
    p.Words.Prices[0] = Cents(1234);
    EXPECT_EQ(ProductDollars(p.MarkdownProduct()), "$.8638");
    EXPECT_EQ(FormatDollars(p.SalePrice()), "$11.48");
    p.Percent = 20;
    p.Words.Prices[0] = Cents(49900);  // the concept screens' recliner
    EXPECT_EQ(FormatDollars(p.Markdown()), "$99.80");
    EXPECT_EQ(FormatDollars(p.SalePrice()), "$399.20");
    EXPECT_TRUE(IsWholeCents(p.MarkdownProduct()));
    EXPECT_EQ(RateText(5), ".05");
    EXPECT_EQ(RateText(20), ".20");
    EXPECT_EQ(RateText(50), ".50");
}

TEST(DiscountValues, TheCouponAndMarkdownExamples)
{
    CouponProblem c;
    c.Words.Prices[0] = Cents(1995);
    c.Savings = Cents(500);
    EXPECT_EQ(FormatDollars(c.Result()), "$14.95");
    MarkdownProblem m;
    m.Words.Prices[0] = Cents(2995);
    m.Markdown = Cents(500);
    EXPECT_EQ(FormatDollars(m.SalePrice()), "$24.95");
}

TEST(UnitPriceValues, TheGoodsTableAndTheTexts)
{
    EXPECT_EQ(kGoods.size(), 5u);
    EXPECT_STREQ(GoodNumber(2).Name, "bread");
    UnitPriceProblem p{5, 15, Cents(15)};
    EXPECT_EQ(UnitPriceQuestionText(p), "The price of Brand A detergent is $2.25 for 15 ounces.  What is the unit "
                                        "price of Brand A detergent?");
    EXPECT_EQ(PerUnitText(p.UnitPrice, p.Goods()), "$.15 per ounce");
    BetterBuyProblem b{3, 10, 12, Cents(99), Cents(99)};
    EXPECT_EQ(b.BetterBuy(), 3);  // equal unit prices: equally good buys
    b.UnitPriceB = Cents(98);
    EXPECT_EQ(b.BetterBuy(), 2);
    EXPECT_EQ(BetterBuyQuestionText(b), "The price of Brand A potatoes is $9.90 for 10 pounds.  The price of Brand B "
                                        "potatoes is $11.76 for 12 pounds.  Which is the better buy?");
}

TEST(DiscountValues, TheLowerAmountsMoveStringFollowsThePriceLength)
{
    // Markdown: the sale price from column 14 to column LR + 6 of row 16.
    EXPECT_EQ(LowerMoveString(3, 6 + 6 - 14), "D01L02D02");  // $12.50
    EXPECT_EQ(LowerMoveString(3, 7 + 6 - 14), "D01L01D02");  // $415.00
    EXPECT_EQ(LowerMoveString(3, 8 + 6 - 14), "D03");
    EXPECT_EQ(LowerMoveString(3, 9 + 6 - 14), "D01R01D02");  // $4,500.00
    // Coupons: the savings right by the price's length.
    EXPECT_EQ(LowerMoveString(3, 7), "D01R07D02");
}
