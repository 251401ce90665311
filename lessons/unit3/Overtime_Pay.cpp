/*
 * Turns a drawn working week into an overtime-pay question and its sentence. The sentence states
 * the overtime hours outright, so the solver needs only the overtime rate and one product.
 */
#include "lessons/unit3/Overtime_Pay.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit3 {

// The braces fill the WeekProblem base, which holds the data.
OvertimePayProblem OvertimePayGenerator::generateProblem(Random& rng) const { return {DrawWeekProblem(rng, kOvertimePayTitle)}; }

OvertimePayQuestion OvertimePayGenerator::buildChoices(const OvertimePayProblem& problem, Random& rng) const
{
    // The members are filled in declaration order: the problem, then its choices.
    return {problem, lessons::DollarRunChoices(rng, problem.Pay(), FormatDollars)};
}

Text OvertimePayProblemText(const OvertimePayProblem& p)
{
    const PayWorkerWords w = PayWorker(p.WorkerRow);
    const Text regular = p.week.RegularHoursText();
    return w.name + " is paid " + FormatDollars(p.week.Rate()) + " an hour for a regular " + regular +
           "-hour week.  " + w.capitalPossessive + " overtime " + "rate is " + OneAndAHalf() + " times " +
           w.possessive + " regular hourly rate.  " + "Last week " + w.pronoun + " worked " + w.possessive +
           " regular " + regular + " hours plus " + p.week.OvertimeHoursText() + " hours of overtime.  What was " +
           w.possessive + " overtime pay for last week?";
}

}  // namespace corvanta::unit3
