// All seeds of the two unit-price lessons: the goods table's ranges, the
// unit price worked out from the question's text, and the better buy.
#include "lessons/unit8/Finding_The_Better_Buy.h"
#include "lessons/unit8/Unit_Pricing.h"
#include "unit8_sweep.h"
#include "../../../support/pure_test_support.h"

#include <set>

using namespace corvanta;
using namespace corvanta::unit8;
using namespace corvanta::unit8::sweep;

namespace {

// "... is $2.88 for 18 ounces." read back: price cents and the count.
bool ReadOffer(const Text& text, std::size_t from, std::int64_t& cents, int& count, std::size_t& end)
{
    // The search starts at from, which lets a question with two offers be read one after the
    // other.
    const std::size_t dollar = text.find('$', from);
    if (dollar == Text::npos)
        return false;
    // The text is cut at the dollar sign so that the first amount found is the one of this offer.
    cents = AmountsIn(text.substr(dollar)).front();
    const std::size_t forAt = text.find(" for ", dollar);
    if (forAt == Text::npos)
        return false;
    // Skips the five characters of " for "; the conversion stops at the first character after the
    // digits, so "18 ounces." gives 18.
    count = std::stoi(text.substr(forAt + 5));
    // This position lies past the offer's dollar sign, so a next call that starts here finds the
    // following offer and not the same one again.
    end = forAt + 5;
    return true;
}

}  // namespace

// The price must divide by the count without remainder, which gives a unit price in whole cents:
// $4.65 for 15 ounces is 31 cents an ounce.
TEST(UnitPricingSweep, EverySeedDividesAWholeNumberOfUnitsExactly)
{
    resetForTest();
    std::set<int> goods;
    int none = 0;
    SweepAllSeeds(UnitPriceGenerator{}, [&](const UnitPriceQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const UnitPriceProblem& p = q.problem;
        const Good& g = p.Goods();
        goods.insert(p.GoodNo);
        const Text question = UnitPriceQuestionText(p);
        std::int64_t price = 0;
        int units = 0;
        std::size_t end = 0;
        if (!ReadOffer(question, 0, price, units, end) || price % units != 0) {
            f.add(seed, "question: ", question);
            return;
        }
        const std::int64_t unitCents = price / units;
        // The count's upper end is exclusive and the cents' is inclusive: with a FewestUnits of 10
        // and a UnitSpan of 5, counts of 10 to 14 pass and 15 does not.
        if (units < g.FewestUnits || units >= g.FewestUnits + g.UnitSpan || unitCents < g.LowestCents ||
            unitCents > g.HighestCents)
            f.add(seed, g.Name, ": ", units, " at ", unitCents);
        if (4 + WrappedRows(question, 38) > 15)
            f.add(seed, "the question runs into the boxes");
        // The worked line: price, division sign, units, " = ", the answer.
        const Text right = MoneyText(unitCents) + " per " + g.Unit;
        // The 6 covers the two signs with a space on either side. "$2.25", "15" and "$.15 per
        // ounce" give 11 + 5 + 2 + 6 + 14 = 38.
        if (11 + MoneyText(price).size() + std::to_string(units).size() + 6 + right.size() > 41)
            f.add(seed, "the division line leaves the grid");
        // The right amount is always choice 1 of the question, while correctBox tells where it is
        // shown, so the text is compared in that box.
        if (q.choices.CorrectChoice != 1 || b.text[static_cast<std::size_t>(b.correctBox)] != right)
            f.add(seed, "right box ", b.text[static_cast<std::size_t>(b.correctBox)], " expected ", right);
        none += b.correctBox == 5;
        // Box 5 is left out because it never holds the answer here. The right amount is among
        // these four and passes the same limits, which also require a positive amount.
        for (int i = 1; i <= 4; ++i) {
            const Text& t = b.text[static_cast<std::size_t>(i)];
            const auto v = AmountsIn(t);
            // Each wrong amount is the unit price plus a draw less a draw.
            if (v.size() != 1 || t != MoneyText(v[0]) + " per " + g.Unit || v[0] <= 0 || v[0] > unitCents + 100 ||
                v[0] < unitCents - 100)
                f.add(seed, "box ", i, " shows '", t, "'");
        }
    });
    EXPECT_EQ(goods.size(), 5u);
    EXPECT_EQ(none, 0);  // the right amount is always among the four
}

