// The worked examples of Check Registers, Bank Statements and Reconciling
// Bank Statements read at their pauses: each lesson runs from the menu into
// its examples with its problem fixed by the test, and every pause keeps the
// lesson panel, the form canvas and the comment.
#include "../../support/worked_example_reader.h"

#include "lessons/unit6/Bank_Statements_lesson.h"
#include "lessons/unit6/Check_Registers_lesson.h"
#include "lessons/unit6/Reconciling_Bank_Statements_lesson.h"

using namespace corvanta;
using namespace corvanta::unit6;
using namespace corvanta::lessons::drive;

namespace {

class Unit6WorkedExampleTest : public WorkedExampleDrive {
protected:
    Unit6WorkedExampleTest() : WorkedExampleDrive(6) {}

    // The indices of the pauses whose panel reads `text` from (row, col).
    static std::vector<std::size_t> Showing(const std::vector<PauseView>& views, double row, double col,
                                            const Text& text)
    {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < views.size(); ++i)
            if (Reads(views[i].panel, row, col, text))
                found.push_back(i);
        return found;
    }
};

// The forms' scales down the canvas.
CanvasView Register(const PauseView& v) { return CanvasView::FromImage(v.canvas, -0.5, 9); }
CanvasView Statement(const PauseView& v) { return CanvasView::FromImage(v.canvas, -0.5, 11.3); }
CanvasView Reconciliation(const PauseView& v) { return CanvasView::FromImage(v.canvas, -0.5, 12.2); }

// $300.00, a check of $25.10, a deposit of $120.00 and a check of $10.00.
RegisterProblem ThreeRows()
{
    RegisterProblem p;
    p.InitialBalance = Money::FromDollars(300);
    p.Transactions = {{"101", -Money::FromCents(2510), "3/07", "Smith Foods"},
                      {"", Money::FromDollars(120), "3/09", "Uncle Bob"},
                      {"102", -Money::FromDollars(10), "3/09", "Joe's Auto"}};
    return p;
}

StatementProblem TwoAndTwo()
{
    StatementProblem p;
    p.BeginningBalance = Money::FromDollars(150);
    p.StatementMonth = "7/";
    p.Checks = {{"7/3", "101", Money::FromCents(4540)}, {"7/5", "103", Money::FromDollars(40)}};
    p.Deposits = {{"7/2", Money::FromCents(12030)}, {"7/4", Money::FromDollars(100)}};
    return p;
}

// A statement raised far enough that its balance shows four digits.
ReconciliationProblem RaisedStatement()
{
    ReconciliationProblem p;
    p.RegisterBalance = Money::FromCents(59950);
    p.InterestEarned = Money::FromCents(420);
    p.ServiceCharge = Money::FromCents(30);
    p.OutstandingChecks = {{"401", Money::FromDollars(110)}};
    p.StatementBalance = Money::FromCents(120588);
    return p;
}

}  // namespace

TEST_F(Unit6WorkedExampleTest, RegisterIsWalkedRowByRowWithItsRunningBalances)
{
    const auto views = RunExample<CheckRegistersLesson>(kCheckRegistersTitle, ThreeRows());
    ASSERT_EQ(views.size(), 3u + 3u * 3u + 1u);
    // Row 1 is highlighted red with its comment, then its line at row 17.
    const PauseView& highlighted = views[3];
    EXPECT_TRUE(SameComment(highlighted.comment, "The highlighted transaction is a check, so this amount should be "
                                                 "subtracted from the balance."));
    EXPECT_GT(Register(highlighted).Count(0, 2, 34, 3, kRed), 50);
    EXPECT_EQ(Showing(views, 17, 1, "$300.00 - $25.10 = $274.90"), (std::vector<std::size_t>{4, 5}));
    // Then the row is black again and 274 90 stands in its balance column.
    EXPECT_LT(Register(views[5]).Count(0, 2, 34, 3, kRed), 15);
    EXPECT_GT(Register(views[5]).Count(34, 2, 40, 3, kBlack), 30);
    EXPECT_TRUE(SameComment(views[6].comment, "The highlighted transaction is a deposit, so this amount should be "
                                              "added to the balance."));
    EXPECT_EQ(Showing(views, 17, 1, "$274.90 + $120.00 = $394.90"), (std::vector<std::size_t>{7, 8}));
    EXPECT_EQ(Showing(views, 17, 1, "$394.90 - $10.00 = $384.90"), (std::vector<std::size_t>{10, 11}));
    EXPECT_TRUE(SameComment(views.back().comment, "So our final balance is $384.90."));
    for (const double y : {2.0, 3.0, 4.0})
        EXPECT_GT(Register(views.back()).Count(34.2, y, 37.8, y + 1, kBlack), 30) << y;
    EXPECT_EQ(Register(views.back()).Count(34.2, 5.15, 37.8, 5.85, kBlack), 0);
}

TEST_F(Unit6WorkedExampleTest, StatementTotalsAndEndingBalanceAreWrittenIntoTheSummaryLine)
{
    const auto views = RunExample<BankStatementsLesson>(kBankStatementsTitle, TwoAndTwo());
    // The checks' total under their cents, one column further right below 100.
    const Text put = "Let's put this amount in the appropriate place on the bank statement.";
    EXPECT_TRUE(Reads(FirstAt(views, put).panel, 18, 8, "85.40"));  // the checks
    EXPECT_TRUE(Reads(At(views, put).panel, 18, 7, "220.30"));      // the deposits
    EXPECT_FALSE(Showing(views, 18.5, 9, "= 150.00 + 220.30 - 85.40").empty());
    EXPECT_FALSE(Showing(views, 18.5, 9, "= $284.90").empty());
    EXPECT_TRUE(SameComment(views.back().comment, "This is our final answer."));
    // The slid lines clear the cyan formula whole: not one pixel row of its
    // tops is left above them.
    EXPECT_EQ(lessons::reader::InkDifference(views.back().panel, 14, 14, {}), 0);
    // All three summary cells after the beginning balance are filled in red.
    for (const double x : {9.2, 22.2, 34.2})
        EXPECT_GT(Statement(views.back()).Count(x, 10.1, x + 5.6, 11.3, kRed), 20) << x;
}

TEST_F(Unit6WorkedExampleTest, ReconciliationWorksBothBalancesAndShowsTheFourDigitStatementWhole)
{
    const auto views = RunExample<ReconcilingBankStatementsLesson>(kReconcilingTitle, RaisedStatement());
    EXPECT_FALSE(Showing(views, 17, 1, "$599.50 + $4.20 - $.30 = $603.40").empty());
    EXPECT_FALSE(Showing(views, 17, 1, "$1,205.88 - $110.00 = $1,095.88").empty());
    At(views, "Since there is only one outstanding check, we can subtract the amount of this check ($110.00).");
    At(views, "There are no outstanding deposits, so we have nothing to add to our subtotal.");
    EXPECT_TRUE(SameComment(views.back().comment, "Because the new balance and the adjusted balance are different, "
                                                  "the account does not balance."));
    // The subtotal and the adjusted balance start left of their cells
    // (a character is wider than half a unit of this form).
    for (const double y : {6.4, 10.8})
        EXPECT_GT(Reconciliation(views.back()).Count(35.5 - 1, y, 35.5, y + 0.9, kBlack), 5) << y;
}
