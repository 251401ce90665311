// The worked solutions and concept screens of Place Value, Adding and
// Subtracting pinned by what they leave on the lesson panel: a lesson whose
// problem is fixed runs its example, and the panel is read at its pauses.
#include "../../support/lesson_harness.h"

#include "../../support/test_support.h"
#include "lessons/unit1/Adding_Decimal_Numbers_lesson.h"
#include "lessons/unit1/Place_Value_Naming_Numbers_lesson.h"
#include "lessons/unit1/Subtracting_Decimal_Numbers_lesson.h"

using namespace corvanta;
using namespace corvanta::unit1;
using namespace corvanta::lessons::drive;

namespace {

// Hands the lesson a problem prepared by the test. GenerateProblem copies it in whenever the
// lesson asks for a new one, so `fixed` must be filled before the run starts.
struct FixedAdding : AddingLesson {
    AddingProblem fixed;
    void GenerateProblem() override { problem_ = fixed; }
};
struct FixedSubtracting : SubtractingLesson {
    SubtractingProblem fixed;
    void GenerateProblem() override { problem_ = fixed; }
};
struct FixedPlaceValue : PlaceValueLesson {
    PlaceValueProblem fixed;
    void GenerateProblem() override { problem_ = fixed; }
};

// Builds the sum of two numbers given in hundredths, from 0 to 999: 357 stands for 3.57 and 68 for
// 0.68. There is one digit for the ones, so hundreds of hundredths beyond 9 would be cut off.
AddingProblem AddingOf(int hundredths1, int hundredths2)
{
    AddingProblem p;
    p.Hundredths1 = hundredths1;
    p.Hundredths2 = hundredths2;
    // Slot 0 is a filler here and in `digits`, so that numbers and places count from 1 as in the
    // problem's tables. 68 becomes 0, 6, 8: the leading zero is stored as a digit as well.
    const int h[3] = {0, hundredths1, hundredths2};
    for (int n = 1; n <= 2; ++n) {
        const int digits[4] = {0, h[n] / 100 % 10, h[n] / 10 % 10, h[n] % 10};
        for (int place = 1; place <= 3; ++place) {
            p.AddDigitValue[n][place] = digits[place];
            p.AddDigitText[n][place] = Text(1, static_cast<char>('0' + digits[place]));
        }
    }
    return p;
}

class WorkedSolutionTest : public LessonDriveTest {
protected:
    // Runs one run of the lesson in the given section; the panel is copied at
    // every pause of `mode`.
    void RunOnce(LessonFrame& lesson, int section, int mode, int screen = 1)
    {
        auto& e = engine();
        e.startActivity(1, 1, 0, false, false);
        // Section, screen and rerun flag are set after startActivity, so these are the values in
        // force when Run begins.
        e.gSection = section;
        e.gScreenNum = screen;
        e.gRerunLesson = 0;
        frmQM().show();
        e.gLessonWindowReady = 1;
        dialogs.answers.push_back(MsgResult::No);
        // The pilot must exist before Run, which returns only when the lesson is through. copy()
        // takes separate pixels, so drawing that follows cannot change a picture already
        // collected.
        Autopilot pilot({PauseThrough(mode, [this] { pauses.push_back(frmQM().pnlLesson->image().copy()); })});
        lesson.Run();
        EXPECT_FALSE(pilot.ranOut());
    }

    // Tells whether a cell holds at least one pixel of exactly the given colour; blended shades at
    // the edge of a glyph do not count. It shows that a cell is occupied, not which character is
    // in it.
    static bool Ink(const QImage& image, double row, double col, Colour c = kWhite)
    {
        const QRect r = CellRect(row, col);
        for (int y = r.top() + 6; y <= r.bottom(); ++y)  // below the glyph overhang of the row above
            for (int x = r.left(); x <= r.right(); ++x)
                if (fromRgb(image.pixel(x, y)) == c)
                    return true;
        return false;
    }
    // The columns of a row, 1 to 40, that hold ink of the colour.
    static std::vector<int> InkColumns(const QImage& image, double row, Colour c = kWhite)
    {
        // The columns come out in ascending order, so a test can compare the whole list, and stray
        // ink elsewhere in the row fails it too.
        std::vector<int> cols;
        for (int col = 1; col <= 40; ++col)
            if (Ink(image, row, col, c))
                cols.push_back(col);
        return cols;
    }

