// Overtime Pay and Total Pay draw the same week: a regular week, overtime
// hours by halves and an even-cent rate.
#include "lessons/unit3/Overtime_Pay.h"
#include "lessons/unit3/Total_Pay.h"
#include "lessons/unit3/time_card.h"
#include "lesson_window/number_format.h"
#include "unit3_sweep.h"
#include "../../../support/pure_test_support.h"

using namespace corvanta;
using namespace corvanta::unit3;
using namespace corvanta::unit3::sweep;

namespace {

// Rules for the drawn week that both sweeps share. Hours are counted in halves so that 37.5 stays
// an integer. Each broken rule is added to the findings without stopping, so one seed can report
// several.
void CheckWeek(const WageWeek& w, int seed, Findings& f)
{
    // 75 halves are a 37.5-hour week and 80 a 40-hour week.
    if (w.RegularHalfHours != 75 && w.RegularHalfHours != 80)
        f.add(seed, "regular half hours ", w.RegularHalfHours);
    // From 5 to 15 hours.
    if (w.OvertimeHalfHours < 10 || w.OvertimeHalfHours > 30)
        f.add(seed, "overtime half hours ", w.OvertimeHalfHours);
    // The rate must be even for the integer halving in the total pay sweep: 638 * 3 / 2 = 957
    // cents and 75 * 638 / 2 = 23925 cents are both exact. An odd rate would lose half a cent.
    if (w.RateCents < 426 || w.RateCents > 798 || w.RateCents % 10 == 0 || w.RateCents % 2 == 1)
        f.add(seed, "rate ", w.RateCents);
}

// Half hours h at c cents and one and a half times it, in cents, halves up:
// h/2 x 3c/2 = 3hc/4 cents.
std::int64_t IndependentOvertimeCents(const WageWeek& w)
{
    // For 15 halves at 638 cents this is 28710 quarter cents. Adding 2 before dividing by 4 turns
    // 7177.5 cents into 7178. Without it the division would cut the half off.
    const std::int64_t quarters = 3LL * w.OvertimeHalfHours * w.RateCents;
    return (quarters + 2) / 4;
}

}  // namespace

TEST(OvertimePaySweep, EverySeedPaysOvertimeAtOneAndAHalfTimesTheRate)
{
    resetForTest();
    SweepAllSeeds(OvertimePayGenerator{}, [](const OvertimePayQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const OvertimePayProblem& p = q.problem;
        CheckWeek(p.week, seed, f);
        if (p.WorkerRow < 1 || p.WorkerRow > 4)
            f.add(seed, "worker ", p.WorkerRow);
        const std::int64_t pay = IndependentOvertimeCents(p.week);
        // The limits follow from the ranges of the week: 3 * 10 * 426 / 4 = 3195 and 3 * 30 * 798
        // / 4 = 17955 cents.
        if (pay < 3195 || pay > 17955)
            f.add(seed, "overtime pay ", pay);
        CheckDollarRun(q.choices, pay, seed, f);
        CheckMoneyAmounts(b, seed, f);
        // Box 5 can't be the right one, and testing for it first keeps it from being compared as
        // an amount.
        if (b.correctBox > 4 || b.text[static_cast<std::size_t>(b.correctBox)] != MoneyText(pay))
            f.add(seed, "the right box does not show ", MoneyText(pay));
        // Rows 5 to 11 move up two rows above the formula of row 10.5.
        const Text text = OvertimePayProblemText(p);
        if (WrappedRows(text, 40) > 6 || HasNoiseDigits(text))
            f.add(seed, "problem text takes ", WrappedRows(text, 40), " rows");
    });
}

TEST(TotalPaySweep, EverySeedAddsStraightTimeAndOvertimeEachRoundedToCents)
{
    resetForTest();
    SweepAllSeeds(TotalPayGenerator{}, [](const TotalPayQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const TotalPayProblem& p = q.problem;
        CheckWeek(p.week, seed, f);
        // 37.5 hours at an even number of cents is whole cents.
        const std::int64_t straight = static_cast<std::int64_t>(p.week.RegularHalfHours) * p.week.RateCents / 2;
        // Exact because the rate is even.
        const std::int64_t overtimeRate = p.week.RateCents * 3 / 2;
        // Halves times cents times 50 gives hundredths of a cent: 15 * 957 * 50 = 717750. Adding
        // 50 and dividing by 100 rounds half a cent up, to 7178.
        const std::int64_t overtime = (static_cast<std::int64_t>(p.week.OvertimeHalfHours) * overtimeRate * 50 + 50) / 100;
        // Overtime is rounded before it is added, so the total equals the sum of the two amounts
        // that the explanation shows.
        const std::int64_t pay = straight + overtime;
        if (p.week.StraightTimePay().cents() != straight || p.week.OvertimePay().cents() != overtime)
            f.add(seed, "the explanation's amounts differ");
        CheckDollarRun(q.choices, pay, seed, f);
        CheckMoneyAmounts(b, seed, f);
        if (b.correctBox > 4 || b.text[static_cast<std::size_t>(b.correctBox)] != MoneyText(pay))
            f.add(seed, "the right box does not show ", MoneyText(pay));
        const Text total = p.week.TotalHoursText();
        // The least is 75 + 10 = 85 halves and the most 80 + 30 = 110, which is 42.5 to 55 hours.
        const int totalHalves = p.week.RegularHalfHours + p.week.OvertimeHalfHours;
        if (totalHalves < 85 || totalHalves > 110 || HasNoiseDigits(total))
            f.add(seed, "total hours ", total);
        const Text text = TotalPayProblemText(p);
        if (WrappedRows(text, 40) > 6 || HasNoiseDigits(text))
            f.add(seed, "problem text takes ", WrappedRows(text, 40), " rows");
    });
}

