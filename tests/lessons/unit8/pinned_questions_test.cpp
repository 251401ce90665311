// The questions of a few seeds of every unit 8 lesson, pinned: the draw order
// of a lesson must not change, or stored seeds would show other problems.
// Printing a problem draws nothing.
#include "../../support/lesson_harness.h"
#include "../../support/lesson_sweep.h"

#include "../../support/test_support.h"
#include "lessons/unit8/Coupons_and_Rebates_lesson.h"
#include "lessons/unit8/Finding_The_Better_Buy_lesson.h"
#include "lessons/unit8/Markdown_lesson.h"
#include "lessons/unit8/Sale_Price_lesson.h"
#include "lessons/unit8/Sales_Tax_lesson.h"
#include "lessons/unit8/Total_Purchase_Price_lesson.h"
#include "lessons/unit8/Unit_Pricing_lesson.h"

using namespace corvanta;
using namespace corvanta::unit8;
using namespace corvanta::lessons::sweep;
using namespace corvanta::lessons::drive;

// Each pin joins the texts of the answer boxes with semicolons and puts the number of the right
// one after the bar. Seed 0 of the sales tax lesson pins $48.34 as choice 1: its question, pinned
// in the next test, asks for 9% of $537.08, which is $48.3372. A change in the order or number of
// draws shifts what follows them, so these strings change even when the arithmetic stays right.
TEST(PinnedQuestions, SeedsKeepTheirQuestionsInEveryUnitEightLesson)
{
    resetForTest();
    ExpectPinnedQuestions(SalesTaxGenerator{}, {{0, "$48.34;$53.00;$49.32;$47.40;$36.81|1"},
                                                {4242, "$1,906.73;$2,292.98;$1,842.79;$2,382.35;$1,702.80|1"},
                                                {32766, "$17.73;$26.11;$26.27;$19.11;$21.20|5"}});
    ExpectPinnedQuestions(TotalPurchaseGenerator{}, {{0, "$6.34;$5.23;$6.98;$7.75;$7.36|1"},
                                                     {4242, "$1,025.80;$1,074.39;$1,257.48;$1,020.62;$828.14|1"},
                                                     {32766, "$9.36;$7.48;$9.29;$11.66;$7.70|1"}});
    ExpectPinnedQuestions(
        UnitPriceGenerator{},
        {{0, "$.31 per ounce;$1.02 per ounce;$.51 per ounce;$.39 per ounce;$.18 per ounce|1"},
         {4242, "$.97 per pound;$1.71 per pound;$.96 per pound;$.40 per pound;$.36 per pound|1"},
         {32766, "$1.00 per pound;$1.57 per pound;$.65 per pound;$1.68 per pound;$1.07 per pound|1"}});
    // Only three boxes hold text here, so the last two fields are empty. Seed 0 compares $9.60 for
    // 15 ounces with $4.32 for 12, which is 64 against 36 cents an ounce, hence choice 2.
    ExpectPinnedQuestions(BetterBuyGenerator{}, {{0, "Brand A;Brand B;Brands A and B are equally good buys;;|2"},
                                                 {4242, "Brand A;Brand B;Brands A and B are equally good buys;;|2"}});
    ExpectPinnedQuestions(CouponGenerator{}, {{0, "$36.14;$35.44;$27.52;$29.79;$39.80|1"},
                                              {4242, "$1.49;$1.86;$.83;$1.33;$1.78|1"},
                                              {32766, "$15.53;$14.00;$12.99;$12.41;$15.41|1"}});
    ExpectPinnedQuestions(MarkdownGenerator{}, {{0, "$1,365.97;$9,754.27;$1,632.72;$1,497.62;$1,393.73|1"},
                                                {4242, "$7.61;$59.81;$9.11;$9.15;$7.35|1"},
                                                {32766, "$751.90;$7,720.34;$794.86;$926.05;$931.86|1"}});
    ExpectPinnedQuestions(SalePriceGenerator{}, {{0, "$37.19;$40.77;$37.95;$36.46;$28.32|1"},
                                                 {4242, "$24.01;$28.87;$23.20;$30.00;$21.44|1"},
                                                 {32766, "$13.05;$19.21;$19.33;$14.06;$15.60|5"}});
}

