/*
 * Shows a column subtraction and works it through digit by digit. PrintNumbers lays out the two
 * numbers for the question and again for the worked solution, their last digits both in column 22.
 * The solution lines up the points, pads its own copies of the digits and goes from right to left,
 * borrowing where needed and lifting each result digit into row 13. Digits stand two columns apart
 * with points in the blanks between, and the column sums rely on that spacing.
 */
#include "lessons/unit1/Subtracting_Decimal_Numbers_lesson.h"

#include "drawing/rays_arcs.h"
#include "lesson_window/engine_state.h"

namespace corvanta::unit1 {
namespace {

constexpr Colour kPanelBlue = kBlue;  // the lesson panel's background: drawing in it erases

// The point goes into the blank before digit pointPos: stepping back one column and printing it
// leaves the cursor where the digit belongs. For 583 from column 18 with pointPos 2, the point
// takes column 19 and the 8 column 20.
void PrintDigits(const Text& digits, int pointPos)
{
    for (int k = 1; k <= static_cast<int>(digits.size()); ++k) {
        if (k == pointPos) {
            GetCursorColRow();
            const auto& e = engine();
            Locate(e.gCurRow, e.gCurCol - 1);
            voPrints(".");
        }
        voPrints(Text(1, digits[static_cast<std::size_t>(k - 1)]) + " ");
    }
}

void DrawColumnArrow(double column, Colour colour) { voDrawArrow1Segment(6.3, column, 8.3, column, colour, "NA", "A"); }

// Side working at row 17, each piece after a short wait.
void SideWorking(const std::vector<std::pair<int, Text>>& pieces)
{
    for (const auto& [column, text] : pieces) {
        Locate(17, column);
        voPrint(text);
        Delay(0.7);
    }
}

}  // namespace

void SubtractingLesson::PrintNumbers(double topRow)
{
    const bool three = problem_.DigitCount == 3;
    Locate(topRow, three ? 18 : 20);
    PrintDigits(problem_.MinuendDigits, problem_.MinuendPointPos);
    Locate(topRow + 1, three ? 16 : 18);
    voPrints("- ");
    PrintDigits(problem_.SubtrahendDigits, problem_.SubtrahendPointPos);
}

void SubtractingLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap("What is the result when we perform the subtraction below?");
    PrintNumbers(8);
    voDrawHorizLineWithColor(10, 16, 22, 2, kWhite);
}

