// The worked examples of Passbooks, Account Statements, Simple Interest and
// Compound Interest pinned by what the lesson panel and the wiper box show at
// their pauses: each lesson runs from the menu into its examples with the
// problem fixed.
#include "../../support/worked_example_reader.h"

#include "lessons/unit7/Account_Statements_lesson.h"
#include "lessons/unit7/Compound_Interest_lesson.h"
#include "lessons/unit7/Passbooks_lesson.h"
#include "lessons/unit7/Simple_Interest_lesson.h"

using namespace corvanta;
using namespace corvanta::unit7;
using namespace corvanta::lessons::drive;

namespace {

class BalancesAndInterestExampleTest : public WorkedExampleDrive {
protected:
    BalancesAndInterestExampleTest() : WorkedExampleDrive(7) {}

    // Where the first pause whose comment is `text` stands among the pauses
    // (their count when none is).
    static std::size_t PauseOf(const std::vector<PauseView>& views, const Text& text)
    {
        const PauseView* at = &FirstAt(views, text);
        const bool found = !views.empty() && at >= views.data() && at < views.data() + views.size();
        return found ? static_cast<std::size_t>(at - views.data()) : views.size();
    }
};

testing::AssertionResult Reads(const PauseView& v, double row, double col, const Text& expected)
{
    return lessons::drive::Reads(v.panel, row, col, expected);
}

Money Cents(std::int64_t c) { return Money::FromCents(c); }

}  // namespace

// An opening balance of $1,000.00 slides whole into the formula without
// covering its "+"; a form without interest still slides 0.00 into "Int.".
TEST_F(BalancesAndInterestExampleTest, PassbookWithAThousandDollarsMovesTheWholeBalance)
{
    PassbookProblem t;
    t.Opening = Cents(100000);
    t.Entries = {{EntryKind::Deposit, "02/03", Cents(2510)},
                 {EntryKind::Deposit, "02/05", Cents(11800)},
                 {EntryKind::Deposit, "02/09", Cents(20745)},
                 {EntryKind::Withdrawal, "02/12", Cents(4307)}};
    const auto views = RunExample<PassbooksLesson>(kPassbooksTitle, t);
    const std::size_t start = PauseOf(views, "Let's start with our initial balance of $1,000.00.");
    ASSERT_LT(start + 2, views.size());
    EXPECT_TRUE(Reads(views[start + 1], 17.5, 7, "1,000.00"));
    EXPECT_TRUE(Reads(views[start + 2], 15.5, 6, "=1,000.00+"));
    EXPECT_TRUE(Reads(views[start + 2], 17.5, 1, Text(20, ' ')));

    const std::size_t none = PauseOf(views, "There are no interest payments, so the amount of interest is zero.");
    ASSERT_LT(none + 2, views.size());
    EXPECT_TRUE(Reads(views[none + 1], 17.5, 17, "0.00"));
    EXPECT_TRUE(Reads(views[none + 2], 15.5, 15, "+ 0.00 "));

    const std::size_t deposits = PauseOf(views, "Next we can add up the amounts of any deposits.");
    ASSERT_LT(deposits + 2, views.size());
    EXPECT_TRUE(Reads(views[deposits + 1], 19, 1, "Deposits = 25.10 + 118.00 + 207.45"));
    EXPECT_TRUE(Reads(views[deposits + 2], 20, 1, "Deposits = 350.55"));

    EXPECT_TRUE(Reads(views.back(), 15.5, 6, "=1,000.00+ 0.00  + 350.55 - 43.07"));
    EXPECT_TRUE(Reads(views.back(), 19, 1, "New Balance = $1,307.48"));
    EXPECT_TRUE(SameComment(views.back().comment, "This is our final answer.  The new balance is $1,307.48."));
}

TEST_F(BalancesAndInterestExampleTest, StatementExplanationNamesTheStatementAndEndsWithItsBalance)
{
    StatementProblem p;
    p.Table.Opening = Cents(52307);
    p.Table.Entries = {{EntryKind::Withdrawal, "04/02", Cents(22500)},
                       {EntryKind::Interest, "04/05", Cents(311)},
                       {EntryKind::Deposit, "04/07", Cents(2500)}};
    p.PreviousDate = "04/01";
    p.ThisDate = "05/01";
    const auto views = RunExample<AccountStatementsLesson>(kAccountStatementsTitle, p);
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(PauseOf(views, "We want to find the new balance for the statement shown above."), 1u);
    const std::size_t interest = PauseOf(views, "Now let's add up the amounts of any interest.");
    ASSERT_LT(interest + 1, views.size());
    EXPECT_TRUE(Reads(views[interest + 1], 19, 1, "Interest = 3.11 "));
    EXPECT_TRUE(Reads(views.back(), 15.5, 8, "523.07 + 3.11  + 25.00  - 225.00"));
    EXPECT_TRUE(SameComment(views.back().comment, "This is our final answer.  The new balance is $326.18."));
}

