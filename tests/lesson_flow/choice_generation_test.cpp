// Generation helpers of the multiple-choice step, without a window: money
// choices, word-problem templates and the box shuffle, over all seeds.
#include "lesson_flow/choice_generation.h"
#include "lesson_flow/lesson_modes.h"
#include "lesson_window/helpers.h"
#include "platform/draws.h"
#include "lesson_window/number_format.h"
#include "platform/fatal.h"
#include "../support/test_support.h"

#include <gtest/gtest.h>
#include <array>
#include <set>

using namespace corvanta;

namespace {

// Resets the shared engine state for each test. No window is made, as the helpers under test work
// on values and the random stream alone.
class ChoiceGenerationTest : public ::testing::Test {
protected:
    void SetUp() override { resetForTest(); }
};

// Turns a printed amount into whole cents: "$1,234.50" loses its sign and comma and becomes
// 123450. Rounding is needed because a product such as 0.29 * 100 can fall just short of 29, and
// cutting it off would lose a cent.
long long centsOf(const Text& dollars)
{
    Text digits;
    for (char ch : dollars)
        if (ch != '$' && ch != ',')
            digits += ch;
    return std::llround(NumericValue(digits) * 100);
}

}  // namespace

TEST_F(ChoiceGenerationTest, WrongAmountsLieWithinTheSpreadAndDiffer)
{
    int fifths = 0;
    for (int seed = 0; seed < 2000; ++seed) {
        UseProblemSeed(seed);
        ChoiceTexts c;
        int correct = 0;
        // The second argument is the spread in dollars, so choices around $40.00 lie between 3000
        // and 5000 cents, both ends allowed.
        MakeMoneyChoices(Money::FromDollars(40), 10, c, correct);
        // Before the shuffle the right amount stands first, or in slot 5 for the share of problems
        // counted in fifths.
        ASSERT_TRUE(correct == 1 || correct == 5);
        fifths += correct == 5;
        EXPECT_EQ(c[correct], "$40.00");
        std::set<Text> seen;
        for (int i = 1; i <= 5; ++i) {
            EXPECT_GE(centsOf(c[i]), 3000) << c[i];
            EXPECT_LE(centsOf(c[i]), 5000) << c[i];
            seen.insert(c[i]);
        }
        // Five different texts mean that no wrong amount repeats another or equals the right one.
        EXPECT_EQ(seen.size(), 5u);
    }
    // The seeds are fixed, so the count is the same on every run. The margin of 60 is over four
    // standard deviations of about 13.
    EXPECT_NEAR(fifths, 200, 60);  // about one problem in ten
}

TEST_F(ChoiceGenerationTest, TinyAmountsStillGetFourDistinctPositiveWrongOnes)
{
    // A few cents has fewer than four other amounts within a quarter of it;
    // the range widens instead of drawing for ever.
    for (const int amount : {1, 3, 6, 7, 0}) {
        // Seven cents, for example, has a quarter of 1.75, which leaves just 6 and 8 as other
        // amounts, two short of the four that are needed.
        for (int seed = 0; seed < 50; ++seed) {
            UseProblemSeed(seed);
            ChoiceTexts c;
            int correct = 0;
            // Cents divided by 400 is a quarter of the amount in dollars. For amount 0 the spread
            // is 0 as well.
            MakeMoneyChoices(Money::FromCents(amount), amount / 400.0, c, correct);
            std::set<long long> cents;
            for (int i = 1; i <= 5; ++i) {
                // The right choice is left out because for amount 0 it is itself zero, while wrong
                // ones must stay positive.
                if (i != correct) {
                    EXPECT_GT(centsOf(c[i]), 0) << amount << " " << c[i];
                }
                cents.insert(centsOf(c[i]));
            }
            EXPECT_EQ(cents.size(), 5u) << amount;
        }
    }
}

