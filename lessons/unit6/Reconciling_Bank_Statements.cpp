/*
 * Draws a random reconciliation problem, turns it into a yes-or-no question and composes the texts
 * of its explanation. generateProblem settles the register side and the outstanding items first,
 * works back to the statement balance that makes both sides agree, and then distorts that balance
 * about half the time. The answer is not stored in the problem: the choices and the closing
 * comment both ask BalancesAgree, so they cannot contradict each other. The order of the random
 * draws decides which problem a given generator state yields, so moving a draw changes the
 * problems.
 */
#include "lessons/unit6/Reconciling_Bank_Statements.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit6 {
namespace {

using lessons::WholeNumberText;

// The first check number is below 40 past one of the first four hundreds,
// the next ones one or two further on; one to three checks and up to two
// deposits are outstanding. The amounts are worked in single precision: the
// register balance 200 to 600 dollars, the interest up to 5, the service
// charge 0.30 to 1.30, a check 40 to 120, a deposit 50 to 150. Half the
// statements are distorted by up to a quarter.
constexpr int kCheckNumberOffsets = 40, kCheckHundreds = 4, kCheckNumberSteps = 2;
// The check count adds 1 to its draw and so runs from 1 to 3; the deposit count uses its draw as
// it is, 0 to 2.
constexpr int kMostChecks = 3, kDepositCountValues = 3;
constexpr float kLowestRegisterBalance = 200.0f, kRegisterBalanceSpan = 400.0f;
constexpr float kMostInterest = 5.0f, kLeastServiceCharge = 0.3f;
constexpr float kLowestCheck = 40.0f, kCheckSpan = 80.0f;
constexpr float kLowestDeposit = 50.0f, kDepositSpan = 100.0f;
constexpr float kDistortedAtMost = 0.5f;
constexpr double kMostDistortion = 0.25;

// Widening a float to double is exact, so the rounding to cents sees precisely the
// single-precision result.
Money RoundedSingle(float dollars) { return Money::Rounded(static_cast<double>(dollars)); }

// "$a + $b = $total".
Text SumLine(const std::vector<Money>& amounts, Money total)
{
    Text line;
    // The plus sign goes in front of each amount but the first: 45.00 and 62.50 give "$45.00 +
    // $62.50 = $107.50".
    for (const Money a : amounts)
        line += (line.empty() ? "" : " + ") + FormatDollars(a);
    return line + " = " + FormatDollars(total);
}

}  // namespace

Money ReconciliationProblem::OutstandingChecksTotal() const
{
    Money total;
    for (const OutstandingCheck& c : OutstandingChecks)
        total += c.Amount;
    return total;
}

Money ReconciliationProblem::OutstandingDepositsTotal() const
{
    Money total;
    for (const Money d : OutstandingDeposits)
        total += d;
    return total;
}

// The statement balance comes from solving the adjusted-balance equation backwards. With a
// register balance of 300.00, interest 2.00 and charge 1.00, the new balance is 301.00; checks of
// 80.00 and deposits of 100.00 then give 301.00 - 100.00 + 80.00 = 281.00.
ReconciliationProblem ReconciliationGenerator::generateProblem(Random& rng) const
{
    ReconciliationProblem p;
    // Drawn in a statement of its own because C++ does not fix the order in which two calls inside
    // one expression run.
    const int r1 = DrawBelow(rng, kCheckNumberOffsets);
    // The first number lies between 101 (0 + 100 + 1) and 440 (39 + 400 + 1). Two further steps of
    // at most 2 reach 444, so the numbers keep to three digits.
    int nextCheck = r1 + 100 * (DrawBelow(rng, kCheckHundreds) + 1) + 1;
    p.RegisterBalance = RoundedSingle(kRegisterBalanceSpan * DrawSingle(rng) + kLowestRegisterBalance);
    p.InterestEarned = RoundedSingle(kMostInterest * DrawSingle(rng));
    p.ServiceCharge = RoundedSingle(DrawSingle(rng) + kLeastServiceCharge);
    const int checkCount = DrawBelow(rng, kMostChecks) + 1;
    for (int i = 0; i < checkCount; ++i) {
        OutstandingCheck c;
        c.CheckNum = WholeNumberText(nextCheck);
        // Steps by 1 or 2, so numbers rise and never repeat. The draw is made after the last check
        // too and is part of the sequence.
        nextCheck += DrawBelow(rng, kCheckNumberSteps) + 1;
        c.Amount = RoundedSingle(kCheckSpan * DrawSingle(rng) + kLowestCheck);
        p.OutstandingChecks.push_back(c);
    }
    const int depositCount = DrawBelow(rng, kDepositCountValues);
    for (int i = 0; i < depositCount; ++i)
        p.OutstandingDeposits.push_back(RoundedSingle(kDepositSpan * DrawSingle(rng) + kLowestDeposit));
    // The statement balance that reconciles exactly.
    p.StatementBalance = p.NewBalance() - p.OutstandingDepositsTotal() + p.OutstandingChecksTotal();
    if (DrawSingle(rng) <= kDistortedAtMost) {
        // Distorted: the answer follows from the rounded balance the form
        // shows, so a distortion too small to change it leaves "Yes" right.
        const double distortion = kMostDistortion * static_cast<double>(DrawSingle(rng));
        // The factor lies between 0.75 and 1.25. A distortion of 0.1 that lowers 281.00 leaves
        // 252.90.
        const double factor = DrawSingle(rng) > 0.5f ? 1 + distortion : 1 - distortion;
        p.StatementBalance = Money::Rounded(factor * p.StatementBalance.dollars());
    }
    return p;
}

