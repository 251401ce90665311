// The worked examples of Check Registers, Bank Statements and Reconciling
// Bank Statements read at their pauses: each lesson runs from the menu into
// its examples with its problem fixed by the test, and every pause keeps the
// lesson panel, the form canvas and the comment.
#include "../../support/lesson_harness.h"
#include "../../support/panel_reader.h"
#include "../../support/test_support.h"
#include "unit6_canvas.h"

#include "lessons/unit6/Bank_Statements_lesson.h"
#include "lessons/unit6/Check_Registers_lesson.h"
#include "lessons/unit6/Reconciling_Bank_Statements_lesson.h"
#include "shell/lesson_registry.h"

using namespace corvanta;
using namespace corvanta::unit6;
using namespace corvanta::lessons::drive;
using namespace corvanta::lessons::reader;

namespace {

struct Pause {
    QImage panel;
    unit6::forms::CanvasView canvas;
    Text comment;
};

// Whether a comment read back holds `words` (cells the reader cannot tell
// read as '?'; blanks are left out of both).
bool Holds(const Text& read, const Text& words)
{
    const auto squeeze = [](const Text& t) {
        Text out;
        for (char c : t)
            if (c != ' ' && c != '?')
                out += c;
        return out;
    };
    return squeeze(read).find(squeeze(words)) != Text::npos;
}

class Unit6WorkedExampleTest : public LessonDriveTest {
protected:
    // The lesson's first example, every pause kept, then No to another
    // example and back to the menu from the practice problem.
    template <class Pinned>
    std::vector<Pause> RunExample(const char* title)
    {
        ScopedLessonRegistration pinned(title, [] { lessons::RunOnce<Pinned>(); });
        std::vector<Pause> pauses;
        std::deque<Step> steps;
        steps.push_back(AtPauseDo([] { frmQM().picNav_Click(2); }));
        steps.push_back(PauseThrough(4, [&] {
            const auto& e = engine();
            LessonWindow& w = frmQM();
            Pause p{w.pnlLesson->image().copy(), unit6::forms::CanvasView::Of(1), {}};
            if (w.picWiperBox->isVisible())
                p.comment = WiperText(w.picWiperBox->image(), e.gWbLeftMargin, e.gWbTopMargin, e.gWbCols, e.gWbRows);
            pauses.push_back(p);
        }));
        dialogs.answers.push_back(MsgResult::No);
        steps.push_back(AtAnswer([] { frmQM().cmdNavigate_Click(3); }));
        Autopilot pilot(std::move(steps));
        RunFromMenu(QString::fromLatin1(title), 6);
        EXPECT_TRUE(pilot.finished());
        EXPECT_FALSE(pilot.ranOut());
        return pauses;
    }

    // The pauses whose panel shows `text` from (row, col).
    static std::vector<std::size_t> Showing(const std::vector<Pause>& pauses, double row, double col, const Text& text)
    {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < pauses.size(); ++i)
            if (PanelText(pauses[i].panel, row, col, static_cast<int>(text.size())) == text)
                found.push_back(i);
        return found;
    }
};

// $300.00, a check of $25.10, a deposit of $120.00 and a check of $10.00.
class PinnedRegister : public CheckRegistersLesson {
protected:
    void GenerateProblem() override
    {
        problem_.InitialBalance = Money::FromDollars(300);
        problem_.Transactions = {{"101", -Money::FromCents(2510), "3/07", "Smith Foods"},
                                 {"", Money::FromDollars(120), "3/09", "Uncle Bob"},
                                 {"102", -Money::FromDollars(10), "3/09", "Joe's Auto"}};
    }
};

// A statement raised far enough that its balance shows four digits.
class PinnedReconciliation : public ReconcilingBankStatementsLesson {
protected:
    void GenerateProblem() override
    {
        problem_.RegisterBalance = Money::FromCents(59950);
        problem_.InterestEarned = Money::FromCents(420);
        problem_.ServiceCharge = Money::FromCents(30);
        problem_.OutstandingChecks = {{"401", Money::FromDollars(110)}};
        problem_.OutstandingDeposits = {};
        problem_.StatementBalance = Money::FromCents(120588);
    }
};

