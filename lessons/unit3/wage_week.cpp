#include "lessons/unit3/wage_week.h"

#include "lesson_window/number_format.h"
#include "lessons/frame/problem_support.h"
#include "lessons/unit3/time_card.h"
#include "lessons/frame/wage_words.h"

namespace corvanta::unit3 {
namespace {

// A week of 37.5 or 40 hours and 5 to 15 hours more, in half hours; the
// hourly rate in cents, both ends drawn (whole dimes and odd cents drawn
// again); the workers' table.
constexpr int kShortWeekHalfHours = 75, kFullWeekHalfHours = 80;
constexpr int kFewestOvertimeHalfHours = 10, kMostOvertimeHalfHours = 30;
constexpr int kLowestRateCents = 425, kHighestRateCents = 800;
constexpr int kWorkerRows = 4;

}  // namespace

Text HalfHoursText(int halfHours) { return NumToStr(halfHours / 2.0); }

// Half hours times cents, in ten-thousandths of a dollar: h/2 x c/100
// dollars is h x c x 50 / 10^4.
Money WageWeek::OvertimePay() const
{
    return Money::FromCents(RoundExact(static_cast<std::int64_t>(OvertimeHalfHours) * OvertimeRate().cents() * 50, 4, 2));
}

Money WageWeek::StraightTimePay() const
{
    return Money::FromCents(RoundExact(static_cast<std::int64_t>(RegularHalfHours) * RateCents * 50, 4, 2));
}

WageWeek DrawWageWeek(Random& rng, const char* lessonTitle)
{
    WageWeek w;
    w.RegularHalfHours = Draw(rng) > 0.5 ? kShortWeekHalfHours : kFullWeekHalfHours;
    w.OvertimeHalfHours = RandInt(rng, kFewestOvertimeHalfHours, kMostOvertimeHalfHours);
    lessons::RedrawGuard guard(lessonTitle);
    do {
        guard.nextTry();
        w.RateCents = RandInt(rng, kLowestRateCents, kHighestRateCents);
    } while (w.RateCents % 10 == 0 || w.RateCents % 2 == 1);
    return w;
}

WeekProblem DrawWeekProblem(Random& rng, const char* lessonTitle)
{
    WeekProblem p;
    p.week = DrawWageWeek(rng, lessonTitle);
    p.WorkerRow = RandInt(rng, 1, kWorkerRows);
    return p;
}

PayWorkerWords PayWorker(int row)
{
    const lessons::Worker& w = lessons::Row(lessons::PayWorkers, row);
    return {w.name, w.pronoun, w.possessive, w.capitalPossessive};
}

Text OneAndAHalf() { return Text("1") + kHardSpace + "1/2"; }

}  // namespace corvanta::unit3
