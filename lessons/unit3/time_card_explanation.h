#pragma once
#include "lessons/unit3/time_card.h"
#include "lessons/unit3/wage_lesson.h"

namespace corvanta::unit3 {

// The answer boxes of the time-card lessons: 18 columns wide from `row`, the
// choices in Times New Roman 18, rows of boxes `gap` pixels apart.
inline lessons::AnswerLayout TimeCardAnswerLayout(double row, double gap)
{
    return {.row = row, .boxWidth = 18, .gap = gap, .fontName = "Times New Roman", .fontSize = 18};
}

// What the two weekly time-card lessons share: the card of the problem and
// the worked explanation of its hours, set out to the right of the drawn
// card and written into its TOTAL cells.
class TimeCardLesson : public WageLesson {
public:
    using WageLesson::WageLesson;

protected:
    // The card is hidden at entry; the header hides it at every new screen.
    void InitTables() override;

    // The two comments on writing times with "h" and "m".
    void ExplainTimeNotation();
    // The hours of one day, written into its TOTAL cell. With the final
    // answer comment, "Now we know our final answer." comes before the result.
    HoursMinutes ExplainDayHours(int day, bool finalAnswerComment);
    // Every day, then the week's total, written into the TOTAL HOURS line;
    // rowDelay is the pause after each line of the list of day totals.
    HoursMinutes ExplainWeekHours(double rowDelay, bool finalAnswerComment);

    TimeCard card_;
    // The day totals that the week's explanation found (gCardDayHours and
    // gCardDayMinutes).
    Table1<HoursMinutes, 1, 5> dayTotals_;

private:
    void ClearWorkingRows();
    // A subtraction set out at column 28: the later time over the earlier,
    // the rewriting when minutes must be borrowed, and the difference.
    HoursMinutes SubtractTimes(HoursMinutes later, HoursMinutes earlier);
    // The time worked before or after lunch: the punches read off the card,
    // the subtraction, and what it came to.
    struct DayPart {
        const char* opening;  // "Let's first calculate"
        const char* name;     // "before lunch"
        int firstPunch;       // the part runs from this punch to the next
        const char* firstVerb;
        const char* secondVerb;
    };
    HoursMinutes ExplainDayPart(int day, const DayPart& part);
    // A time rewritten as another (a borrow or a carry): the comment, the new
    // form printed two rows off, then slid over the old (direction 1 up, 2 down).
    struct Slide {
        double col, width;
        int direction;
    };
    void ShowRewriting(const Text& lead, HoursMinutes from, HoursMinutes to, double row, double col,
                       const Text& rowText, Slide slide);
};

}  // namespace corvanta::unit3
