/*
 * Checks generated and hand-written time cards against clock arithmetic redone in whole minutes.
 * The sweep seeds one Random with each seed in turn, draws a card in both generator modes and
 * hands it to CheckCard, which recomputes punch order, texts, dates and the day and week workings.
 * Violations gather in a Findings that must end up empty, while counters passed by reference show
 * that the rare cases really came up. The remaining tests build cards with CardOf or call the time
 * and text functions directly, pinning borrows, carries and padding by example.
 */
#include "lessons/unit3/time_card.h"
#include "unit3_sweep.h"
#include "../../../support/pure_test_support.h"

#include <cmath>

using namespace corvanta;
using namespace corvanta::unit3;
using namespace corvanta::unit3::sweep;

namespace {

// Minutes since midnight, so punches compare and subtract as plain integers; this relies on the
// card keeping 24-hour hours, e.g. 13:45 gives 825, although its text reads " 1:45".
int At(const TimeCard& c, int day, int punch) { return c.Hour(day, punch) * 60 + c.Minute(day, punch); }

// Every invariant of a generated card; `lowered` counts the days whose
// departure went an hour earlier, `caughtOnlyInMinutes` those of exactly
// 9 h 57 min that the decimal-hours comparison lets through.
void CheckCard(const TimeCard& c, bool quarterOnly, int seed, Findings& f, int& lowered, int& caughtOnlyInMinutes)
{
    if (c.EmployeeRow < 1 || c.EmployeeRow > 6 || c.SurnameRow < 1 || c.SurnameRow > 6)
        f.add(seed, "employee row ", c.EmployeeRow, " surname row ", c.SurnameRow);
    if (quarterOnly && !c.QuarterHours)
        f.add(seed, "not a quarter-hour card");
    for (int d = 1; d <= kWeekdays; ++d) {
        // Each punch takes two columns, hour then minute, so the even columns 2 to 8 are the
        // minutes of the four punches.
        for (int col = 2; col <= 8; col += 2) {
            const int m = c.CardTimes(d, col);
            if (m < 0 || m > 59 || (c.QuarterHours && m % 15 != 0))
                f.add(seed, "day ", d, " minute ", m);
        }
        const int a = At(c, d, kArrival), o = At(c, d, kLunchOut), r = At(c, d, kLunchReturn),
                  x = At(c, d, kDeparture);
        // Strict comparison: two punches at the same minute count as out of order too.
        if (!(a < o && o < r && r < x))
            f.add(seed, "day ", d, " punches out of order");
        const int lunch = r - o;
        if (lunch < 30 || lunch > 75 || (c.QuarterHours && lunch % 15 != 0))
            f.add(seed, "day ", d, " lunch of ", lunch, " minutes");
        if (c.Hour(d, kArrival) != 7 && c.Hour(d, kArrival) != 8)
            f.add(seed, "day ", d, " arrival hour");
        if (c.Hour(d, kLunchOut) < 11 || c.Hour(d, kLunchOut) > 13)
            f.add(seed, "day ", d, " lunch hour");
        if (c.Hour(d, kDeparture) != 16 && c.Hour(d, kDeparture) != 17)
            f.add(seed, "day ", d, " departure at hour ", c.Hour(d, kDeparture));
        const int worked = c.WorkedMinutes(d);
        if (worked >= kDayMinutesLimit)
            f.add(seed, "day ", d, " has ", worked, " minutes");
        // Works back from the finished card: with an hour put back, the day would reach the limit.
        // A day of 8 h 57 min, 537 minutes, stands for one of 597.
        if (worked + 60 >= kDayMinutesLimit) {
            ++lowered;
            // The day as drawn, before its departure moved: in decimal hours
            // exactly as the card's rule first wrote it.
            const double hours = (c.Hour(d, 2) + c.Minute(d, 2) / 60.0) - (c.Hour(d, 1) + c.Minute(d, 1) / 60.0) +
                                 (c.Hour(d, 4) + 1 + c.Minute(d, 4) / 60.0) - (c.Hour(d, 3) + c.Minute(d, 3) / 60.0);
            // Both conditions are needed: the integer sum hits the limit exactly, while the
            // rounded double lands just under 9.95, so a test on the decimal value alone would
            // have kept the day.
            if (worked + 60 == kDayMinutesLimit && hours < 9.95)
                ++caughtOnlyInMinutes;
        }
        // The stored text must match one made afresh from the numbers, and must fill five
        // characters because the texts are set side by side in columns.
        for (int punch = 1; punch <= 4; ++punch)
            if (c.CardTimeTexts(d, punch) != PunchText(c.Hour(d, punch), c.Minute(d, punch)) ||
                c.CardTimeTexts(d, punch).size() != 5)
                f.add(seed, "punch text ", c.CardTimeTexts(d, punch));
        if (c.CardDates[d] != CardDateText(c.Month, c.StartDay + d))
            f.add(seed, "date ", c.CardDates[d]);
        // The explanation's day equals the single normalisation of the day.
        const DayWorking w = WorkDay(c, d);
        // Two routes to one result: WorkDay goes by way of the morning and the afternoon,
        // SummedDifferences normalises once. Comparing TotalMinutes as well ties both to the
        // clock, and the minute ranges make sure each borrow and carry was really carried out.
        if (w.total != SummedDifferences(c, d, d) || w.total.TotalMinutes() != worked || w.total.minutes > 59 ||
            w.before.minutes < 0 || w.before.minutes > 59 || w.after.minutes < 0 || w.after.minutes > 59)
            f.add(seed, "day ", d, " working");
    }
    // StartDay is the date before Monday's, since day d is dated StartDay + d. A start of at most
    // 20 puts Friday no later than the 25th, so no card runs past the end of a month.
    if (c.Month < 1 || c.Month > 12 || c.StartDay < 3 || c.StartDay > 20)
        f.add(seed, "date ", c.Month, "/", c.StartDay);
    const WeekWorking week = WorkWeek(c);
    int sum = 0;
    for (int d = 1; d <= kWeekdays; ++d)
        sum += c.WorkedMinutes(d);
    // carried is the number of whole hours in the unnormalised minute column, e.g. 125 minutes
    // carry 2 and leave 5.
    if (week.total != SummedDifferences(c, 1, kWeekdays) || week.total.TotalMinutes() != sum ||
        week.total.minutes > 59 || week.carried != week.sum.minutes / 60)
        f.add(seed, "week working");
}

}  // namespace

