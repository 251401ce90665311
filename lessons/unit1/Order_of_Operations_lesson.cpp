/*
 * Runs the Order of Operations lesson on screen: the question with its rules chart, a step-by-step
 * worked solution and the concept screens. PrintProblem and WorkedSolution both rebuild working_
 * from problem_ before they print. The worked solution then keeps a copy of the expression in row
 * 6 and takes it through parentheses, exponents, multiplication and division, and addition and
 * subtraction, in that order. Every evaluation changes working_ and the row together, because the
 * stages find their columns from the lengths of the numbers left in working_.
 */
#include "lessons/unit1/Order_of_Operations_lesson.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lessons/unit1/Order_of_Operations_pictures.h"
#include "panels/notes_gallery.h"

#include <cmath>

namespace corvanta::unit1 {
namespace {

// The low byte is red. The value equals the background of the yellow steps chart (picture 9), over
// which NextStage slides the marker, so change the two together.
constexpr Colour kChartYellow = 0xC0FFFF;  // RGB(255, 255, 192)
// Equals the background of the rule pictures, so that the box on concept screen 3 and pictures 11
// to 14 inside it share one colour.
constexpr Colour kRuleCyan = 0xFFFFC0;     // RGB(192, 255, 255)
// ShowEvaluation puts its bracket in row 7 and its value in row 8 as plain numbers; they have to
// move along if this row changes.
constexpr int kWorkRow = 6;
// The wiper box clears faster before this lesson's comments.
constexpr int kCommentWipeSpeed = 25;

}  // namespace

void PrintExpressionText(const Text& display)
{
    for (char ch : display) {
        // Goes through unsigned char because plain char may be signed, and a glyph code above 127
        // would then turn negative and miss the range below.
        const int code = static_cast<unsigned char>(ch);
        // Ten codes in a row are exponent glyphs; taking 95 off a code gives the character to
        // print raised.
        if (code >= kExponentGlyphBase && code <= kExponentGlyphBase + 9)
            voPrintExponent1(Text(1, static_cast<char>(code - 95)), 14);
        else
            voPrints(Text(1, ch));
    }
}

void ShowLessonPicture(int image, int picture, double row, double col, int border)
{
    picGalleryImagePrepare(image, picture, row, col, border);
    picGalleryImageShow(image);
}

namespace {

// The heading stands a little higher, above the expression and its chart.
LessonOptions OrderOfOperationsOptions()
{
    LessonOptions o = ArithmeticLessonOptions(kOrderOfOperationsTitle, 4);
    o.headingRow = 1.8;
    return o;
}

}  // namespace

OrderOfOperationsLesson::OrderOfOperationsLesson() : GeneratedLesson(OrderOfOperationsOptions()) {}

void OrderOfOperationsLesson::InitTables() { engine().gLessonHasRules = -1; }

void OrderOfOperationsLesson::PrintProblem()
{
    // Taken fresh from the problem, since WorkedSolution reduces working_ to a single term.
    working_ = RestoreExpression(problem_);
    Locate(5, 3);
    PrintExpressionText(ExpressionText(working_));
    // The flags use -1 for true. When the chart is not wanted, image 1 is hidden, so that a
    // picture left from an earlier screen does not stay up.
    const auto& e = engine();
    // Only practice shows the chart; tests and reviews never do.
    if (e.gRulesShown == -1 && e.gLessonMode < static_cast<int>(LessonMode::Explanation))
        ShowLessonPicture(1, 4, 6, 23, 1);
    else
        picGalleryImageHide(1);
}

void OrderOfOperationsLesson::WorkedSolution()
{
    working_ = RestoreExpression(problem_);
    display_ = ExpressionText(working_);
    Locate(4, 5);
    PrintExpressionText(display_);
    ShowLessonPicture(1, 9, 10.5, 19, 1);
    wbPrepare2(10.5, 0.8, 16, 11.65, kWhite, kBlack);
    wbShow();
    wbWordWrap("Let's follow the steps in the Order of Operations to evaluate the expression above.");
    EndOfStep();
    Comment("Let's bring the expression down so we can work with it.", kCommentWipeSpeed);
    EndOfStep();

    // The first move copies the expression; every later one erases behind it.
    AnimateValue(4, 5, Length(display_) - 3, 1, 2, 2, 100, 0);
    EndOfStep();

    Comment("Our first step is to evaluate parts of the expression inside parentheses or brackets.", kCommentWipeSpeed);
    // Draws on image 1, so the steps chart must already be shown there. The arrow starts beside
    // step 1, and NextStage later slides it down from that place.
    voDrawArrowOnPicture(*frmQM().picGalleryImage[1], kStepsChartMarkerY, kStepsChartMarkerX1, kStepsChartMarkerY,
                         kStepsChartMarkerX2, kRed, "na", "a");
    EndOfStep();

    // The order matters: ExponentsStage measures a term by Number1, so a parenthesised term must
    // first be reduced to one number, and CombiningStage reads Value, so the exponents must
    // already be applied.
    ParenthesesStage();
    NextStage(2);
    ExponentsStage();
    NextStage(3);
    CombiningStage(3);
    NextStage(4);
    CombiningStage(4);

    Locate(8, 1);
    voPrint(" And now we're done!");
    // Term 1 now holds the result. The display text starts in column 5, so its last character is
    // in column 4 + Length(display_); the result slides right to that column in row 6, then up two
    // rows onto that character.
    const int valueWidth = Length(WholeNumberText(working_.Term[1].Value));
    AnimateValue(kWorkRow, 5, valueWidth, 1, 4, Length(display_) - 1, 100, 1);
    AnimateValue(kWorkRow, 4 + Length(display_), valueWidth, 1, 1, 2, 100, 1);
    EndOfStep();
}

// Replaces the w cells from column c of the working row by the value, then closes the gap. The
// value may not be wider than w, because just w cells are lifted from row 8.
void OrderOfOperationsLesson::ShowEvaluation(int c, int w, const Text& value, bool parenthesesStage)
{
    const int n = Length(value);
    Bracket(7, c, w, 2);
    // Centres the value under the bracket. The parentheses stage halves both widths as integers,
    // the others round the exact middle down: with c 5, w 6 and a one-digit value the first gives
    // column 8, the second 7.
    const int q = parenthesesStage ? c + w / 2 - n / 2 : static_cast<int>(std::floor(c + w / 2.0 - n / 2.0));
    Locate(8, q);
    voPrint(value);
    EndOfStep();

    // Lifting the full width w also wipes the leftover characters of the old operation with
    // blanks.
    AnimateValue(8, c, w, 1, 1, 2, 100, 1);
    // Distance from the value's first column to the text behind the operation. For (3+4) in column
    // 5, w is 5, q is 7 and g is 3: the row from column 7 moves left 2, which puts the 7 in column
    // 5 and the following text in column 8; that text then moves left g - n = 2 more, to column 6.
    const int g = c + w - q;
    AnimateValue(kWorkRow, q, 40 - q, 1, 3, q - c, 100, 1);
    AnimateValue(kWorkRow, c + g, 40 - (c + g), 1, 3, g - n, 100, 1);
}

void OrderOfOperationsLesson::ParenthesesStage()
{
    int c = 5;
    bool found = false;
    for (int i = 1; i <= working_.TermCount; ++i) {
        ExpressionTerm& t = working_.Term[i];
        // A Number2 of 0 marks a plain term without parentheses.
        if (t.Number2 != 0) {
            // The 3 counts the two brackets and the operator between the numbers.
            const int w = Length(WholeNumberText(t.Number1)) + Length(WholeNumberText(t.Number2)) + 3;
            ShowEvaluation(c, w, WholeNumberText(t.Value), true);
            // Turns the term into a plain number, so that the column count below and the exponent
            // stage measure what now stands in the row.
            t.Number1 = t.Value;
            t.Number2 = 0;
            found = true;
        }
        // An exponent glyph after the parentheses now follows the value.
        c += Length(WholeNumberText(t.Number1)) + (t.Exponent > 1 ? 1 : 0) + 1;
    }
    if (!found)
        Comment("Since there are no parentheses or brackets in the expression, we just move on to the next step.", kCommentWipeSpeed);
    EndOfStep();
}

void OrderOfOperationsLesson::ExponentsStage()
{
    int c = 5;
    bool found = false;
    for (int i = 1; i <= working_.TermCount; ++i) {
        ExpressionTerm& t = working_.Term[i];
        if (t.Exponent > 1) {
            // Measured before ApplyExponent, while the row still shows the base and its one-column
            // exponent glyph.
            const int w = Length(WholeNumberText(t.Number1)) + 1;
            ApplyExponent(t);
            ShowEvaluation(c, w, WholeNumberText(t.Value), false);
            found = true;
        }
        // The extra column is the operator after the term.
        c += Length(WholeNumberText(t.Value)) + 1;
    }
    if (!found)
        Comment("Since there are no exponents in the expression, we just move on to the next step.", kCommentWipeSpeed);
    EndOfStep();
}

// Works from left to right. After a combination neither i nor c moves, because the result may be
// the left operand of the next operation: in 2+3×4÷6, term 2 becomes 12 and then 2 before the scan
// ends. The loop relies on CombineWithNext lowering TermCount.
void OrderOfOperationsLesson::CombiningStage(int stage)
{
    const char op1 = stage == 3 ? kTimesChar : '+';
    const char op2 = stage == 3 ? kDivisionChar : '-';
    int c = 5;
    bool found = false;
    int i = 1;
    while (i < working_.TermCount && working_.TermCount > 1) {
        const char op = working_.Operator[i][0];
        if (op != op1 && op != op2) {
            c += Length(WholeNumberText(working_.Term[i].Value)) + 1;
            ++i;
            continue;
        }
        // Both operands are measured before CombineWithNext replaces the left one by the result.
        const int w = Length(WholeNumberText(working_.Term[i].Value)) + 1 + Length(WholeNumberText(working_.Term[i + 1].Value));
        CombineWithNext(working_, i);
        ShowEvaluation(c, w, WholeNumberText(working_.Term[i].Value), false);
        found = true;
    }
    if (found) {
    } else if (stage == 3) {
        Comment("There are no multiplications or divisions in the expression, so we move on to the next step.", kCommentWipeSpeed);
    } else {
        Comment("There are no additions or subtractions in the expression.  Our expression has been completely "
                "evaluated.", kCommentWipeSpeed);
    }
    EndOfStep();
}

void OrderOfOperationsLesson::NextStage(int stage)
{
    struct Stage {
        const char* message;
        int top, distance;
    };
    // Indexed by stage number, so entries 0 and 1 are fillers and the argument must be 2 to 4. A
    // slide ends where the next begins: 65 + 72 = 137 and 137 + 62 = 199. The distances follow the
    // step rows in the steps chart picture.
    static const Stage kStages[] = {
        {},
        {},
        {"Next, evaluate exponents.", 65, 72},
        {"Next, evaluate any multiplications or divisions, working from left to right.", 137, 62},
        {"Finally, evaluate any additions or subtractions, working from left to right.", 199, 64},
    };
    const Stage& s = kStages[stage];
    Comment(s.message, kCommentWipeSpeed);
    EndOfStep();
    // The marker's band slides down the chart to the next step.
    AnimGenlCase(s.top, 5, 92, 20, 2, s.distance, 100, 1, kChartYellow, 4, 1);
    EndOfStep();
}

void OrderOfOperationsLesson::ConceptScreen(int k)
{
    LocateRC(3, 1);
    switch (k) {
    case 1:
        voPrint("Let us look at this problem:");
        voPrint("");
        voPrint("         3 + 6 " + kTimesSign + " 2 = ?");
        voPrint("");
        EndOfStep();
        // 18 comes from going left to right, 9 times 2; 15 comes from multiplying first, 3 + 12.
        WordWrap("Some think the answer is \\c18\\z.");
        voPrint();
        WordWrap("Others may think the answer is \\c15\\z.");
        EndOfStep();
        MultiAnim(9, 32, 2, 1, "U04L10", 50, 0, 0);
        LocateRC(12, 1);
        WordWrap("The correct answer is 15.  You were right if you multiplied 6" + kTimesSign +
                 "2 first, and then added the 3.  But, \\yhow would you know what to do first?");
        EndOfStep();
        LocateRC(17, 1);
        WordWrap38("To properly evaluate an expression like ~3 + 6 " + kTimesSign +
                   " 2~, you must learn a set of basic rules called the \\c~Order of Operations~\\z.");
        EndOfStep();
        break;
    case 2:
        WordWrap38("The rules of the \\cOrder of Operations\\z tell us how to evaluate this expression:");
        Locate(7, 15.5);
        WordWrap("3 + 6 " + kTimesSign + " 2");
        EndOfStep();
        Locate(9, 1);
        WordWrap("This expression has both \\yaddition\\z and \\ymultiplication\\z.  Which should we do first?");
        EndOfStep();
        ShowLessonPicture(1, 10, 19.5, 9, SHOWBORDER);
        Locate(12.5, 1);
        WordWrap("The chart below tells us the rule: \rdo multiplication before addition.");
        EndOfStep();
        ShowLessonPicture(2, 7, 15.5, 14, NOBORDER);
        EndOfStep();
        break;
    case 3:
        WordWrap38("Let's summarize the rules contained in the Order of Operations.");
        EndOfStep();
        // The box is drawn before the pictures that lie on it. The four rules use image numbers 1
        // to 4, since reusing a number would replace the rule shown before.
        voDrawBox3D(6, 1.5, 23.8, 38.5, kRuleCyan);
        ShowLessonPicture(1, 11, 7, 3, NOBORDER);
        EndOfStep();
        ShowLessonPicture(2, 12, 12.8, 3, NOBORDER);
        EndOfStep();
        ShowLessonPicture(3, 13, 16, 3, NOBORDER);
        EndOfStep();
        ShowLessonPicture(4, 14, 20.5, 3, NOBORDER);
        EndOfStep();
        break;
    default:
        WordWrap38("The examples that follow will help us learn to apply the rules of the Order of Operations.");
        EndOfStep();
        break;
    }
}

CORVANTA_REGISTER_LESSON_CLASS(OrderOfOperationsLesson);

}  // namespace corvanta::unit1
