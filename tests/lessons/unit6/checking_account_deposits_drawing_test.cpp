// The deposit ticket on its form canvas: the amounts in their cells, empty
// cells left blank, the red question marks of TOTAL and NET DEPOSIT; printing
// the problem draws no random number.
#include "../../support/deposit_form_checks.h"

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
};

}  // namespace

TEST_F(DepositTicketTest, AmountsFillTheirCellsAndTheAnswersAreQuestionMarks)
{
    DrawDepositTicket(AmountColumnProblem());
    EXPECT_TRUE(FormSurface(1).isVisible());
    ExpectAmountColumnOf(1);
    savePicture(FormSurface(1), QStringLiteral("deposit_ticket"));
}

TEST_F(DepositTicketTest, PrintingTheProblemDrawsNoRandomNumber)
{
    ExpectPrintProblemDrawsNothing<CheckingAccountDepositsLesson>(40);
}