    // In the order in which the pauses came. RunOnce appends and does not clear, so a test that
    // runs a lesson more than once has to empty it in between.
    std::vector<QImage> pauses;
};

TEST_F(WorkedSolutionTest, AddingCarriesTheOnesOf357Plus068IntoTheNextColumns)
{
    FixedAdding lesson;
    lesson.fixed = AddingOf(357, 68);
    RunOnce(lesson, 2, 4);
    // The checks below index single pauses up to 23, so a pause added to or dropped from the
    // example has to stop the test here rather than shift them.
    ASSERT_EQ(pauses.size(), 24u);
    savePicture(*frmQM().pnlLesson, QStringLiteral("adding_357_068"));

    using V = std::vector<int>;
    // The vertical form with its zero, then the hundredths: 7 + 8 = 15.
    EXPECT_EQ(InkColumns(pauses[2], 9), (V{19, 20, 21, 23}));
    // The plus sign is in column 17, the digits of 0.68 in 19, 21 and 23, and the point in the gap
    // at 20.
    EXPECT_EQ(InkColumns(pauses[2], 11), (V{17, 19, 20, 21, 23}));
    // Reads 7 + 8 = 15 with one blank between the signs; the two digits of 15 stand side by side
    // in 23 and 24.
    EXPECT_EQ(InkColumns(pauses[4], 17), (V{15, 17, 19, 21, 23, 24}));
    EXPECT_EQ(InkColumns(pauses[6], 13), (V{22, 23})) << "15 lands one column left of the hundredths";
    EXPECT_EQ(InkColumns(pauses[8], 8), (V{21})) << "the 1 is carried above the tenths";
    EXPECT_EQ(InkColumns(pauses[8], 13), (V{23}));
    // The tenths with the carry: 1 + 5 + 6 = 12 from column 11.
    EXPECT_EQ(InkColumns(pauses[11], 17), (V{11, 13, 15, 17, 19, 21, 23, 24}));
    // Of the 12, the 2 stays in the tenths and the 1 goes above the ones, next to the earlier
    // carry in column 21.
    EXPECT_EQ(InkColumns(pauses[15], 8), (V{19, 21}));
    // The ones: 1 + 3 + 0 = 4; then the point; the answer 4.25.
    EXPECT_EQ(InkColumns(pauses[18], 17), (V{11, 13, 15, 17, 19, 21, 23}));
    EXPECT_EQ(InkColumns(pauses[23], 13), (V{19, 20, 21, 23}));
    EXPECT_TRUE(InkColumns(pauses[23], 17).empty()) << "the work area is cleared";
}

// 0 + 5 = 5 and 5 + 7 = 12, so the ones give 1 + 9 + 0 = 10. No column is left to carry into, and
// its 1 is written in the answer itself, in column 17.
TEST_F(WorkedSolutionTest, AddingACarryOutOfTheOnesEndsInTheTensColumn)
{
    FixedAdding lesson;
    lesson.fixed = AddingOf(950, 75);  // 9.5 + 0.75
    RunOnce(lesson, 2, 4);
    ASSERT_FALSE(pauses.empty());
    EXPECT_EQ(InkColumns(pauses.back(), 13), (std::vector<int>{17, 19, 20, 21, 23}));  // 10.25
}

TEST_F(WorkedSolutionTest, SubtractingSlidesTheBottomNumberAndBorrowsTwiceFor63Minus047)
{
    FixedSubtracting lesson;
    SubtractingProblem& p = lesson.fixed;
    // Here a PointPos is the place of the point among the written characters, counted from 1: "63"
    // with 2 is 6.3, and "47" with 1 is .47. The dividing problem counts the digits before the
    // point instead.
    p.MinuendDigits = "63";
    p.MinuendPointPos = 2;
    p.SubtrahendDigits = "47";
    p.SubtrahendPointPos = 1;
    p.DigitCount = 2;
    CompleteSubtractingProblem(p);
    RunOnce(lesson, 2, 4);
    savePicture(*frmQM().pnlLesson, QStringLiteral("subtracting_63_047"));
    ASSERT_FALSE(pauses.empty());
    const QImage& last = pauses.back();
    using V = std::vector<int>;
    // The problem as set: 6.3 over .47, not lined up.
    EXPECT_EQ(InkColumns(pauses[0], 10), (V{20, 21, 22}));
    // The minus sign is in 18 and the point in 19, two columns left of the upper point in 21.
    EXPECT_EQ(InkColumns(pauses[0], 11), (V{18, 19, 20, 22}));
    // After the slide and the zero: the top digits crossed out in cyan, the
    // borrowed digits above them, the answer 5.83 with its point in column 21.
    EXPECT_EQ(InkColumns(last, 11), (V{18, 21, 22, 24}));
    // In 6.30 the 0 borrows and becomes 10, the 3 drops to 2 and then borrows to become 12, and
    // the 6 drops to 5. All three digits are crossed out, and 10 - 7, 12 - 4 and 5 - 0 give 5.83.
    EXPECT_EQ(InkColumns(last, 10, kCyan), (V{20, 22, 24}));
    EXPECT_EQ(InkColumns(last, 9), (V{20, 22, 23, 24, 25}));
    EXPECT_EQ(InkColumns(last, 13), (V{20, 21, 22, 24}));
    EXPECT_TRUE(InkColumns(last, 7, kYellow).empty()) << "the column arrow is erased at the end";
    // Reads the panel as the finished run left it, not the copy made at the last pause.
    EXPECT_TRUE(AreaHasColour(*frmQM().pnlLesson, QRect(CellRect(5.5, 30.5).topLeft(), QSize(4, 4)), kCyan))
        << "the boxed copy";
}

TEST_F(WorkedSolutionTest, SubtractingWithPointsLinedUpBorrowsOnceAndDropsThePoint)
{
    FixedSubtracting lesson;
    SubtractingProblem& p = lesson.fixed;
    p.MinuendDigits = "852";
    p.SubtrahendDigits = "314";
    p.MinuendPointPos = p.SubtrahendPointPos = 2;
    p.DigitCount = 3;
    CompleteSubtractingProblem(p);
    RunOnce(lesson, 2, 4);
    ASSERT_FALSE(pauses.empty());
    const QImage& last = pauses.back();
    // In 8.52 - 3.14 just the hundredths fall short: 2 becomes 12 and the 5 beside it 4, so these
    // two are crossed out and the 8 in column 18 is left alone.
    EXPECT_EQ(InkColumns(last, 10, kCyan), (std::vector<int>{20, 22}));
    EXPECT_EQ(InkColumns(last, 13), (std::vector<int>{18, 19, 20, 22})) << "5.38";
}

TEST_F(WorkedSolutionTest, PlaceValueTracesTheHundredthsOf6315724DownWithAYellowArrow)
{
    FixedPlaceValue lesson;
    PlaceValueProblem& p = lesson.fixed;
    // Slot 0 is a filler; places 1 to 4 are the whole digits and 5 to 7 the decimals. AskedPlace 6
    // is therefore the 2, which stands in column 13 because the point takes up column 11.
    p.PlaceDigit = {0, 6, 3, 1, 5, 7, 2, 4};
    p.WholeDigits = 4;
    p.DecimalDigits = 3;
    p.NumberText = "6315.724";
    p.ProblemKind = 1;
    p.AskedPlace = 6;
    p.TraceDirection = "down";
    RunOnce(lesson, 2, 4);
    savePicture(*frmQM().pnlLesson, QStringLiteral("place_value_6315_724"));
    ASSERT_FALSE(pauses.empty());
    const QImage& last = pauses.back();
    EXPECT_EQ(InkColumns(last, 17), (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14}));
    // Seven label rows for seven places, from the top: the hundredths, sixth in line, have row 14,
    // where the arrow begins.
    for (int row = 9; row <= 15; ++row)
        EXPECT_TRUE(Ink(last, row, 17)) << "label row " << row;
    EXPECT_FALSE(Ink(last, 16, 17));
    // The yellow arrow from (14.1, 16) left to column 13, then down to 16.4.
    const auto yellowNear = [&](int x, int y) {
        return AreaHasColour(*frmQM().pnlLesson, QRect(x - 4, y - 4, 9, 9), kYellow);
    };
    // The centre of a cell 16 pixels wide and 25 high: x is 12 * 16 + 16 + 8 = 216 and y about
    // 320. The probes are squares of 9 pixels, so a small shift of the line does no harm.
    const int yLabel = static_cast<int>((14.1 - 2) * 25 + 5 + 12.5), xDigit = (13 - 1) * 16 + 16 + 8;
    EXPECT_TRUE(yellowNear(xDigit + 24, yLabel));
    EXPECT_TRUE(yellowNear(xDigit, yLabel + 30));
    EXPECT_FALSE(yellowNear(xDigit - 16, yLabel + 30)) << "no yellow over the tenths";
}

