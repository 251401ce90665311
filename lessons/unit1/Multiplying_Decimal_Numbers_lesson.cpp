/*
 * Draws the question and plays the worked long multiplication of the current problem_ on a text
 * screen addressed by row and column. WorkedSolution sets up the layout, runs six single-digit
 * multiplications, adds the two partial products and places the point. The screen itself is the
 * shared state: each stage moves or clears what an earlier one left at fixed positions, so rows,
 * columns and the order of the stages have to change together. Digits stand two columns apart,
 * which leaves room for a decimal point between them.
 */
#include "lessons/unit1/Multiplying_Decimal_Numbers_lesson.h"

#include <array>

namespace corvanta::unit1 {
namespace {

constexpr int kWorkRow = 17;
constexpr int kSpeed = 125;

// Where each of the six multiplications works: the arrow over the digit of
// the first factor, the row its result goes to, the column of the result's
// last digit, and where a carried digit goes (0: it is not carried).
struct MultiplicationStep {
    int arrowColumn, productRow, lastColumn, carryColumn;
};
// Entry 0 is blank so that steps count from 1. The last columns in the second row are two less
// than in the first, which is the shift by one place for the tens digit. A carry goes two columns
// left of its arrow, over the next digit to be multiplied.
constexpr std::array<MultiplicationStep, 7> kSteps{{
    {0, 0, 0, 0},
    {20, 13, 20, 18},
    {18, 13, 18, 16},
    {16, 13, 16, 0},
    {20, 14, 18, 18},
    {18, 14, 16, 16},
    {16, 14, 14, 0},
}};

// The 11 blanks cover columns 15 to 25, the widest that a line in Multiplication gets.
void ClearWorkLine() { PrintsAt(kWorkRow, 15, Text(11, ' ')); }

void DrawPointer(int column, Colour colour) { voDrawArrow1Segment(6.5, column, 8.5, column, colour, "NA", "A"); }

// Removes the pointer and the carried digits above the first factor.
void ClearAboveFactor()
{
    for (int row = 6; row <= 9; ++row)
        PrintsAt(row, 16, Text(6, ' '));
}

Text Digit(const Text& digits, int index) { return Text(1, digits[static_cast<std::size_t>(index)]); }

int DigitValue(const Text& digits, int index) { return digits[static_cast<std::size_t>(index)] - '0'; }

// The second partial product shifted one place: the addend that sets the
// columns of the sum.
Text BottomAddend(const MultiplyingProblem& p)
{
    // With 472 and 35 this is 472 × 3 × 10 = 14160. The tens digit is never 0, so the result has
    // four or five digits.
    return WholeNumberText(DigitsValue(p.Factor1Digits) * DigitValue(p.Factor2Digits, 0) * 10);
}

}  // namespace

void MultiplyingLesson::PrintProblem()
{
    Locate(4, 1);
    WordWrap("What is the result when we perform the multiplication below?");
    const Text first = SpaceDigits(problem_.Factor1Digits, problem_.Factor1Places, 0);
    const Text second = SpaceDigits(problem_.Factor2Digits, problem_.Factor2Places, 0);
    // Subtracting the length makes both factors end in column 19, under which the line also ends.
    PrintsAt(8, 20 - Length(first), first);
    PrintsAt(9, 14, kTimesSign + " ");
    PrintsAt(9, 20 - Length(second), second);
    voDrawHorizLineWithColor(10, 14, 19, 2, kWhite);
}

void MultiplyingLesson::WorkedSolution()
{
    const MultiplyingProblem& p = problem_;
    Locate(4, 1);
    WordWrap("What is the result when we perform the multiplication below?");
    PrintsAt(10, 15, SpaceDigits(p.Factor1Digits, p.Factor1Places, 1));
    PrintsAt(11, 14, kTimesSign);
    PrintsAt(11, 17, SpaceDigits(p.Factor2Digits, p.Factor2Places, 1));
    voDrawHorizLineWithColor(12, 14, 20, 2, kWhite);
    EndOfStep();

    lessons::ShowWiperBox(20.5, 38, 4);
    wbWordWrap("First, let's make a copy of the problem.");
    EndOfStep();
    // The problem in rows 10 to 12 is copied up to row 6, and the copy then slides right to column
    // 31, where the box is drawn around it. The final 0 leaves the source in place, while 1 takes
    // it along. The original has to stay, since the columns in kSteps refer to it.
    Anim(10, 14, 8, 3, 1, 4, kSpeed, 0);
    Anim(6, 14, 8, 3, 4, 17, kSpeed, 1);
    voDrawBox(5.5, 30.5, 8.5, 38.5, kCyan, 2);
    Comment("Let's begin multiplying in the ones column.");
    DrawPointer(20, kYellow);
    EndOfStep();

    Text carry;
    for (int step = 1; step <= 3; ++step)
        Multiplication(step, carry);
    ClearAboveFactor();
    ClearWorkLine();
    Comment("Now let's multiply in the tens column.");
    DrawPointer(20, kYellow);
    EndOfStep();
    carry.clear();
    for (int step = 4; step <= 6; ++step)
        Multiplication(step, carry);

    AddPartialProducts();
    PlaceDecimalPoint();
}

// Steps 1 to 3 use the ones digit of the second factor and steps 4 to 6 its tens digit, each time
// going through the first factor from right to left. The caller passes the same carry through a
// whole row; an empty text means that nothing is carried.
void MultiplyingLesson::Multiplication(int step, Text& carry)
{
    const MultiplicationStep& s = kSteps[static_cast<std::size_t>(step)];
    const Text& f1 = problem_.Factor1Digits;
    const Text& f2 = problem_.Factor2Digits;
    const int b = DigitValue(f2, step <= 3 ? 1 : 0);
    const int aIndex = 2 - (step - 1) % 3;
    const int a = DigitValue(f1, aIndex);
    // The first multiplication of each row of the second factor keeps its
    // result in its own row; the later ones take a detour a row lower.
    const bool later = step != 1 && step != 4;

    if (later) {
        CommentStep("Now let's perform the next multiplication.");
        ClearWorkLine();
        // Steps 1 and 4 are excluded by later, so the entry before this one belongs to the same
        // row and is never the blank one.
        DrawPointer(kSteps[static_cast<std::size_t>(step - 1)].arrowColumn, kBlue);
        DrawPointer(s.arrowColumn, kYellow);
    }

    PrintsAt(kWorkRow, 15, WholeNumberText(b));
    Delay(0.7);
    PrintsAt(kWorkRow, 17, kTimesSign);
    Delay(0.7);
    PrintsAt(kWorkRow, 19, Digit(f1, aIndex));
    Delay(0.7);
    PrintsAt(kWorkRow, 21, "=");
    Delay(0.7);
    const int product = a * b;
    Text stepResult = WholeNumberText(product);
    PrintsAt(kWorkRow, 23, stepResult);
    if (step == 4)
        Delay(0.7);
    else
        EndOfStep();

    int resultColumn = 23;
    if (later && !carry.empty()) {
        Comment("Now we have to add the " + carry + " that we carried from the last multiplication.");
        EndOfStep();
        ClearWorkLine();
        const Text p = stepResult;
        // The length of the product sets the spacing of the addition. For 35 + 1 = 36 the parts
        // stand in columns 15, 18, 20, 22 and 24, so a two-digit sum ends in column 25, the last
        // one that ClearWorkLine blanks.
        const int lp = Length(p);
        stepResult = WholeNumberText(product + (carry[0] - '0'));
        for (const auto& [column, text] : {std::pair{15, p}, std::pair{16 + lp, Text("+")}, std::pair{18 + lp, carry},
                                           std::pair{20 + lp, Text("=")}, std::pair{22 + lp, stepResult}}) {
            PrintsAt(kWorkRow, column, text);
            Delay(0.7);
        }
        resultColumn = 22 + lp;
    }

    // A copy of the result rises out of the work line, slides left until its
    // last digit stands in its column, and (after a detour) rises into its row.
    const int length = Length(stepResult);
    // Sliding left within its own row would take the result across the digits already standing
    // there. The row below is still empty at that time, so the later results slide there and rise
    // one row at the end.
    const int reachedRow = s.productRow + (later ? 1 : 0);
    const int firstColumn = s.lastColumn - length + 1;
    Anim(kWorkRow, resultColumn, length, 1, 1, kWorkRow - reachedRow, kSpeed, 0);
    Anim(reachedRow, resultColumn, length, 1, 3, resultColumn - firstColumn, kSpeed, 1);
    if (later)
        Anim(reachedRow, firstColumn, length, 1, 1, 1, kSpeed, 1);
    // At most this is 9 × 9 + 8 = 89, so there are never more than two digits to place. In step 3
    // of 472 × 35, the 23 lands in columns 15 and 16 and its 2 then moves to column 14, in line
    // with the two-column spacing.
    const int value = std::stoi(stepResult);
    // The last multiplication of a row keeps both digits, two columns apart.
    if (s.carryColumn == 0 && value > 9)
        Anim(s.productRow, s.lastColumn - 1, 1, 1, 3, 1, kSpeed, 1);
    EndOfStep();

    // The last product of a row is written out in full, so carry is left as it was.
    if (s.carryColumn == 0)
        return;
    if (value <= 9) {
        carry.clear();
        return;
    }
    carry = stepResult.substr(0, 1);
    CommentStep("Since this value is greater than 9, we have to carry.");
    const int from = s.lastColumn - 1;
    // The tens digit leaves the result and travels around the problem: left to column 12, which is
    // clear of the times sign and the line in column 14, up to row 9, then right to its place
    // above the first factor.
    Anim(s.productRow, from, 1, 1, 3, from - 12, kSpeed, 1);
    Anim(s.productRow, 12, 1, 1, 1, s.productRow - 9, kSpeed, 1);
    Anim(9, 12, 1, 1, 4, s.carryColumn - 12, kSpeed, 1);
    EndOfStep();
}

void MultiplyingLesson::AddPartialProducts()
{
    const MultiplyingProblem& p = problem_;
    // Row 17 has to be blank before the line of the sum is drawn there, and old carries must not
    // be mistaken for those of the addition.
    ClearAboveFactor();
    ClearWorkLine();
    CommentStep("Finally, let's add up each column to find the final answer.");
    CommentStep("Let's move down the numbers we are adding.  This will give us room in case we have to carry.");
    // Both partial products go from rows 13 and 14 to rows 15 and 16, which frees row 14 for the
    // carries of the addition.
    Anim(13, 12, 9, 2, 2, 2, kSpeed, 1);
    PrintsAt(16, 10, "+");
    voDrawHorizLineWithColor(17, 10, 20, 2, kWhite);
    EndOfStep();

    Text top = WholeNumberText(DigitsValue(p.Factor1Digits) * DigitValue(p.Factor2Digits, 1));
    const Text bottom = BottomAddend(p);
    // The first partial product is at most 999 × 9 = 8991 and the second at least 1000, so the
    // number of zeros is never negative. For 472 × 35 the addends become 02360 and 14160.
    top.insert(0, static_cast<std::size_t>(Length(bottom) - Length(top)), '0');
    const int sumStartColumn = 20 - 2 * Length(bottom);
    int carry = 0;
    for (int i = Length(bottom); i >= 1; --i) {
        const int sum = DigitValue(top, i - 1) + DigitValue(bottom, i - 1) + carry;
        const int column = sumStartColumn + 2 * i;
        // No column is left to take a carry from the leftmost sum, so both its digits are printed,
        // the last in its proper column. In 8910 + 9900 the final 18 takes columns 13 and 14.
        if (sum > 9 && i == 1) {
            PrintsAt(18, column - 1, WholeNumberText(sum));
        } else if (sum > 9) {
            PrintsAt(18, column, WholeNumberText(sum % 10));
            PrintsAt(14, column - 2, WholeNumberText(sum / 10));
            carry = sum / 10;
        } else {
            PrintsAt(18, column, WholeNumberText(sum));
            carry = 0;
        }
        Delay(0.7);
    }
    EndOfStep();
}

void MultiplyingLesson::PlaceDecimalPoint()
{
    const MultiplyingProblem& p = problem_;
    CommentStep("To determine the placement of the decimal point, we add the numbers of decimal places in the two "
            "factors.");
    const auto places = [](const Text& digits, int n) {
        return SpaceDigits(digits, n, 0) + " has " + WholeNumberText(n) + " decimal place" + PluralS(n);
    };
    Comment(places(p.Factor1Digits, p.Factor1Places) + " and " + places(p.Factor2Digits, p.Factor2Places) + ".");
    EndOfStep();
    CommentStep(WholeNumberText(p.Factor1Places) + " + " + WholeNumberText(p.Factor2Places) + " = " + WholeNumberText(p.TotalPlaces) +
            ", so in our answer we count off " + WholeNumberText(p.TotalPlaces) + " decimal place" + PluralS(p.TotalPlaces) +
            " from the far right, moving left.");

    const int sumLength = Length(BottomAddend(p));
    // The length cancels out and the column is 21 - 2 * TotalPlaces. With three places that is
    // column 15, between the digits in columns 14 and 16, so 16520 reads as 16.520, even if the
    // sum is one digit longer than the addend.
    PrintsAt(18, 20 - 2 * sumLength + 2 * (sumLength - p.TotalPlaces) + 1, ".");
    EndOfStep();
    const Micros answer = DigitsValue(p.ProductDigits) * kMicrosPerUnit / Pow10(p.TotalPlaces);
    Comment("So our final answer is " + MicrosText(answer) + ".");
    EndOfStep();
}

// Screen 1 explains the method; any other k shows the invitation to practice.
void MultiplyingLesson::ConceptScreen(int k)
{
    if (k == 1) {
        LocateRC(2, 1);
        WordWrap("In this lesson we will learn how to multiply decimal numbers.");
        EndOfStep();
        WordWrap("\rMultiplying decimal numbers is similar to multiplying whole numbers, "
                 "except that we must consider the decimal point in the two numbers.");
        EndOfStep();
        WordWrap("\rTo multiply two decimal numbers, follow these two steps:");
        EndOfStep();
        HighlightedSteps({" Multiply as if you were dealing with whole numbers.",
                          " Place the decimal point in the answer so that the "
                          "answer will have as many decimal places as the decimal "
                          "places in the first number and the decimal places in "
                          "the second number added together."},
                         {13});
    } else {
        LocateRC(3, 1);
        WordWrap("Now let's practice multiplication problems involving decimal numbers.");
        EndOfStep();
    }
}

CORVANTA_REGISTER_LESSON_CLASS(MultiplyingLesson);

}  // namespace corvanta::unit1
