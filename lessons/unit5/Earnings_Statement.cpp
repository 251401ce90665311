/*
 * Draws an earnings statement problem and formats its amounts for the statement and the worked
 * explanation. generateProblem fixes the number of deductions and the gross pay first, redraws
 * whole sets of lines until one is acceptable, and then derives the net pay on which buildChoices
 * bases the answers. All draws come from one generator, so adding, dropping or reordering a draw
 * changes the problems that a given seed produces. The text functions only read a finished
 * problem.
 */
#include "lessons/unit5/Earnings_Statement.h"

#include "lesson_window/number_format.h"

#include <algorithm>

namespace corvanta::unit5 {
namespace {

// Two to four deduction lines of the seven kinds, each count and kind the
// lowest plus a draw below the number of values; the gross pay is 200 to 500
// dollars and a personal deduction 20 to 70 in single precision. The
// paycheck has four digits, the department up to two, the week ends on the
// 1st to the 28th.
constexpr int kFewestDeductions = 2, kDeductionCountValues = 3;
constexpr int kDeductionKinds = 7;
constexpr int kLowestGrossPay = 200, kGrossPaySpan = 300;
constexpr float kLowestOtherDeduction = 20.0f, kOtherDeductionSpan = 50.0f;
constexpr int kLowestPaycheckNumber = 1000, kPaycheckNumberValues = 8999;
constexpr int kDepartments = 99;
constexpr int kLatestWeekEndingDay = 28;

// One line's amount, drawn as its kind says.
Money DrawDeductionAmount(Random& rng, int kind, Money grossPay)
{
    if (kind == kFitKind) {
        // The draw is a single-precision fraction; its comparison is exact.
        const int percent = Draw(rng) < 0.5 ? kFitLowPercent : kFitHighPercent;
        // Cents times a whole percent carries two extra places, which the rounding removes: 31250
        // cents at 20 gives 625000, then 6250, or $62.50.
        return Money::FromCents(RoundExact(grossPay.cents() * percent, 2, 0));
    }
    // FICA takes no draw of its own. For $312.50, 31250 * 765 is 23906250 with four extra places,
    // so 2390.625 rounds to 2391 cents.
    if (kind == kFicaKind)
        return Money::FromCents(RoundExact(grossPay.cents() * kFicaTenThousandths, 4, 0));
    // The product and the sum in single precision, then rounded to cents.
    const float scaled = DrawSingle(rng) * kOtherDeductionSpan;
    const float dollars = scaled + kLowestOtherDeduction;
    return Money::Rounded(static_cast<double>(dollars));
}

// The text must have at least n characters, or the unsigned subtraction wraps; callers ensure this
// by putting n padding characters in front. Longer text loses its leading characters.
Text LastChars(const Text& text, std::size_t n) { return text.substr(text.size() - n); }

}  // namespace

std::vector<DeductionLine> EarningsProblem::LinesInKindOrder() const
{
    // Only the first DeductionCount entries are copied, since the unused ones have kind 0 and
    // would sort to the front. The problem keeps its drawing order.
    std::vector<DeductionLine> lines(DeductionLines.begin(), DeductionLines.begin() + DeductionCount);
    std::sort(lines.begin(), lines.end(),
              [](const DeductionLine& a, const DeductionLine& b) { return a.DeductionKind < b.DeductionKind; });
    return lines;
}

EarningsProblem EarningsGenerator::generateProblem(Random& rng) const
{
    EarningsProblem p;
    p.DeductionCount = DrawBelow(rng, kDeductionCountValues) + kFewestDeductions;
    p.GrossPay = Money::Rounded(Draw(rng) * kGrossPaySpan + kLowestGrossPay);
    RedrawGuard setGuard(kEarningsTitle, kMaxLineSetTries);
    bool hasFit = false, hasFica = false;
    // The count and the gross pay stay fixed while sets are redrawn, so a low pay can need many
    // tries. At $200.00 with four lines, FIT at 20% and FICA take $55.30, which leaves at most
    // $44.70 for two other lines of at least $20.00 each; with FIT at 25% no set passes.
    do {
        ++p.LineSetTries;
        setGuard.nextTry();
        // The flags, the total and the lines start afresh for each set, or a rejected set would
        // count towards the next one. LineSetTries runs on across the sets.
        hasFit = hasFica = false;
        p.TotalDeductions = Money();
        p.DeductionLines = {};
        for (int i = 0; i < p.DeductionCount; ++i) {
            DeductionLine& line = p.DeductionLines[static_cast<std::size_t>(i)];
            const auto drawn = [&](int kind) {
                // The search stops before line i, because the new kind is already stored there and
                // would match itself every time.
                return std::any_of(p.DeductionLines.begin(), p.DeductionLines.begin() + i,
                                   [kind](const DeductionLine& l) { return l.DeductionKind == kind; });
            };
            RedrawGuard kindGuard(kEarningsTitle);
            do {
                kindGuard.nextTry();
                line.DeductionKind = DrawBelow(rng, kDeductionKinds) + 1;
            } while (drawn(line.DeductionKind));
            line.DeductionAmount = DrawDeductionAmount(rng, line.DeductionKind, p.GrossPay);
            hasFit = hasFit || line.DeductionKind == kFitKind;
            hasFica = hasFica || line.DeductionKind == kFicaKind;
            p.TotalDeductions += line.DeductionAmount;
        }
    } while (!hasFit || !hasFica || p.GrossPay < p.TotalDeductions + Money::FromDollars(kLeastNetPay));
    p.NetPay = p.GrossPay - p.TotalDeductions;
    p.PaycheckNumber = DrawBelow(rng, kPaycheckNumberValues) + kLowestPaycheckNumber;
    p.DepartmentNumber = DrawBelow(rng, kDepartments) + 1;
    const int month = DrawBelow(rng, 12) + 1;
    // A day up to 28 exists in every month, so month and day can be drawn independently.
    const int day = DrawBelow(rng, kLatestWeekEndingDay) + 1;
    p.WeekEnding = LastChars("00" + NumToStr(month), 2) + "/" + LastChars("00" + NumToStr(day), 2);
    return p;
}

ChoiceSet EarningsGenerator::buildChoices(const EarningsProblem& p, Random& rng) const
{
    return MoneyChoices(rng, p.NetPay);
}

EarningsQuestion EarningsGenerator::generate(Random& rng) const
{
    EarningsQuestion q;
    q.problem = generateProblem(rng);
    q.choices = buildChoices(q.problem, rng);
    return q;
}

// "$45.13" becomes "45.13", and with six blanks in front its last six characters are " 45.13". Six
// characters hold amounts up to 999.99, enough for the gross pay and its parts.
Text AmountCellText(Money amount) { return LastChars("      " + FormatDollars(amount).substr(1), 6); }

Text DepartmentText(const EarningsProblem& p) { return LastChars("00" + NumToStr(p.DepartmentNumber), 2); }

Text CheckNumberText(const EarningsProblem& p) { return LastChars("0000" + NumToStr(p.PaycheckNumber), 4); }

Text GrossPayText(const EarningsProblem& p) { return FormatDollars(p.GrossPay); }

Text TotalDeductionsText(const EarningsProblem& p) { return FormatDollars(p.TotalDeductions); }

Text TotalDeductionsLine(const EarningsProblem& p) { return "TD = " + TotalDeductionsText(p); }

Text NetPayText(const EarningsProblem& p) { return FormatDollars(p.NetPay); }

Text NetPayLine(const EarningsProblem& p) { return "Net Pay = " + NetPayText(p); }

Text NetPayComment(const EarningsProblem& p)
{
    return "This is our final answer.  The net pay is " + NetPayText(p) + ".";
}

// FindTotalDeductions in the lesson prints this same line piece by piece, so the separators and
// the kind order must match there.
Text DeductionSumLine(const EarningsProblem& p)
{
    Text line = "TD = ";
    bool first = true;
    for (const DeductionLine& l : p.LinesInKindOrder()) {
        line += (first ? "" : " + ") + FormatDollars(l.DeductionAmount);
        first = false;
    }
    return line;
}

}  // namespace corvanta::unit5