TEST_F(ChoiceGenerationTest, AllSeedsTerminateRebuildAndPlaceTheAnswerWithoutBias)
{
    std::array<int, 6> fourBoxHits{}, fiveBoxHits{};
    int fifths = 0;
    for (int seed = 0; seed <= 32766; ++seed) {
        // Seeds once, then draws the amount, the choices and both orders from the same stream. The
        // sequence matters: moving one of these calls would change what the later ones draw for a
        // given seed.
        auto build = [seed](ChoiceTexts& c, int& correct, ChoiceOrder& four, ChoiceOrder& five) {
            UseProblemSeed(seed);
            // Amounts from one cent to $5,000.00, the small ones often.
            const double cents = seed % 8 == 0 ? Rand(1, 12) : Rand(1, 500000);
            MakeMoneyChoices(Money::FromCents(static_cast<long long>(cents)), cents / 400, c, correct);
            ShuffleAnswerOrder(1, four);
            ShuffleAnswerOrder(3, five);
        };
        ChoiceTexts c, again;
        ChoiceOrder four, five, fourAgain, fiveAgain;
        int correct = 0, correctAgain = 0;
        build(c, correct, four, five);
        // The second build starts from empty results, so equality shows that the seed alone
        // decides the problem.
        build(again, correctAgain, fourAgain, fiveAgain);
        ASSERT_EQ(c.cells, again.cells) << seed;
        ASSERT_EQ(four.cells, fourAgain.cells) << seed;
        ASSERT_EQ(five.cells, fiveAgain.cells) << seed;
        ASSERT_EQ(correct, correctAgain);

        // cells spans the same five entries that the brackets reach with 1 to 5.
        std::set<Text> texts(c.cells.begin(), c.cells.end());
        ASSERT_EQ(texts.size(), 5u) << seed;
        fifths += correct == 5;
        // Kind 1 mixes boxes 1 to 4 and leaves the fifth in place, whereas kind 3 mixes all five.
        EXPECT_EQ(four[5], 5);
        // cells counts from 0, so begin() to begin() + 4 covers boxes 1 to 4. Comparing sets
        // proves that each choice appears once and none is lost.
        std::set<int> fourSet(four.cells.begin(), four.cells.begin() + 4);
        std::set<int> fiveSet(five.cells.begin(), five.cells.end());
        ASSERT_EQ(fourSet, (std::set<int>{1, 2, 3, 4}));
        ASSERT_EQ(fiveSet, (std::set<int>{1, 2, 3, 4, 5}));
        for (int box = 1; box <= 5; ++box) {
            // An order maps a box to the choice it shows, so this counts how often choice 1 lands
            // in each box.
            if (box <= 4 && four[box] == 1)
                ++fourBoxHits[static_cast<std::size_t>(box)];
            if (five[box] == 1)
                ++fiveBoxHits[static_cast<std::size_t>(box)];
        }
    }
    // 32767 problems: each of four boxes about 8192 times, each of five about
    // 6553; a bias of a few percent would stand out well past these bounds.
    for (int box = 1; box <= 4; ++box)
        EXPECT_NEAR(fourBoxHits[static_cast<std::size_t>(box)], 8192, 300) << "box " << box;
    for (int box = 1; box <= 5; ++box)
        EXPECT_NEAR(fiveBoxHits[static_cast<std::size_t>(box)], 6553, 300) << "box " << box;
    // One in ten of 32767 is about 3277.
    EXPECT_NEAR(fifths, 3277, 250);
}

TEST_F(ChoiceGenerationTest, ShuffleKeepsTheLessonsOrderForNegativeKinds)
{
    // Negative kinds need no seed here, since the order must come out as 1 to 5 whatever the
    // stream holds.
    for (int kind : {-1, -2, -3}) {
        ChoiceOrder order;
        ShuffleAnswerOrder(kind, order);
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(order[i], i);
    }
}