// Pins the wording and amounts that the choice strings above do not show. The two tests support
// each other: for the coupon, $46.49 less $10.35 is the $36.14 pinned there as choice 1.
TEST(PinnedQuestions, TheStatementsOfSeedZero)
{
    Random rng;
    resetForTest();
    // The generator is seeded anew before each problem, so no statement depends on the ones asked
    // before it and the checks can be reordered. The lambda fits only problems that keep their
    // finished question in Words.
    const auto statement = [&rng](const auto& generator) {
        rng.seed(0);
        return generator.generateProblem(rng).Words.Question;
    };
    EXPECT_EQ(statement(SalesTaxGenerator{}), "Billy purchased a bicycle for $537.08.  The sales tax rate in the "
                                              "state where Billy lives is 9%.  How much sales tax did he have to pay?");
    EXPECT_EQ(statement(TotalPurchaseGenerator{}),
              "Billy bought a box of crackers for $2.35, a can of vegetables for $1.66, and a bottle of cleanser for "
              "$1.81.  The tax rate in the state where Billy lives is 9%.  What was the total purchase price?");
    EXPECT_EQ(statement(CouponGenerator{}), "John wants to buy a sweater that costs $46.49.  He has a coupon for "
                                            "$10.35 off the price.  What is the price John will have to pay?");
    EXPECT_EQ(statement(MarkdownGenerator{}), "The regular selling price of a speedboat is $5,560.12.  The sale price "
                                              "is $4,194.15.  What is the markdown?");
    EXPECT_EQ(statement(SalePriceGenerator{}), "The regular selling price of a sweater is $46.49.  It is advertised "
                                               "as 20% off.  What is the sale price?");
    // The two unit-price problems are turned into text by a function of their own instead of
    // Words.Question, so they bypass the lambda and must seed the generator themselves. Without
    // the second seeding, the better-buy problem would start from wherever the unit-price draws
    // ended.
    rng.seed(0);
    EXPECT_EQ(UnitPriceQuestionText(UnitPriceGenerator{}.generateProblem(rng)),
              "The price of Brand A detergent is $4.65 for 15 ounces.  What is the unit price of Brand A detergent?");
    rng.seed(0);
    EXPECT_EQ(BetterBuyQuestionText(BetterBuyGenerator{}.generateProblem(rng)),
              "The price of Brand A detergent is $9.60 for 15 ounces.  The price of Brand B detergent is $4.32 for "
              "12 ounces.  Which is the better buy?");
}

namespace {

// Puts the question window on screen within a running unit 8 activity before each test body, so
// that a lesson has a window to print its problem in.
class PrintProblemTest : public LessonDriveTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the activity and the window are used only after that.
        LessonDriveTest::SetUp();
        engine().startActivity(8, 1, 0, false, false);
        frmQM().show();
    }
};

}  // namespace

// Runs the same check on all seven lessons of the unit. If printing drew a number, the draws after
// it would shift, and the same seed would lead to other problems depending on whether a problem
// had been printed.
TEST_F(PrintProblemTest, DrawsNoRandomNumberInAnyUnitEightLesson)
{
    ExpectPrintProblemDrawsNothing<SalesTaxLesson>(20);
    ExpectPrintProblemDrawsNothing<TotalPurchaseLesson>(20);
    ExpectPrintProblemDrawsNothing<UnitPricingLesson>(20);
    ExpectPrintProblemDrawsNothing<BetterBuyLesson>(20);
    ExpectPrintProblemDrawsNothing<CouponsLesson>(20);
    ExpectPrintProblemDrawsNothing<MarkdownLesson>(20);
    ExpectPrintProblemDrawsNothing<SalePriceLesson>(20);
}
