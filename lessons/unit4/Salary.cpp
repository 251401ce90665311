/*
 * Draws salary problems and prepares their wording and screen positions. Kind decides the
 * direction: 1 gives the salary of a pay period and asks for the annual one, the other kind gives
 * the annual salary and asks for that of a period. generateProblem stores the given amount and the
 * answer, buildChoices adds the choices, and the texts and the layout branch on the same Kind, so
 * a change to one direction has to be carried through all of them.
 */
#include "lessons/unit4/Salary.h"

#include "lesson_window/number_format.h"
#include "lessons/unit4/unit4_support.h"

namespace corvanta::unit4 {

using lessons::Row;

int SalaryProblem::Periods() const { return Row(PeriodsPerYear, Period); }
Text SalaryProblem::PeriodName() const { return Row(lessons::PayPeriodNames, Period); }
Text SalaryProblem::PeriodsText() const { return NumToStr(Periods()); }
Text SalaryProblem::GivenText() const { return FormatDollarsNoCents(Given); }
Text SalaryProblem::AnswerText() const { return FormatDollarsNoCents(Answer); }
Text SalaryProblem::Name() const { return Row(lessons::SalaryWorkers, WorkerRow).name; }
Text SalaryProblem::Pronoun() const { return Row(lessons::SalaryWorkers, WorkerRow).pronoun; }
Text SalaryProblem::Possessive() const { return Row(lessons::SalaryWorkers, WorkerRow).possessive; }
Text SalaryProblem::CapitalPossessive() const { return Row(lessons::SalaryWorkers, WorkerRow).capitalPossessive; }
// The pronoun selects the job table, so the test depends on the worker table spelling it exactly
// "he"; any other pronoun takes the second table. JobRow is drawn without regard to the worker, so
// both tables need rows 1 to 3.
Text SalaryProblem::Job() const
{
    return Pronoun() == "he" ? Row(lessons::SalaryMaleJobs, JobRow) : Row(lessons::SalaryFemaleJobs, JobRow);
}

SalaryProblem SalaryGenerator::generateProblem(Random& rng) const
{
    SalaryProblem p;
    p.Kind = RandInt(rng, 1, 2);
    p.Period = RandInt(rng, 1, 4);
    // Kind and Period must be drawn by now: a period salary has its own range for each pay period,
    // while annual salaries share one range.
    const DrawRange range = p.Kind == 1 ? Row(PeriodSalaryDraws, p.Period) : AnnualSalaryDraw;
    p.Given = Money::FromDollars(RandInt(rng, range.low, range.high) * 10);
    // Multiplying whole dollars is exact, for example $500 x 52 = $26,000. The division is rounded
    // because a multiple of $10 need not divide evenly by the number of periods.
    p.Answer = p.Kind == 1 ? p.Given * p.Periods() : DividedRounded(p.Given, p.Periods());
    p.WorkerRow = RandInt(rng, 1, 4);
    p.JobRow = RandInt(rng, 1, 3);
    return p;
}

SalaryQuestion SalaryGenerator::buildChoices(const SalaryProblem& problem, Random& rng) const
{
    SalaryQuestion q;
    q.problem = problem;
    // Uses the same format without cents as AnswerText, so the correct choice reads like the
    // answer in the explanation.
    q.choices = lessons::DollarRunChoices(rng, q.problem.Answer, FormatDollarsNoCents, 1);
    return q;
}

Text SalaryProblemText(const SalaryProblem& p)
{
    const Text opening = p.Name() + " works as " + p.Job() + ".  ";
    if (p.Kind == 1)
        return opening + p.CapitalPossessive() + " " + p.PeriodName() + " salary is " + p.GivenText() + ".  " +
               "What is " + p.Possessive() + " annual salary?";
    return opening + p.CapitalPossessive() + " annual salary is " + p.GivenText() + ".  " + "What is " +
           p.Possessive() + " " + p.PeriodName() + " salary?";
}

// Both kinds return five sentences in the same roles: goal, known facts, method, substitution and
// answer.
std::array<Text, 5> SalaryComments(const SalaryProblem& p)
{
    const Text name = p.Name();
    const Text period = p.PeriodName();
    const Text known = "and we know that there are " + p.PeriodsText() + " " + period + " pay periods in a year.";
    if (p.Kind == 1)
        return {"We want to find " + name + "'s annual salary.",
                "We know " + name + "'s " + period + " salary, " + known,
                "To find " + name + "'s annual salary " + "we should multiply " + p.Possessive() + " " + period +
                    " salary by " + p.PeriodsText() + ".",
                "Let's substitute " + name + "'s " + period + " salary into the formula.  " +
                    "Then we will be able to calculate " + p.Possessive() + " annual salary.",
                name + "'s annual salary is " + p.AnswerText() + "."};
    return {"We want to find " + name + "'s " + period + " salary.",
            "We know " + name + "'s annual salary, " + known,
            "To find " + name + "'s " + period + " salary, " + "we should divide " + p.Possessive() +
                " annual salary by " + p.PeriodsText() + ".",
            "Let's substitute " + name + "'s annual salary into the formula.  " +
                "Then we will be able to calculate " + p.Possessive() + " " + period + " salary.",
            name + "'s " + period + " salary is " + p.AnswerText() + "."};
}

// Computes the columns from the text lengths, since period names and amounts vary in width. Half
// columns are cut off by the integer division, so centred text leans left.
SalaryLayout SalaryExplanationLayout(const SalaryProblem& p)
{
    SalaryLayout l;
    const Text period = CapitalizeFirst(p.PeriodName());
    const int answerLength = static_cast<int>(p.AnswerText().size());
    if (p.Kind == 1) {
        // "Annual Salary = Weekly Salary x 52": the amount goes onto the
        // period label, the bracket spans it to the number of periods.
        l.Label = period + " Salary";
        l.LabelColumn = 17;
        // "Weekly Salary" has 13 characters and covers columns 17 to 29. A four-character amount
        // such as "$500" goes to 17 + (13 - 4) / 2 = 21, and the width 17 + 13 + 5 - 21 = 14 ends
        // the bracket at column 34, the 5 covering a text like " x 52".
        const int labelWidth = static_cast<int>(l.Label.size());
        l.AmountColumn = 17 + (labelWidth - static_cast<int>(p.GivenText().size())) / 2;
        l.BracketWidth = 17 + labelWidth + 5 - l.AmountColumn;
    } else {
        // The label ends at column 21, left of the fraction at columns 22 to 34.
        l.Label = period + " Salary = ";
        // The label is 10 characters longer than the period name, so starting at 12 minus the
        // name's length makes it end at 21 for any period: "Weekly Salary = " runs from 6 to 21.
        l.LabelColumn = 12 - static_cast<int>(p.PeriodName().size());
        l.AmountColumn = 25;
        l.BracketWidth = 13;
    }
    // For division the bracket starts at the fraction's left edge, not at the amount. A
    // four-character answer then goes to 22 + (13 - 4) / 2 = 26.
    const int bracketStart = p.Kind == 1 ? l.AmountColumn : 22;
    l.AnswerColumn = bracketStart + (l.BracketWidth - answerLength) / 2;
    return l;
}

}  // namespace corvanta::unit4
