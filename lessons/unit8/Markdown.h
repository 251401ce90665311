#pragma once
#include "lessons/unit8/Coupons_and_Rebates.h"

namespace corvanta::unit8 {

inline constexpr const char* kMarkdownTitle = "Markdown";

// One problem: an item of goods group 2 or 3, its regular and sale price.
struct MarkdownProblem {
    int ItemGroup = 0;
    PurchaseWords Words;  // the question with the sale price put in
    Money Markdown;       // 5 to 25 percent of the regular price

    Money RegularPrice() const { return Words.Prices[0]; }
    Money SalePrice() const { return RegularPrice() - Markdown; }

    bool operator==(const MarkdownProblem&) const = default;
};

struct MarkdownQuestion {
    MarkdownProblem problem;
    ChoiceSet choices;
    bool operator==(const MarkdownQuestion&) const = default;
};

class MarkdownGenerator {
public:
    static constexpr const char* kTitle = kMarkdownTitle;
    // GenerateProblem: the goods group, the template's draws, the markdown.
    MarkdownProblem generateProblem(Random& rng) const;
    // BuildChoices: the markdown; regular + sale price one time in two.
    MarkdownQuestion buildChoices(const MarkdownProblem& problem, Random& rng) const;
    MarkdownQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

}  // namespace corvanta::unit8
