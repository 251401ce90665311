/*
 * Draws graduated commission problems and turns them into the wording the lesson shows.
 * generateProblem picks a schedule, sales above its threshold and the rows for the person and
 * product, then totals the commission; buildChoices continues on the same random stream to add the
 * answer choices. The text functions draw nothing and read the finished problem, so question,
 * explanation and table agree on the figures. The accessors index tables by Schedule and the row
 * fields, so a problem must be filled before they are called.
 */
#include "lessons/unit4/Graduated_Commission.h"

#include "lesson_window/number_format.h"
#include "lessons/unit4/unit4_support.h"

namespace corvanta::unit4 {

using lessons::Row;

namespace {
// Name and pronouns come from one row, which keeps the pronouns matched to the name. WorkerRow is
// 0 in a new problem and must hold a drawn row, 1 to 6, by the time this is called.
const lessons::Worker& WorkerOf(const GraduatedCommissionProblem& p)
{
    return Row(lessons::GradCommissionWorkers, p.WorkerRow);
}

}  // namespace

// Schedule and level both count from 1, hence the subtractions: schedule 2, level 3 reads
// GradCommissionRates[1][2], which is 9. A Schedule still at its default 0 would index before the
// table.
int GraduatedCommissionProblem::Rate(int level) const { return GradCommissionRates[Schedule - 1][level - 1]; }
Money GraduatedCommissionProblem::Block(int level) const
{
    return Money::FromDollars(GradCommissionLevels[Schedule - 1][level - 1]);
}
Money GraduatedCommissionProblem::LevelSales(int level) const
{
    // Levels 1 and 2 count as completely filled because drawn sales exceed the threshold. In
    // schedule 1, sales of $4230 split into $1000, $2000 and $4230 - $3000 = $1230.
    return level < 3 ? Block(level) : Sales - Block(3);
}
// Whole dollars times a whole percent: whole cents, no rounding needed.
Money GraduatedCommissionProblem::LevelCommission(int level) const
{
    // Multiplying before dividing keeps the integer arithmetic exact: $1230 at 8% is 123000 * 8 /
    // 100 = 9840 cents, or $98.40.
    return Money::FromCents(LevelSales(level).cents() * Rate(level) / 100);
}
Text GraduatedCommissionProblem::SalesText() const { return FormatDollarsNoCents(Sales); }
Text GraduatedCommissionProblem::Name() const { return WorkerOf(*this).name; }
Text GraduatedCommissionProblem::FullName() const
{
    return Name() + " " + Row(lessons::GradCommissionSurnames, SurnameRow);
}
Text GraduatedCommissionProblem::Pronoun() const { return WorkerOf(*this).pronoun; }
Text GraduatedCommissionProblem::Possessive() const { return WorkerOf(*this).possessive; }
Text GraduatedCommissionProblem::CapitalPronoun() const { return WorkerOf(*this).capitalPronoun; }
Text GraduatedCommissionProblem::CapitalPossessive() const { return WorkerOf(*this).capitalPossessive; }
Text GraduatedCommissionProblem::Product() const { return Row(lessons::GradCommissionProducts, ProductRow); }

// The order of the draws matters: reordering them yields different problems from the same random
// sequence. Schedule comes first because it selects the range for the sales.
GraduatedCommissionProblem GraduatedCommissionGenerator::generateProblem(Random& rng) const
{
    GraduatedCommissionProblem p;
    p.Schedule = RandInt(rng, 1, 3);
    const int* draw = GradCommissionSalesDraw[p.Schedule - 1];
    // Schedule 1 draws 400 to 550, so sales run from $4000 to $5500, at least $1000 over its $3000
    // threshold.
    p.Sales = Money::FromDollars(RandInt(rng, draw[0], draw[1]) * 10);
    // LevelCommission reads Schedule and Sales, so both must be set by now. Sales of $4230 in
    // schedule 1 give $40.00 + $120.00 + $98.40 = $258.40.
    for (int level = 1; level <= 3; ++level)
        p.Total += p.LevelCommission(level);
    p.WorkerRow = RandInt(rng, 1, 6);
    p.SurnameRow = RandInt(rng, 1, 6);
    p.ProductRow = RandInt(rng, 1, 6);
    return p;
}

GraduatedCommissionQuestion GraduatedCommissionGenerator::buildChoices(const GraduatedCommissionProblem& problem, Random& rng) const
{
    GraduatedCommissionQuestion q;
    q.problem = problem;
    q.choices = lessons::DollarRunChoices(rng, q.problem.Total, FormatDollars);
    return q;
}

Text GraduatedCommissionProblemText(const GraduatedCommissionProblem& p)
{
    auto rate = [&](int level) { return NumToStr(p.Rate(level)); };
    auto block = [&](int level) { return FormatDollarsNoCents(p.Block(level)); };
    return p.FullName() + " sells " + p.Product() + ".  " + p.CapitalPronoun() + " receives a graduated commission of " +
           rate(1) + "% on " + p.Possessive() + " first " + block(1) + " of sales, " + rate(2) + "% on the next " +
           block(2) + ", " + "and " + rate(3) + "% on sales over " + block(3) + ".  " + "If " + p.Name() +
           " has sales of " + p.SalesText() + " during the week, " + "what is " + p.Possessive() +
           " commission for the week?";
}

// WorkedSolution picks these sentences by index and fills in parts of the table between them, so
// adding or moving one here means changing the steps there as well.
GraduatedCommissionComments GraduatedCommissionExplanation(const GraduatedCommissionProblem& p)
{
    static constexpr const char* kLevelWords[3] = {"first", "second", "third"};
    const Text threshold = FormatDollarsNoCents(p.Block(3));
    // Kept as a separate string because a hex escape takes in all hex digits that follow it:
    // written inside one literal, "\xFFAmount" would swallow the A.
    const Text hard = "\xFF";
    GraduatedCommissionComments c;
    c.opening = {
        "We want to find " + p.FullName() + "'s commission.",
        "Since " + p.Name() + " receives a graduated commission, " + "we will have to add the commissions " +
            p.Pronoun() + " receives " + "at all levels of sales.",
        "Let's make a table where we can show our calculations.",
        "Since " + p.Name() + " had sales of more than " + threshold + ", " + p.Pronoun() +
            " will earn commissions for each of the three levels of sales.",
        "Let's begin by filling in the ~Sales" + hard + "Amount~ column in our table.",
        "Since " + p.Name() + " had sales of more than " + threshold + ", " + p.Possessive() +
            " sales at the first and second sales levels were the maximum possible values.",
        "The third level covers sales above " + threshold + ".  " + p.CapitalPossessive() + " sales at this level were" +
            hard + FormatDollarsNoCents(p.LevelSales(3)) + hard + "(" + p.SalesText() + hard + "-" + hard + threshold +
            ").",
        "Now let's calculate " + p.Possessive() + " commission at each of the levels.",
    };
    for (int level = 1; level <= 3; ++level)
        c.level[static_cast<std::size_t>(level - 1)] = {
            "At the " + Text(kLevelWords[level - 1]) + " level, " + p.Name() + " received a commission of " +
                NumToStr(p.Rate(level)) + "% on sales of " + FormatDollarsNoCents(p.LevelSales(level)) + ".",
            "Let's calculate the commission and fill in the amount in the table."};
    c.closing = {"To calculate " + p.Name() + "'s total commission, let's add " + p.Possessive() +
                     " commissions at each of the three levels.",
                 "This is our final answer.  " + p.Name() + "'s total commission is " + FormatDollars(p.Total) + "."};
    return c;
}

// The three words are padded to six characters so the amounts line up. With a four-digit block the
// label is 12 characters, filling columns 2 to 13 right up to the rate at column 14.
Text GraduatedLevelLabel(const GraduatedCommissionProblem& p, int level)
{
    static constexpr const char* kWords[3] = {"First ", "Next  ", "Over  "};
    return kWords[level - 1] + FormatDollarsNoCents(p.Block(level)) + ":";
}

Text GraduatedRateText(const GraduatedCommissionProblem& p, int level) { return NumToStr(p.Rate(level)) + "%"; }

}  // namespace corvanta::unit4