TEST_F(ChoiceGenerationTest, TemplateFillsPersonGoodsAndPrice)
{
    // [name1] points back to the person already introduced by [name], so the person count must
    // stay at one; [price1] belongs to the first item in the same way.
    const Text tmpl = "[name] purchased a [item] for [price1].  The sales tax rate in the state where [name1] lives is ";
    const std::set<Text> dear = {"car", "speedboat", "jet ski", "house", "motorcycle"};
    for (int seed = 0; seed < 300; ++seed) {
        UseProblemSeed(seed);
        WordProblemFill fill;
        // The last argument selects the kind of goods: 3 yields the costly ones, priced from 1000
        // to 150000.
        const Text text = FillWordProblemTemplate(tmpl, fill, 3);
        ASSERT_EQ(fill.personCount, 1);
        ASSERT_EQ(fill.itemCount, 1);
        EXPECT_TRUE(dear.count(fill.items[1])) << fill.items[1];
        EXPECT_GE(fill.prices[1], 1000);
        EXPECT_LE(fill.prices[1], 150000);
        EXPECT_EQ(text, fill.names[1] + " purchased a " + fill.items[1] + " for " + FormatDollars(fill.prices[1]) +
                            ".  The sales tax rate in the state where " + fill.names[1] + " lives is ");
        // Seeding again with a fresh fill must give the same text; reusing the old fill would
        // carry its people and goods over.
        UseProblemSeed(seed);
        WordProblemFill again;
        EXPECT_EQ(FillWordProblemTemplate(tmpl, again, 3), text);
    }
}

TEST_F(ChoiceGenerationTest, PronounsFollowTheirPersonAndUnknownTagsStay)
{
    for (int seed = 0; seed < 100; ++seed) {
        UseProblemSeed(seed);
        WordProblemFill fill;
        // The first [he] comes before any person and becomes empty, leaving "<>". The later [He]
        // and [his1] follow the person named in between, and [x] is no known tag, so it stays as
        // written.
        const Text text = FillWordProblemTemplate("<[he]>[name] [He] [x] [his1] [item]/[item]/[item]", fill, 1);
        const bool female = fill.sexes[1] == 2;
        EXPECT_EQ(text, "<>" + fill.names[1] + (female ? " She [x] her " : " He [x] his ") + fill.items[1] + "/" +
                            fill.items[2] + "/" + fill.items[3]);
        // Three plain [item] tags draw three different goods.
        EXPECT_EQ(std::set<Text>(fill.items.cells.begin(), fill.items.cells.begin() + 3).size(), 3u);
    }
}

TEST_F(ChoiceGenerationTest, EmptyReplacementDoesNotHideTheNextTag)
{
    WordProblemFill fill;
    UseProblemSeed(1);
    // With no person yet, [he] shrinks to nothing and [name] moves up into its place. A search
    // that resumed one character further on would miss its opening bracket.
    EXPECT_EQ(FillWordProblemTemplate("[he][name]", fill, 2), fill.names[1]);
}

TEST_F(ChoiceGenerationTest, BrokenTemplatesEndTheProgramNamingTheTag)
{
    // Each case pairs a template with the text its message must quote: too many items, a missing
    // closing bracket, numbers for people or prices not introduced, and a tag that merely begins
    // like a known one. Unlike [x] above, such a near miss is fatal.
    const struct {
        const char* tmpl;
        const char* named;
    } cases[] = {
        {"[item] [item] [item] [item] [item] [item]", "[item]"},
        {"a [name without end", "[name without end"},
        {"[name] and [name2]", "[name2]"},
        {"[item] costs [price3]", "[price3]"},
        {"[He7] went", "[He7]"},
        {"[named]", "[named]"},
    };
    for (const auto& c : cases) {
        UseProblemSeed(5);
        WordProblemFill fill;
        try {
            FillWordProblemTemplate(c.tmpl, fill, 2);
            // ADD_FAILURE records the miss and lets the remaining cases run, where FAIL would
            // leave the test.
            ADD_FAILURE() << "no fatal end for " << c.tmpl;
        } catch (const FatalEndError& e) {
            EXPECT_TRUE(e.message.startsWith("FillWordProblemTemplate")) << e.message.toStdString();
            EXPECT_TRUE(e.message.contains(QString::fromLatin1(c.named))) << e.message.toStdString();
        }
    }
}
