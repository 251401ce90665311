#include "lessons/unit5/Earnings_Statement_lesson.h"

#include "drawing/form_canvas.h"
#include "lessons/unit5/tax_lesson_steps.h"
#include "platform/fonts.h"

namespace corvanta::unit5 {
namespace {

constexpr int kCanvas = 1;

// The statement's rules, in the form's scale (x 0 to 40, y 0 to 7.2); the
// hatched band between the header and the deductions is drawn apart.
struct Rule {
    double x1, y1, x2, y2;
};
constexpr Rule kHeaderRules[] = {
    {0, 1, 40, 1},        // under the header labels
    {5, 0, 5, 2.5},       // right of DEPT
    {14.5, 0, 14.5, 2.5}, // right of EMPLOYEE
    {20, 0, 20, 2.5},     // right of CHECK #
    {28, 0, 28, 2.5},     // right of WEEK ENDING
    {34, 0, 34, 2.5},     // right of GROSS PAY
};
constexpr Rule kDeductionRules[] = {
    {0, 4.5, 40, 4.5},    // above the deduction labels
    {0, 5.5, 40, 5.5},    // under them
    {5.2, 4.5, 5.2, 7.2}, // right of FIT
    {10.5, 4.5, 10.5, 7.2},
    {15.7, 4.5, 15.7, 7.2},
    {21, 3, 21, 7.2},     // between the tax and the personal deductions
    {28, 4.5, 28, 7.2},
    {35, 4.5, 35, 7.2},
};

struct Label {
    const char* text;
    double x, y;
};
constexpr Label kLabels[] = {
    {"DEPT", 1, 0.1},           {"EMPLOYEE", 7, 0.1},         {"CHECK #", 15, 0.1}, {"WEEK ENDING", 21, 0.1},
    {"GROSS PAY", 28.5, 0.1},   {"NET PAY", 35, 0.1},         {"TAX DEDUCTIONS", 6, 3.4},
    {"PERSONAL DEDUCTIONS", 25, 3.4},
};
// The deduction columns by kind: the label's x and the amount's x.
constexpr double kDeductionLabelX[7] = {2, 7, 12, 17, 22, 28.5, 36};
constexpr double kDeductionAmountX[7] = {0.1, 5, 10.5, 16, 22, 28, 34.5};
constexpr double kDeductionLabelY = 4.6;
constexpr double kDeductionAmountY = 5.7;
constexpr double kHeaderValueY = 1.2;
constexpr double kNetPayX = 34.5;

void SetFormFontSize(double size) { FormSurface(kCanvas).setFont(mappedFont(QStringLiteral("Courier New"), size, true)); }

void DrawRules(const Rule* begin, const Rule* end)
{
    for (const Rule* r = begin; r != end; ++r)
        FormLine(kCanvas, r->x1, r->y1, r->x2, r->y2);
}

}  // namespace

void DrawEarningsStatement(const EarningsProblem& p)
{
    picGraph2DPrepare(kCanvas, 5, 0, 38, 6.5);
    FormCanvasSetup(kCanvas, FormCanvasStyle{.right = 40, .bottom = 7.2, .fontSize = 11});
    DrawRules(std::begin(kHeaderRules), std::end(kHeaderRules));
    FormBoxHatched(kCanvas, 0, 2.5, 40, 3);
    DrawRules(std::begin(kDeductionRules), std::end(kDeductionRules));

    for (const Label& l : kLabels)
        picGraph2DPrint(kCanvas, l.x, l.y, l.text);
    for (std::size_t k = 0; k < kDeductionLabels.size(); ++k)
        picGraph2DPrint(kCanvas, kDeductionLabelX[k], kDeductionLabelY, kDeductionLabels[k]);

    // The given values in red, a size larger.
    Surface& c = FormSurface(kCanvas);
    c.setForeColor(kRed);
    SetFormFontSize(12);
    picGraph2DPrint(kCanvas, 2, kHeaderValueY, DepartmentText(p));
    picGraph2DPrint(kCanvas, 6, kHeaderValueY, kEmployeeName);
    picGraph2DPrint(kCanvas, 15, kHeaderValueY, CheckNumberText(p));
    picGraph2DPrint(kCanvas, 22, kHeaderValueY, p.WeekEnding);
    picGraph2DPrint(kCanvas, 29, kHeaderValueY, AmountCellText(p.GrossPay));
    for (int i = 0; i < p.DeductionCount; ++i) {
        const DeductionLine& l = p.DeductionLines[static_cast<std::size_t>(i)];
        picGraph2DPrint(kCanvas, kDeductionAmountX[l.DeductionKind - 1], kDeductionAmountY,
                        AmountCellText(l.DeductionAmount));
    }
    c.setForeColor(kBlack);
    FormCanvasShow(kCanvas);
}

void FillNetPayCell(const EarningsProblem& p)
{
    picGraph2DPrint(kCanvas, kNetPayX, kHeaderValueY, AmountCellText(p.NetPay));
    FormSurface(kCanvas).refresh();
}

void EarningsStatementLesson::PrintProblem()
{
    LocateRC(12.5, 1);
    WordWrap("What is the net pay?");
    DrawEarningsStatement(problem_);
}

void EarningsStatementLesson::WorkedSolution()
{
    ShowCommentBox(21, 4);
    CommentStep("Let's look at the formula for calculating net pay.");
    SetColor(kCyan);
    lessons::PrintAt(15, 2, "Net Pay = Gross Pay - Total Deductions");
    SetColor(kWhite);
    EndOfStep();
    CommentStep("The gross pay is given to us on the earnings statement.");
    lessons::PrintAt(17, 13, GrossPayText(problem_));
    EndOfStep();
    // The pay slides up over "Gross Pay".
    Anim(17, 12, 9, 1, 1, 2, 100, 1);
    EndOfStep();
    FindTotalDeductions();
    CommentStep("Now we can subtract to find the net pay.");
    lessons::PrintAt(17, 2, NetPayLine(problem_));
    EndOfStep();
    FillNetPayCell(problem_);
    EndOfStep();
    Comment(NetPayComment(problem_));
    PrintCyan(17, 12, NetPayText(problem_));
    EndOfStep();
}

void EarningsStatementLesson::FindTotalDeductions()
{
    CommentStep("Now we need to find the total deductions.");
    CommentStep("Let's add up the deductions shown at the bottom of the earnings statement.  (Let ~TD~ mean Total "
            "Deductions).");
    // The amounts one a second, in the statement's column order.
    lessons::PrintsAt(17, 1, "TD = ");
    bool first = true;
    for (const DeductionLine& l : problem_.LinesInKindOrder()) {
        voPrints((first ? "" : " + ") + FormatDollars(l.DeductionAmount));
        first = false;
        Delay(1);
    }
    EndOfStep();
    // On whole row 19, so the slides below hold the total's glyphs whole and
    // it lands level with the formula's row.
    lessons::PrintAt(19, 1, TotalDeductionsLine(problem_));
    EndOfStep();
    ClearRow(17);
    lessons::PrintsAt(19, 1, "     ");
    // The total slides right, then up over "Total Deductions".
    Anim(19, 6, static_cast<double>(TotalDeductionsText(problem_).size()), 1, 4, 20, 75, 1);
    Anim(19, 24, 16, 1, 1, 4, 75, 1);
    EndOfStep();
}

void EarningsStatementLesson::ConceptScreen(int k)
{
    if (k != 1)
        ImpossibleState("a concept screen outside the lesson's screens");
    LocateRC(3, 1);
    WordWrap38("Taxes may not be the only deductions taken out of your paycheck.");
    EndOfStep();
    ParagraphStep("Union dues, savings plans and purchases of company stock may also be deducted from your pay.");
    ParagraphStep("An \\cearnings statement\\z is attached to your paycheck.  It lists all the deductions taken from "
                  "your pay.");
    ParagraphStep("Your \\cnet pay\\z is the amount left after all deductions have been taken out of your gross pay.");
    SkipLines();
    WordWrap38("Here is the formula for net pay:");
    SkipLines();
    SetColor(kCyan);
    WordWrap(" Net Pay = Gross Pay - Total Deductions");
    SetColor(kWhite);
    EndOfStep();
}

CORVANTA_REGISTER_LESSON_CLASS(EarningsStatementLesson);

}  // namespace corvanta::unit5
