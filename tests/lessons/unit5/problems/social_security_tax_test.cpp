/*
 * Checks the social security tax of 6.2% on a monthly pay, and the texts that show it. The sweep
 * recomputes the tax in integers for each seed and compares it with the problem's own result, the
 * choices and the amount parsed back out of the explanation. Fixed pays then cover whole-dollar
 * and trailing-zero amounts, and pinned seeds hold the generator to its draws.
 */
#include "lessons/unit5/Social_Security_Tax.h"
#include "unit5_sweep.h"
#include "../../../support/pure_test_support.h"

using namespace corvanta;
using namespace corvanta::unit5;
using namespace corvanta::unit5::sweep;

TEST(SocialSecurityTaxSweep, EverySeedShowsSixPointTwoPercentOfThePayOrNoneOfTheAbove)
{
    resetForTest();
    int none = 0;
    SweepAllSeeds(SocialSecurityGenerator{},
                  [&](const SocialSecurityQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
                      const SocialSecurityProblem& p = q.problem;
                      if (p.MonthlyGrossPay < 1000 || p.MonthlyGrossPay > 2499 || p.EarningsToDate < 5000 ||
                          p.EarningsToDate > 29999)
                          f.add(seed, "values out of range: ", p.MonthlyGrossPay, " ", p.EarningsToDate);
                      // 6.2% in tenths of a cent, half a cent up.
                      const Cents answer = (p.MonthlyGrossPay * 62LL + 5) / 10;
                      // A pay in dollars times 62 gives tenths of a cent: 2264 x 62 = 140368, and
                      // (140368 + 5) / 10 = 14037, or $140.37. As 62 is even, the last digit is
                      // never 5, so an exact half cent does not come up.
                      if (p.SocialSecurityTax().cents() != answer)
                          f.add(seed, "tax ", p.SocialSecurityTax().cents(), " expected ", answer);
                      none += q.choices.CorrectChoice == 5;
                      CheckMoneyBoxes(q.choices, b, answer, seed, f);
                      // The explanation's amount is the judged one.
                      const Text result = SocialSecurityResultLine(p);
                      Cents shown = 0;
                      // rfind with position 0 tests for a prefix. The prefix is 15 characters
                      // long, so substr(15) leaves just the amount, and it runs only once the
                      // prefix has matched, when the text is surely long enough. Parsing lets
                      // "$62" and 6200 cents count as equal.
                      if (result.rfind("Tax Withheld = ", 0) != 0 || !ParseMoney(result.substr(15), shown) ||
                          shown != answer)
                          f.add(seed, "explanation shows ", result, " for ", MoneyText(answer));
                      // The pay's amount starts at column 20 of row 8, where the explanation lifts it.
                      const Text pay = SocialSecurityPayLine(p);
                      // find counts from 0, so index 19 is column 20.
                      if (pay.find('$') != 19)
                          f.add(seed, "pay amount not at column 20: ", pay);
                      CheckLine(pay, 1, seed, f);
                      CheckLine(SocialSecurityEarningsLine(p), 1, seed, f);
                      CheckLine(SocialSecurityResultLine(p), 1, seed, f);
                      CheckComment(SocialSecurityEarningsComment(p), seed, f);
                      CheckComment(SocialSecurityAnswerComment(p), seed, f);
                  });
    // About one problem in ten.
    EXPECT_GT(none, 2800);
    // The limits are loose enough for chance and still catch a choice 5 that is right far too
    // often.
    EXPECT_LT(none, 3800);
}

TEST(SocialSecurityTax, TaxAndTextsOfTheEdgeVectors)
{
    struct Case {
        int pay;
        Cents tax;
        const char* result;
        const char* payLine;
    };
    // The cases cover the lowest and highest pay the sweep allows, and both amount forms: 6200
    // cents lose their zeros and read $62, while 6510 keep the last zero and read $65.10.
    const Case cases[] = {
        {1000, 6200, "Tax Withheld = $62", "Monthly Gross Pay: $1000."},
        {1050, 6510, "Tax Withheld = $65.10", "Monthly Gross Pay: $1050."},
        {2499, 15494, "Tax Withheld = $154.94", "Monthly Gross Pay: $2499."},
        {1500, 9300, "Tax Withheld = $93", "Monthly Gross Pay: $1500."},
    };
    for (const Case& c : cases) {
        SocialSecurityProblem p;
        p.MonthlyGrossPay = c.pay;
        // The tax in these cases comes from the pay alone; the earnings only feed their own line.
        p.EarningsToDate = 12345;
        EXPECT_EQ(p.SocialSecurityTax().cents(), c.tax) << c.pay;
        EXPECT_EQ(SocialSecurityResultLine(p), c.result);
        EXPECT_EQ(SocialSecurityPayLine(p), c.payLine);
        EXPECT_EQ(SocialSecurityEarningsLine(p), "Earnings to date: $12,345.");
    }
    SocialSecurityProblem p;
    p.MonthlyGrossPay = 1050;
    // The largest amount with four digits. It is shown without a comma, while 12345 above reads
    // $12,345.
    p.EarningsToDate = 9999;
    EXPECT_EQ(SocialSecurityEarningsLine(p), "Earnings to date: $9999.");
    // The sweep holds earnings to at most 29999, so each generated problem is below the $106,800
    // this sentence names.
    EXPECT_EQ(SocialSecurityEarningsComment(p),
              "Because the earnings to date are $9999, which is less than $106,800, we can go ahead and calculate "
              "the social security tax withheld.");
    EXPECT_EQ(SocialSecurityAnswerComment(p),
              "This is our final answer.  The social security tax withheld is $65.10.");
}

TEST(SocialSecurityTax, PinnedProblems)
{
    Random rng;
    resetForTest();
    struct Pin {
        int seed, pay, earnings;
        std::array<const char*, 5> choices;
    };
    const Pin pins[] = {
        {0, 2264, 14839, {"$140.37", "$115.23", "$174.25", "$124.57", "$167.78"}},
        {1, 1570, 23517, {"$97.34", "$75.24", "$116.31", "$104.17", "$112.35"}},
        {4321, 2122, 24296, {"$131.56", "$142.81", "$114.69", "$162.33", "$100.61"}},
    };
    for (const Pin& pin : pins) {
        // Each pin starts from its own seed, so its values do not depend on the pins before it.
        rng.seed(static_cast<std::uint32_t>(pin.seed));
        const SocialSecurityQuestion q = SocialSecurityGenerator{}.generate(rng);
        EXPECT_EQ(q.problem.MonthlyGrossPay, pin.pay);
        EXPECT_EQ(q.problem.EarningsToDate, pin.earnings);
        EXPECT_EQ(q.choices.CorrectChoice, 1);
        // ChoiceText counts from 1 and the pinned array from 0, hence c - 1.
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(q.choices.ChoiceText[c], pin.choices[static_cast<std::size_t>(c - 1)]) << pin.seed;
    }
}