void SubtractingLesson::WorkedSolution()
{
    // The working changes these copies only (zero fill, borrows).
    Text top = problem_.MinuendDigits;
    Text bottom = problem_.SubtrahendDigits;
    const int digitCount = problem_.DigitCount;
    const int minuendCol = digitCount == 3 ? 18 : 20;
    const int subtrahendCol = digitCount == 3 ? 16 : 18;

    Locate(5, 1);
    voPrint("Subtract:");
    PrintNumbers(10);
    voDrawHorizLineWithColor(12, 16, 22, 2, kWhite);
    EndOfStep();

    lessons::ShowWiperBox(19.5);
    wbWordWrap("First, let's make a copy of the problem.");
    EndOfStep();
    // The copy goes up to row 6, then right to column 31, where the box is drawn around it. The
    // original stays in rows 10 to 12 for the working.
    Anim(10, 16, 7, 3, 1, 4, 125, 0);
    Anim(6, 16, 7, 3, 4, 15, 125, 1);
    voDrawBox(5.5, 30.5, 8.5, 37.5, kCyan, 2);
    CommentStep("In order to subtract two decimal numbers, we must first make sure the decimal points are lined up.");

    int pointShift = 0;
    if (problem_.MinuendPointPos == problem_.SubtrahendPointPos) {
        CommentStep("Since the decimal points are already lined up, we can go ahead and subtract.");
    } else {
        pointShift = problem_.PointShift;
        CommentStep("We need to slide the bottom number to the right until the decimal points line up.");
        // Starting one column right of the minus sign leaves the sign in place but takes along a
        // point that stands before the first digit.
        Anim(11, subtrahendCol + 1, 6, 1, 4, 2 * pointShift, 200, 1);
        voDrawHorizLineWithColor(12, 16, 22 + 2 * pointShift, 2, kWhite);
        EndOfStep();
        CommentStep("Now just fill in the empty columns of the top number with zeros.");
        Locate(10, subtrahendCol + 2 + 2 * digitCount);
        voPrint(Text("0 0 0 ").substr(0, static_cast<std::size_t>(2 * pointShift)));
        // Zeros go right of the top and left of the bottom, so equal indices mean equal places:
        // 583 and 241 with a shift of 1 become 5830 and 0241.
        top += Text(static_cast<std::size_t>(pointShift), '0');
        bottom = Text(static_cast<std::size_t>(pointShift), '0') + bottom;
        EndOfStep();
    }
    const int shiftCols = 2 * pointShift;
    const int columns = static_cast<int>(top.size());
    const auto columnAt = [shiftCols](int i) { return 22 + shiftCols - 2 * (i - 1); };

    Comment("Let's begin by subtracting the digits in the rightmost column.");
    DrawColumnArrow(columnAt(1), kYellow);
    EndOfStep();

    int lastArrowCol = columnAt(1);
    for (int i = 1; i <= columns; ++i) {
        const auto p = static_cast<std::size_t>(columns - i);  // 0-based character of this column
        const int t = top[p] - '0', b = bottom[p] - '0';
        const int c = columnAt(i);
        const Text tText = NumToStr(t), bText = NumToStr(b);
        // In drawn problems the leftmost column never borrows, so p - 1 stays valid below: its top
        // digit starts at least 2 above the bottom one and lends at most 1.
        if (t < b) {
            Comment("Since we can't subtract " + bText + " from " + tText +
                       " we will have to borrow from the column to the left.");
            EndOfStep();
            // Never a zero to borrow from: the problems are drawn so.
            const int lender = top[p - 1] - '0';
            voCrossOutCell(10, c - 2, kCyan);
            Locate(9, c - 2);
            voPrint(NumToStr(lender - 1));
            // The next column reads its digit from top, so the loan must be stored. In 52 - 17 the
            // 5 becomes 4, 12 - 7 gives 5, and the next column is 4 - 1 = 3.
            top[p - 1] = static_cast<char>('0' + lender - 1);
            Delay(1);
            voCrossOutCell(10, c, kCyan);
            Locate(9, c);
            voPrint("1" + tText);
            EndOfStep();
            CommentStep("Now we can subtract.");
            SideWorking({{15, "1" + tText}, {18, "-"}, {20, bText}, {22, "="}, {24, NumToStr(10 + t - b)}});
        } else {
            SideWorking({{16, tText}, {18, "-"}, {20, bText}, {22, "="}, {24, NumToStr(t - b)}});
        }

        // The result digit starts in column 24, so going left by 2 * i - shiftCols brings it under
        // columnAt(i).
        if (i == 1) {
            Anim(17, 24, 1, 1, 1, 4, 125, 0);
            Anim(13, 24, 1, 1, 3, 2 - shiftCols, 125, 1);
        } else {
            // Through row 14, clear of the answer digits already in row 13.
            Anim(17, 24, 1, 1, 1, 3, 125, 0);
            Anim(14, 24, 1, 1, 3, 2 * i - shiftCols, 125, 1);
            Anim(14, c, 1, 1, 1, 1, 125, 1);
        }
        EndOfStep();
        Locate(17, 15);
        voPrint(Text(10, ' '));

        if (i < columns) {
            DrawColumnArrow(c, kPanelBlue);
            DrawColumnArrow(c - 2, kYellow);
            lastArrowCol = c - 2;
            CommentStep("Now let's subtract the digits in the next column to the left.");
        }
    }

    Locate(17, 15);
    voPrint(Text(10, ' '));
    DrawColumnArrow(lastArrowCol, kPanelBlue);
    CommentStep("Now just drop the decimal point down into the answer at the spot just below where it is in the "
               "problem.");
    // The top number never moved, so its point column holds with or without a shift. For 5.83 that
    // is 18 + 4 - 3 = 19, one column before the 8.
    Locate(13, minuendCol + 2 * problem_.MinuendPointPos - 3);
    voPrint(".");
    EndOfStep();
    Comment("So the final answer is " + problem_.AnswerText + ".");
    EndOfStep();
}

// The words match the fields of Words by position, and a swapped pair would still compile.
void SubtractingLesson::ConceptScreen(int k) { ColumnConceptScreen(k, {"subtract", "subtracting", "Subtract and borrow", "subtraction"}); }

CORVANTA_REGISTER_LESSON_CLASS(SubtractingLesson);

}  // namespace corvanta::unit1
