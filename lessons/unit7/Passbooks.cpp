#include "lessons/unit7/Passbooks.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit7 {

int EntryTable::Count(EntryKind kind) const
{
    int n = 0;
    for (const PassbookEntry& e : Entries)
        n += e.kind == kind ? 1 : 0;
    return n;
}

Money EntryTable::Total(EntryKind kind) const
{
    Money sum;
    for (const PassbookEntry& e : Entries)
        if (e.kind == kind)
            sum += e.amount;
    return sum;
}

Money EntryTable::NewBalance() const
{
    return Opening + Total(EntryKind::Interest) + Total(EntryKind::Deposit) - Total(EntryKind::Withdrawal);
}

void DrawEntries(Random& rng, EntryTable& table, int n, int& month, int& day, int dayStep, bool monthRolls)
{
    for (int i = 1; i <= n; ++i) {
        const double r = Draw(rng);
        Money amount = Money::Rounded(Draw(rng) * 200 + 25);
        EntryKind kind = EntryKind::Deposit;
        if (r < 0.15) {
            kind = EntryKind::Interest;
            amount = Money::Rounded(Draw(rng) * 10 + 2);
        } else if (r < 0.45 &&
                   table.Opening + table.Total(EntryKind::Deposit) > amount + table.Total(EntryKind::Withdrawal)) {
            kind = EntryKind::Withdrawal;
        }
        table.Entries.push_back({kind, TwoDigitString(month) + "/" + TwoDigitString(day), amount});
        day += DrawBelow(rng, dayStep) + 1;
        if (monthRolls && day > 28) {
            day = DrawBelow(rng, 5) + 1;
            ++month;
        }
    }
}

ChoiceSet BalanceChoices(Random& rng, const EntryTable& table)
{
    const Money balance = table.NewBalance();
    return lessons::MoneyChoices(rng, balance);
}

Text AmountText(Money amount) { return FormatDollars(amount).substr(1); }

Text DepositorLine() { return Text("DEPOSITOR: ") + kDepositorName + "    ACCOUNT NUMBER: 00-0000-00"; }

double ColumnRight(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Withdrawal: return 16;
    case EntryKind::Deposit: return 24;
    case EntryKind::Interest: break;
    }
    return 32;
}

FormEntry ColumnAmount(const PassbookEntry& entry, double y)
{
    const Text full = FormatDollars(entry.amount);
    return {ColumnRight(entry.kind) - 0.6 * static_cast<double>(full.size()), y, full.substr(1)};
}

std::vector<FormEntry> PassbookValues(const EntryTable& table)
{
    std::vector<FormEntry> values;
    const double balanceRight = 40;
    values.push_back({2, 4, table.Entries.front().date});
    values.push_back({balanceRight - 0.6 * static_cast<double>(FormatDollars(table.Opening).size()), 4,
                      AmountText(table.Opening)});
    for (std::size_t i = 0; i < table.Entries.size(); ++i) {
        const double y = 4 + 1.5 * static_cast<double>(i + 1);
        values.push_back({2, y, table.Entries[i].date});
        values.push_back(ColumnAmount(table.Entries[i], y));
    }
    return values;
}

PassbookProblem PassbookGenerator::generateProblem(Random& rng) const
{
    lessons::RedrawGuard guard(kPassbooksTitle);
    for (;;) {
        guard.nextTry();
        EntryTable t;
        t.Opening = Money::Rounded(Draw(rng) * 500 + 500);
        int month = DrawBelow(rng, 4) + 1;
        int day = DrawBelow(rng, 10) + 1;
        const int n = DrawBelow(rng, 7) + 3;
        DrawEntries(rng, t, n, month, day, 5, true);
        const int interest = t.Count(EntryKind::Interest);
        const int deposits = t.Count(EntryKind::Deposit);
        const int withdrawals = t.Count(EntryKind::Withdrawal);
        const bool oneKind = interest + deposits == 0 || withdrawals + interest == 0 || withdrawals + deposits == 0;
        if (n > 6 || interest > 3 || deposits > 3 || withdrawals > 3 || oneKind || t.NewBalance() < kSmallestNewBalance)
            continue;
        return t;
    }
}

PassbookQuestion PassbookGenerator::buildChoices(const PassbookProblem& problem, Random& rng) const
{
    PassbookQuestion q;
    q.problem = problem;
    q.choices = BalanceChoices(rng, q.problem);
    return q;
}

}  // namespace corvanta::unit7
