/*
 * Presents the commission lesson: two concept screens, the problem text and a worked solution that
 * depends on the problem's kind. Both solutions print the formula, let SubstituteSalesAndRate
 * slide the numbers onto its words, then replace the product with the commission. Their comments
 * come from CommissionComments, and the fixed rows and columns of prints and animations depend on
 * one another, so moving a print means moving its slides too.
 */
#include "lessons/unit4/Commission_lesson.h"

namespace corvanta::unit4 {

void CommissionLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap38(CommissionProblemText(problem_));
}

// With cyan false the pieces take the current colour, which is why ConceptScreen sets cyan before
// the call and white after it.
void CommissionLesson::PrintFormula(double row, bool cyan)
{
    auto piece = [&](double r, double c, const Text& text) {
        if (cyan)
            ColorPrintsAt(r, c, text, kCyan);
        else
            PrintsAt(r, c, text);
    };
    // The rate's name is stacked half a row above and below the line, so the formula spans row -
    // 0.5 to row + 0.5. "Total Sales" begins at column 14, where the sales are slid later.
    piece(row - 0.5, 28, "Commission");
    piece(row, 1, "Commission = Total Sales " + kTimesSign);
    piece(row + 0.5, 31, "Rate");
}

void CommissionLesson::ConceptScreen(int k)
{
    if (k == 1) {
        LocateRC(2.5, 1);
        const char* paragraphs[] = {
            "An employer may pay a worker according to the amount of product or service the worker sells.",
            "This amount is called a \\ccommission\\z.",
            "The amount paid for each sale is the \\ccommission rate\\z.",
            "A commission rate may be a fixed amount of money per sale or a percent of the value of the sale.",
            "A worker may receive a salary plus commission, or commission only.",
            "A worker who receives only commission works on \\cstraight commission\\z.",
        };
        bool first = true;
        for (const char* paragraph : paragraphs) {
            if (!first)
                SkipLines();
            first = false;
            WordWrap38(paragraph);
            EndOfStep();
        }
        return;
    }
    LocateRC(3, 1);
    WordWrap38("The following formula can be used to calculate the commission based on sales:");
    SetColor(kCyan);
    PrintFormula(7, false);
    EndOfStep();
    SetColor(kWhite);
    LocateRC(10, 1);
    WordWrap("Now let's look at some examples.");
    EndOfStep();
}

// `row` must be two rows below the middle line of the formula. From row 15 the sales rise to 13;
// the rate rises three rows to 12, passing both stacked words, then drops one to 13.
void CommissionLesson::SubstituteSalesAndRate(int row)
{
    PrintAt(row, 16, problem_.SalesText());
    PrintAt(row, 30, problem_.RateDecimal());
    EndOfStep();
    // The sales onto "Total Sales", the rate onto the stacked "Commission Rate".
    Anim(row, 14, 11, 1, 1, 2, 150, 1);
    EndOfStep();
    Anim(row, 28, 13, 1, 1, 3, 150, 1);
    Anim(row - 3, 30, 10, 1, 2, 1, 150, 1);
    EndOfStep();
}

void CommissionLesson::WorkedSolution()
{
    ShowWiperBox(19.5);
    switch (problem_.Kind) {
    case 1: StraightCommission(); break;
    case 2: MinimumOrCommission(); break;
    default: ImpossibleState("problem kind");
    }
}

void CommissionLesson::StraightCommission()
{
    const CommissionProblem& p = problem_;
    const std::vector<Text> comments = CommissionComments(p);
    CommentStep(comments[0]);
    CommentStep(comments[1]);
    PrintFormula(10, true);
    EndOfStep();
    CommentStep(comments[2]);
    // Moves the formula from row 10 to row 13, which is what makes 15 the right row for the
    // substitution.
    Anim(9, 1, 40, 3, 2, 3, 100, 0);
    EndOfStep();
    CommentStep(comments[3]);
    SubstituteSalesAndRate(15);
    CommentStep(comments[4]);
    const int column = CommissionColumn(p);
    Bracket(14, 15, 21, 2);
    PrintAt(15, column, FormatDollarsNoCents(p.Commission));
    EndOfStep();
    Anim(15, 14, 27, 1, 1, 2, 150, 1);
    // The distance depends on the width of the amount: from column 22 it moves 7 columns left, to
    // column 15.
    Anim(13, column, 15, 1, 3, column - 15, 150, 1);
    EndOfStep();
    CommentStep(comments[5]);
}

void CommissionLesson::MinimumOrCommission()
{
    const CommissionProblem& p = problem_;
    const std::vector<Text> comments = CommissionComments(p);
    CommentStep(comments[0]);
    PrintAt(10, 1, "Gross Pay =  Salary or Commission");
    EndOfStep();
    CommentStep(comments[1]);
    PrintAt(12, 13, FormatDollars(p.Salary));
    EndOfStep();
    Anim(12, 13, 7, 1, 1, 2, 100, 1);
    EndOfStep();
    CommentStep(comments[2]);
    CommentStep(comments[3]);
    PrintFormula(14, true);
    EndOfStep();
    CommentStep(comments[4]);
    SubstituteSalesAndRate(16);
    CommentStep(comments[5]);
    Bracket(15, 15, 21, 2);
    PrintAt(16, 22, FormatDollars(p.Commission));
    EndOfStep();
    Anim(16, 14, 27, 1, 1, 2, 150, 1);
    Delay(0.5);
    Anim(14, 22, 19, 1, 3, 8, 150, 1);
    EndOfStep();
    CommentStep(comments[6]);
    // The commission is carried onto the word Commission of the gross-pay line.
    Anim(14, 14, 7, 1, 1, 2, 150, 1);
    // Row 14 is blanked only after the commission has been lifted to row 12, or the amount would
    // be wiped with the rest of the formula. From there it goes 10 columns right to column 24,
    // where the word Commission starts on row 10.
    BlankRow(14);
    Anim(12, 14, 7, 1, 4, 10, 150, 1);
    Anim(12, 23, 18, 1, 1, 2, 150, 1);
    EndOfStep();
    CommentStep(comments[7]);
    // On a tie the salary is boxed; the answer is the same amount either way. Each box is 7
    // columns wide, around columns 13 to 19 or 24 to 30.
    if (p.Salary >= p.Commission)
        voDrawBox(9.5, 12.5, 10.5, 19.5, kYellow, 2);
    else
        voDrawBox(9.5, 23.5, 10.5, 30.5, kYellow, 2);
    EndOfStep();
    CommentStep(comments[8]);
}

CORVANTA_REGISTER_LESSON_CLASS(CommissionLesson);

}  // namespace corvanta::unit4