// The row shows the three-place .417, whose product would be $12.51; the
// answer is from 5/12 of a year.
TEST_F(BalancesAndInterestExampleTest, SimpleInterestOfFiveHundredDollarsAtSixPercentForFiveMonths)
{
    const SimpleInterestProblem p{.RateTenths = 60, .Months = 5, .Principal = Money::FromDollars(500)};
    const auto views = RunExample<SimpleInterestLesson>(kSimpleInterestTitle, p);
    ASSERT_FALSE(views.empty());
    const std::size_t fraction =
        PauseOf(views, "Since there are 12 months in a year, the time period in whole years is 5/12.");
    ASSERT_LT(fraction + 1, views.size());
    EXPECT_TRUE(Reads(views[fraction + 1], 13, 34.5, "5"));
    EXPECT_TRUE(Reads(views[fraction + 1], 15, 34, "12"));
    EXPECT_TRUE(Reads(views.back(), 11, 4, "Interest =  $500.00  ? .06  ? .417"));
    EXPECT_TRUE(Reads(views.back(), 13, 13, "= $12.50"));
    EXPECT_TRUE(Reads(views.back(), 10, 34, "    "));  // the numerator cleared
    EXPECT_TRUE(Reads(views.back(), 12, 34, "    "));  // the denominator wiped
    EXPECT_TRUE(SameComment(views.back().comment, "This is our final answer.  The amount of interest earned is $12.50."));
}

// Each period's interest is rounded before it is added: $4.38, then $4.43
// on $354.38, and $358.81 at the end.
TEST_F(BalancesAndInterestExampleTest, CompoundInterestWorksEachPeriodOnTheNewPrincipal)
{
    const CompoundInterestProblem p{.Period = 2, .PeriodCount = 2, .RateTenths = 50,
                                    .Principal = Money::FromDollars(350)};
    const auto views = RunExample<CompoundInterestLesson>(kCompoundInterestTitle, p);
    ASSERT_FALSE(views.empty());
    const std::size_t times = PauseOf(views, "To find this, divide the total number of months by the number of "
                                             "months in one period.");
    ASSERT_LT(times + 1, views.size());
    EXPECT_TRUE(Reads(views[times + 1], 11, 13, "6 ? 3 = 2"));
    EXPECT_EQ(PauseOf(views, "This means the interest will be compounded every 3 months, so there are 3 months in "
                             "one period."),
              3u);

    std::vector<std::size_t> added;
    for (std::size_t i = 0; i < views.size(); ++i)
        if (SameComment(views[i].comment, "We now add this interest to the principal to get the new principal.") &&
            (i == 0 || views[i - 1].comment != views[i].comment))
            added.push_back(i);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_TRUE(Reads(views[added[0]], 15, 1, "Interest =  $350.00  ? .05  ? .25"));
    EXPECT_TRUE(Reads(views[added[0]], 17, 1, "Interest = $4.38"));
    // Its pauses: the sum, then its result, the comment, the copy moved.
    EXPECT_TRUE(Reads(views[added[0] + 1], 19, 1, "Principal = $350.00 + $4.38      "));
    EXPECT_TRUE(Reads(views[added[0] + 2], 19, 1, "Principal = $350.00 + $4.38 = $354.38"));
    EXPECT_TRUE(Reads(views[added[0] + 2], 13, 1, "Principal = $350.00"));
    // The copy of the new principal lands after "Principal = " on row 13;
    // the interest and the formula rows are cleared.
    EXPECT_TRUE(Reads(views[added[0] + 4], 13, 1, "Principal = $354.38"));
    EXPECT_TRUE(Reads(views[added[0] + 4], 19, 1, "Principal = $350.00 + $4.38 = $354.38"));
    EXPECT_TRUE(Reads(views[added[0] + 4], 15, 1, Text(40, ' ')));
    EXPECT_TRUE(Reads(views[added[0] + 4], 17, 1, Text(40, ' ')));
    EXPECT_TRUE(Reads(views[added[1]], 17, 1, "Interest = $4.43"));
    EXPECT_TRUE(Reads(views[added[1] + 2], 19, 1, "Principal = $354.38 + $4.43 = $358.81"));
    EXPECT_TRUE(Reads(views.back(), 13, 1, "Principal = $358.81"));
    EXPECT_TRUE(SameComment(views.back().comment, "The amount in the account after 6 months is $358.81."));
}
