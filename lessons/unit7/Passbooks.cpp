/*
 * Draws the entries of a savings form, totals them and places their values on the page.
 * generateProblem draws an opening balance and a start date, lets DrawEntries fill the table, and
 * starts over when the result breaks a limit. Count, Total and NewBalance derive everything from
 * the entries, so no stored total can go stale. The value functions return positions and texts for
 * the lesson to print.
 */
#include "lessons/unit7/Passbooks.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit7 {
namespace {

// An entry is interest below the first bound, a withdrawal below the second;
// an amount is 25.00 to 225.00, interest 2.00 to 12.00. A month ends on the
// 28th, and the next starts on day 1 to 5.
constexpr double kInterestBelow = 0.15, kWithdrawalBelow = 0.45;
constexpr int kLowestAmount = 25, kAmountSpan = 200;
constexpr int kLowestInterest = 2, kInterestSpan = 10;
constexpr int kLastDayOfMonth = 28, kLatestDayOfNextMonth = 5;

// The passbook starts on day 1 to 10 and moves on by 1 to 5 days; it shows
// at most six entries and at most three of a kind.
constexpr int kLatestFirstDay = 10, kMostDaysBetween = 5;
constexpr int kMostEntries = 6, kMostOfAKind = 3;

}  // namespace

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
        // Drawn before the kind is settled, because the withdrawal test below needs the amount.
        Money amount = Money::Rounded(Draw(rng) * kAmountSpan + kLowestAmount);
        // Deposit is also the fallback for a withdrawal the balance cannot cover. With 500.00
        // opening, no deposits and 400.00 withdrawn, a further 150.00 fails the test and becomes a
        // deposit. Interest so far is left out of the test.
        EntryKind kind = EntryKind::Deposit;
        if (r < kInterestBelow) {
            kind = EntryKind::Interest;
            amount = Money::Rounded(Draw(rng) * kInterestSpan + kLowestInterest);
        } else if (r < kWithdrawalBelow &&
                   table.Opening + table.Total(EntryKind::Deposit) > amount + table.Total(EntryKind::Withdrawal)) {
            kind = EntryKind::Withdrawal;
        }
        // The date is written before the day moves on, so the first entry falls on the day passed
        // in.
        table.Entries.push_back({kind, TwoDigitString(month) + "/" + TwoDigitString(day), amount});
        day += DrawBelow(rng, dayStep) + 1;
        // Day 27 plus 3 gives 30, which becomes day 1 to 5 of the next month. Without monthRolls
        // the day just keeps counting, and the caller has to keep it within the month.
        if (monthRolls && day > kLastDayOfMonth) {
            day = DrawBelow(rng, kLatestDayOfNextMonth) + 1;
            ++month;
        }
    }
}

ChoiceSet BalanceChoices(Random& rng, const EntryTable& table)
{
    const Money balance = table.NewBalance();
    return lessons::MoneyChoices(rng, balance);
}

// Relies on the "$" being the first character of the dollar text.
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
    // A withdrawal of $75.00 has six characters with its "$", so it starts at 16 - 0.6 * 6 = 12.4.
    return {ColumnRight(entry.kind) - 0.6 * static_cast<double>(full.size()), y, full.substr(1)};
}

std::vector<FormEntry> PassbookValues(const EntryTable& table)
{
    std::vector<FormEntry> values;
    const double balanceRight = 40;
    // The opening line borrows the first entry's date, so the table must not be empty.
    values.push_back({2, 4, table.Entries.front().date});
    values.push_back({balanceRight - 0.6 * static_cast<double>(FormatDollars(table.Opening).size()), 4,
                      AmountText(table.Opening)});
    for (std::size_t i = 0; i < table.Entries.size(); ++i) {
        // Entry 1 lands on 5.5 and entry 6 on 13, the lines DrawPassbook rules 1.5 apart.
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
        t.Opening = Money::Rounded(Draw(rng) * kOpeningSpan + kLowestOpening);
        int month = DrawBelow(rng, kOpeningMonths) + 1;
        int day = DrawBelow(rng, kLatestFirstDay) + 1;
        const int n = DrawBelow(rng, kEntryCountValues) + kFewestEntries;
        // Up to nine entries may be drawn, and a table of more than six is rejected only
        // afterwards. Testing n first would skip these draws and change the problems that follow.
        DrawEntries(rng, t, n, month, day, kMostDaysBetween, true);
        const int interest = t.Count(EntryKind::Interest);
        const int deposits = t.Count(EntryKind::Deposit);
        const int withdrawals = t.Count(EntryKind::Withdrawal);
        // Two counts that add up to zero leave a single kind: three deposits alone make
        // withdrawals + interest zero.
        const bool oneKind = interest + deposits == 0 || withdrawals + interest == 0 || withdrawals + deposits == 0;
        if (n > kMostEntries || interest > kMostOfAKind || deposits > kMostOfAKind || withdrawals > kMostOfAKind ||
            oneKind || t.NewBalance() < kSmallestNewBalance)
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
