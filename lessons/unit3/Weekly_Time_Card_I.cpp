/*
 * Draws a question about the hours on a time card, for one day or the whole week, words it and
 * builds its four answers. The problem is drawn first; buildChoices then takes it and goes on
 * drawing from the same generator, so the order of the draws decides what a seed yields. The right
 * total comes from SummedDifferences, and TimeChoices derives the wrong ones from it.
 */
#include "lessons/unit3/Weekly_Time_Card_I.h"

#include "lesson_window/number_format.h"
#include "platform/fatal.h"

namespace corvanta::unit3 {
namespace {

// Two kinds of problem; the wrong totals are drawn 1 to 59 minutes off the
// right one.
constexpr int kProblemKinds = 2;
constexpr int kMostMinutesOff = 59;

// One carry or one borrow is enough: a total of 0-59 minutes moved by at most 59 lies between -59
// and 118. 8h 5m less 20 gives 8h -15m, which becomes 7h 45m.
void Normalise(HoursMinutes& t)
{
    if (t.minutes > 59) {
        t.minutes -= 60;
        t.hours += 1;
    }
    if (t.minutes < 0) {
        t.minutes += 60;
        t.hours -= 1;
    }
}

[[noreturn]] void UnknownKind(int kind)
{
    fatalEnd(QStringLiteral("%1: problem kind %2 cannot occur.").arg(QString::fromLatin1(kWeeklyTimeCardITitle)).arg(kind));
}

}  // namespace

// A single day is summed as a range whose two ends are the same day.
HoursMinutes WeeklyTimeCardIProblem::CorrectTotal() const
{
    if (TimeCardProblemKind == 1)
        return SummedDifferences(card, AskedDay, AskedDay);
    if (TimeCardProblemKind == 2)
        return SummedDifferences(card, 1, kWeekdays);
    UnknownKind(TimeCardProblemKind);
}

WeeklyTimeCardIProblem WeeklyTimeCardIGenerator::generateProblem(Random& rng) const
{
    WeeklyTimeCardIProblem p;
    p.TimeCardProblemKind = RandInt(rng, 1, kProblemKinds);
    p.card = MakeTimeCard(rng, false);
    // Drawn for kind 1 only, so a week problem keeps AskedDay at 0 and takes one draw fewer.
    if (p.TimeCardProblemKind == 1)
        p.AskedDay = RandInt(rng, 1, kWeekdays);
    return p;
}

WeeklyTimeCardIQuestion WeeklyTimeCardIGenerator::buildChoices(const WeeklyTimeCardIProblem& problem, Random& rng) const
{
    WeeklyTimeCardIQuestion q;
    q.problem = problem;
    const bool addMinutes = Draw(rng) > 0.5;
    const int k = RandInt(rng, 1, kMostMinutesOff);
    const int hourStep = Draw(rng) > 0.5 ? 1 : -1;
    // The step is 1 to 59 minutes, never 0 or a full hour, so the four choices cannot coincide.
    q.TimeChoices = TimeChoices(problem.CorrectTotal(), addMinutes ? k : -k, hourStep);
    q.choices.ChoiceKind = 2;
    for (int i = 1; i <= 4; ++i)
        q.choices.ChoiceText[i] = TimeChoiceText(q.TimeChoices[i]);
    q.choices.CorrectChoice = 1;
    return q;
}

Text WeeklyTimeCardIProblemText(const WeeklyTimeCardIProblem& p)
{
    const Text opening = "Examine the time card for " + p.card.FullName() + ".  Find the ";
    if (p.TimeCardProblemKind == 1)
        return opening + "total hours worked on " + LongDayName(p.AskedDay) + ".";
    if (p.TimeCardProblemKind == 2)
        return opening + "total hours worked for the week.";
    UnknownKind(p.TimeCardProblemKind);
}

Table1<HoursMinutes, 1, 4> TimeChoices(HoursMinutes right, int minuteStep, int hourStep)
{
    // From 8h 50m with steps of +20 minutes and -1 hour, the choices are 8h 50m, 9h 10m, 7h 50m
    // and 8h 10m.
    Table1<HoursMinutes, 1, 4> c;
    c[1] = right;
    c[2] = {right.hours, right.minutes + minuteStep};
    c[3] = {right.hours + hourStep, right.minutes};
    c[4] = {c[2].hours + hourStep, c[2].minutes};
    for (int i = 2; i <= 4; ++i)
        Normalise(c[i]);
    return c;
}

Text TimeChoiceText(HoursMinutes t) { return NumToStr(t.hours) + " hours " + NumToStr(t.minutes) + " minutes"; }

}  // namespace corvanta::unit3
