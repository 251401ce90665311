/*
 * Draws piecework problems and words them for the lesson. generateProblem picks a job, then a rate
 * and an item count from that job's own range, then the worker; buildChoices adds the answer
 * choices from the same random stream. The pay is not stored but computed from rate and count when
 * asked for, so the texts, the choices and the column functions work from the same amount.
 */
#include "lessons/unit4/Piecework.h"

#include "lesson_window/number_format.h"
#include "lessons/unit4/unit4_support.h"

namespace corvanta::unit4 {

using lessons::Row;

namespace {
const lessons::PieceworkJob& JobOf(const PieceworkProblem& p) { return Row(lessons::PieceworkJobs, p.Job); }
const lessons::Worker& WorkerOf(const PieceworkProblem& p) { return Row(lessons::PieceworkWorkers, p.WorkerRow); }

}  // namespace

Text PieceworkProblem::RateText() const { return FormatDollars(Rate()); }
Text PieceworkProblem::Does() const { return JobOf(*this).does; }
Text PieceworkProblem::PastTense() const { return JobOf(*this).pastTense; }
Text PieceworkProblem::Items() const { return JobOf(*this).items; }
Text PieceworkProblem::RatePhrase() const { return JobOf(*this).ratePhrase; }
Text PieceworkProblem::Name() const { return WorkerOf(*this).name; }
Text PieceworkProblem::FullName() const { return Name() + " " + Row(lessons::PieceworkSurnames, SurnameRow); }
Text PieceworkProblem::Pronoun() const { return WorkerOf(*this).pronoun; }
Text PieceworkProblem::Possessive() const { return WorkerOf(*this).possessive; }
Text PieceworkProblem::CapitalPossessive() const { return WorkerOf(*this).capitalPossessive; }

// The job has to be drawn first, since its row selects the limits for rate and count. Job 1 allows
// 10 to 14 quarters and 75 to 125 items: 11 quarters is $2.75, and 100 items then pay $275.00.
PieceworkProblem PieceworkGenerator::generateProblem(Random& rng) const
{
    PieceworkProblem p;
    p.Job = RandInt(rng, 1, 6);
    const PieceworkRange& range = Row(PieceworkRanges, p.Job);
    p.RateQuarters = RandInt(rng, range.rateLow, range.rateHigh);
    p.Count = RandInt(rng, range.countLow, range.countHigh);
    p.WorkerRow = RandInt(rng, 1, 6);
    p.SurnameRow = RandInt(rng, 1, 6);
    return p;
}

PieceworkQuestion PieceworkGenerator::buildChoices(const PieceworkProblem& problem, Random& rng) const
{
    PieceworkQuestion q;
    q.problem = problem;
    q.choices = lessons::DollarRunChoices(rng, q.problem.Total(), FormatDollars);
    return q;
}

Text PieceworkProblemText(const PieceworkProblem& p)
{
    return p.FullName() + " " + p.Does() + ".  " + "Last week " + p.Pronoun() + " " + p.PastTense() + " " +
           NumToStr(p.Count) + " " + p.Items() + ".  " + p.CapitalPossessive() + " rate of pay is " + p.RateText() +
           " " + p.RatePhrase() + ".  " + "What was " + p.Possessive() + " total pay last week?";
}

// WorkedSolution shows these by index between its animations, so their number and order are tied
// to the steps there.
std::array<Text, 6> PieceworkComments(const PieceworkProblem& p)
{
    return {"We want to find " + p.FullName() + "'s total pay last week.",
            p.Name() + " is paid on a piecework basis.  We can calculate " + p.Possessive() +
                " total pay by multiplying the rate per item by the number of items.",
            "Let's bring this formula down so we can work with it.",
            p.Name() + " " + p.PastTense() + " " + NumToStr(p.Count) + " " + p.Items() + ".  " +
                p.CapitalPossessive() + " rate of pay is " + p.RateText() + " " + p.RatePhrase() + ".  ",
            "Let's multiply to calculate " + p.FullName() + "'s total pay.",
            p.FullName() + "'s total pay was " + FormatDollars(p.Total()) + "."};
}

// Subtracting the length from 34 makes the last digit land on column 33: "100" starts at 31, "85"
// at 32.
int PieceworkCountColumn(const PieceworkProblem& p) { return 34 - static_cast<int>(NumToStr(p.Count).size()); }

// Centres the total in the 18 columns from 16 that the bracket in WorkedSolution spans. "$275.00"
// has 7 characters, so (18 - 7) / 2 = 5 and it starts at 21; an odd leftover column falls on the
// right.
int PieceworkTotalColumn(const PieceworkProblem& p)
{
    return (18 - static_cast<int>(FormatDollars(p.Total()).size())) / 2 + 16;
}

}  // namespace corvanta::unit4
