#include "lessons/unit6/Reconciling_Bank_Statements.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit6 {
namespace {

using lessons::WholeNumberText;

Money RoundedSingle(float dollars) { return Money::Rounded(static_cast<double>(dollars)); }

// "$a + $b = $total".
Text SumLine(const std::vector<Money>& amounts, Money total)
{
    Text line;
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

ReconciliationProblem ReconciliationGenerator::generateProblem(Random& rng) const
{
    ReconciliationProblem p;
    const int r1 = DrawBelow(rng, 40);
    int nextCheck = r1 + 100 * (DrawBelow(rng, 4) + 1) + 1;
    p.RegisterBalance = RoundedSingle(400.0f * DrawSingle(rng) + 200.0f);
    p.InterestEarned = RoundedSingle(5.0f * DrawSingle(rng));
    p.ServiceCharge = RoundedSingle(DrawSingle(rng) + 0.3f);
    const int checkCount = DrawBelow(rng, 3) + 1;
    for (int i = 0; i < checkCount; ++i) {
        OutstandingCheck c;
        c.CheckNum = WholeNumberText(nextCheck);
        nextCheck += DrawBelow(rng, 2) + 1;
        c.Amount = RoundedSingle(80.0f * DrawSingle(rng) + 40.0f);
        p.OutstandingChecks.push_back(c);
    }
    const int depositCount = DrawBelow(rng, 3);
    for (int i = 0; i < depositCount; ++i)
        p.OutstandingDeposits.push_back(RoundedSingle(100.0f * DrawSingle(rng) + 50.0f));
    // The statement balance that reconciles exactly.
    p.StatementBalance = p.NewBalance() - p.OutstandingDepositsTotal() + p.OutstandingChecksTotal();
    if (DrawSingle(rng) <= 0.5f) {
        // Distorted: the answer follows from the rounded balance the form
        // shows, so a distortion too small to change it leaves "Yes" right.
        const double distortion = 0.25 * static_cast<double>(DrawSingle(rng));
        const double factor = DrawSingle(rng) > 0.5f ? 1 + distortion : 1 - distortion;
        p.StatementBalance = Money::Rounded(factor * p.StatementBalance.dollars());
    }
    return p;
}

ChoiceSet ReconciliationChoices(Random& /*draws nothing*/, const ReconciliationProblem& p)
{
    ChoiceSet c;
    c.ChoiceKind = -1;  // boxes in place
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

ReconciliationWork ReconciliationWorkFor(const ReconciliationProblem& p)
{
    ReconciliationWork w;
    w.registerComment = "We start with our check register balance, which is " + FormatDollars(p.RegisterBalance) + ".";
    w.newBalanceLine = FormatDollars(p.RegisterBalance) + " + " + FormatDollars(p.InterestEarned) + " - " +
                       FormatDollars(p.ServiceCharge) + " = " + FormatDollars(p.NewBalance());
    w.statementComment = "We start with our statement balance, which is " + FormatDollars(p.StatementBalance) + ".";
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
    if (p.OutstandingDepositsTotal() > Money{})
        w.adjustedLine = FormatDollars(p.StatementSubtotal()) + " + " + FormatDollars(p.OutstandingDepositsTotal()) +
                         " = " + FormatDollars(p.AdjustedBalance());
    w.finalComment = p.BalancesAgree() == kBalancesAgree
                         ? "Because the new balance and the adjusted balance are equal, the account balances."
                         : "Because the new balance and the adjusted balance are different, the account does not "
                           "balance.";
    return w;
}

}  // namespace corvanta::unit6
