// Printing a problem draws no random number in the unit 5 lessons: a seed
// gives the same problem, choices and boxes whether or not it was printed.
#include "../../support/lesson_harness.h"

#include "../../support/test_support.h"
#include "lessons/unit5/Earnings_Statement_lesson.h"
#include "lessons/unit5/Federal_Income_Tax_lesson.h"
#include "lessons/unit5/Graduated_State_Income_Tax_lesson.h"
#include "lessons/unit5/Group_Insurance_lesson.h"
#include "lessons/unit5/Social_Security_Tax_lesson.h"
#include "lessons/unit5/State_Income_Tax_lesson.h"

using namespace corvanta;
using namespace corvanta::unit5;
using namespace corvanta::lessons::drive;

namespace {

class TaxPrintProblemTest : public LessonDriveTest {
protected:
    void SetUp() override
    {
        LessonDriveTest::SetUp();
        engine().startActivity(5, 1, 0, false, false);
        frmQM().show();
    }
};

TEST_F(TaxPrintProblemTest, DrawsNoRandomNumber)
{
    ExpectPrintProblemDrawsNothing<FederalIncomeTaxLesson>(40);
    ExpectPrintProblemDrawsNothing<SocialSecurityTaxLesson>(40);
    ExpectPrintProblemDrawsNothing<StateIncomeTaxLesson>(40);
    ExpectPrintProblemDrawsNothing<GraduatedStateIncomeTaxLesson>(40);
    ExpectPrintProblemDrawsNothing<GroupInsuranceLesson>(40);
    ExpectPrintProblemDrawsNothing<EarningsStatementLesson>(40);
}

}  // namespace
