#include "lessons/unit7/Savings_Account_Deposits.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit7 {
namespace {

using lessons::Draw;
using lessons::DrawBelow;
using lessons::Length;

// Round2(Rnd x 300 + 50): a check of 50.00 to 350.00.
Money DrawCheck() { return Money::Rounded(Draw() * 300 + 50); }

}  // namespace

DepositProblem DepositGenerator::generateProblem() const
{
    DepositProblem p;
    if (Draw() >= 0.5)
        p.Currency = Money::FromDollars(DrawBelow(100));
    if (Draw() >= 0.5)
        p.Coin = Money::Rounded(Draw() * 10);
    p.FirstCheck = DrawCheck();
    if (Draw() >= 0.5)
        p.SecondCheck = DrawCheck();
    // Drawn again while it is more than the total or leaves less than the
    // smallest net deposit; 25 always fits, the first check being 50 or more.
    lessons::RedrawGuard guard(kDepositsTitle);
    do {
        guard.nextTry();
        p.CashReceived = Money::FromDollars(25 + 5 * DrawBelow(11));
    } while (p.CashReceived > p.Total() || p.NetDeposit() < kSmallestNetDeposit);
    return p;
}

ChoiceSet DepositChoices(const DepositProblem& p)
{
    const Money net = p.NetDeposit();
    return lessons::MoneyChoices(net, 0.25 * net.dollars());
}

DepositQuestion DepositGenerator::generate() const
{
    DepositQuestion q;
    q.problem = generateProblem();
    q.choices = DepositChoices(q.problem);
    return q;
}

std::vector<FormEntry> DepositSlipEntries(const DepositProblem& p)
{
    struct Cell {
        Money amount;
        double y;
    };
    const Cell cells[] = {{p.Currency, 0.05}, {p.Coin, 1.05}, {p.FirstCheck, 3.05}, {p.SecondCheck, 4.05},
                          {p.CashReceived, 6.05}};
    std::vector<FormEntry> entries;
    for (const Cell& cell : cells) {
        if (cell.amount == Money{})
            continue;
        Text dollars, cents;
        SplitDollarsAndCents(cell.amount, dollars, cents);
        // The dollars end just left of the line between dollars and cents.
        entries.push_back({36 - 0.66 * Length(dollars), cell.y, dollars});
        entries.push_back({36.8, cell.y, cents});
    }
    return entries;
}

DepositWork DepositWorkFor(const DepositProblem& p)
{
    const Text currency = FormatDollars(p.Currency), coin = FormatDollars(p.Coin);
    const Text cash = FormatDollars(p.Cash()), checks = FormatDollars(p.Checks());
    const Text firstCheck = FormatDollars(p.FirstCheck);
    const bool hasCurrency = p.Currency != Money{}, hasCoin = p.Coin != Money{};
    DepositWork w;
    if (!hasCurrency && !hasCoin)
        w.cashComment = "In this case there is no currency and no coin, so the amount of cash is zero.";
    else if (!hasCoin)
        w.cashComment = "In this case there is no coin, so the amount of cash is just " + currency + ".";
    else if (!hasCurrency)
        w.cashComment = "In this case there is no currency, so the amount of cash is just " + coin + ".";
    else
        w.cashComment = "Let's add our currency to our coin to get the amount of cash.";
    if (hasCurrency && hasCoin) {
        w.cashSum = "Cash = " + currency + " + " + coin;
        w.cashLine = " = " + cash;
        w.cashLineCol = Length(currency) + Length(coin) + 11;
    } else {
        w.cashLine = "Cash = " + cash;
    }

    if (p.SecondCheck == Money{}) {
        w.checksComment = "Since there is only one check, we know the amount of checks is " + firstCheck + ".";
        w.checksSum = "Checks = " + firstCheck;
    } else {
        const Text secondCheck = FormatDollars(p.SecondCheck);
        w.checksComment = "To find the amount of checks, we simply add the two amounts listed as checks.";
        w.checksSum = "Checks = " + firstCheck + " + " + secondCheck;
        w.checksLine = " = " + checks;
        w.checksLineCol = Length(firstCheck) + Length(secondCheck) + 13;
    }

    w.cashPlusChecksSum = "Cash + Checks = " + cash + " + " + checks;
    w.cashPlusChecks = "Cash + Checks = " + FormatDollars(p.Total());
    w.cashReceivedAmount = FormatDollars(p.CashReceived);
    w.cashReceived = "Cash Received = " + w.cashReceivedAmount;
    w.netDepositAmount = FormatDollars(p.NetDeposit());
    w.netDeposit = "Net Deposit = " + w.netDepositAmount;
    w.finalComment = "This is our final answer.  The \\rnet deposit\\z is " + w.netDepositAmount + ".";
    return w;
}

}  // namespace corvanta::unit7
