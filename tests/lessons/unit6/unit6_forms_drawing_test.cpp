// The register, the bank statement and the reconciliation statement on
// their form canvases: highlighting a register row and restoring it, the
// statement's red figures, and amounts longer than a cell shown whole,
// ending at the cell's right edge.
#include "../../support/lesson_harness.h"

#include "../../support/test_support.h"
#include "drawing/form_canvas.h"
#include "lessons/unit6/Bank_Statements_lesson.h"
#include "lessons/unit6/Check_Registers_lesson.h"
#include "lessons/unit6/Reconciling_Bank_Statements_lesson.h"

#include <QDir>

using namespace corvanta;
using namespace corvanta::unit6;
using namespace corvanta::lessons::drive;

namespace {

class Unit6FormsTest : public LessonDriveTest {
protected:
    void SetUp() override
    {
        LessonDriveTest::SetUp();
        engine().startActivity(6, 3, 0, false, false);
        frmQM().show();
    }

    // Pixels of a colour in the box between two corners of the form's scale.
    static int Count(double x1, double y1, double x2, double y2, Colour colour)
    {
        return lessons::drive::CanvasView::Of(1).Count(x1, y1, x2, y2, colour);
    }
    static void Save(const char* name)
    {
        frmQM().grab().save(QDir(testOutputDir()).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    }
};

}  // namespace

TEST_F(Unit6FormsTest, RegisterRowIsHighlightedAndRestored)
{
    Random rng;
    rng.seed(1);
    const RegisterProblem p = RegisterGenerator{}.generateProblem(rng);
    DrawCheckRegister(p);
    EXPECT_TRUE(FormSurface(1).isVisible());
    EXPECT_EQ(Count(0, -0.5, 40, 9, kRed), 0);
    // The balance column below the starting balance is empty.
    EXPECT_GT(Count(34, 1, 40, 2, kBlack), 20);
    EXPECT_LT(Count(34.2, 2.1, 37.9, 2.9, kBlack), 3);
    ShowRegisterRow(p, 1, true);
    EXPECT_GT(Count(0, 2, 34, 3, kRed), 50);
    EXPECT_EQ(Count(0, 3, 40, 9, kRed), 0);
    ShowRegisterRow(p, 1, false);
    WriteRegisterBalance(1, p.BalanceAfter(1));
    EXPECT_LT(Count(0, 2, 40, 3, kRed), 15);  // antialiased edges at most
    EXPECT_GT(Count(34.2, 2.1, 37.9, 2.9, kBlack), 20);
    Save("unit6_register_form");
}

TEST_F(Unit6FormsTest, StatementShowsItsFiguresInRedAndTheSummaryCellsEmpty)
{
    Random rng;
    rng.seed(4242);
    const StatementProblem p = StatementGenerator{}.generateProblem(rng);
    DrawBankStatement(p);
    EXPECT_GT(Count(0, 4.2, 17, 5.4, kRed), 50);
    EXPECT_GT(Count(17, 4.2, 31.5, 5.4, kRed), 50);
    EXPECT_GT(Count(0, 10.1, 9, 11.3, kRed), 30);
    EXPECT_EQ(Count(9.2, 10.1, 40, 11.3, kRed), 0);
    WriteSummaryCell(35.5, p.EndingBalance());
    EXPECT_GT(Count(34.2, 10.1, 40, 11.3, kRed), 30);
    Save("unit6_statement_form");
}

TEST_F(Unit6FormsTest, ReconciliationShowsFourDigitAndNegativeAmountsWhole)
{
    ReconciliationProblem p;
    p.RegisterBalance = Money::FromCents(59950);
    p.InterestEarned = Money::FromCents(420);
    p.ServiceCharge = Money::FromCents(30);
    p.OutstandingChecks = {{"401", Money::FromCents(11000)}};
    p.StatementBalance = Money::FromCents(120588);
    DrawReconciliationStatement(p);
    const Surface& s = FormSurface(1);
    const double w = s.fromPixelX(s.textWidth(QStringLiteral("0"))) - s.fromPixelX(0);
    // "1,205.88" starts two columns left of the cell and ends at its edge.
    EXPECT_DOUBLE_EQ(CellStart(35.5, 8, w), 35.5 - 2 * w);
    EXPECT_DOUBLE_EQ(CellStart(35.5, 6, w), 35.5);
    EXPECT_GT(Count(35.5 - 2 * w, 1.9, 35.5, 2.8, kRed), 10);
    EXPECT_EQ(Count(35.5 + 6 * w + 0.2, 1.9, 40, 2.8, kRed), 0);
    // A negative subtotal keeps its sign and its hundreds.
    PrintReconciliationCell(35.5, 6.4, Money::FromCents(-11660));
    FormCanvasShow(1);
    EXPECT_GT(Count(35.5 - w, 6.4, 35.5, 7.3, kBlack), 3);
    Save("unit6_reconciliation_form");
}

TEST_F(Unit6FormsTest, PrintingTheProblemDrawsNothing)
{
    ExpectPrintProblemDrawsNothing<CheckRegistersLesson>(20);
    ExpectPrintProblemDrawsNothing<BankStatementsLesson>(20);
    ExpectPrintProblemDrawsNothing<ReconcilingBankStatementsLesson>(20);
}
