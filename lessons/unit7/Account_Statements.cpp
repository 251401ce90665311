#include "lessons/unit7/Account_Statements.h"

#include "lesson_window/number_format.h"

#include <algorithm>

namespace corvanta::unit7 {

std::vector<FormEntry> StatementValues(const StatementProblem& p)
{
    std::vector<FormEntry> values{{13, 12.5, AmountText(p.Table.Opening)}, {4, 12.5, p.PreviousDate},
                                  {24, 12.5, p.ThisDate}};
    for (std::size_t i = 0; i < p.Table.Entries.size(); ++i) {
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
        p.Table.Opening = Money::Rounded(Draw(rng) * 500 + 500);
        int month = DrawBelow(rng, 4) + 1;
        int day = 2;
        const int n = std::min(DrawBelow(rng, 7) + 3, 6);
        p.PreviousDate = TwoDigitString(month) + "/01";
        p.ThisDate = TwoDigitString(month + 1) + "/01";
        DrawEntries(rng, p.Table, n, month, day, 4, false);
        const int withdrawals = p.Table.Count(EntryKind::Withdrawal);
        const int deposits = p.Table.Count(EntryKind::Deposit);
        if (withdrawals < 1 || withdrawals > 3 || deposits < 1 || deposits > 3 ||
            p.Table.Count(EntryKind::Interest) > 1 || p.Table.NewBalance() < kSmallestNewBalance)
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
