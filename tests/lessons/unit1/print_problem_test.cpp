// Printing a problem draws no random number, in every unit 1 lesson: a seed
// gives the same problem, choices and boxes whether or not it was printed.
#include "../../support/lesson_harness.h"

#include "../../support/test_support.h"
#include "lessons/unit1/Adding_Decimal_Numbers_lesson.h"
#include "lessons/unit1/Dividing_Decimal_Numbers_lesson.h"
#include "lessons/unit1/Multiplying_Decimal_Numbers_lesson.h"
#include "lessons/unit1/Order_of_Operations_lesson.h"
#include "lessons/unit1/Place_Value_Naming_Numbers_lesson.h"
#include "lessons/unit1/Subtracting_Decimal_Numbers_lesson.h"

using namespace corvanta;
using namespace corvanta::unit1;
using namespace corvanta::lessons::drive;

namespace {

class PrintProblemTest : public LessonDriveTest {
protected:
    void SetUp() override
    {
        LessonDriveTest::SetUp();
        engine().startActivity(1, 1, 0, false, false);
        frmQM().show();
    }
};

}  // namespace

TEST_F(PrintProblemTest, DrawsNoRandomNumberInAnyUnitOneLesson)
{
    ExpectPrintProblemDrawsNothing<PlaceValueLesson>(40);
    ExpectPrintProblemDrawsNothing<AddingLesson>(40);
    ExpectPrintProblemDrawsNothing<SubtractingLesson>(40);
    ExpectPrintProblemDrawsNothing<MultiplyingLesson>(40);
    ExpectPrintProblemDrawsNothing<DividingLesson>(40);
    ExpectPrintProblemDrawsNothing<OrderOfOperationsLesson>(40);
}
