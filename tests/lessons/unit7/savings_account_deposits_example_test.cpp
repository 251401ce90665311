// The worked example of Savings Account Deposits with its problem fixed, run
// from the menu: at its last pause the sum of cash and checks and the cash
// received stand in the formula in place of their words, and the net deposit
// is written below it.
#include "../../support/lesson_harness.h"
#include "../../support/panel_reader.h"
#include "../../support/test_support.h"

#include "lessons/unit7/Savings_Account_Deposits_lesson.h"
#include "shell/lesson_registry.h"

#include <QDir>

using namespace corvanta;
using namespace corvanta::unit7;
using namespace corvanta::lessons::drive;
using namespace corvanta::lessons::reader;

namespace {

class PinnedDeposit : public SavingsAccountDepositsLesson {
public:
    explicit PinnedDeposit(DepositProblem p) : pinned_(p) {}

private:
    void GenerateProblem() override { problem_ = pinned_; }
    DepositProblem pinned_;
};

using DepositExampleTest = LessonDriveTest;

TEST_F(DepositExampleTest, SumsAreMovedIntoTheFormula)
{
    DepositProblem p;
    p.CurrencyAmount = Money::FromDollars(45);
    p.CoinAmount = Money::FromCents(327);
    p.Check1Amount = Money::FromCents(10000);
    p.Check2Amount = Money::FromCents(5050);
    p.CashReceived = Money::FromDollars(30);
    const ScopedLessonRegistration pin(kDepositsTitle, [p] {
        PinnedDeposit lesson(p);
        lesson.Run();
    });

    std::vector<QImage> pauses;
    bool cyanAnswer = false;
    std::deque<Step> steps;
    steps.push_back(AtPauseDo([] { frmQM().picNav_Click(2); }));  // straight to the examples
    steps.push_back(PauseThrough(4, [&] { 
        pauses.push_back(frmQM().pnlLesson->image().copy());
        cyanAnswer = CellHasInk(*frmQM().pnlLesson, 18, 17, kCyan);
    }));
    dialogs.answers.push_back(MsgResult::No);
    steps.push_back(AtAnswer([] { frmQM().cmdNavigate_Click(3); }));
    Autopilot pilot(std::move(steps));
    RunFromMenu(QString::fromLatin1(kDepositsTitle), 7);
    EXPECT_TRUE(pilot.finished());

    // The problem, the formula, two cash and three checks pauses, the sum,
    // its move, the cash received, its move, the net deposit, the answer.
    ASSERT_EQ(pauses.size(), 20u);
    EXPECT_EQ(PanelText(pauses[2], 15, 11, 19), "= (Cash + Checks) -");
    EXPECT_EQ(PanelText(pauses[6], 17, 1, 30), "Cash = $45.00 + $3.27 = $48.27");
    EXPECT_EQ(PanelText(pauses[10], 18, 1, 35), "Checks = $100.00 + $50.50 = $150.50");
    const QImage& last = pauses.back();
    // Both amounts were written at row 18 and rose three rows, level with
    // the formula's signs; nothing of them stayed on the rows they crossed.
    EXPECT_EQ(PanelText(last, 15, 17, 7), "$198.77");
    EXPECT_EQ(PanelText(last, 15, 33, 6), "$30.00");
    EXPECT_EQ(InkDifference(last, 17, 19, {{18, 3, "Net Deposit = "}, {18, 17, "$168.77", kCyan}}), 0);
    EXPECT_EQ(PanelText(last, 15, 11, 1), "=");
    EXPECT_EQ(PanelText(last, 15, 29, 1), "-");
    EXPECT_EQ(PanelText(last, 18, 3, 21), "Net Deposit = $168.77");
    EXPECT_TRUE(cyanAnswer);
    frmQM().grab().save(QDir(testOutputDir()).filePath(QStringLiteral("savings_deposits_worked.png")));
}

}  // namespace