// Sweeps the seeds itself and keeps every question, then generates them again in another order to
// show that a question depends on its seed alone and not on the problems made before it.
TEST(BetterBuySweep, EverySeedComparesTheUnitPricesInWholeCents)
{
    Random rng;
    resetForTest();
    // Indexed by the answer 1, 2 or 3; entry 0 stays unused.
    int byAnswer[4] = {0, 0, 0, 0};
    Findings f;
    std::vector<BetterBuyQuestion> first;
    first.reserve(kLastSeed + 1);
    for (int seed = 0; seed <= kLastSeed; ++seed) {
        rng.seed(static_cast<std::uint32_t>(seed));
        const BetterBuyQuestion q = BetterBuyGenerator{}.generate(rng);
        // The same seed is set again so that drawing only the problem can be compared with drawing
        // the problem and its boxes.
        rng.seed(static_cast<std::uint32_t>(seed));
        if (!(BetterBuyGenerator{}.generateProblem(rng) == q.problem))
            f.add(seed, "the explanation path draws another problem");
        // Stored before the checks that may skip the rest of the loop. A skipped seed would
        // otherwise leave a gap, and the replay below, which uses the seed as index, would compare
        // the wrong questions.
        first.push_back(q);
        const BetterBuyProblem& p = q.problem;
        const Text question = BetterBuyQuestionText(p);
        std::int64_t priceA = 0, priceB = 0;
        int unitsA = 0, unitsB = 0;
        std::size_t end = 0;
        // The second call starts where the first one ended. The remainders are reached only when
        // both offers were read, so the counts are set by then.
        if (!ReadOffer(question, 0, priceA, unitsA, end) || !ReadOffer(question, end, priceB, unitsB, end) ||
            priceA % unitsA != 0 || priceB % unitsB != 0) {
            f.add(seed, "question: ", question);
            continue;
        }
        // Good 2, bread, is not used for comparisons, the two counts must differ, and the text has
        // one row less than in the other lessons.
        if (p.GoodNo == 2 || unitsA == unitsB || 4 + WrappedRows(question, 38) > 14)
            f.add(seed, "good ", p.GoodNo, " units ", unitsA, " and ", unitsB);
        // The lower unit price in whole cents; equal ones are both right.
        const std::int64_t a = priceA / unitsA, b = priceB / unitsB;
        // 64 against 36 cents gives 2. The boxes keep a fixed order, so this number is also the
        // box that must be judged right.
        const int better = a < b ? 1 : b < a ? 2 : 3;
        if (q.choices.CorrectChoice != better)
            f.add(seed, "box ", q.choices.CorrectChoice, " is judged right, expected ", better);
        ++byAnswer[better];
        for (int i = 1; i <= 3; ++i)
            if (q.choices.ChoiceText[i] != kBetterBuyBoxes[static_cast<std::size_t>(i - 1)])
                f.add(seed, "box ", i, " shows ", q.choices.ChoiceText[i]);
    }
    for (int k = 0; k <= kLastSeed; ++k) {
        // Scatters the order of the seeds: 12345, then 20264, then 28183, wrapping round at the
        // number of seeds.
        const int seed = static_cast<int>((static_cast<std::int64_t>(k) * 7919 + 12345) % (kLastSeed + 1));
        rng.seed(static_cast<std::uint32_t>(seed));
        if (!(BetterBuyGenerator{}.generate(rng) == first[static_cast<std::size_t>(seed)]))
            f.add(seed, "a replay differs after another problem");
    }
    EXPECT_EQ(f.count(), 0);
    // Both brands must win often, so that always choosing one of them could not pass for a working
    // comparison.
    EXPECT_GT(byAnswer[1], 14000);
    EXPECT_GT(byAnswer[2], 14000);
    EXPECT_GT(byAnswer[3], 300);  // ties happen and are right answers
}