ChoiceSet ReconciliationChoices(Random& /*draws nothing*/, const ReconciliationProblem& p)
{
    ChoiceSet c;
    c.ChoiceKind = -1;  // boxes in place
    // Choice texts are filled from index 1, so "Yes" and "No" land on the numbers kBalancesAgree
    // and kBalancesDiffer.
    c.ChoiceText[1] = kReconcilingAnswers[0];
    c.ChoiceText[2] = kReconcilingAnswers[1];
    c.CorrectChoice = p.BalancesAgree();
    return c;
}

ReconciliationQuestion ReconciliationGenerator::buildChoices(const ReconciliationProblem& problem, Random& rng) const
{
    ReconciliationQuestion q;
    q.problem = problem;
    q.choices = ReconciliationChoices(rng, q.problem);
    return q;
}

// Texts that do not apply to the problem stay empty, and WorkedSolution tests for that to skip
// their steps.
ReconciliationWork ReconciliationWorkFor(const ReconciliationProblem& p)
{
    ReconciliationWork w;
    w.registerComment = "We start with our check register balance, which is " + FormatDollars(p.RegisterBalance) + ".";
    w.newBalanceLine = FormatDollars(p.RegisterBalance) + " + " + FormatDollars(p.InterestEarned) + " - " +
                       FormatDollars(p.ServiceCharge) + " = " + FormatDollars(p.NewBalance());
    w.statementComment = "We start with our statement balance, which is " + FormatDollars(p.StatementBalance) + ".";
    // A single check needs no sum, so checksSumLine stays empty and the subtotal line subtracts
    // the check directly.
    if (p.OutstandingChecks.size() == 1) {
        w.checksComment = "Since there is only one outstanding check, we can subtract the amount of this check (" +
                          FormatDollars(p.OutstandingChecks[0].Amount) + ").";
    } else {
        w.checksComment = "Let's add up the amounts of the outstanding checks.";
        std::vector<Money> amounts;
        for (const OutstandingCheck& c : p.OutstandingChecks)
            amounts.push_back(c.Amount);
        w.checksSumLine = SumLine(amounts, p.OutstandingChecksTotal());
    }
    w.subtotalLine = FormatDollars(p.StatementBalance) + " - " + FormatDollars(p.OutstandingChecksTotal()) + " = " +
                     FormatDollars(p.StatementSubtotal());
    switch (p.OutstandingDeposits.size()) {
    case 0:
        w.depositsComment = "There are no outstanding deposits, so we have nothing to add to our subtotal.";
        break;
    case 1:
        w.depositsComment = "Since there is only one outstanding deposit, we can add the amount of this deposit (" +
                            FormatDollars(p.OutstandingDeposits[0]) + ").";
        break;
    default:
        w.depositsComment = "Let's add up the amounts of the outstanding deposits.";
        w.depositsSumLine = SumLine(p.OutstandingDeposits, p.OutstandingDepositsTotal());
        break;
    }
    // Without deposits the adjusted balance equals the subtotal, so there is no addition to show.
    if (p.OutstandingDepositsTotal() > Money{})
        w.adjustedLine = FormatDollars(p.StatementSubtotal()) + " + " + FormatDollars(p.OutstandingDepositsTotal()) +
                         " = " + FormatDollars(p.AdjustedBalance());
    // BalancesAgree returns 1 or 2, both of which count as true, so it has to be compared with the
    // constant.
    w.finalComment = p.BalancesAgree() == kBalancesAgree
                         ? "Because the new balance and the adjusted balance are equal, the account balances."
                         : "Because the new balance and the adjusted balance are different, the account does not "
                           "balance.";
    return w;
}

}  // namespace corvanta::unit6
