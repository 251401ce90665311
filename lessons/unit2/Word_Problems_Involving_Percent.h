#pragma once
#include "lesson_window/money.h"
#include "lessons/unit2/unit2_support.h"

#include <array>
#include <cstdint>

namespace corvanta::unit2 {

inline constexpr const char* kWordProblemsTitle = "Word Problems Involving Percent";

// The lesson's word lists (entries 1 to 4).
inline const std::array<Text, 5> kClothingItems{"", "jacket", "shirt", "sweater", "hat"};
inline const std::array<Text, 5> kElectronicsItems{"", "stereo", "television", "VCR", "camera"};
inline const std::array<Text, 5> kBuyerNames{"", "Jenny", "Ruvid", "Jose", "Andrei"};

// One problem as GenerateProblem leaves it; money in whole cents.
struct WordProblem {
    int ProblemKind = 0;  // 0 the price paid is asked, 1 the percent saved
    Text ItemName;
    Text BuyerName;
    Money RegularPrice;  // 25.00 to 75.00 (kind 0), 100.00 to 200.00 (kind 1)
    int PercentOff = 0;  // 5, 10, ..., 50
    Money SalePrice;     // kind 1 only

    // The saving is always whole cents: the generator redraws until it is.
    Money AmountSaved() const { return Money::FromCents(RegularPrice.cents() * PercentOff / 100); }
    Money AmountPaid() const { return RegularPrice - AmountSaved(); }

    bool operator==(const WordProblem&) const = default;
};

struct WordQuestion {
    WordProblem problem;
    // The five answers before their texts: cents (kind 0) or percents (kind 1);
    // entry 1 the right one until a swap moves it to the unseen entry 5.
    std::array<std::int64_t, 6> ChoiceValue{};
    ChoiceSet choices;

    bool operator==(const WordQuestion&) const = default;
};

class WordProblemGenerator {
public:
    static constexpr const char* kTitle = kWordProblemsTitle;
    // GenerateProblem alone: the draws of the worked solution.
    WordProblem generateProblem(Random& rng) const;
    // GenerateProblem then BuildChoices.
    WordQuestion generate(Random& rng) const;
    // BuildChoices on a given problem, drawing from rng.
    WordQuestion buildChoices(const WordProblem& problem, Random& rng) const;
};

// The problem statement that PrintProblem word-wraps from row 4.
Text WordProblemText(const WordProblem& p);

}  // namespace corvanta::unit2
