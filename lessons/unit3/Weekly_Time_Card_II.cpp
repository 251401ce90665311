#include "lessons/unit3/Weekly_Time_Card_II.h"

#include "lesson_window/number_format.h"

#include <algorithm>

namespace corvanta::unit3 {
namespace {

// The hourly rate in cents, both ends drawn, an even number of cents and not
// whole dimes; the regular week is 40 hours or 37.
constexpr int kLowestRateCents = 425, kHighestRateCents = 650;
constexpr int kFullWeekHours = 40, kShortWeekHours = 37;

int Quarters(HoursMinutes t) { return 4 * t.hours + t.minutes / 15; }

}  // namespace

Text WeeklyTimeCardIIProblem::RateText() const { return "$" + NumToStr(Rate().dollars()); }

HoursMinutes WeeklyTimeCardIIProblem::WeekTotal() const { return SummedDifferences(card, 1, kWeekdays); }

// In hundred-thousandths of a dollar: a quarter hour at c cents is
// c x 250 of them, at one and a half times c, c x 375.
Money WeeklyTimeCardIIProblem::Pay() const
{
    const int q = Quarters(WeekTotal());
    const int regular = std::min(q, 4 * RegularHours), beyond = std::max(q - 4 * RegularHours, 0);
    const std::int64_t units = static_cast<std::int64_t>(RateCents) * (250LL * regular + 375LL * beyond);
    return Money::FromCents(RoundExact(units, 5, 2));
}

WeeklyPayWorking WorkPay(const WeeklyTimeCardIIProblem& p, HoursMinutes week)
{
    WeeklyPayWorking w;
    const int q = Quarters(week);
    w.overtime = q > 4 * p.RegularHours;
    if (!w.overtime) {
        w.hoursQuarters = q;
        // q/4 hours x c cents = q x c x 25 ten-thousandths of a dollar.
        w.straightTime = Money::FromCents(RoundExact(static_cast<std::int64_t>(q) * p.RateCents * 25, 4, 2));
        w.total = w.straightTime;
        return w;
    }
    w.straightTime = p.Rate() * p.RegularHours;
    w.overtimeQuarters = q - 4 * p.RegularHours;
    w.overtimeRate = Money::FromCents(RoundExact(static_cast<std::int64_t>(p.RateCents) * 150, 4, 2));
    w.overtimePay = Money::FromCents(RoundExact(w.overtimeRate.cents() * w.overtimeQuarters * 25, 4, 2));
    w.total = w.straightTime + w.overtimePay;
    return w;
}

WeeklyTimeCardIIProblem WeeklyTimeCardIIGenerator::generateProblem(Random& rng) const
{
    WeeklyTimeCardIIProblem p;
    p.card = MakeTimeCard(rng, true);
    lessons::RedrawGuard guard(kWeeklyTimeCardIITitle);
    do {
        guard.nextTry();
        p.RateCents = RandInt(rng, kLowestRateCents, kHighestRateCents);
    } while (p.RateCents % 10 == 0 || p.RateCents % 2 == 1);
    p.RegularHours = Draw(rng) > 0.5 ? kFullWeekHours : kShortWeekHours;
    return p;
}

WeeklyTimeCardIIQuestion WeeklyTimeCardIIGenerator::buildChoices(const WeeklyTimeCardIIProblem& problem, Random& rng) const
{
    WeeklyTimeCardIIQuestion q;
    q.problem = problem;
    const Money pay = q.problem.Pay();
    // Wrong amounts within a quarter of the pay on either side of it.
    q.choices = lessons::MoneyChoices(rng, pay);
    return q;
}

Text WeeklyTimeCardIIProblemText(const WeeklyTimeCardIIProblem& p)
{
    const Text possessive = p.card.Possessive();
    return p.card.FullName() + " earns " + p.RateText() + " per hour for a regular " + NumToStr(p.RegularHours) +
           "-hour week.  " + CapitalizeFirst(possessive) + " overtime rate is 1.5 times " + possessive +
           " regular hourly rate.  " + "Find " + possessive + " total pay for the week.";
}

Text QuarterHoursText(int quarters) { return FormatTwoDecimals(quarters / 4.0); }

}  // namespace corvanta::unit3
