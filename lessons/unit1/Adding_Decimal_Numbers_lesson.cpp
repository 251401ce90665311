/*
 * Plays the worked solution of an addition problem on a character grid: the addends go to rows 9
 * and 11, the answer builds up in row 13, and rows 15 to 17 are scratch space. Columns are added
 * from right to left, and the carry passes by reference from one AddColumn call to the next, so
 * the calls must keep that order.
 */
#include "lessons/unit1/Adding_Decimal_Numbers_lesson.h"

namespace corvanta::unit1 {
namespace {

void ClearWorkArea()
{
    for (int r = 15; r <= 17; ++r) {
        Locate(r, 1);
        voPrint(Text(40, ' '));
    }
}

}  // namespace

void AddingLesson::PrintProblem()
{
    LocateRC(5, 3);
    voPrint(AddingProblemLine(problem_));
}

void AddingLesson::WorkedSolution()
{
    lessons::ShowWiperBox(20, 38, 4);
    wbWordWrap("To add these decimal numbers, let's rewrite the problem in vertical form with the decimal points "
               "lined up.");
    EndOfStep();

    for (int n = 1; n <= 2; ++n)
        for (int p = 1; p <= 3; ++p) {
            // Places 1, 2 and 3 land in columns 19, 21 and 23, leaving column 20 for the point.
            LocateRC(2 * n + 7, 2 * p + 17);
            voPrints(problem_.AddDigitText[n][p]);
        }
    Locate(9, 20);
    voPrint(".");
    Locate(11, 20);
    voPrint(".");
    LocateRC(11, 17);
    voPrints("+ ");
    voDrawHorizLineWithColor(12, 17, 23, 2, kWhite);
    EndOfStep();

    int carry = 0;
    for (int placeIndex = 3; placeIndex >= 1; --placeIndex)
        AddColumn(placeIndex, carry);

    ClearWorkArea();
    CommentStep("Let's show the decimal point in the answer in its proper position.");
    // The point waits until now because a two-digit tenths sum puts its 1 in column 20 for a
    // while.
    Locate(13, 20);
    voPrints(".");
    EndOfStep();
    Comment("The final answer is " + MicrosText(problem_.SumHundredths() * (kMicrosPerUnit / 100)) + ".");
    EndOfStep();
}

// One column from the right: the work line, the sum slid into the answer
// row, and a carried 1 taken to the top of the next column.
void AddingLesson::AddColumn(int placeIndex, int& carry)
{
    ClearWorkArea();
    Comment(placeIndex == 3 ? "First, let's add the column on the right." : "Now let's add the next column.");
    EndOfStep();
    if (carry != 0) {
        CommentStep("Don't forget that we carried a 1 when we added the previous column.");
    }

    int columnSum = 0;
    // Both layouts put the sum at column 23, where the slide below picks it up: eight characters
    // from 15, or twelve from 11.
    if (carry == 0) {
        Locate(17, 15);
    } else {
        columnSum = 1;
        Locate(17, 11);
        voPrints("1 ");
        Delay(0.5);
        voPrints("+ ");
        Delay(0.5);
    }
    for (int n = 1; n <= 2; ++n) {
        voPrints(problem_.AddDigitText[n][placeIndex] + " ");
        Delay(0.5);
        columnSum += problem_.AddDigitValue[n][placeIndex];
        voPrints(n == 1 ? "+ " : "= ");
        Delay(0.5);
        // The incoming carry is already in columnSum, so it can be overwritten. The value after
        // the second addend stands; the largest sum is 9 + 9 + 1 = 19.
        carry = columnSum > 9 ? 1 : 0;
    }
    voPrint(NumToStr(columnSum));
    EndOfStep();

    CommentStep("Let's put the sum in the proper column.");
    Anim(17, 23, 2, 1, 1, 2, 255, 0);
    // A two-digit sum starts one column early to keep its last digit under the addends: a
    // hundredths sum of 13 starts at 22 and its 3 falls in 23.
    const int sumColumn = 2 * placeIndex + 17 - carry;
    Anim(15, 23, 2, 1, 3, 23 - sumColumn, 255, 1);
    Anim(15, sumColumn, 2, 1, 1, 2, 255, 1);
    EndOfStep();

    if (carry == 1 && placeIndex > 1) {
        CommentStep("Since the sum is greater than 9, we will have to carry.");
        // The 1 goes left to column 15, up to row 8, then right to sumColumn - 1: from 22 it ends
        // at 21, above the tenths.
        Anim(13, sumColumn, 1, 1, 3, sumColumn - 15, 255, 1);
        Anim(13, 15, 1, 1, 1, 5, 255, 1);
        Anim(8, 15, 1, 1, 4, sumColumn - 16, 255, 1);
        EndOfStep();
    } else if (carry == 1) {
        CommentStep("The sum is greater than 9.  But since there are no more columns to the left we will not carry.");
        CommentStep("We will move the 1 over to the next column.");
        Anim(13, sumColumn, 1, 1, 3, 1, 255, 1);
        EndOfStep();
    }
}

void AddingLesson::ConceptScreen(int k) { ColumnConceptScreen(k, {"add", "adding", "Add and carry", "addition"}); }

CORVANTA_REGISTER_LESSON_CLASS(AddingLesson);

}  // namespace corvanta::unit1
