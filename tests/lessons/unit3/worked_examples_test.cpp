// The worked examples of the unit 3 lessons pinned by what the lesson panel,
// the wiper box and the time card show at their pauses: each lesson runs
// from the menu into its examples with the problem fixed.
#include "../../support/worked_example_reader.h"

#include "lessons/unit3/Hourly_Pay_lesson.h"
#include "lessons/unit3/Overtime_Pay_lesson.h"
#include "lessons/unit3/Total_Pay_lesson.h"
#include "lessons/unit3/Weekly_Time_Card_II_lesson.h"
#include "lessons/unit3/Weekly_Time_Card_I_lesson.h"
#include "lessons/unit3/time_card_form.h"
#include "problems/unit3_sweep.h"

using namespace corvanta;
using namespace corvanta::unit3;
using namespace corvanta::lessons::drive;
using namespace corvanta::lessons::reader;
using corvanta::unit3::sweep::CardOf;

namespace {

// Each test swaps in a lesson whose GenerateProblem is overridden, or hands RunExample a fixed
// problem, so the random draw is replaced while the lesson's own example code still runs. The 3
// given to the base is the unit.
class WorkedExampleTest : public WorkedExampleDrive {
protected:
    WorkedExampleTest() : WorkedExampleDrive(3) {}

    // The colour of a point of the card's scale on a copy of the canvas.
    static QRgb CardPixel(const QImage& card, double x, double y, double heightRows)
    {
        // The canvas is 368 pixels wide and has 25 pixels per text row, so heightRows must match
        // the height at which the lesson drew the card. With 8 rows the image is 200 pixels high;
        // another value would scale y onto a different line. The casts drop the fraction, so
        // sample points belong well inside a cell.
        return card.pixel(static_cast<int>(x * 368 / kCardWidthUnits),
                          static_cast<int>(y * heightRows * 25 / kCardHeightUnits));
    }
};

// The rate is in cents: 13 hours x 427 = 5551, which is the $55.51 the test expects, with no
// rounding involved.
class PinnedHourlyPay : public HourlyPayLesson {
    void GenerateProblem() override { problem_ = {13, 427, 1, 1}; }
};

TEST_F(WorkedExampleTest, HourlyPayOfThirteenHoursAtFourTwentySeven)
{
    // The registration is kept in a named object until the test ends, because RunExample reaches
    // the lesson through its menu title.
    const auto pinned = RegisterLesson<PinnedHourlyPay>(kHourlyPayTitle);
    const auto views = RunExample(kHourlyPayTitle, QStringLiteral("hourly_pay_worked"));
    ASSERT_FALSE(views.empty());
    const PauseView& last = At(views, "Jerry's straight-time pay was $55.51.");
    EXPECT_EQ(PanelText(last.panel, 15, 10, 8), "= $55.51");
    EXPECT_EQ(PanelText(last.panel, 13, 15, 5), "$4.27");
    // A lookup whose view is not used is itself the check that the example paused on this
    // sentence.
    At(views, "Jerry worked 13 hours.");
}

// Hours are counted in halves and the rate in cents, so 80 is 40 hours, 11 is 5.5 hours and 646 is
// $6.46.
class PinnedTotalPay : public TotalPayLesson {
    // 40 hours and 5.5 more at $6.46: $258.40 and 5.5 x $9.69 = $53.30.
    void GenerateProblem() override { problem_ = {{{80, 11, 646}, 2}}; }
};

TEST_F(WorkedExampleTest, TotalPayAddsStraightTimeAndOvertime)
{
    const auto pinned = RegisterLesson<PinnedTotalPay>(kTotalPayTitle);
    const auto views = RunExample(kTotalPayTitle, QStringLiteral("total_pay_worked"));
    ASSERT_FALSE(views.empty());
    At(views, "Susan's straight-time pay was $258.40.");
    At(views, "Susan's overtime rate is 1.5 x $6.46, or $9.69.");
    const PauseView& hours = At(views, "Let's save this information.");
    // The text read back keeps its padding: four columns from column 10 hold a blank and then the
    // number.
    EXPECT_EQ(PanelText(hours.panel, 18, 10, 4), " 5.5");
    // The saved hours travel whole into the overtime-pay formula.
    EXPECT_EQ(PanelText(At(views, "Now let's plug Susan's overtime hours into the formula.").panel, 14, 33, 4), " 5.5");
    const PauseView& last = At(views, "Susan's total pay was $311.70.");
    EXPECT_EQ(PanelText(last.panel, 13, 11, 9), "= $311.70");
    EXPECT_EQ(PanelText(last.panel, 11, 13, 7), "$258.40");

    // The rows the sweeps cleared are clean to the pixel, and the rows they
    // passed keep every pixel: a slid row carries the pixel row its glyphs
    // share with the next row along.
    EXPECT_EQ(InkDifference(hours.panel, 13, 18, {{18, 10, " 5.5"}, {18, 16, "<-- Overtime Hours"}}), 0);
    // The list names all the ink allowed in rows 11 to 18, with a colour where the text is cyan.
    // Anything left over from an earlier step makes the difference nonzero, even in rows the list
    // does not mention.
    EXPECT_EQ(InkDifference(last.panel, 11, 18,
                            {{11, 1, "Total Pay =", kCyan},
                             {11, 13, "$258.40"},
                             {11, 22, "+", kCyan},
                             {11, 26, "$53.30"},
                             {13, 11, "= $311.70"}}),
              0);
}

TEST_F(WorkedExampleTest, OvertimePaySweepsTheRateLineAwayWithoutATrace)
{
    OvertimePayProblem p;
    // 40 hours, 7.5 overtime hours and $6.38 an hour. The overtime rate is 1.5 x $6.38 = $9.57,
    // and 7.5 x $9.57 = $71.775 is rounded up to $71.78.
    p.week = {80, 15, 638};
    p.WorkerRow = 2;
    const auto views = RunExample<OvertimePayLesson>(kOvertimePayTitle, p, QStringLiteral("overtime_pay_worked"));
    ASSERT_FALSE(views.empty());
    const PauseView& rate = At(views, "First we'll plug in the overtime rate.");
    EXPECT_EQ(PanelText(rate.panel, 14, 15, 5), "$9.57");
    // An empty list demands that rows 16 to 19 hold no ink at all, so a few stray pixels of the
    // removed rate line fail the test.
    EXPECT_EQ(InkDifference(rate.panel, 16, 19, {}), 0);
    const PauseView& last = At(views, "Susan's overtime pay was $71.78.");
    EXPECT_EQ(InkDifference(last.panel, 16, 19, {{16, 10, "= $71.78"}}), 0);
}

// Monday borrows before and after lunch; Tuesday and Wednesday carry; the
// week's minutes carry two hours.
class PinnedTimeCardWeek : public WeeklyTimeCardILesson {
    void GenerateProblem() override
    {
        // Kind 2 takes the example through all five days and on to the week's total.
        problem_.TimeCardProblemKind = 2;
        problem_.card = CardOf({{7, 45, 12, 5, 12, 50, 17, 10},
                                {7, 15, 12, 0, 12, 40, 17, 0},
                                {8, 0, 12, 50, 13, 30, 17, 45},
                                {7, 30, 11, 55, 12, 30, 16, 55},
                                {8, 10, 12, 55, 13, 40, 16, 50}});
        // The lesson holds the card in a second member as well, so both must receive the same
        // punches.
        card_ = problem_.card;
    }
};

TEST_F(WorkedExampleTest, WeeklyTimeCardIWeekBorrowsAndCarries)
{
    const auto pinned = RegisterLesson<PinnedTimeCardWeek>(kWeeklyTimeCardIMenuTitle);
    const auto views = RunExample(kWeeklyTimeCardIMenuTitle, QStringLiteral("time_card_1_worked"));
    ASSERT_FALSE(views.empty());
    At(views, "We can see from the time card that Jerry came to work at 7:45AM and left for lunch at 12:05PM.");
    // Monday's morning runs from 7:45 to 12:05. Since 5 minutes are fewer than 45, one hour
    // becomes 60 minutes, and 11h 65m less 7h 45m leaves 4h 20m.
    const PauseView& borrow = At(views, "In order to subtract the minutes, we should rewrite \"12h 5m\" as \"11h 65m\".");
    // The rewritten time has slid down over the time it rewrites.
    EXPECT_EQ(PanelText(borrow.panel, 11, 28, 10), "  11h  65m");
    EXPECT_EQ(PanelText(borrow.panel, 12, 28, 10), "-  7h  45m");
    At(views, "So Jerry worked 4 hours 20 minutes before lunch.");
    // Tuesday's halves are 4h 45m and 4h 20m, which add up to 8h 65m. Wednesday's add up to the
    // same sum.
    const PauseView& carry = At(views, "We should rewrite \"8h 65m\" as \"9h 5m\".");
    EXPECT_EQ(PanelText(carry.panel, 14, 28, 10), "   9h   5m");
    At(views, "On Tuesday Jerry worked a total of 9 hours 5 minutes.");
    // The days come to 8h 40m, 9h 5m, 9h 5m, 8h 50m and 7h 55m. Their hours make 41 and their
    // minutes 155, and 120 of those minutes carry over as two hours.
    const PauseView& week = At(views, "We should rewrite \"41h 155m\" as \"43h 35m\".");
    // Days and minutes of the list (the reader takes the list's h for another letter).
    EXPECT_EQ(PanelText(week.panel, 11, 27, 7) + PanelText(week.panel, 11, 35, 5), "Tue   9   5m");
    EXPECT_EQ(PanelText(week.panel, 14, 27, 7) + PanelText(week.panel, 14, 35, 5), "Fri   7  55m");
    EXPECT_EQ(PanelText(week.panel, 16, 27, 13), "     43h  35m");
    const PauseView& last = At(views, "In the week, Jerry worked a total of 43 hours 35 minutes.");
    // Every TOTAL cell is highlighted.
    for (int line = 1; line <= 5; ++line)
        EXPECT_EQ(CardPixel(last.canvas, 36.5, line + 1.5, 8) & 0xFFFFFF, 0x00FFFFu) << line;
    // The week's total sits in the bottom cell, sampled at 7.9 instead of a day line's middle. The
    // mask drops the alpha byte of the QRgb before the colour is compared.
    EXPECT_EQ(CardPixel(last.canvas, 36.5, 7.9, 8) & 0xFFFFFF, 0x00FFFFu);
}

class PinnedTimeCardPay : public WeeklyTimeCardIILesson {
public:
    explicit PinnedTimeCardPay(bool overtime) : overtime_(overtime) {}

private:
    void GenerateProblem() override
    {
        problem_.card = overtime_ ? CardOf({{8, 0, 12, 30, 13, 0, 17, 0},
                                            {8, 0, 12, 30, 13, 0, 17, 0},
                                            {8, 0, 12, 30, 13, 0, 17, 0},
                                            {8, 0, 12, 30, 13, 0, 17, 0},
                                            {8, 0, 12, 30, 13, 0, 17, 0}})
                                  : CardOf({{8, 0, 12, 0, 12, 30, 15, 45},
                                            {8, 0, 12, 0, 12, 30, 15, 45},
                                            {8, 0, 12, 0, 12, 30, 15, 45},
                                            {8, 0, 12, 0, 12, 30, 16, 0},
                                            {8, 0, 12, 0, 12, 30, 16, 0}});
        // CardOf leaves this flag alone, so it is set here; all punches above fall on quarter
        // hours.
        problem_.card.QuarterHours = true;
        problem_.RateCents = overtime_ ? 426 : 648;
        problem_.RegularHours = overtime_ ? 40 : 37;
        card_ = problem_.card;
    }
    bool overtime_;
};

TEST_F(WorkedExampleTest, WeeklyTimeCardIIPaysOvertimeAtOneAndAHalfTimesTheRate)
{
    ScopedLessonRegistration pinned(kWeeklyTimeCardIIMenuTitle, [] {
        // The constructor needs an argument, so a callable builds and runs the lesson instead of
        // RegisterLesson, which is given just a type.
        PinnedTimeCardPay lesson(true);
        lesson.Run();
    });
    const auto views = RunExample(kWeeklyTimeCardIIMenuTitle, QStringLiteral("time_card_2_worked"));
    ASSERT_FALSE(views.empty());
    At(views, "In the week, Jerry worked a total of 42 hours 30 minutes.");
    const PauseView& hours = At(views, "So Jerry worked 40 hours of regular time and 2 hours 30 minutes of overtime.  "
                                       "We will show overtime hours as 2.50 hours.");
    // Hours are shown as decimals with two places, so 2 hours 30 minutes reads 2.50.
    EXPECT_EQ(PanelText(hours.panel, 10, 30, 5), "40.00");
    EXPECT_EQ(PanelText(hours.panel, 13, 30, 4), "2.50");
    const PauseView& pay = At(views, "Jerry's overtime pay rate is 1.5 times his regular hourly rate.  So his overtime "
                                     "rate is 1.5 x $4.26 = $6.39.");
    EXPECT_EQ(PanelText(pay.panel, 17, 1, 38), "STRAIGHT-TIME: $4.26 x 40.00 = $170.40");
    const PauseView& last = At(views, "Jerry's total pay is $186.38.");
    // 2.5 x $6.39 = $15.975 is rounded to $15.98. Added to the straight-time $170.40, it gives
    // $186.38.
    EXPECT_EQ(PanelText(last.panel, 18, 1, 38), "     OVERTIME: $6.39 x  2.50 =  $15.98");
    EXPECT_EQ(PanelText(last.panel, 13, 30, 9), "= $186.38");
}

TEST_F(WorkedExampleTest, WeeklyTimeCardIIPaysStraightTimeUpToTheRegularWeek)
{
    ScopedLessonRegistration pinned(kWeeklyTimeCardIIMenuTitle, [] {
        PinnedTimeCardPay lesson(false);
        lesson.Run();
    });
    const auto views = RunExample(kWeeklyTimeCardIIMenuTitle, QStringLiteral("time_card_2_straight"));
    ASSERT_FALSE(views.empty());
    At(views, "Since Jerry did not work more than 37 hours, he will receive only straight-time pay.");
    const PauseView& last = At(views, "Jerry's straight-time pay (and total pay) is $238.14.");
    // 36.75 x $6.48 is exactly $238.14. The single line carries the whole pay, so its amount must
    // equal the total in the sentence above.
    EXPECT_EQ(PanelText(last.panel, 17, 1, 38), " REGULAR PAY:  $6.48 x 36.75 = $238.14");
}

}  // namespace
