/*
 * Shows the graduated commission lesson: two concept screens, the problem text, and a worked
 * solution built around a table. WorkedSolution takes its sentences from
 * GraduatedCommissionExplanation and alternates them with drawing: first the empty table, then the
 * sales column, then a commission for each level, and last the total. The steps share fixed screen
 * rows, so their order and the row constants have to stay in agreement.
 */
#include "lessons/unit4/Graduated_Commission_lesson.h"

namespace corvanta::unit4 {

namespace {
// The table: the heading on row 12, its bars on row 13, a row a level from
// row 14; amounts from column 21; commissions end at column 40.
constexpr double kHeadingRow = 12;
// Shared by the calculation of each level and by the final total, so a level has to clear this row
// before the next use.
constexpr double kCalculationRow = 18;

// Gives the start column that makes the text end at column 40: "$98.40" has 6 characters and
// starts at 35, "$258.40" has 7 and starts at 34.
int RightAligned(const Text& text) { return 41 - static_cast<int>(text.size()); }

}  // namespace

void GraduatedCommissionLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap38(GraduatedCommissionProblemText(problem_));
}

void GraduatedCommissionLesson::ConceptScreen(int k)
{
    LocateRC(3, 1);
    if (k == 1) {
        WordWrap38("If a worker is paid a \\cgraduated commission\\z, his commission rate increases as his sales "
                   "increase.");
        EndOfStep();
        ParagraphStep("Generally, a graduated commission will offer a different rate of commission for several "
                      "distinct levels of sales.");
        ParagraphStep("An employer may offer a graduated commission to encourage workers to sell more, since they "
                      "earn more money for increased sales.");
        return;
    }
    WordWrap38("Now let's look at some examples.");
    EndOfStep();
}

// Leaves the sales and commission columns empty; WorkedSolution and CalculateLevel fill them in
// later.
void GraduatedCommissionLesson::PrintTable()
{
    const GraduatedCommissionProblem& p = problem_;
    PrintsAt(kHeadingRow, 2, "  Sales Level");
    PrintsAt(kHeadingRow, 17.5, "Sales Amount Commission");
    voDrawHorizLine(kHeadingRow + 1, 2, 16, 2);
    voDrawHorizLine(kHeadingRow + 1, 16.5, 27.5, 2);
    voDrawHorizLine(kHeadingRow + 1, 28.5, 40, 2);
    for (int level = 1; level <= 3; ++level) {
        PrintsAt(kHeadingRow + 1 + level, 2, GraduatedLevelLabel(p, level));
        PrintsAt(kHeadingRow + 1 + level, 14, GraduatedRateText(p, level));
    }
}

// Works out one level on the calculation row, then copies the result into that level's table row,
// 14 to 16, under "Commission". The row is blanked again at the end, which leaves it free for the
// next level or the total.
void GraduatedCommissionLesson::CalculateLevel(int level, const std::array<Text, 2>& comments)
{
    const GraduatedCommissionProblem& p = problem_;
    BlankRow(kCalculationRow);
    CommentStep(comments[0]);
    CommentStep(comments[1]);
    // "$1230 x 8% = $98.40", a piece each half second.
    const Text commission = FormatDollars(p.LevelCommission(level));
    LocateRC(kCalculationRow, 10);
    const Text pieces[] = {FormatDollarsNoCents(p.LevelSales(level)), " " + kTimesSign + " ",
                           GraduatedRateText(p, level), " = "};
    for (const Text& piece : pieces) {
        voPrints(piece);
        Delay(0.5);
    }
    voPrint(commission);
    EndOfStep();
    PrintsAt(kHeadingRow + 1 + level, RightAligned(commission), commission);
    EndOfStep();
    BlankRow(kCalculationRow);
}

void GraduatedCommissionLesson::WorkedSolution()
{
    const GraduatedCommissionProblem& p = problem_;
    const GraduatedCommissionComments c = GraduatedCommissionExplanation(p);
    ShowWiperBox(20);
    CommentStep(c.opening[0]);
    CommentStep(c.opening[1]);
    CommentStep(c.opening[2]);
    PrintTable();
    EndOfStep();
    CommentStep(c.opening[3]);
    CommentStep(c.opening[4]);
    CommentStep(c.opening[5]);
    // Rows 14 to 16 here are kHeadingRow + 1 + level written out, so moving the table means
    // changing these numbers too.
    PrintsAt(14, 21, FormatDollarsNoCents(p.LevelSales(1)));
    PrintsAt(15, 21, FormatDollarsNoCents(p.LevelSales(2)));
    EndOfStep();
    CommentStep(c.opening[6]);
    PrintsAt(16, 21, FormatDollarsNoCents(p.LevelSales(3)));
    EndOfStep();
    CommentStep(c.opening[7]);
    for (int level = 1; level <= 3; ++level)
        CalculateLevel(level, c.level[static_cast<std::size_t>(level - 1)]);
    CommentStep(c.closing[0]);
    const Text total = FormatDollars(p.Total);
    // The sum line sits between the last level on row 16 and the total on row 18, and ends at
    // column 40 like the commissions above it.
    voDrawHorizLine(17.1, 33, 40, 2);
    PrintsAt(kCalculationRow, RightAligned(total), total);
    EndOfStep();
    CommentStep(c.closing[1]);
}

CORVANTA_REGISTER_LESSON_CLASS(GraduatedCommissionLesson);

}  // namespace corvanta::unit4
