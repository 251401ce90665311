// The worked examples of Multiplying, Dividing and Order of Operations pinned
// by what the lesson panel and the wiper box show at each pause: the lesson
// runs from the menu into its examples with the problem fixed.
#include "../../support/worked_example_reader.h"

#include "lesson_window/text_grid.h"
#include "lessons/unit1/Dividing_Decimal_Numbers_lesson.h"
#include "lessons/unit1/Multiplying_Decimal_Numbers_lesson.h"
#include "lessons/unit1/Order_of_Operations_lesson.h"

using namespace corvanta;
using namespace corvanta::unit1;
using namespace corvanta::lessons::drive;
using namespace corvanta::lessons::reader;

namespace {

using WorkedExampleTest = WorkedExamplesOfUnit<1>;

// Fixes the problem at 5.535 divided by 4.5. The digit strings leave the point out, and the
// PointPos fields count the digits in front of it, so "5535" with 1 reads 5.535. The Value fields
// hold the same digits as whole numbers.
class PinnedDividing : public DividingLesson {
protected:
    void GenerateProblem() override
    {
        DividingProblem& p = problem_;
        p.DivisorDigits = "45";
        p.DividendDigits = "5535";
        p.DivisorValue = 45;
        p.DividendValue = 5535;
        p.DivisorPointPos = 1;
        p.DividendPointPos = 1;
        // Called last, when the digits, values and point positions it is handed are already in
        // place.
        CompleteDividingProblem(p);
    }
};

TEST_F(WorkedExampleTest, DividingFiveAndAHalfThousandthsByFourAndAHalf)
{
    const auto pinned = RegisterLesson<PinnedDividing>(kDividingTitle);
    const auto views = RunExample(kDividingTitle);
    ASSERT_FALSE(views.empty());

    // The problem as asked, and its copy in inverted colours.
    EXPECT_EQ(PanelText(views.front().panel, 8, 16, 3), "4.5");
    EXPECT_EQ(PanelText(views.front().panel, 8, 20, 5), "5.535");
    const PauseView& moved = At(views, "Since we moved the decimal point of the divisor 1 place, we must also move the "
                                       "decimal point of the dividend 1 place to the right.");
    EXPECT_EQ(PanelText(moved.panel, 8, 16, 3), "45.");
    EXPECT_EQ(PanelText(moved.panel, 8, 20, 5), "55.35");
    EXPECT_EQ(PanelText(At(views, "Let's begin by dividing 45 into 55.").panel, 8, 20, 5), "55.35");
    // The steps follow from 5535 and 45: 45 goes into 55 once and leaves 10, the 3 makes 103, 45
    // goes into that twice (90) and leaves 13, and the 5 makes 135, which is exactly 3 times 45.
    At(views, "Now let's bring down the 3.");
    At(views, "Now let's divide 45 into 103.");
    At(views, "Now let's bring down the 5.");
    At(views, "Now let's divide 45 into 135.");

    const PauseView& last = At(views, "So the final answer is 1.23.");
    // The quotient starts one column to the right of the dividend, so its 1 stands over the second
    // 5 of 55.35 and the two points share column 22.
    EXPECT_EQ(PanelText(last.panel, 6.5, 21, 4), "1.23");
    EXPECT_EQ(PanelText(last.panel, 9, 20, 2), "45");
    // The gap inside "10 3" is column 22, which the dividend's point takes up; the rows of the
    // work below keep it free so that their digits stay under the digits they came from.
    EXPECT_EQ(PanelText(last.panel, 11, 20, 4), "10 3");
    EXPECT_EQ(PanelText(last.panel, 12, 20, 4), " 9 0");
    EXPECT_EQ(PanelText(last.panel, 14, 20, 5), " 1 35");
    EXPECT_EQ(PanelText(last.panel, 15, 20, 5), " 1 35");
    EXPECT_EQ(PanelText(last.panel, 17, 20, 5), "    0");
    // The lines under 90 (positions 152 to 183) and 135 (160 to 191), two
    // pixels thick: their ends are pixels, the point past the end is not.
    const auto ink = [&](int x, int y) { return (last.panel.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; };
    // Horizontal positions are in eighths of a column, counted from 0: 152 is 8 * 19, the left
    // edge of column 20, and 183 is the last eighth of column 23. The second line is one column
    // further right, as 135 is.
    for (const auto& [from, to, row] : {std::tuple{152, 183, 12}, std::tuple{160, 191, 15}}) {
        const int y = RowEighthToPixel(8 * row + 4.8);
        EXPECT_TRUE(ink(ColEighthToPixel(from), y) && ink(ColEighthToPixel(to) - 1, y)) << row;
        EXPECT_FALSE(ink(ColEighthToPixel(from) - 1, y) || ink(ColEighthToPixel(to) + 1, y)) << row;
        EXPECT_TRUE(ink(ColEighthToPixel(from), RowEighthToPixel(8 * row + 5))) << row;
    }
}

// Fixes the problem at 1.11 times 9.9. The derived fields are written by hand here, so they must
// agree with the factors: 2 + 1 = 3 places, 111 * 99 = 10989, and three places counted off give
// 10.989.
class PinnedMultiplying : public MultiplyingLesson {
protected:
    void GenerateProblem() override
    {
        MultiplyingProblem& p = problem_;
        p.Factor1Digits = "111";
        p.Factor1Places = 2;
        p.Factor2Digits = "99";
        p.Factor2Places = 1;
        p.TotalPlaces = 3;
        p.ProductDigits = "10989";
        p.AnswerText = "10.989";
    }
};

TEST_F(WorkedExampleTest, MultiplyingOneElevenByNineNine)
{
    const auto pinned = RegisterLesson<PinnedMultiplying>(kMultiplyingTitle);
    const auto views = RunExample(kMultiplyingTitle);
    ASSERT_FALSE(views.empty());

    // The factors are lined up at their last digits, in column 20, and not at their points, which
    // stand in columns 17 and 19.
    EXPECT_EQ(PanelText(views.front().panel, 10, 15, 6), " 1.1 1");
    EXPECT_EQ(PanelText(views.front().panel, 11, 17, 4), " 9.9");
    // The copy of the problem in its box.
    EXPECT_EQ(PanelText(At(views, "Let's begin multiplying in the ones column.").panel, 6, 32, 6), " 1.1 1");
    At(views, "1.11 has 2 decimal places and 9.9 has 1 decimal place.");
    At(views, "2 + 1 = 3, so in our answer we count off 3 decimal places from the far right, moving left.");

    const PauseView& last = At(views, "So our final answer is 10.989.");
    // Column by column: 9 + 9 = 18 leaves 8 in column 18 and carries 1 over column 16; 1 + 9 + 9 =
    // 19 leaves 9 there and carries 1 over column 14; 1 + 9 = 10 ends the sum.
    EXPECT_EQ(PanelText(last.panel, 14, 13, 5), " 1 1 ");  // the carries of 18 and 19
    EXPECT_EQ(PanelText(last.panel, 15, 14, 7), "  9 9 9");
    EXPECT_EQ(PanelText(last.panel, 16, 10, 9), "+   9 9 9");
    EXPECT_EQ(PanelText(last.panel, 18, 12, 9), " 10.9 8 9");
}

class PinnedOrderOfOperations : public OrderOfOperationsLesson {
protected:
    void GenerateProblem() override
    {
        Expression& e = problem_.Saved;
        // Emptied first, because the loop below appends by counting TermCount up. The increment
        // comes before the index, so the terms start at 1, and Operator[n] stands between terms n
        // and n + 1.
        e = {};
        for (int n : {7, 8, 4, 3}) {
            ExpressionTerm& t = e.Term[++e.TermCount];
            t.Number1 = t.Value = n;
        }
        e.Operator[1] = "+";
        e.Operator[2] = Text(1, kDivisionChar);
        e.Operator[3] = Text(1, kTimesChar);
    }
};

TEST_F(WorkedExampleTest, OrderOfOperationsSevenPlusEightDividedByFourTimesThree)
{
    const auto pinned = RegisterLesson<PinnedOrderOfOperations>(kOrderOfOperationsTitle);
    const auto views = RunExample(kOrderOfOperationsTitle);
    ASSERT_GT(views.size(), 10u);

    // The signs are lesson-font glyphs, which the reader shows as '?'.
    EXPECT_EQ(PanelText(views.front().panel, 4, 5, 11), "7+8?4?3 = ?");
    At(views, "Since there are no parentheses or brackets in the expression, we just move on to the next step.");
    At(views, "Since there are no exponents in the expression, we just move on to the next step.");

    // Stage 3: 8 divided by 4 first, its 2 written under the group; then 2 x 3.
    std::vector<const PauseView*> values;
    // Collects the pauses that have something written in row 8, columns 5 to 8, where the value of
    // the current group appears. The checks below expect the first three of them to show 2, 6 and
    // 13 in that order.
    for (const PauseView& v : views)
        if (PanelText(v.panel, 8, 5, 4) != "    ")
            values.push_back(&v);
    ASSERT_GE(values.size(), 3u);
    // Division and multiplication rank equally and go from left to right: 8 / 4 = 2, then 2 * 3 =
    // 6, then 7 + 6 = 13. Taking 4 * 3 first would give another result. The blanks expected after
    // the shorter expressions prove that the old characters are gone.
    EXPECT_EQ(PanelText(values[0]->panel, 6, 5, 7), "7+8?4?3");
    EXPECT_EQ(PanelText(values[0]->panel, 8, 7, 3), " 2 ");
    EXPECT_EQ(PanelText(values[1]->panel, 6, 5, 7), "7+2?3  ");
    EXPECT_EQ(PanelText(values[1]->panel, 8, 7, 3), " 6 ");
    EXPECT_EQ(PanelText(values[2]->panel, 6, 5, 4), "7+6 ");
    EXPECT_EQ(PanelText(values[2]->panel, 8, 5, 3), "13 ");

    // The marker on the chart moved from step 1 to step 4.
    const auto red = [](const QImage& chart, int y) { return (chart.pixel(50, y) & 0xFFFFFF) == 0xFF0000; };
    EXPECT_TRUE(red(At(views, "Our first step is to evaluate parts of the expression inside parentheses or brackets.")
                        .chart, 75));
    const PauseView& last = views.back();
    // The sum walks down the chart from the marker of step 1 by the distances between neighbouring
    // steps, which puts step 4 at 273.
    EXPECT_TRUE(red(last.chart, 75 + 72 + 62 + 64));
    EXPECT_FALSE(red(last.chart, 75));
    // The value took the place of the question mark.
    EXPECT_EQ(PanelText(last.panel, 4, 5, 12), "7+8?4?3 = 13");
    EXPECT_EQ(PanelText(last.panel, 6, 5, 20), Text(20, ' '));
}

}  // namespace
