/*
 * Draws account statements and places their figures on the form. A statement is drawn whole and
 * then tested; if its mix of entries or its new balance does not fit, it is dropped and a new one
 * is drawn.
 */
#include "lessons/unit7/Account_Statements.h"

#include "lesson_window/number_format.h"

#include <algorithm>

namespace corvanta::unit7 {
namespace {

// The entries start on the 2nd and move on by 1 to 4 days; the statement
// shows at most six, one to three withdrawals, one to three deposits and at
// most one interest entry.
constexpr int kFirstDay = 2, kMostDaysBetween = 4;
constexpr int kMostEntries = 6, kMostOfAKind = 3, kMostInterestEntries = 1;

}  // namespace

std::vector<FormEntry> StatementValues(const StatementProblem& p)
{
    std::vector<FormEntry> values{{13, 12.5, AmountText(p.Table.Opening)}, {4, 12.5, p.PreviousDate},
                                  {24, 12.5, p.ThisDate}};
    for (std::size_t i = 0; i < p.Table.Entries.size(); ++i) {
        // The first entry stands at 3.7 and a sixth at 8.7, one unit apart.
        const double y = 2.7 + static_cast<double>(i + 1);
        values.push_back({2, y, p.Table.Entries[i].date});
        values.push_back(ColumnAmount(p.Table.Entries[i], y));
    }
    return values;
}

StatementProblem StatementGenerator::generateProblem(Random& rng) const
{
    lessons::RedrawGuard guard(kAccountStatementsTitle);
    for (;;) {
        guard.nextTry();
        StatementProblem p;
        p.Table.Opening = Money::Rounded(Draw(rng) * kOpeningSpan + kLowestOpening);
        int month = DrawBelow(rng, kOpeningMonths) + 1;
        int day = kFirstDay;
        // A count above six becomes six.
        const int n = std::min(DrawBelow(rng, kEntryCountValues) + kFewestEntries, kMostEntries);
        p.PreviousDate = TwoDigitString(month) + "/01";
        // There is no wrap to January, so the opening month must stay at 11 or below.
        p.ThisDate = TwoDigitString(month + 1) + "/01";
        DrawEntries(rng, p.Table, n, month, day, kMostDaysBetween, false);
        const int withdrawals = p.Table.Count(EntryKind::Withdrawal);
        const int deposits = p.Table.Count(EntryKind::Deposit);
        // Six entries pass as three withdrawals and three deposits, but not with four withdrawals.
        // A rejected statement leaves nothing behind except the draws it used up.
        if (withdrawals < 1 || withdrawals > kMostOfAKind || deposits < 1 || deposits > kMostOfAKind ||
            p.Table.Count(EntryKind::Interest) > kMostInterestEntries || p.Table.NewBalance() < kSmallestNewBalance)
            continue;
        return p;
    }
}

StatementQuestion StatementGenerator::buildChoices(const StatementProblem& problem, Random& rng) const
{
    StatementQuestion q;
    q.problem = problem;
    q.choices = BalanceChoices(rng, q.problem.Table);
    return q;
}

}  // namespace corvanta::unit7
