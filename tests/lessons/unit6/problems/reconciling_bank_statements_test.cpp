/*
 * Reconciliation problems ask whether a bank statement and a register agree, and each answer is
 * judged here again from the figures the form shows. One balance is the register plus interest
 * less the service charge; the other is the statement less outstanding checks plus outstanding
 * deposits. The sweep runs its own loop over the seeds because it also reads the state of the
 * random generator, which tells from the number of draws whether the statement balance was
 * distorted. It keeps every question and then replays the seeds in another order to compare them.
 * Fixed problems and pinned seeds follow.
 */
#include "lessons/unit6/Reconciling_Bank_Statements.h"
#include "lessons/unit6/unit6_money.h"
#include "unit6_sweep.h"

#include <gtest/gtest.h>

using namespace corvanta;
using namespace corvanta::unit6;
using namespace corvanta::unit6::sweep;

TEST(ReconcilingBankStatementsSweep, EverySeedIsJudgedFromTheBalancesTheFormShows)
{
    Random rng;
    resetForTest();
    int no = 0, fourDigits = 0, negative = 0, noDeposits = 0, oneCheck = 0;
    Findings f;
    std::vector<ReconciliationQuestion> first;
    first.reserve(kLastSeed + 1);
    for (int seed = 0; seed <= kLastSeed; ++seed) {
        rng.seed(static_cast<std::uint32_t>(seed));
        const ReconciliationQuestion q = ReconciliationGenerator{}.generate(rng);
        // Taken right after generate, before the next seeding, so it marks the end of all draws
        // for this question. The count of draws further down is measured against it.
        const std::uint32_t after = rng.state();
        rng.seed(static_cast<std::uint32_t>(seed));
        // generateProblem alone must draw the same values as generate does, or an explanation
        // would describe another problem than the one asked.
        if (!(ReconciliationGenerator{}.generateProblem(rng) == q.problem))
            f.add(seed, "the explanation path draws another problem");
        // Every pass through the loop adds exactly one question, which is why the replay can use
        // the seed as an index. A continue placed above this line would shift all later entries.
        first.push_back(q);
        const ReconciliationProblem& p = q.problem;
        const std::int64_t reg = p.RegisterBalance.cents(), interest = p.InterestEarned.cents(),
                           charge = p.ServiceCharge.cents();
        // The form holds one to three checks and up to two deposits. Interest may be zero, but the
        // service charge is at least .30.
        if (reg < 20000 || reg > 60000 || interest < 0 || interest > 500 || charge < 30 || charge > 130 ||
            p.OutstandingChecks.empty() || p.OutstandingChecks.size() > 3 || p.OutstandingDeposits.size() > 2)
            f.add(seed, "values ", reg, " ", interest, " ", charge);
        oneCheck += p.OutstandingChecks.size() == 1;
        noDeposits += p.OutstandingDeposits.empty();
        std::int64_t checks = 0, deposits = 0;
        int last = 0;
        for (const OutstandingCheck& c : p.OutstandingChecks) {
            const int number = std::stoi(c.CheckNum);
            // Zero in last marks the first check, which may have any three-digit number; the
            // following ones rise by 1 or 2.
            if (c.Amount.cents() < 4000 || c.Amount.cents() > 12000 || c.CheckNum.size() != 3 ||
                (last && (number - last < 1 || number - last > 2)))
                f.add(seed, "check ", c.CheckNum, " ", c.Amount.cents());
            last = number;
            checks += c.Amount.cents();
        }
        for (const Money d : p.OutstandingDeposits) {
            if (d.cents() < 5000 || d.cents() > 15000)
                f.add(seed, "deposit ", d.cents());
            deposits += d.cents();
        }
        // Both balances computed apart from the figures on the form.
        const std::int64_t newBalance = reg + interest - charge;
        const std::int64_t shown = p.StatementBalance.cents();
        const std::int64_t adjusted = shown - checks + deposits;
        // The answers are numbered like the boxes, 1 for Yes and 2 for No, and BalancesAgree
        // returns the same numbers.
        const int expected = adjusted == newBalance ? 1 : 2;
        if (q.choices.CorrectChoice != expected || p.BalancesAgree() != expected)
            f.add(seed, "judged ", q.choices.CorrectChoice, " but the shown balances give ", expected);
        // A disagreeing statement lies within a quarter of the one that reconciles.
        const std::int64_t reconciling = newBalance - deposits + checks;
        const std::int64_t off = shown - reconciling;
        // Multiplying by 4 keeps the test in whole cents, and the added 4 allows one cent of
        // rounding. For 50175 cents the limit is 50179, so a difference of 12544 cents passes and
        // 12545 fails.
        if (4 * (off < 0 ? -off : off) > (reconciling < 0 ? -reconciling : reconciling) + 4)
            f.add(seed, "statement ", shown, " is more than a quarter off ", reconciling);
        no += expected == 2;
        if (q.choices.ChoiceKind != -1 || q.choices.ChoiceText[1] != "Yes" || q.choices.ChoiceText[2] != "No")
            f.add(seed, "answer boxes ", q.choices.ChoiceText[1], " ", q.choices.ChoiceText[2]);
        // Cells: six columns or the whole longer text, never cut.
        for (const Money m : {p.StatementBalance, p.StatementSubtotal(), p.AdjustedBalance(), p.NewBalance()}) {
            const Text cell = AmountCellText(m);
            const Text whole = FormatDollars(m);
            // The search for npos has to come before the last comparison, since substr would throw
            // on a cell of spaces only. The rest says that the cell without its padding is the
            // formatted amount without the dollar sign.
            if (Columns(cell) < 6 || cell.find_first_not_of(' ') == Text::npos ||
                StripChars(whole, "$") != cell.substr(cell.find_first_not_of(' ')))
                f.add(seed, "cell '", cell, "' of ", whole);
            // These are the amounts that need more than six columns: 1,000.00 or more, and -100.00
            // or less. The counters show later that both kinds occurred.
            fourDigits += m.cents() >= 100000;
            negative += m.cents() <= -10000;
        }
        const ReconciliationWork w = ReconciliationWorkFor(p);
        for (const Text& line : {w.newBalanceLine, w.checksSumLine, w.subtotalLine, w.depositsSumLine, w.adjustedLine})
            CheckLine(line, 1, seed, f);
        // A sum of checks is written only for two or more checks, and a sum of deposits only for
        // two. The adjusted line is left out when there are no deposits at all.
        if (w.checksSumLine.empty() != (p.OutstandingChecks.size() == 1) ||
            w.depositsSumLine.empty() != (p.OutstandingDeposits.size() != 2) ||
            w.adjustedLine.empty() != p.OutstandingDeposits.empty())
            f.add(seed, "worked lines do not follow the counts");
        if ((expected == 1) != (w.finalComment.find("are equal") != Text::npos))
            f.add(seed, "the final comment does not follow the answer");
        // Whether the statement was distorted, from the number of draws: the
        // values, then one draw for agreement and two more for a distortion.
        const int undistorted = 2 + 3 + 1 + 2 * static_cast<int>(p.OutstandingChecks.size()) + 1 +
                                static_cast<int>(p.OutstandingDeposits.size()) + 1;
        rng.seed(static_cast<std::uint32_t>(seed));
        for (int i = 0; i < undistorted; ++i)
            rng.next();
        // Starting from the same seed, the state after this many draws equals the saved one only
        // if the generator stopped there. Otherwise exactly two further draws must reach it.
        const bool distorted = rng.state() != after;
        if (distorted) {
            rng.next();
            rng.next();
            if (rng.state() != after)
                f.add(seed, "the problem takes neither ", undistorted, " nor ", undistorted + 2, " draws");
        }
        // A distortion too small to change the rounded balance leaves "Yes"
        // right (no seed of the range draws one that small; the rule holds
        // for every seed all the same).
        if (distorted && shown == reconciling && expected != 1)
            f.add(seed, "an unchanged statement balance is judged No");
        if (!distorted && expected != 1)
            f.add(seed, "an undistorted statement is judged No");
    }
    for (int k = 0; k <= kLastSeed; ++k) {
        // Neighbouring values of k give seeds 7919 apart, wrapped into the range, so each question
        // is made after a different one than in the first pass. A value left over from the
        // previous problem would then show as a difference.
        const int seed = static_cast<int>((static_cast<std::int64_t>(k) * 7919 + 12345) % (kLastSeed + 1));
        rng.seed(static_cast<std::uint32_t>(seed));
        if (!(ReconciliationGenerator{}.generate(rng) == first[static_cast<std::size_t>(seed)]))
            f.add(seed, "a replay differs after another problem");
    }
    // The findings are asserted once, after both passes, so a fault in one seed does not end the
    // sweep early.
    EXPECT_EQ(f.count(), 0);
    // The count of No answers is limited on both sides, so a change that shifts the balance
    // between Yes and No is noticed even if each single question is still judged correctly.
    EXPECT_GT(no, 15000);
    EXPECT_LT(no, 17000);
    EXPECT_GT(fourDigits, 0);
    EXPECT_GT(negative, 0);
    EXPECT_GT(noDeposits, 9000);
    EXPECT_GT(oneCheck, 9000);
}

