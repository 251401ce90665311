/*
 * Builds one withholding question from a random generator: a weekly pay, a table placed around it,
 * and four answer amounts taken from that table. generateProblem draws the pay first and then fits
 * the table's first wage and step to it, so the pay's row is known without a search. buildChoices
 * reads the finished table, which is why generate calls it second. The text and position helpers
 * at the end only read the problem.
 */
#include "lessons/unit5/Federal_Income_Tax.h"

#include "lesson_flow/choice_generation.h"
#include "lesson_window/number_format.h"

namespace corvanta::unit5 {
namespace {

// The weekly pay is 100 to 400 dollars; the table's rows step by 5 or 10
// dollars, and the pay falls in one of its first four rows.
constexpr double kLowestWeeklyPay = 100.0, kWeeklyPaySpan = 300.0;
constexpr int kWageStepValues = 2, kWageStepDollars = 5;
constexpr int kAnswerRows = 4, kLastAnswerRow = 3;

// The pay is drawn as a single-precision number and then rounded to cents.
Money DrawWeeklyPay(Random& rng)
{
    const float pay = static_cast<float>(Draw(rng) * kWeeklyPaySpan + kLowestWeeklyPay);
    return Money::Rounded(static_cast<double>(pay));
}

// A wrong amount from the answer's row (any allowances) or its column (any
// of the five rows shown).
int DrawTableAmount(Random& rng, const FederalProblem& p)
{
    // Either branch can return the correct amount itself, since the answer's cell lies in both the
    // row and the column; buildChoices throws such draws away.
    if (Draw(rng) < 0.5)
        return p.Table.Amount[p.WageRow][DrawBelow(rng, kAllowanceColumns)];
    return p.Table.Amount[DrawBelow(rng, kWithholdingRowsShown)][p.Allowances];
}

}  // namespace

FederalProblem FederalGenerator::generateProblem(Random& rng) const
{
    FederalProblem p;
    SetWithholdingStart(p.Table);
    p.WeeklyGrossPay = DrawWeeklyPay(rng);
    const int step = (DrawBelow(rng, kWageStepValues) + 1) * kWageStepDollars;
    // Rounds the pay down to a multiple of the step, then starts the table up to three rows
    // earlier. With a pay of $237.46, a step of 10 and k = -2, rowStart is 230, the first row
    // starts at 210 and the pay sits in row 2.
    const int rowStart = static_cast<int>(p.WeeklyGrossPay.cents() / (step * 100)) * step;
    const int k = DrawBelow(rng, kAnswerRows) - kLastAnswerRow;
    p.Table.WageStep = step;
    p.Table.FirstWageFrom = rowStart + k * step;
    p.WageRow = -k;
    p.Married = Draw(rng) > 0.5;
    p.MaritalWord = p.Married ? "is" : "is not";
    p.Table.TableTitle = p.Married ? kMarriedTableTitle : kSingleTableTitle;
    p.Allowances = DrawBelow(rng, kAllowanceColumns);
    const Text question = "[name]'s gross pay for the week is " + FormatDollars(p.WeeklyGrossPay) +
                          ".  [He] " + p.MaritalWord + " married and claims " + NumToStr(p.Allowances) +
                          " allowances.  What amount will be withheld from [name1]'s pay for federal income tax?";
    WordProblemFill fill;
    // The name is known only once the template is filled, so FirstName has to be copied after this
    // call.
    p.QuestionText = FillWordProblemTemplate(rng, question, fill, 1);
    p.FirstName = fill.names[1];
    GenerateWithholdingTable(rng, p.Table);
    return p;
}

ChoiceSet FederalGenerator::buildChoices(const FederalProblem& p, std::array<int, 5>& value, Random& rng) const
{
    ChoiceSet choices;
    value[1] = p.AnswerDollars();
    for (int c = 2; c <= 4; ++c)
        value[c] = DrawTableAmount(rng, p);
    RedrawGuard guard(kFederalTitle);
    for (int c = 2; c <= 4; ++c) {
        // A redraw can hit a value already passed in the same round of comparisons, so the round
        // is repeated until it ends without a redraw. Amounts of zero are refused as well as
        // duplicates.
        bool redrawn = true;
        while (redrawn) {
            redrawn = false;
            for (int j = 1; j < c; ++j)
                if (value[c] <= 0 || value[c] == value[j]) {
                    guard.nextTry();
                    value[c] = DrawTableAmount(rng, p);
                    redrawn = true;
                }
        }
    }
    choices.ChoiceKind = 1;
    choices.CorrectChoice = 1;
    for (int c = 1; c <= 4; ++c)
        choices.ChoiceText[c] = FormatDollars(Money::FromDollars(value[c]));
    return choices;
}

FederalQuestion FederalGenerator::generate(Random& rng) const
{
    FederalQuestion q;
    q.problem = generateProblem(rng);
    q.choices = buildChoices(q.problem, q.ChoiceDollars, rng);
    return q;
}

Text FederalGrossPayLine(const FederalProblem& p) { return "Gross Pay = " + FormatDollars(p.WeeklyGrossPay); }

Text FederalAllowancesLine(const FederalProblem& p) { return "Allowances = " + NumToStr(p.Allowances); }

Text FederalTableComment(const FederalProblem& p)
{
    return "Since " + p.FirstName + " " + p.MaritalWord + " married, we will use the table titled: " +
           p.Table.TableTitle + ".";
}

// The literal is split after \xFF because a hex escape takes in every hex digit that follows, and
// the "a" of "allowances" is one.
Text FederalColumnComment(const FederalProblem& p)
{
    // The count and its word in red, joined by the unbreakable blank.
    return "Next, let's find the column for \\r" + NumToStr(p.Allowances) + "\xFF" "allowances\\z.";
}

Text FederalAnswerComment(const FederalProblem& p)
{
    return "So the federal income tax is \\r" + FormatDollars(Money::FromDollars(p.AnswerDollars())) +
           "\\z.  This is the amount that will be withheld from " + p.FirstName + "'s check.";
}

// Each allowance moves the mark five units to the right: 3 allowances give 30.5.
double FederalMarkX(const FederalProblem& p) { return 5.0 * p.Allowances + 15.5; }

double FederalMarkY(const FederalProblem& p) { return p.WageRow + 7.5; }

}  // namespace corvanta::unit5
