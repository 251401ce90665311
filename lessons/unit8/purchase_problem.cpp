#include "lessons/unit8/purchase_problem.h"

#include "lesson_flow/choice_generation.h"
#include "lesson_window/number_format.h"

namespace corvanta::unit8 {
namespace {

// The sales tax rate in whole percent: the lowest and how many are drawn
// from; and how many price groups a taxed purchase is drawn from.
constexpr int kLowestTaxRate = 5, kTaxRateValues = 5;
constexpr int kTaxedPurchaseGroups = 2;

}  // namespace

PurchaseWords FillPurchaseTemplate(Random& rng, const Text& wordTemplate, int group)
{
    WordProblemFill fill;
    PurchaseWords w;
    w.Question = FillWordProblemTemplate(rng, wordTemplate, fill, group);
    if (fill.personCount > 0) {
        w.Name = fill.names[1];
        w.Gender = fill.sexes[1];
    }
    for (int i = 1; i <= fill.itemCount && i <= 3; ++i) {
        w.Items[static_cast<std::size_t>(i - 1)] = fill.items[i];
        w.Prices[static_cast<std::size_t>(i - 1)] = Money::Rounded(fill.prices[i]);
    }
    return w;
}

TaxedPurchase DrawTaxedPurchase(Random& rng, const Text& beforeRate, const Text& afterRate, int lowestGroup)
{
    TaxedPurchase t;
    t.Rate = DrawBelow(rng, kTaxRateValues) + kLowestTaxRate;
    const Text wordTemplate = beforeRate + NumToStr(static_cast<double>(t.Rate)) + afterRate;
    t.Group = DrawBelow(rng, kTaxedPurchaseGroups) + lowestGroup;
    t.Words = FillPurchaseTemplate(rng, wordTemplate, t.Group);
    return t;
}

Text ReplaceFirst(Text text, const Text& placeholder, const Text& value)
{
    const std::size_t at = text.find(placeholder);
    if (at != Text::npos)
        text.replace(at, placeholder.size(), value);
    return text;
}

// At most eleven significant digits: the double nearest to the value writes
// back exactly in the program's fifteen-digit number text.
Text ProductDollars(std::int64_t tenThousandths)
{
    return FormatDollars(static_cast<double>(tenThousandths) / 10000.0);
}

Text RateText(int percent)
{
    const Text cents = FormatDollars(Money::FromCents(percent));
    return cents.substr(1);
}

}  // namespace corvanta::unit8
