// The worked example of Savings Account Deposits with its problem fixed, run
// from the menu: at its last pause the sum of cash and checks and the cash
// received stand in the formula in place of their words, and the net deposit
// is written below it.
#include "../../support/worked_example_reader.h"

#include "lessons/unit7/Savings_Account_Deposits_lesson.h"

using namespace corvanta;
using namespace corvanta::unit7;
using namespace corvanta::lessons::drive;
using namespace corvanta::lessons::reader;

namespace {

using DepositExampleTest = WorkedExamplesOfUnit<7>;

TEST_F(DepositExampleTest, SumsAreMovedIntoTheFormula)
{
    DepositProblem p;
    p.CurrencyAmount = Money::FromDollars(45);
    p.CoinAmount = Money::FromCents(327);
    p.Check1Amount = Money::FromCents(10000);
    p.Check2Amount = Money::FromCents(5050);
    p.CashReceived = Money::FromDollars(30);
    const auto views = RunExample<SavingsAccountDepositsLesson>(kDepositsTitle, p,
                                                                QStringLiteral("savings_deposits_worked"));

    // The problem, the formula, two cash and three checks pauses, the sum,
    // its move, the cash received, its move, the net deposit, the answer.
    ASSERT_EQ(views.size(), 20u);
    EXPECT_EQ(PanelText(views[2].panel, 15, 11, 19), "= (Cash + Checks) -");
    EXPECT_EQ(PanelText(views[6].panel, 17, 1, 30), "Cash = $45.00 + $3.27 = $48.27");
    EXPECT_EQ(PanelText(views[10].panel, 18, 1, 35), "Checks = $100.00 + $50.50 = $150.50");
    const QImage& last = views.back().panel;
    // Both amounts were written at row 18 and rose three rows, level with
    // the formula's signs; nothing of them stayed on the rows they crossed.
    EXPECT_EQ(PanelText(last, 15, 17, 7), "$198.77");
    EXPECT_EQ(PanelText(last, 15, 33, 6), "$30.00");
    EXPECT_EQ(InkDifference(last, 17, 19, {{18, 3, "Net Deposit = "}, {18, 17, "$168.77", kCyan}}), 0);
    EXPECT_EQ(PanelText(last, 15, 11, 1), "=");
    EXPECT_EQ(PanelText(last, 15, 29, 1), "-");
    EXPECT_EQ(PanelText(last, 18, 3, 21), "Net Deposit = $168.77");
    EXPECT_TRUE(CellHasColour(last, 18, 17, kCyan));
}

}  // namespace
