// The worked examples of the four percent lessons pinned by what the lesson
// panel and the wiper box show at their pauses: each lesson runs from the
// menu into its examples with the problem fixed.
#include "../../support/worked_example_reader.h"

#include "lesson_window/number_format.h"
#include "lessons/unit2/Percent_Problems_Using_Proportions_lesson.h"
#include "lessons/unit2/Percents_and_Decimal_Numbers_lesson.h"
#include "lessons/unit2/Using_the_Percent_Equation_lesson.h"
#include "lessons/unit2/Word_Problems_Involving_Percent_lesson.h"

using namespace corvanta;
using namespace corvanta::unit2;
using namespace corvanta::lessons::drive;
using namespace corvanta::lessons::reader;

namespace {

using WorkedExampleTest = WorkedExamplesOfUnit<2>;

// Builds a problem by hand so that an example runs with known numbers. The spaced text isn't
// derived here: the caller must pass one that agrees with the digits and places, as "    .4 5 "
// does for 45 with two places.
PercentsDecimalsProblem GivenNumber(int kind, int digitValue, int places, const char* spaced)
{
    PercentsDecimalsProblem p;
    p.ConversionKind = kind;
    p.DigitValue = digitValue;
    p.DecimalPlaces = places;
    // Counted from the value, so 45 gives 2; leading zeros can't be expressed.
    p.DigitCount = static_cast<int>(std::to_string(digitValue).size());
    p.SpacedNumber = spaced;
    return p;
}

TEST_F(WorkedExampleTest, PercentsPointFortyFiveAsAPercent)
{
    // The first text character lands in column 10, which puts the point in column 14 and the
    // digits in 15 and 17.
    const auto views = RunExample<PercentsDecimalsLesson>(kPercentsDecimalsTitle, GivenNumber(1, 45, 2, "    .4 5 "));
    // An assertion that stops the test, since front() on an empty list is undefined.
    ASSERT_FALSE(views.empty());
    EXPECT_TRUE(ReadsNearly(views.front().panel, 8, 14, ".4 5"));
    const PauseView& added = FirstAt(views, "Now add a percent sign.");
    // The point moved from column 14 to 18, right behind the 5.
    EXPECT_TRUE(ReadsNearly(added.panel, 11, 14, " 4 5."));
    const PauseView& last = FirstAt(views, "Our answer is: 45 %");
    // The given number on row 8 has to remain while the answer is completed on row 11.
    EXPECT_TRUE(ReadsAll(last.panel, {{11, 14, " 4 5. %"}, {8, 14, ".4 5"}}, true));
}

TEST_F(WorkedExampleTest, PercentsFortyFivePercentAsADecimal)
{
    const auto views = RunExample<PercentsDecimalsLesson>(kPercentsDecimalsTitle, GivenNumber(2, 45, 0, "     4 5 "));
    ASSERT_FALSE(views.empty());
    EXPECT_TRUE(ReadsNearly(views.front().panel, 8, 15, "4 5 %"));
    // The sign slid to column 21 and ".0" marks the point.
    const PauseView& marked = FirstAt(views, "Notice that we have indicated the position of the decimal point.");
    EXPECT_TRUE(ReadsNearly(marked.panel, 11, 15, "4 5.0 %"));
    const PauseView& last = FirstAt(views, "Our answer is: .45");
    // The point has gone from column 18 to column 14, two digits to the left. The 0 that marked
    // its old place is still in column 19, and the percent sign of column 21 is gone.
    EXPECT_TRUE(ReadsNearly(last.panel, 11, 14, ".4 5 0  "));
}

// Builds a percent problem from amount and base. The kind selects the unknown: 1 the amount, 2 the
// percent, 3 the base. All three values are filled in regardless, since the unknown one is the
// result that the example ends with. The base must not be zero.
PercentProblem Parts(int kind, int amount, int base)
{
    PercentProblem p;
    p.ProblemKind = kind;
    p.AmountValue = static_cast<float>(amount);
    p.BaseValue = static_cast<float>(base);
    // The pairs used below divide evenly, 100 * 12 / 48 = 25 and 100 * 30 / 40 = 75, so the texts
    // made from them are short whole numbers.
    p.PercentValue = 100.0f * p.AmountValue / p.BaseValue;
    p.AmountText = NumToStr(p.AmountValue);
    p.BaseText = NumToStr(p.BaseValue);
    p.PercentText = NumToStr(p.PercentValue);
    return p;
}

TEST_F(WorkedExampleTest, PercentEquationWhatNumberIsTwentyFivePercentOfFortyEight)
{
    const auto views = RunExample<PercentEquationLesson>(kPercentEquationTitle, Parts(1, 12, 48));
    ASSERT_FALSE(views.empty());
    EXPECT_TRUE(ReadsNearly(views.front().panel, 5, 1, "What number is 25% of 48?"));

    // The pause is found by a line on its panel and not by its position, so extra pauses before it
    // don't disturb the test.
    const PauseView& solving = WithPanelText(views, 22, 1, "So, we are solving for AMOUNT.");
    // The known values cover their words of the equation on row 14.
    EXPECT_TRUE(ReadsAll(solving.panel,
                         {{17, 1, "First, is 48 the AMOUNT or"},
                          {18, 1, "the BASE?"},
                          {19, 1, "48 is the BASE."},
                          {20, 1, "Next, we know that the PERCENT,"},
                          {21, 1, "expressed as a decimal, is .25."},
                          {14, 10, "  .25   ?  48  = AMOUNT"}},
                         true));

    // The result is .25 * 48 = 12. The equation on row 14 must outlast the clearing of the lines
    // under it.
    const PauseView& last = views.back();
    EXPECT_TRUE(ReadsAll(last.panel,
                         {{17, 1, "Solving, we get:"},
                          {19, 10, "AMOUNT = 12"},
                          {20, 1, Text(30, ' ')},  // the sweep cleared the lines
                          {14, 10, "  .25   ?  48  = AMOUNT"}},
                         true));
    // Together these two checks demand that the note comes up somewhere after the first pause and
    // is there at the last.
    EXPECT_TRUE(last.noteShown);
    EXPECT_FALSE(views.front().noteShown);
}

TEST_F(WorkedExampleTest, PercentEquationFindsThePercentAndRewritesIt)
{
    const auto views = RunExample<PercentEquationLesson>(kPercentEquationTitle, Parts(2, 12, 48));
    ASSERT_FALSE(views.empty());
    EXPECT_TRUE(ReadsNearly(views.front().panel, 5, 1, "12 is what percent of 48?"));
    // The equation first yields 12 / 48 = .25. The note must still be absent here, because the
    // percent has yet to be rewritten as 25%.
    const PauseView& decimal = WithPanelText(views, 19, 10, "PERCENT = .25 (as a decimal)");
    EXPECT_FALSE(decimal.noteShown);
    const PauseView& last = views.back();
    EXPECT_TRUE(ReadsAll(last.panel,
                         {{21, 1, "Rewriting we get:"}, {23, 10, "PERCENT = 25%"}, {14, 10, "PERCENT ?  48  =   12  "}},
                         true));
    EXPECT_TRUE(last.noteShown);
}

TEST_F(WorkedExampleTest, ProportionsThirtyIsWhatPercentOfForty)
{
    const auto views = RunExample<PercentProportionsLesson>(kPercentProportionsTitle, Parts(2, 30, 40));
    ASSERT_FALSE(views.empty());
    EXPECT_TRUE(ReadsNearly(views.front().panel, 5, 1, "30 is what percent of 40?"));

    // Rows 14 and 16 are the top and bottom of the proportion, 30 over 40 equal to Percent over
    // 100. The unknown keeps its word while the known values replace theirs.
    const PauseView& solving = WithPanelText(views, 23, 1, "So, we are solving for PERCENT.");
    // The amount dropped over "Amount", the base rose over "Base".
    EXPECT_TRUE(ReadsAll(solving.panel,
                         {{18, 1, "First, is 30 the AMOUNT or"},
                          {19, 1, "the BASE?"},
                          {20, 1, "30 is the AMOUNT."},
                          {21, 1, "Next, is 40 the AMOUNT or the BASE?"},
                          {22, 1, "40 is the BASE."},
                          {14, 12, " 30       Percent"},
                          {16, 12, " 40         100"}},
                         true));

    // Cross multiplying gives 3000 = 40 times the percent, hence 75. The blank text on row 23
    // checks that the earlier line about solving for PERCENT was wiped.
    const PauseView& last = views.back();
    EXPECT_TRUE(ReadsAll(last.panel,
                         {{18, 1, "Manipulating our equation, we get:"},
                          {20, 10, "30 ? 100 = 40 ? PERCENT"},
                          {22, 16, "75 = PERCENT"},
                          {23, 1, Text(30, ' ')}},
                         true));
    EXPECT_TRUE(last.noteShown);
}

TEST_F(WorkedExampleTest, ProportionsSeventyFivePercentOfWhatNumberIsThirty)
{
    // These are the numbers of the test before with the base as the unknown, so 75 is now given
    // and 40 is to be found.
    const auto views = RunExample<PercentProportionsLesson>(kPercentProportionsTitle, Parts(3, 30, 40));
    ASSERT_FALSE(views.empty());
    EXPECT_TRUE(ReadsNearly(views.front().panel, 5, 1, "75% of what number is 30?"));
    const PauseView& solving = WithPanelText(views, 23, 1, "So, we are solving for BASE.");
    // The percent ends centred under column 25, over "Percent".
    EXPECT_TRUE(ReadsAll(solving.panel,
                         {{21, 1, "Next, we know that the percent"}, {22, 1, "is 75%."}, {14, 12, " 30          75  "}},
                         true));
    // 30 times 100 is 3000, and 3000 / 75 = 40.
    const PauseView& last = views.back();
    EXPECT_TRUE(ReadsAll(last.panel, {{20, 10, "30 ? 100 = BASE ? 75"}, {22, 16, "40 = BASE"}}, true));
}

// Builds a shopping problem with the price in cents and the percent as a whole number.
WordProblem Shopping(int kind, const char* item, const char* buyer, int regularCents, int percentOff)
{
    WordProblem p;
    p.ProblemKind = kind;
    p.ItemName = item;
    p.BuyerName = buyer;
    p.RegularPrice = Money::FromCents(regularCents);
    p.PercentOff = percentOff;
    // This has to come last, as the paid amount depends on the regular price and percent set
    // above. Kind 0 leaves the sale price at its default because it is the answer sought.
    if (kind == 1)
        p.SalePrice = p.AmountPaid();
    return p;
}

TEST_F(WorkedExampleTest, WordProblemAJacketAtTwentyFivePercentOff)
{
    const auto views =
        RunExample<WordProblemsLesson>(kWordProblemsTitle, Shopping(0, "jacket", "Ruvid", 4000, 25));
    ASSERT_FALSE(views.empty());
    EXPECT_TRUE(ReadsNearly(views.front().panel, 4, 1, "A new jacket is usually priced at"));
    // Nothing on the panel is compared here; the call only looks for the pause with this text.
    FirstAt(views, "In order to solve this problem, we must first figure out how much Ruvid saved.");
    const PauseView& ratio = FirstAt(views, "$40.00 is the base, and \"n\" is the unknown amount.  We set up a "
                                                "proportion.");
    EXPECT_TRUE(ReadsNearly(ratio.panel, 11, 12, "25% ="));
    const PauseView& simplify = FirstAt(views, "Now simplify.");
    EXPECT_TRUE(ReadsNearly(simplify.panel, 11, 3, "$40.00"));  // the price ends in column 8
    // The lesson takes two steps: 25% of $40.00 is $10.00, then $40.00 - $10.00 = $30.00. Both
    // must still be readable at the end, with the words "Amount Paid" on row 12 and the number in
    // their place on row 14.
    const PauseView& last = FirstAt(views, "Ruvid paid $30.00 for the jacket.");
    EXPECT_TRUE(ReadsAll(last.panel,
                         {{10, 12, "$10.00 = n"},
                          {12, 3, "$40.00 - $10.00 = Amount Paid"},
                          {14, 3, "$40.00 - $10.00 = $30.00"}},
                         true));
}

TEST_F(WorkedExampleTest, WordProblemTheTelevisionSavesFifteenPercent)
{
    const auto views =
        RunExample<WordProblemsLesson>(kWordProblemsTitle, Shopping(1, "television", "Jenny", 12000, 15));
    ASSERT_FALSE(views.empty());
    EXPECT_TRUE(ReadsNearly(views.front().panel, 4, 1, "Jenny buys a"));
    // The amount saved comes first: 12000 - 10200 = 1800 cents. Divided by the base of 12000 it
    // gives the .15 of the last pause.
    const PauseView& saved = FirstAt(views, "Use the values for the amount and base in the percent equation.");
    EXPECT_TRUE(ReadsNearly(saved.panel, 10, 8, "$120.00 - $102.00 = $18.00"));
    const PauseView& last = FirstAt(views, "Jenny saved 15% on the television.");
    // Matching these texts doesn't rule out leftovers around them, which is why rows 10 to 16 are
    // compared as a whole afterwards. That list must name each text that stays in those rows, the
    // subtraction on row 10 included.
    EXPECT_TRUE(ReadsAll(last.panel, {{12, 1, "Percent saved (as decimal) = .15"}, {14, 14, "Percent saved = 15%"}},
                         true));
    // The decimal rose over the fraction whole: no line through it, nothing
    // of the fraction left.
    EXPECT_EQ(InkDifference(last.panel, 10, 16,
                            {{10, 8, "$120.00 - $102.00 = $18.00"},
                             {12, 1, "Percent saved (as decimal) = .15"},
                             {14, 14, "Percent saved = 15%"}}),
              0);
}

}  // namespace
