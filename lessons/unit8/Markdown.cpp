#include "lessons/unit8/Markdown.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit8 {
namespace {

// The item from price groups 2 and 3; the markdown up to a quarter of the
// regular price, 5 percent at the least.
constexpr int kLowestItemGroup = 2, kItemGroups = 2;
constexpr double kLargestMarkdownShare = 0.25;
constexpr int kSmallestMarkdownPercent = 5;

}  // namespace

MarkdownProblem MarkdownGenerator::generateProblem(Random& rng) const
{
    static const Text kSalePricePlaceholder = "<salePrice>";
    MarkdownProblem p;
    p.ItemGroup = DrawBelow(rng, kItemGroups) + kLowestItemGroup;
    p.Words = FillPurchaseTemplate(rng, "The regular selling price of a [item] is [price1].  The sale price is " +
                                       kSalePricePlaceholder + ".  What is the markdown?",
                                   p.ItemGroup);
    const Money regular = p.RegularPrice();
    p.Markdown = Money::Rounded(regular.dollars() * kLargestMarkdownShare * Draw(rng));
    // Below 5 percent of the regular price: 5 percent, rounded to cents.
    if (p.Markdown.cents() * 100 < regular.cents() * kSmallestMarkdownPercent)
        p.Markdown = PercentOf(regular, kSmallestMarkdownPercent);
    p.Words.Question = ReplaceFirst(p.Words.Question, kSalePricePlaceholder, FormatDollars(p.SalePrice()));
    return p;
}

MarkdownQuestion MarkdownGenerator::buildChoices(const MarkdownProblem& problem, Random& rng) const
{
    MarkdownQuestion q;
    q.problem = problem;
    const Money correct = problem.RegularPrice() - problem.SalePrice();
    q.choices = DiscountMoneyChoices(rng, correct, {problem.RegularPrice() + problem.SalePrice()});
    return q;
}

}  // namespace corvanta::unit8
