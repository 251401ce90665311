/*
 * Turns the amounts of one deposit problem into what the lesson shows: the answer choices, the
 * filled cells of the ticket and the texts of the worked explanation. Nothing is drawn here; the
 * results are plain data that the lesson places on its canvas and text rows. A line that a problem
 * doesn't need stays empty, and the lesson tests for that to skip the step.
 */
#include "lessons/frame/net_deposit.h"

#include "lesson_window/number_format.h"

namespace corvanta::lessons {

ChoiceSet DepositChoices(Random& rng, const DepositProblem& p)
{
    // The spread is a quarter of this amount, so the draws must keep it at kSmallestNetDeposit or
    // more: checks of 50.00 with 75 received back would give -25.00 and a spread of -6.25.
    const Money net = p.NetDeposit();
    return lessons::MoneyChoices(rng, net);
}

std::vector<TicketAmount> TicketAmounts(const DepositProblem& p)
{
    // Tops of the rows, in the order of the amounts below; the two arrays must stay in step. Row 2
    // holds only the label of the checks and row 5 the total, so neither has an entry.
    static constexpr double kRowTop[] = {0.05, 1.05, 3.05, 4.05, 6.05};
    const Money amounts[] = {p.CurrencyAmount, p.CoinAmount, p.Check1Amount, p.Check2Amount, p.CashReceived};
    std::vector<TicketAmount> cells;
    for (int i = 0; i < 5; ++i) {
        if (amounts[i] == Money{})
            continue;
        TicketAmount cell;
        cell.y = kRowTop[i];
        // The dollars are set flush right by their length: with the leading blank, " 45" has 3
        // characters and starts at 36 - 1.98 = 34.02.
        SplitDollarsAndCents(amounts[i], cell.dollars, cell.cents);
        // The dollars end just left of the rule between dollars and cents.
        cell.dollarsX = 36 - 0.66 * Length(cell.dollars);
        cell.centsX = 36.8;
        cells.push_back(cell);
    }
    return cells;
}

DepositWork DepositWorkFor(const DepositProblem& p)
{
    const Text currency = FormatDollars(p.CurrencyAmount);
    const Text coin = FormatDollars(p.CoinAmount);
    const Text cash = FormatDollars(p.Cash());
    const bool hasCurrency = p.CurrencyAmount != Money{};
    const bool hasCoin = p.CoinAmount != Money{};
    DepositWork w;
    // The comment names what is missing. Only the last case fills cashSumLine, so that line also
    // tells the code below whether there is a sum to continue.
    if (!hasCurrency && !hasCoin) {
        w.cashComment = "In this case there is no currency and no coin, so the amount of cash is zero.";
    } else if (!hasCoin) {
        w.cashComment = "In this case there is no coin, so the amount of cash is just " + currency + ".";
    } else if (!hasCurrency) {
        w.cashComment = "In this case there is no currency, so the amount of cash is just " + coin + ".";
    } else {
        w.cashComment = "Let's add our currency to our coin to get the amount of cash.";
        w.cashSumLine = "Cash = " + currency + " + " + coin;
    }
    if (w.cashSumLine.empty()) {
        w.cashTotalLine = "Cash = " + cash;
    } else {
        w.cashTotalLine = " = " + cash;
        // The total goes on right behind the sum: "Cash = " and " + " take 10 columns, so $45.00
        // and $3.27 end at column 21 and the total starts at 6 + 5 + 11 = 22.
        w.cashTotalCol = Length(currency) + Length(coin) + 11;
    }

    const Text check1 = FormatDollars(p.Check1Amount);
    const Text checks = FormatDollars(p.Checks());
    // With one check the sum line is already the result, and checksTotalLine stays empty.
    if (p.Check2Amount == Money{}) {
        w.checksComment = "Since there is only one check, we know the amount of checks is " + check1 + ".";
        w.checksSumLine = "Checks = " + check1;
    } else {
        const Text check2 = FormatDollars(p.Check2Amount);
        w.checksComment = "To find the amount of checks, we simply add the two amounts listed as checks.";
        w.checksSumLine = "Checks = " + check1 + " + " + check2;
        w.checksTotalLine = " = " + checks;
        // As for the cash, but "Checks = " is two characters longer: $100.00 and $50.00 give 7 + 6
        // + 13 = 26.
        w.checksTotalCol = Length(check1) + Length(check2) + 13;
    }

    w.cashPlusChecksSumLine = "Cash + Checks = " + cash + " + " + checks;
    w.cashPlusChecksLine = "Cash + Checks = " + FormatDollars(p.CashPlusChecks());
    w.cashReceivedAmount = FormatDollars(p.CashReceived);
    w.cashReceivedLine = "Cash Received = " + w.cashReceivedAmount;
    w.netDepositAmount = FormatDollars(p.NetDeposit());
    w.netDepositLine = "Net Deposit = " + w.netDepositAmount;
    w.finalComment = "This is our final answer.  The \\rnet deposit\\z is " + w.netDepositAmount + ".";
    return w;
}

}  // namespace corvanta::lessons
