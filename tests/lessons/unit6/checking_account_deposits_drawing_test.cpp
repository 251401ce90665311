// The deposit ticket on its form canvas: the amounts in their cells, empty
// cells left blank, the red question marks of TOTAL and NET DEPOSIT; printing
// the problem draws no random number.
#include "../../support/lesson_harness.h"

#include "../../support/test_support.h"
#include "drawing/form_canvas.h"
#include "lessons/unit6/Checking_Account_Deposits_lesson.h"

using namespace corvanta;
using namespace corvanta::unit6;
using namespace corvanta::lessons::drive;

namespace {

class DepositTicketTest : public LessonDriveTest {
protected:
    void SetUp() override
    {
        LessonDriveTest::SetUp();
        engine().startActivity(6, 1, 0, false, false);
        frmQM().show();
    }

    // Pixels of a colour in the box between two corners of the ticket's scale.
    static int Count(double x1, double y1, double x2, double y2, Colour colour)
    {
        return FormPixels(1, x1, y1, x2, y2, colour, true);
    }
};

}  // namespace

TEST_F(DepositTicketTest, AmountsFillTheirCellsAndTheAnswersAreQuestionMarks)
{
    DepositProblem p;
    p.CurrencyAmount = Money::FromDollars(45);
    p.Check1Amount = Money::FromCents(12340);
    p.CashReceived = Money::FromDollars(25);
    DrawDepositTicket(p);
    EXPECT_TRUE(FormSurface(1).isVisible());
    // Currency, the first check and the cash received are written; coin and
    // the second check stay empty.
    EXPECT_GT(Count(31, 0, 36.5, 1, kBlack), 20);
    EXPECT_GT(Count(36.5, 0, 39, 1, kBlack), 20);
    EXPECT_EQ(Count(31, 1, 36.5, 2, kBlack) + Count(36.5, 1, 39, 2, kBlack), 0);
    EXPECT_GT(Count(31, 3, 36.5, 4, kBlack), 20);
    EXPECT_EQ(Count(31, 4, 36.5, 5, kBlack) + Count(36.5, 4, 39, 5, kBlack), 0);
    EXPECT_GT(Count(31, 6, 36.5, 7, kBlack), 20);
    // TOTAL and NET DEPOSIT show red in both columns, nothing else is red.
    for (const double y : {5.0, 7.0}) {
        EXPECT_GT(Count(31, y, 36.5, y + 1, kRed), 10) << y;
        EXPECT_GT(Count(36.5, y, 39, y + 1, kRed), 10) << y;
    }
    EXPECT_EQ(Count(0, -0.5, 31, 9, kRed), 0);
    savePicture(FormSurface(1), QStringLiteral("deposit_ticket"));
}

TEST_F(DepositTicketTest, PrintingTheProblemDrawsNoRandomNumber)
{
    ExpectPrintProblemDrawsNothing<CheckingAccountDepositsLesson>(40);
}