TEST(TimeCardSweep, EveryGeneratedCardKeepsItsInvariants)
{
    Random rng;
    resetForTest();
    for (bool quarterOnly : {false, true}) {
        Findings f;
        // Declared inside the mode loop, so each mode has to show its own lowered days; counts
        // from one cannot cover for the other.
        int lowered = 0, caughtOnlyInMinutes = 0, quarterCards = 0;
        for (int seed = 0; seed <= kLastSeed; ++seed) {
            rng.seed(static_cast<std::uint32_t>(seed));
            const TimeCard c = MakeTimeCard(rng, quarterOnly);
            // Seeding again before the second draw puts the generator back at the same point;
            // without it the second card would come from later random numbers and differ.
            rng.seed(static_cast<std::uint32_t>(seed));
            if (!(MakeTimeCard(rng, quarterOnly) == c))
                f.add(seed, "the same seed draws another card");
            CheckCard(c, quarterOnly, seed, f, lowered, caughtOnlyInMinutes);
            quarterCards += c.QuarterHours;
        }
        EXPECT_EQ(f.count(), 0);
        // Without a lowered day in the sweep, the limit check in CheckCard would pass without
        // having been put to the test.
        EXPECT_GT(lowered, 0);
        if (!quarterOnly) {
            // About half the cards are quarter-hour cards.
            EXPECT_GT(quarterCards, 15000);
            EXPECT_LT(quarterCards, 18000);
            // Days of exactly 9 h 57 min occur and are caught.
            EXPECT_GT(caughtOnlyInMinutes, 0);
        }
    }
}

TEST(TimeCard, ADayOf597MinutesIsTooLongThoughDecimalHoursFallShort)
{
    // 7:00 to 11:00 and 12:01 to 17:58: 9 h 57 min.
    const TimeCard c = CardOf({{7, 0, 11, 0, 12, 1, 17, 58}});
    // 4 h 0 min before lunch and 5 h 57 min after it: 240 + 357 = 597.
    EXPECT_EQ(c.WorkedMinutes(1), 597);
    const double hours = (11 + 0 / 60.0) - (7 + 0 / 60.0) + (17 + 58 / 60.0) - (12 + 1 / 60.0);
    EXPECT_LT(hours, 9.95);  // the comparison in decimal hours would keep this day
    EXPECT_TRUE(c.DayTooLong(1));
    // One minute less, 596, is still allowed, which fixes the edge of the limit from both sides.
    EXPECT_FALSE(CardOf({{7, 0, 11, 0, 12, 1, 17, 57}}).DayTooLong(1));
}

TEST(TimeCard, PunchDateAndTotalTexts)
{
    // Hours above 12 lose 12, and a blank fills the place of a missing tens digit, while minutes
    // keep their leading zero.
    EXPECT_EQ(PunchText(7, 5), " 7:05");
    EXPECT_EQ(PunchText(12, 30), "12:30");
    EXPECT_EQ(PunchText(13, 45), " 1:45");
    EXPECT_EQ(PunchText(14, 5), " 2:05");
    EXPECT_EQ(PunchText(15, 5), " 3:05");
    EXPECT_EQ(PunchText(12, 5), "12:05");
    EXPECT_EQ(CardDateText(3, 15), " 3/15");
    EXPECT_EQ(CardDateText(11, 4), "11/4");
    // Only the month is padded; a one-digit day leaves the text a character shorter.
    EXPECT_EQ(CardDateText(3, 4), " 3/4");
    EXPECT_EQ(CardTotalText({8, 30}), "8h 30m");
    EXPECT_EQ(CardTotalText({8, 5}), "8h  5m");
    EXPECT_EQ(CardTotalText({8, 15}), "8h 15m");
    EXPECT_EQ(CardTotalText({41, 12}), "41h 12m");
    EXPECT_EQ(CardTotalText({42, 0}), "42h  0m");
}