class PinnedStatement : public BankStatementsLesson {
protected:
    void GenerateProblem() override
    {
        problem_.BeginningBalance = Money::FromDollars(150);
        problem_.StatementMonth = "7/";
        problem_.Checks = {{"7/3", "101", Money::FromCents(4540)}, {"7/5", "103", Money::FromDollars(40)}};
        problem_.Deposits = {{"7/2", Money::FromCents(12030)}, {"7/4", Money::FromDollars(100)}};
    }
};

}  // namespace

TEST_F(Unit6WorkedExampleTest, RegisterIsWalkedRowByRowWithItsRunningBalances)
{
    const auto pauses = RunExample<PinnedRegister>(kCheckRegistersTitle);
    ASSERT_EQ(pauses.size(), 3u + 3u * 3u + 1u);
    // Row 1 is highlighted red with its comment, then its line at row 17.
    const Pause& highlighted = pauses[3];
    EXPECT_TRUE(Holds(highlighted.comment, "be subtracted from"))
        << highlighted.comment;
    EXPECT_GT(highlighted.canvas.Count(0, 2, 34, 3, kRed), 50);
    const auto line = Showing(pauses, 17, 1, "$300.00 - $25.10 = $274.90");
    ASSERT_EQ(line, (std::vector<std::size_t>{4, 5}));
    // Then the row is black again and 274 90 stands in its balance column.
    const Pause& written = pauses[5];
    EXPECT_LT(written.canvas.Count(0, 2, 34, 3, kRed), 15);
    EXPECT_GT(written.canvas.Count(34, 2, 40, 3, kBlack), 30);
    EXPECT_EQ(Showing(pauses, 17, 1, "$274.90 + $120.00 = $394.90"), (std::vector<std::size_t>{7, 8}));
    EXPECT_EQ(Showing(pauses, 17, 1, "$394.90 - $10.00 = $384.90"), (std::vector<std::size_t>{10, 11}));
    EXPECT_TRUE(Holds(pauses.back().comment, "So our final balance is $384.90.")) << pauses.back().comment;
    for (const double y : {2.0, 3.0, 4.0})
        EXPECT_GT(pauses.back().canvas.Count(34.2, y, 37.8, y + 1, kBlack), 30) << y;
    EXPECT_EQ(pauses.back().canvas.Count(34.2, 5.15, 37.8, 5.85, kBlack), 0);
}

TEST_F(Unit6WorkedExampleTest, StatementTotalsAndEndingBalanceAreWrittenIntoTheSummaryLine)
{
    const auto pauses = RunExample<PinnedStatement>(kBankStatementsTitle);
    // The checks' total under their cents, one column further right below 100.
    EXPECT_FALSE(Showing(pauses, 18, 8, "85.40").empty());
    EXPECT_FALSE(Showing(pauses, 18, 7, "220.30").empty());
    EXPECT_FALSE(Showing(pauses, 18.5, 9, "= 150.00 + 220.30 - 85.40").empty());
    EXPECT_FALSE(Showing(pauses, 18.5, 9, "= $284.90").empty());
    EXPECT_TRUE(Holds(pauses.back().comment, "This is our final answer.")) << pauses.back().comment;
    for (const double x : {9.2, 22.2, 34.2})
        EXPECT_GT(pauses.back().canvas.Count(x, 10.1, x + 5.6, 11.3, kRed), 20) << x;
}

TEST_F(Unit6WorkedExampleTest, ReconciliationWorksBothBalancesAndShowsTheFourDigitStatementWhole)
{
    const auto pauses = RunExample<PinnedReconciliation>(kReconcilingTitle);
    EXPECT_FALSE(Showing(pauses, 17, 1, "$599.50 + $4.20 - $.30 = $603.40").empty());
    EXPECT_FALSE(Showing(pauses, 17, 1, "$1,205.88 - $110.00 = $1,095.88").empty());
    EXPECT_TRUE(Holds(pauses.back().comment, "are different, the account does not balance."))
        << pauses.back().comment;
    // The subtotal and the adjusted balance start left of their cells.
    const double w = 0.5;  // a character is wider than half a unit of this form
    for (const double y : {6.4, 10.8})
        EXPECT_GT(pauses.back().canvas.Count(35.5 - 2 * w, y, 35.5, y + 0.9, kBlack), 5) << y;
}
