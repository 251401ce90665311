/*
 * Checks straight-time pay, which is whole hours times a rate in whole cents. The sweep recomputes
 * the pay for the seeds, compares it with the choices and the shown boxes, and checks that name,
 * pronoun and job fit together and that the text fits its space. Further tests fix stored seeds,
 * exact amounts and the wording.
 */
#include "lessons/unit3/Hourly_Pay.h"
#include "unit3_sweep.h"
#include "../../../support/pure_test_support.h"

using namespace corvanta;
using namespace corvanta::unit3;
using namespace corvanta::unit3::sweep;

TEST(HourlyPaySweep, EverySeedPaysWholeHoursAtAnOddCentRateWithARunOfFourAmounts)
{
    resetForTest();
    SweepAllSeeds(HourlyPayGenerator{}, [](const HourlyPayQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const HourlyPayProblem& p = q.problem;
        if (p.Hours < 10 || p.Hours > 40)
            f.add(seed, "hours ", p.Hours);
        // Rates run from $4.25 to $7.99, and one ending in a zero, such as $5.30, is refused.
        if (p.RateCents < 425 || p.RateCents > 799 || p.RateCents % 10 == 0)
            f.add(seed, "rate ", p.RateCents);
        // The name decides the pronoun, and the pronoun decides which three jobs are allowed; a
        // name paired with a job of the other group is reported.
        const bool he = p.Pronoun() == "he";
        if (he != (p.Name() == "Jerry" || p.Name() == "Todd"))
            f.add(seed, "pronoun of ", p.Name());
        const Text job = p.Job();
        const bool maleJob = job == "a cook" || job == "a sales clerk" || job == "a construction worker";
        const bool femaleJob = job == "a mail clerk" || job == "a secretary" || job == "a programmer";
        if (he ? !maleJob : !femaleJob)
            f.add(seed, p.Name(), " works as ", job);

        // Integer cents keep the product exact: 21 hours at 703 cents are 14763, shown as $147.63.
        const std::int64_t pay = static_cast<std::int64_t>(p.Hours) * p.RateCents;
        // The first check takes the choices in the generator's order, the second the boxes as
        // shown.
        CheckDollarRun(q.choices, pay, seed, f);
        CheckMoneyAmounts(b, seed, f);
        // The range is tested before the index is used. Box 5 is refused too, so the right amount
        // always has to be among A to D.
        if (b.correctBox < 1 || b.correctBox > 4 || b.text[static_cast<std::size_t>(b.correctBox)] != MoneyText(pay))
            f.add(seed, "the right box does not show ", MoneyText(pay));
        // From row 4 down to the formula of the explanation at row 10.5.
        const Text text = HourlyPayProblemText(p);
        if (WrappedRows(text, 40) > 6)
            f.add(seed, "problem text takes ", WrappedRows(text, 40), " rows");
        if (HasNoiseDigits(text))
            f.add(seed, "noise in ", text);
    });
}

TEST(HourlyPay, PinnedSeedsKeepTheirProblems)
{
    Random rng;
    resetForTest();
    struct Pin {
        int seed;
        Text text;
        Text right;
    };
    const Pin pins[] = {
        {1,
         "Jerry works as a construction worker and earns $7.03 an hour.  Last week he worked 21 hours.  What was his "
         "straight-time pay for last week?",
         "$147.63"},
        {2,
         "Jerry works as a cook and earns $7.64 an hour.  Last week he worked 23 hours.  What was his straight-time "
         "pay for last week?",
         "$175.72"},
        {32766,
         "Jerry works as a construction worker and earns $5.25 an hour.  Last week he worked 30 hours.  What was his "
         "straight-time pay for last week?",
         "$157.50"},
    };
    for (const Pin& pin : pins) {
        // Each pin starts from its own seed, so reordering the list changes nothing.
        rng.seed(static_cast<std::uint32_t>(pin.seed));
        const HourlyPayQuestion q = HourlyPayGenerator{}.generate(rng);
        EXPECT_EQ(HourlyPayProblemText(q.problem), pin.text) << pin.seed;
        // The generator puts the right answer in entry 1.
        EXPECT_EQ(q.choices.ChoiceText[1], pin.right) << pin.seed;
    }
}

TEST(HourlyPay, PayIsExactInWholeCents)
{
    // The first case is one where floating point would leave stray digits. The other two are the
    // ends of the ranges in the sweep, 40 hours at 799 cents and 10 hours at 425.
    HourlyPayProblem p;
    p.Hours = 13;
    p.RateCents = 427;
    EXPECT_EQ(p.Pay().cents(), 5551);  // $55.51, never 55.510000000000005
    p.Hours = 40;
    p.RateCents = 799;
    EXPECT_EQ(p.Pay().cents(), 31960);
    p.Hours = 10;
    p.RateCents = 425;
    EXPECT_EQ(p.Pay().cents(), 4250);
}

TEST(HourlyPay, ProblemTextReadsAsTheExample)
{
    HourlyPayProblem p;
    p.Hours = 12;
    p.RateCents = 535;
    p.WorkerRow = 1;
    p.JobRow = 1;
    EXPECT_EQ(HourlyPayProblemText(p), "Jerry works as a cook and earns $5.35 an hour.  Last week he worked 12 hours.  "
                                       "What was his straight-time pay for last week?");
}