TEST(TimeCard, HoursAndMinutesBorrowAndCarry)
{
    // 5 minutes less 45 needs a borrow: 12:05 is taken as 11 h 65 min, giving 4 h 20 min. The next
    // case needs none.
    EXPECT_EQ(TimeBetween({7, 45}, {12, 5}), (HoursMinutes{4, 20}));
    EXPECT_EQ(TimeBetween({7, 5}, {12, 45}), (HoursMinutes{5, 40}));
    EXPECT_EQ(AddWithCarry({4, 45}, {4, 20}), (HoursMinutes{9, 5}));
    EXPECT_EQ(CarryMinutes({41, 70}), (HoursMinutes{42, 10}));
    // More than one hour can be carried: 125 minutes are 2 hours and 5 minutes.
    EXPECT_EQ(CarryMinutes({40, 125}), (HoursMinutes{42, 5}));
    EXPECT_EQ(CarryMinutes({38, 59}), (HoursMinutes{38, 59}));
    EXPECT_EQ(NormaliseOnce({4, -45}), (HoursMinutes{3, 15}));
    // Negative minutes may need more than one borrowed hour: 240 - 75 = 165 minutes, or 2 h 45
    // min. The last case, -60, must end at 0 minutes and not at 60.
    EXPECT_EQ(NormaliseOnce({4, -75}), (HoursMinutes{2, 45}));
    EXPECT_EQ(NormaliseOnce({40, 125}), (HoursMinutes{42, 5}));
    EXPECT_EQ(NormaliseOnce({8, -60}), (HoursMinutes{7, 0}));
}

TEST(TimeCard, TheDayOfTheExplanationBorrowsAndCarries)
{
    // Arrival 7:45, lunch at 12:05 back at 12:50, leaving 17:10.
    const TimeCard c = CardOf({{7, 45, 12, 5, 12, 50, 17, 10}});
    const DayWorking w = WorkDay(c, 1);
    EXPECT_TRUE(w.borrowBefore);
    EXPECT_EQ(w.before, (HoursMinutes{4, 20}));
    EXPECT_TRUE(w.borrowAfter);
    EXPECT_EQ(w.after, (HoursMinutes{4, 20}));
    // Both halves borrow, but 20 + 20 minutes stay under an hour, so sum and total agree here; the
    // card at the end of this test covers the carry.
    EXPECT_EQ(w.sum, (HoursMinutes{8, 40}));
    EXPECT_EQ(w.total, (HoursMinutes{8, 40}));
    EXPECT_EQ(ClockText(c, 1, kArrival), "7:45AM");
    EXPECT_EQ(ClockText(c, 1, kLunchOut), "12:05PM");
    EXPECT_EQ(ClockText(c, 1, kDeparture), "5:10PM");
    const TimeCard morning = CardOf({{7, 0, 11, 40, 12, 15, 16, 0}});
    EXPECT_EQ(ClockText(morning, 1, kLunchOut), "11:40AM");

    const DayWorking carried = WorkDay(CardOf({{7, 15, 12, 0, 12, 40, 17, 0}}), 1);  // 4h 45m + 4h 20m
    EXPECT_EQ(carried.sum, (HoursMinutes{8, 65}));
    EXPECT_EQ(carried.total, (HoursMinutes{9, 5}));
}

TEST(TimeCard, ExplanationTextForms)
{
    // Built as a Text so that the concatenations below join strings; the expected texts hold
    // kHardSpace between their parts, not a plain blank.
    const Text hs(1, kHardSpace);
    EXPECT_EQ(QuotedTime(12, 5), "\"12h" + hs + "5m\"");
    EXPECT_EQ(SpokenTotal(4, 15), "4" + hs + "hours" + hs + "15" + hs + "minutes");
    // R2, R3, R4 and R7 align a number to the right in that many characters, which keeps the
    // columns of the working under each other.
    EXPECT_EQ(R2(7), " 7");
    EXPECT_EQ(R2(12), "12");
    EXPECT_EQ(R3(65), " 65");
    EXPECT_EQ(R3(105), "105");
    EXPECT_EQ(R3(5), "  5");
    EXPECT_EQ(R4(8), "   8");
    EXPECT_EQ(R7(41), "     41");
    // The sum row and its carried form: "   8h  65m", "   9h   5m".
    EXPECT_EQ("  " + R2(8) + "h " + R3(65) + "m", "   8h  65m");
    EXPECT_EQ("  " + R2(9) + "h " + R3(5) + "m", "   9h   5m");
    EXPECT_EQ(ShortDayName(1) + R4(8) + "h" + R4(30) + "m", "Mon   8h  30m");
}
