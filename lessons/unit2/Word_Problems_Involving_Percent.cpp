#include "lessons/unit2/Word_Problems_Involving_Percent.h"

#include "lesson_window/number_format.h"
#include "lessons/unit2/Percent_Problems_Using_Proportions.h"


namespace corvanta::unit2 {
namespace {

// Four items and four buyers. A sale price is 25 to 75 dollars drawn in
// single precision, any other 100 to 200 in double; the percent off is a
// multiple of 5 up to 50.
constexpr int kItemRows = 4, kBuyerRows = 4;
constexpr float kLowestSalePrice = 25.0f, kSalePriceSpan = 50.0f;
constexpr double kLowestOtherPrice = 100.0, kOtherPriceSpan = 100.0;
constexpr int kPercentSteps = 10, kPercentStep = 5;

// Replaces entries 2 to 5 until no two of the five are alike: a pass
// compares entry i with each entry before it and replaces it whenever they
// are equal; passes repeat until one replaces nothing.
template <typename Replacement>
void RepairDuplicates(std::array<std::int64_t, 6>& value, Replacement replacement)
{
    RedrawGuard guard(kWordProblemsTitle);
    for (std::size_t i = 2; i <= 5; ++i) {
        bool replaced = true;
        while (replaced) {
            guard.nextTry();
            replaced = false;
            for (std::size_t j = 1; j < i; ++j) {
                if (value[i] == value[j]) {
                    value[i] = replacement();
                    replaced = true;
                }
            }
        }
    }
}

}  // namespace

WordProblem WordProblemGenerator::generateProblem(Random& rng) const
{
    WordProblem p;
    p.ProblemKind = RandInt(rng, 0, 1);
    const bool sale = p.ProblemKind == 0;
    const auto itemRow = static_cast<std::size_t>(DrawBelowSingle(rng, kItemRows) + 1);
    p.ItemName = (sale ? kClothingItems : kElectronicsItems)[itemRow];
    p.BuyerName = kBuyerNames[static_cast<std::size_t>(DrawBelowSingle(rng, kBuyerRows) + 1)];
    // The price rounded to cents: draw * 50 + 25 in single precision, or
    // draw * 100 + 100 in double; price and percent are drawn again until the
    // saving is a whole number of cents.
    RedrawGuard guard(kWordProblemsTitle);
    do {
        guard.nextTry();
        const float draw = DrawSingle(rng);
        p.RegularPrice = sale ? Money::Rounded(draw * kSalePriceSpan + kLowestSalePrice)
                              : Money::Rounded(draw * kOtherPriceSpan + kLowestOtherPrice);
        p.PercentOff = (DrawBelowSingle(rng, kPercentSteps) + 1) * kPercentStep;
    } while (p.RegularPrice.cents() * p.PercentOff % 100 != 0);
    if (!sale)
        p.SalePrice = p.AmountPaid();
    return p;
}

WordQuestion WordProblemGenerator::generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }

WordQuestion WordProblemGenerator::buildChoices(const WordProblem& problem, Random& rng) const
{
    WordQuestion q;
    q.problem = problem;
    const WordProblem& p = q.problem;
    ChoiceSet& c = q.choices;
    c.ChoiceKind = 2;
    c.CorrectChoice = 1;
    auto& value = q.ChoiceValue;
    if (p.ProblemKind == 0) {
        const Money paid = p.AmountPaid();
        value.fill(paid.cents());
        // Wrong prices within a quarter of the right one, a dollar up.
        const double dollars = paid.dollars();
        const double spread = lessons::QuarterSpread(paid);
        RepairDuplicates(value, [&] {
            return Money::Rounded(dollars - spread + 2 * spread * static_cast<double>(DrawSingle(rng)) + 1).cents();
        });
        for (int i = 1; i <= 5; ++i)
            c.ChoiceText[i] = FormatDollarAmount(Money::FromCents(value[static_cast<std::size_t>(i)]));
    } else {
        value.fill(p.PercentOff);
        RepairDuplicates(value, [&rng] {
            return static_cast<std::int64_t>((DrawBelowSingle(rng, kPercentSteps) + 1) * kPercentStep);
        });
        for (int i = 1; i <= 5; ++i)
            c.ChoiceText[i] = NumToStr(static_cast<double>(value[static_cast<std::size_t>(i)])) + "%";
    }
    // One problem in ten: the right answer moves to the unseen entry 5.
    if (DrawSingle(rng) < 0.1f) {
        std::swap(c.ChoiceText[1], c.ChoiceText[5]);
        std::swap(value[1], value[5]);
        c.CorrectChoice = 5;
    }
    return q;
}

Text WordProblemText(const WordProblem& p)
{
    const Text percent = NumToStr(static_cast<double>(p.PercentOff));
    if (p.ProblemKind == 0)
        return "A new " + p.ItemName + " is usually priced at " + FormatDollarAmount(p.RegularPrice) + ".  But " +
               p.BuyerName + " bought it when it was marked " + percent + "% off.  How much did " + p.BuyerName +
               " pay for it?";
    return p.BuyerName + " buys a " + p.ItemName + " for the sale price of " + FormatDollarAmount(p.SalePrice) +
           ".  The " + p.ItemName + " normally costs " + FormatDollarAmount(p.RegularPrice) +
           ".  What percent is being saved?";
}

}  // namespace corvanta::unit2