TEST(OvertimePay, TheWorkedExamplesOfTheLesson)
{
    // One week is changed step by step, so each expectation rests on the assignments above it and
    // their order matters.
    WageWeek w;
    w.RegularHalfHours = 80;
    w.RateCents = 638;
    w.OvertimeHalfHours = 15;
    EXPECT_EQ(FormatDollars(w.OvertimeRate().dollars()), "$9.57");
    EXPECT_EQ(w.OvertimePay().cents(), 7178);  // 71.775 rounded up
    w.RateCents = 646;                          // overtime rate $9.69
    w.OvertimeHalfHours = 11;
    // 3 * 11 * 646 = 21318 quarter cents, which is 5329.5 cents.
    EXPECT_EQ(w.OvertimePay().cents(), 5330);  // 53.295 rounded up, never 53.300000000000004
    w.RegularHalfHours = 75;
    EXPECT_EQ(w.RegularHoursText(), "37.5");
    // 75 + 11 = 86 halves are 43 hours, written without a decimal part.
    EXPECT_EQ(w.TotalHoursText(), "43");
    w.OvertimeHalfHours = 25;
    EXPECT_EQ(w.OvertimeHoursText(), "12.5");
}

TEST(OvertimePay, ProblemTextsKeepOneAndAHalfTogether)
{
    OvertimePayProblem p;
    // The order is regular halves, overtime halves, rate in cents: 37.5 hours, 7.5 hours and
    // $6.38.
    p.week = {75, 15, 638};
    p.WorkerRow = 2;
    // A character other than a plain blank joins the 1 and the 1/2, so that wrapping at blanks
    // can't part them.
    const Text hard(1, kHardSpace);
    EXPECT_EQ(OvertimePayProblemText(p),
              "Susan is paid $6.38 an hour for a regular 37.5-hour week.  Her overtime rate is 1" + hard +
                  "1/2 times her regular hourly rate.  Last week she worked her regular 37.5 hours plus 7.5 hours of "
                  "overtime.  What was her overtime pay for last week?");
    TotalPayProblem t;
    // Here the text gives only the sum, 80 + 15 = 95 halves or 47.5 hours, and the reader has to
    // find the overtime.
    t.week = {80, 15, 638};
    t.WorkerRow = 3;
    EXPECT_EQ(TotalPayProblemText(t),
              "Todd is paid $6.38 an hour for a regular 40-hour week.  His overtime rate is 1" + hard +
                  "1/2 times his regular hourly rate.  Last week he worked a total of 47.5 hours.  What was his total "
                  "pay last week?");
}

TEST(OvertimeAndTotalPay, PinnedSeedsKeepTheirProblems)
{
    Random rng;
    resetForTest();
    struct Pin {
        int seed;
        Text overtime, total;
    };
    // The literals break off after \xFF because a hex escape takes in every hex digit that
    // follows, and the 1 of "1/2" would become part of it. Each string ends with the right amount.
    // For seed 1 the overtime is 12.5 hours at 663 cents, 8287.5 rounded to $82.88, and with 40 *
    // 442 = 17680 cents the total is $259.68.
    const Pin pins[] = {
        {1,
         "Zored is paid $4.42 an hour for a regular 40-hour week.  Her overtime rate is 1\xFF"
         "1/2 times her regular hourly rate.  Last week she worked her regular 40 hours plus 12.5 hours of overtime.  "
         "What was her overtime pay for last week? $82.88",
         "Zored is paid $4.42 an hour for a regular 40-hour week.  Her overtime rate is 1\xFF"
         "1/2 times her regular hourly rate.  Last week she worked a total of 52.5 hours.  What was her total pay "
         "last week? $259.68"},
        {2,
         "Jerry is paid $4.46 an hour for a regular 40-hour week.  His overtime rate is 1\xFF"
         "1/2 times his regular hourly rate.  Last week he worked his regular 40 hours plus 14 hours of overtime.  "
         "What was his overtime pay for last week? $93.66",
         "Jerry is paid $4.46 an hour for a regular 40-hour week.  His overtime rate is 1\xFF"
         "1/2 times his regular hourly rate.  Last week he worked a total of 54 hours.  What was his total pay last "
         "week? $272.06"},
        {32766,
         "Susan is paid $7.92 an hour for a regular 37.5-hour week.  Her overtime rate is 1\xFF"
         "1/2 times her regular hourly rate.  Last week she worked her regular 37.5 hours plus 7.5 hours of "
         "overtime.  What was her overtime pay for last week? $89.10",
         "Susan is paid $7.92 an hour for a regular 37.5-hour week.  Her overtime rate is 1\xFF"
         "1/2 times her regular hourly rate.  Last week she worked a total of 45 hours.  What was her total pay last "
         "week? $386.10"},
    };
    for (const Pin& pin : pins) {
        rng.seed(static_cast<std::uint32_t>(pin.seed));
        const OvertimePayQuestion o = OvertimePayGenerator{}.generate(rng);
        // Seeded a second time so that both generators start from the same state. Otherwise the
        // total pay problem would continue where the overtime one stopped and show a different
        // week.
        rng.seed(static_cast<std::uint32_t>(pin.seed));
        const TotalPayQuestion t = TotalPayGenerator{}.generate(rng);
        EXPECT_EQ(OvertimePayProblemText(o.problem) + " " + o.choices.ChoiceText[1], pin.overtime) << pin.seed;
        EXPECT_EQ(TotalPayProblemText(t.problem) + " " + t.choices.ChoiceText[1], pin.total) << pin.seed;
    }
}