TEST(ReconcilingBankStatements, LongAmountsAreShownWholeEndingAtTheCellsEdge)
{
    EXPECT_EQ(AmountCellText(Money::FromCents(120588)), "1,205.88");
    // Shorter amounts are padded to six columns. An amount under a dollar has no leading 0, but
    // zero itself is shown as 0.00.
    EXPECT_EQ(AmountCellText(Money::FromCents(4567)), " 45.67");
    EXPECT_EQ(AmountCellText(Money{}), "  0.00");
    EXPECT_EQ(AmountCellText(Money::FromCents(45)), "   .45");
    // The expected text comes from FormatDollars, so the cell must follow however that function
    // writes a negative amount. The seven characters then show that it was not cut to six.
    EXPECT_EQ(AmountCellText(Money::FromCents(-11660)), StripChars(FormatDollars(Money::FromCents(-11660)), "$"));
    EXPECT_EQ(AmountCellText(Money::FromCents(-11660)).size(), 7u);
}

TEST(ReconcilingBankStatements, WorkedLinesFollowTheCounts)
{
    ReconciliationProblem p;
    p.RegisterBalance = Money::FromCents(45000);
    p.InterestEarned = Money::FromCents(250);
    p.ServiceCharge = Money::FromCents(75);
    p.OutstandingChecks = {{"101", Money::FromCents(5000)}};
    // The statement is built to reconcile: 450.00 + 2.50 - .75 = 451.75 on the register side, plus
    // the 50.00 check that the bank has not seen, gives 501.75.
    p.StatementBalance = Money::FromCents(45000 + 250 - 75 + 5000);
    ReconciliationWork w = ReconciliationWorkFor(p);
    EXPECT_EQ(p.BalancesAgree(), 1);
    EXPECT_EQ(w.newBalanceLine, "$450.00 + $2.50 - $.75 = $451.75");
    EXPECT_EQ(w.checksComment,
              "Since there is only one outstanding check, we can subtract the amount of this check ($50.00).");
    EXPECT_EQ(w.checksSumLine, "");
    EXPECT_EQ(w.subtotalLine, "$501.75 - $50.00 = $451.75");
    EXPECT_EQ(w.depositsComment, "There are no outstanding deposits, so we have nothing to add to our subtotal.");
    EXPECT_EQ(w.adjustedLine, "");
    EXPECT_EQ(w.finalComment, "Because the new balance and the adjusted balance are equal, the account balances.");

    // The statement stays at 501.75 while the lists grow. Less 90.00 of checks it is 411.75, plus
    // 135.25 of deposits 547.00, which no longer equals 451.75, so the answer turns to No.
    p.OutstandingChecks.push_back({"103", Money::FromCents(4000)});
    p.OutstandingDeposits = {Money::FromCents(6000), Money::FromCents(7525)};
    // The work is made again from the changed problem before its lines are compared.
    w = ReconciliationWorkFor(p);
    EXPECT_EQ(w.checksSumLine, "$50.00 + $40.00 = $90.00");
    EXPECT_EQ(w.depositsSumLine, "$60.00 + $75.25 = $135.25");
    EXPECT_EQ(w.adjustedLine, "$411.75 + $135.25 = $547.00");
    EXPECT_EQ(p.BalancesAgree(), 2);
    EXPECT_EQ(w.finalComment,
              "Because the new balance and the adjusted balance are different, the account does not balance.");
}

TEST(ReconcilingBankStatements, PinnedSeedsKeepTheirProblems)
{
    Random rng;
    resetForTest();
    struct Pin {
        int seed;
        std::int64_t statement;
        int agree;
    };
    // The last value is the judged answer, 1 for Yes and 2 for No; seed 32766 is the pin where the
    // statement does not agree.
    const Pin pins[] = {{0, 20336, 1}, {1, 22590, 1}, {4242, 42677, 1}, {32766, 28868, 2}};
    for (const Pin& pin : pins) {
        rng.seed(static_cast<std::uint32_t>(pin.seed));
        const ReconciliationProblem p = ReconciliationGenerator{}.generateProblem(rng);
        EXPECT_EQ(p.StatementBalance.cents(), pin.statement) << pin.seed;
        EXPECT_EQ(p.BalancesAgree(), pin.agree) << pin.seed;
    }
}