TEST_F(WorkedSolutionTest, PlaceValueScreenFiveLinesTheValuesUpAtTheirPoints)
{
    PlaceValueLesson lesson;
    std::vector<QImage>* shots = &pauses;
    RunOnce(lesson, 1, 9, 5);
    // Also keeps the index below from wrapping round, since size() is unsigned.
    ASSERT_GE(shots->size(), 2u);
    // The last pause of screen 5 comes just before screen 6's only pause.
    const QImage& screen5 = (*shots)[shots->size() - 2];
    using V = std::vector<int>;
    // Drops the columns left of `first`, so that the wording in the same row does not count.
    const auto from = [&](int row, int first) {
        V cols = InkColumns(screen5, row);
        V right;
        for (int c : cols)
            if (c >= first)
                right.push_back(c);
        return right;
    };
    EXPECT_EQ(from(9, 30), (V{35, 36, 37, 38}));  // 900.
    EXPECT_EQ(from(10, 30), (V{36, 37, 38}));     // 50.
    EXPECT_EQ(from(11, 30), (V{37, 38}));         // 4.
    EXPECT_EQ(from(12, 30), (V{38, 39}));         // .2
    EXPECT_EQ(from(13, 30), (V{35, 38, 39, 40})); // + .07
    // The total is 954.27: its point is in column 38 like those of the values above, with the
    // whole digits to the left and the decimals to the right.
    EXPECT_EQ(from(15, 30), (V{35, 36, 37, 38, 39, 40}));
    EXPECT_EQ(InkColumns(screen5, 15, kYellow).front(), 7);
    EXPECT_EQ(engine().gSection, 2) << "the examples follow the last screen";
}

TEST_F(WorkedSolutionTest, PlaceValueScreenFourShowsThreeDifferentDigitsWithoutZero)
{
    for (int run = 0; run < 3; ++run) {
        PlaceValueLesson lesson;
        // RunOnce appends, so without this pauses[0] would still be the picture from the first
        // round.
        pauses.clear();
        RunOnce(lesson, 1, 9, 4);
        ASSERT_GE(pauses.size(), 9u);
        // Row 5 holds ".abc" with its point in column 19.
        EXPECT_EQ(InkColumns(pauses[0], 5), (std::vector<int>{19, 20, 21, 22}));
    }
}

}  // namespace
