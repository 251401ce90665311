/*
 * Turns a drawn working week into a total-pay question and its sentence. The sentence gives the
 * regular and the total hours but not the overtime hours, so the solver has to subtract first, as
 * the worked solution does.
 */
#include "lessons/unit3/Total_Pay.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit3 {

TotalPayProblem TotalPayGenerator::generateProblem(Random& rng) const { return {DrawWeekProblem(rng, kTotalPayTitle)}; }

TotalPayQuestion TotalPayGenerator::buildChoices(const TotalPayProblem& problem, Random& rng) const
{
    return {problem, lessons::DollarRunChoices(rng, problem.Pay(), FormatDollars)};
}

Text TotalPayProblemText(const TotalPayProblem& p)
{
    const PayWorkerWords w = PayWorker(p.WorkerRow);
    return w.name + " is paid " + FormatDollars(p.week.Rate()) + " an hour for a regular " +
           p.week.RegularHoursText() + "-hour week.  " + w.capitalPossessive + " overtime " + "rate is " +
           OneAndAHalf() + " times " + w.possessive + " regular hourly rate.  " + "Last week " + w.pronoun +
           " worked a total of " + p.week.TotalHoursText() + " hours.  " + "What was " + w.possessive +
           " total pay last week?";
}

}  // namespace corvanta::unit3
