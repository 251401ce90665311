/*
 * Draws an hourly-pay problem as plain integers and turns it into words and answer choices. The
 * worker's name, pronouns and job are looked up from the stored rows whenever they are asked for,
 * so the sentence and the worked solution agree.
 */
#include "lessons/unit3/Hourly_Pay.h"

#include "lesson_window/number_format.h"
#include "lessons/unit3/wage_week.h"
#include "lessons/frame/wage_words.h"

namespace corvanta::unit3 {
namespace {

// The hours of the week and the hourly rate in cents, both ends drawn; a
// rate of whole dimes is drawn again.
constexpr int kFewestHours = 10, kMostHours = 40;
// The upper end is itself a whole dime and is redrawn, which leaves 799 as the highest rate.
constexpr int kLowestRateCents = 425, kHighestRateCents = 800;
constexpr int kWorkerRows = 4, kJobRows = 3;

}  // namespace

Text HourlyPayProblem::Name() const { return PayWorker(WorkerRow).name; }
Text HourlyPayProblem::Pronoun() const { return PayWorker(WorkerRow).pronoun; }
Text HourlyPayProblem::Possessive() const { return PayWorker(WorkerRow).possessive; }
// The pronoun picks the table, so JobRow means nothing without WorkerRow.
Text HourlyPayProblem::Job() const
{
    return Pronoun() == "he" ? lessons::Row(lessons::PayMaleJobs, JobRow) : lessons::Row(lessons::PayFemaleJobs, JobRow);
}

HourlyPayProblem HourlyPayGenerator::generateProblem(Random& rng) const
{
    HourlyPayProblem p;
    p.Hours = RandInt(rng, kFewestHours, kMostHours);
    lessons::RedrawGuard guard(kHourlyPayTitle);
    // Only the rate is repeated, the hours stay: 450 is drawn again, 455 is kept.
    do {
        guard.nextTry();
        p.RateCents = RandInt(rng, kLowestRateCents, kHighestRateCents);
    } while (p.RateCents % 10 == 0);
    p.WorkerRow = RandInt(rng, 1, kWorkerRows);
    p.JobRow = RandInt(rng, 1, kJobRows);
    return p;
}

HourlyPayQuestion HourlyPayGenerator::buildChoices(const HourlyPayProblem& problem, Random& rng) const
{
    HourlyPayQuestion q;
    q.problem = problem;
    // The pay is exact in cents: 38 hours at 455 cents make 17290.
    q.choices = lessons::DollarRunChoices(rng, q.problem.Pay(), FormatDollars);
    return q;
}

Text HourlyPayProblemText(const HourlyPayProblem& p)
{
    return p.Name() + " works as " + p.Job() + " and earns " + FormatDollars(p.Rate()) + " an hour.  " +
           "Last week " + p.Pronoun() + " worked " + NumToStr(p.Hours) + " hours.  " + "What was " + p.Possessive() +
           " straight-time pay for last week?";
}

}  // namespace corvanta::unit3
