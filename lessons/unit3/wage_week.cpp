#include "lessons/unit3/wage_week.h"

#include "lesson_window/number_format.h"
#include "lessons/frame/problem_support.h"
#include "lessons/unit3/time_card.h"
#include "lessons/frame/wage_words.h"

namespace corvanta::unit3 {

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
    w.RegularHalfHours = Draw(rng) > 0.5 ? 75 : 80;
    w.OvertimeHalfHours = static_cast<int>(Rand(rng, 10, 30));
    lessons::RedrawGuard guard(lessonTitle);
    do {
        guard.nextTry();
        w.RateCents = static_cast<int>(Rand(rng, 425, 800));
    } while (w.RateCents % 10 == 0 || w.RateCents % 2 == 1);
    return w;
}

WeekProblem DrawWeekProblem(Random& rng, const char* lessonTitle)
{
    WeekProblem p;
    p.week = DrawWageWeek(rng, lessonTitle);
    p.WorkerRow = static_cast<int>(Rand(rng, 1, 4));
    return p;
}

PayWorkerWords PayWorker(int row)
{
    const lessons::Worker& w = lessons::Row(lessons::PayWorkers, row);
    return {w.name, w.pronoun, w.possessive, w.capitalPossessive};
}

Text OneAndAHalf() { return Text("1") + kHardSpace + "1/2"; }

}  // namespace corvanta::unit3
