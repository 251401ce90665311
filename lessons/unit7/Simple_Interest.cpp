#include "lessons/unit7/Simple_Interest.h"

#include "lesson_flow/choice_generation.h"
#include "lesson_window/number_format.h"

#include <cmath>

namespace corvanta::unit7 {

using lessons::kMicrosPerUnit;
using lessons::MicrosText;

namespace {

// The rate is 3.5% to 6%, the principal 200.00 to 500.00, the time 2 to 11
// months (a draw of 12 is taken as 11).
constexpr double kLowestRatePercent = 3.5, kRatePercentSpan = 2.5;
constexpr int kLowestPrincipal = 200, kPrincipalSpan = 300;
constexpr int kFewestMonths = 2, kMonthValues = 11, kMostMonths = 11;

// numerator / denominator cents rounded half up: on an exact ratio the
// program's rule (add 0.5000001, take the whole part) is half up, since no
// ratio of these denominators falls within a ten-millionth below a half.
Money RoundedCents(std::int64_t numerator, std::int64_t denominator)
{
    return Money::FromCents((2 * numerator + denominator) / (2 * denominator));
}

}  // namespace

int DrawRateTenths(Random& rng)
{
    return static_cast<int>(std::floor((Draw(rng) * kRatePercentSpan + kLowestRatePercent) * 10 + 0.5));
}

Money DrawPrincipal(Random& rng) { return Money::Rounded(Draw(rng) * kPrincipalSpan + kLowestPrincipal); }

Money InterestFor(Money principal, int rateTenths, int months)
{
    // cents x (tenths / 1000) x (months / 12)
    return RoundedCents(principal.cents() * rateTenths * months, 12000);
}

Money SimpleInterestProblem::TableInterest() const
{
    return RoundedCents(Principal.cents() * RateTenths * kMonthsInYears.at(static_cast<std::size_t>(Months)), 1000000);
}

Text RateText(int rateTenths) { return MicrosText(rateTenths * (kMicrosPerUnit / 10)); }
Text DecimalRateText(int rateTenths) { return MicrosText(rateTenths * (kMicrosPerUnit / 1000)); }
Text YearsText(int months)
{
    return MicrosText(kMonthsInYears.at(static_cast<std::size_t>(months)) * (kMicrosPerUnit / 1000));
}

SimpleInterestProblem SimpleInterestGenerator::generateProblem(Random& rng) const
{
    SimpleInterestProblem p;
    p.RateTenths = DrawRateTenths(rng);
    p.Months = DrawBelow(rng, kMonthValues) + kFewestMonths;
    if (p.Months > kMostMonths)
        p.Months = kMostMonths;
    p.Principal = DrawPrincipal(rng);
    return p;
}

SimpleInterestQuestion SimpleInterestGenerator::buildChoices(const SimpleInterestProblem& problem, Random& rng) const
{
    SimpleInterestQuestion q;
    q.problem = problem;
    const Money interest = problem.Interest();
    const double spread = lessons::QuarterSpread(interest);
    q.choices = lessons::MoneyChoices(rng, interest, spread);
    const Text table = FormatDollars(problem.TableInterest());
    const Text right = FormatDollars(interest);
    if (table == right)
        return q;
    // A wrong box showing the table amount is drawn again, as a repeat would be.
    lessons::RedrawGuard guard(kSimpleInterestTitle);
    Table1<Text, 1, 5>& texts = q.choices.ChoiceText;
    for (int i = 1; i <= 5; ++i) {
        if (texts[i] != table)
            continue;
        for (;;) {
            guard.nextTry();
            const Money m = Money::Rounded(spread * 2 * Draw(rng) + interest.dollars() - spread);
            bool taken = m <= Money{} || FormatDollars(m) == table;
            for (int j = 1; j <= 5; ++j)
                taken = taken || (j != i && texts[j] == FormatDollars(m));
            if (!taken) {
                texts[i] = FormatDollars(m);
                break;
            }
        }
    }
    return q;
}

}  // namespace corvanta::unit7
