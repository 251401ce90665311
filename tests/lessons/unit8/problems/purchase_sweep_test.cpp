// All seeds of the four money lessons that fill a word problem: the question's
// amounts read back from its text, the answer worked out apart, the boxes.
#include "lessons/unit8/Coupons_and_Rebates.h"
#include "lessons/unit8/Markdown.h"
#include "lessons/unit8/Sale_Price.h"
#include "lessons/unit8/Sales_Tax.h"
#include "lessons/unit8/Total_Purchase_Price.h"
#include "unit8_sweep.h"
#include "../../../support/pure_test_support.h"

#include <map>
#include <set>

using namespace corvanta;
using namespace corvanta::unit8;
using namespace corvanta::unit8::sweep;

namespace {

// Both ends belong to the range: CheckGoods reports only prices strictly below low or strictly
// above high.
struct Bounds {
    std::int64_t low, high;  // cents
};

// The goods of the word problems and their price bounds.
const std::map<Text, Bounds> kGoodsBounds{
    {"bottle of shampoo", {150, 450}}, {"box of crackers", {115, 250}},     {"bottle of cleanser", {175, 425}},
    {"can of vegetables", {125, 200}}, {"box of cereal", {150, 400}},       {"stereo", {5000, 40000}},
    {"bicycle", {2500, 60000}},        {"pair of pants", {1500, 7500}},     {"shirt", {1000, 7000}},
    {"sweater", {3000, 9000}},         {"car", {400000, 3000000}},          {"speedboat", {400000, 1500000}},
    {"jet ski", {150000, 600000}},     {"house", {2500000, 15000000}},      {"motorcycle", {100000, 1500000}},
};
// The goods of a few dollars. An item added to the price table must also be entered here or in
// kGroup3 if it belongs there, since GroupOf treats the rest as group 2.
const std::set<Text> kGroup1{"bottle of shampoo", "box of crackers", "bottle of cleanser", "can of vegetables",
                             "box of cereal"};
// The large purchases, from $1,000.00 upwards in the table.
const std::set<Text> kGroup3{"car", "speedboat", "jet ski", "house", "motorcycle"};

// Group 2 is whatever is in neither set, which includes a misspelt or unknown item. CheckGoods
// therefore looks the item up in the price table before it relies on the group.
int GroupOf(const Text& item) { return kGroup1.count(item) ? 1 : kGroup3.count(item) ? 3 : 2; }

// The item is of the group and its price within its bounds.
void CheckGoods(const Text& item, std::int64_t cents, int group, int seed, Findings& f)
{
    // A missing item and a wrong group give the same finding. The price is compared only when both
    // are right, so the iterator is never read at the end of the map.
    const auto it = kGoodsBounds.find(item);
    if (it == kGoodsBounds.end() || GroupOf(item) != group)
        f.add(seed, "item '", item, "' is not of group ", group);
    else if (cents < it->second.low || cents > it->second.high)
        f.add(seed, item, " at ", cents, " cents");
}

// The amounts of a question that fits above the answer boxes, has every tag
// filled and shows no noise; false (a finding) unless it holds `count`.
bool ReadQuestion(const Text& q, std::size_t count, std::vector<std::int64_t>& amounts, int seed, Findings& f)
{
    // The amounts are replaced even when the question is then rejected, so callers must stop on
    // false before they index them.
    amounts = AmountsIn(q);
    if (q.find('[') != Text::npos || q.find('<') != Text::npos || HasNoiseDigits(q) || amounts.size() != count) {
        f.add(seed, "question: ", q);
        return false;
    }
    // The text starts in row 4 and wraps at 38 columns, so it may take up to 11 rows. Running over
    // is reported but does not return false, because the amounts can still be checked.
    if (4 + WrappedRows(q, 38) > 15)
        f.add(seed, "the question runs into the boxes: ", q);
    // Every amount is whole cents: no digit follows its second decimal.
    for (std::size_t at = q.find('$'), k = 0; at != Text::npos; at = q.find('$', at + 1), ++k) {
        // The amount is printed again from its cents and compared with the text at its dollar
        // sign. If "$9.015" had been read as 901 cents, it would print as "$9.01", match so far,
        // and be caught by the digit 5 behind it.
        const Text shown = MoneyText(amounts[k]);
        const std::size_t end = at + shown.size();
        const bool digitAfter = end < q.size() && std::isdigit(static_cast<unsigned char>(q[end]));
        if (q.compare(at, shown.size(), shown) != 0 || digitAfter)
            f.add(seed, "amount ", k + 1, " is not whole cents: ", q);
    }
    return true;
}

// Allows two percentage points either way: a share of 0.1 passes when strictly more than 8% and
// less than 12% of the seeds fall in it. The bounds are scaled by the number of seeds, kLastSeed +
// 1, because seed 0 counts too.
void ExpectShareNear(int count, double share)
{
    EXPECT_GT(count, (share - 0.02) * (kLastSeed + 1));
    EXPECT_LT(count, (share + 0.02) * (kLastSeed + 1));
}

}  // namespace

// The price comes from the question's text and the tax is worked out again in integers, so the
// test shares no arithmetic with the problem it checks. Cents times a percentage gives
// ten-thousandths of a dollar: 12345 times 7 is 86415, or $8.6415.
TEST(SalesTaxSweep, EverySeedAsksTheTaxOfOnePriceAtOneRate)
{
    resetForTest();
    int none = 0, whole = 0;
    std::set<int> rates;
    SweepAllSeeds(SalesTaxGenerator{}, [&](const SalesTaxQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const SalesTaxProblem& p = q.problem;
        std::vector<std::int64_t> amounts;
        if (!ReadQuestion(p.Words.Question, 1, amounts, seed, f))
            return;
        const std::int64_t price = amounts[0];
        CheckGoods(p.Words.Items[0], price, p.ItemGroup, seed, f);
        // The rate is searched with the words around it, so that the 9 of another number cannot
        // pass for a rate of 9%.
        if (p.Rate < 5 || p.Rate > 9 || p.Words.Question.find(" is " + std::to_string(p.Rate) + "%.") == Text::npos)
            f.add(seed, "rate ", p.Rate);
        rates.insert(p.Rate);
        // Adds one when the product ends in two zeros. $150.50 at 6% gives 90300 and counts;
        // $150.25 gives 90150, which needs rounding, and does not.
        whole += price * p.Rate % 100 == 0;
        // Dividing the ten-thousandths by 100 leaves cents, with a half going up: 90150 becomes
        // 902 cents, or $9.02.
        const std::int64_t tax = RoundHalfUp(price * p.Rate, 100);
        // The worked steps: the product, its rounding, and the product's
        // column L + 28 - (its length) with the times line to column 28 + L.
        if (p.Product() != price * p.Rate || p.Tax().cents() != tax ||
            ProductDollars(p.Product()) != ProductText(price * p.Rate))
            f.add(seed, "the worked tax ", p.Tax().cents(), " is not ", tax);
        // The dearest price in the table, $150,000.00, has 11 characters and ends the times line
        // at column 39, one short of the limit.
        const int L = static_cast<int>(MoneyText(price).size());
        if (28 + L > 40)
            f.add(seed, "the multiplication leaves the grid");
        // Choice 5 is right when none of the four amounts is; the share is checked after the
        // sweep.
        none += q.choices.CorrectChoice == 5;
        CheckMoneyBoxes(q.choices, b, tax, seed, f, {.minimumSpread = 8});
    });
    // Rates outside 5 to 9 are findings, so a count of five means that each of them came up at
    // least once.
    EXPECT_EQ(rates.size(), 5u);
    EXPECT_GT(whole, 500);  // whole-cents products skip the rounding step
    ExpectShareNear(none, 0.1);
}

// Adds the three prices read from the question, takes the tax on their sum and rounds once. Seed 0
// has $2.35, $1.66 and $1.81, together 582 cents; at 9% that is 5238 ten-thousandths, 52 cents of
// tax, and a total of $6.34.
TEST(TotalPurchasePriceSweep, EverySeedAsksTheTotalOfThreeDifferentGoods)
{
    resetForTest();
    int none = 0, whole = 0;
    SweepAllSeeds(TotalPurchaseGenerator{}, [&](const TotalPurchaseQuestion& q, const ShownBoxes& b, int seed,
                                                Findings& f) {
        const TotalPurchaseProblem& p = q.problem;
        std::vector<std::int64_t> amounts;
        if (!ReadQuestion(p.Words.Question, 3, amounts, seed, f))
            return;
        std::int64_t subtotal = 0;
        std::set<Text> items;
        // The three goods must come from the one price class of the problem, and each amount must
        // belong to the item at the same position, so the order in the text matters.
        for (int i = 0; i < 3; ++i) {
            CheckGoods(p.Words.Items[static_cast<std::size_t>(i)], amounts[static_cast<std::size_t>(i)], p.PriceClass,
                       seed, f);
            items.insert(p.Words.Items[static_cast<std::size_t>(i)]);
            subtotal += amounts[static_cast<std::size_t>(i)];
        }
        // The set drops duplicates, so fewer than three entries means that the same good was named
        // twice.
        if (items.size() != 3)
            f.add(seed, "an item repeats");
        whole += subtotal * p.Rate % 100 == 0;
        const std::int64_t total = subtotal + RoundHalfUp(subtotal * p.Rate, 100);
        if (p.Total().cents() != total || ProductDollars(p.TaxProduct()) != ProductText(subtotal * p.Rate))
            f.add(seed, "the worked total ", p.Total().cents(), " is not ", total);
        // The addition ends in column 38: the widest amount starts at column 29.
        if (MoneyText(total).size() > 9)
            f.add(seed, "the total is too wide for the addition");
        none += q.choices.CorrectChoice == 5;
        CheckMoneyBoxes(q.choices, b, total, seed, f, {.minimumSpread = 8});
    });
    EXPECT_GT(whole, 500);
    ExpectShareNear(none, 0.1);
}

// The right answer is price less coupon, with nothing to round. The test also counts how often the
// boxes offer the two wrong formulas, the sum and the product, so that these distractors do not
// quietly vanish.
TEST(CouponsSweep, EverySeedTakesTheCouponOffThePrice)
{
    resetForTest();
    int none = 0, fiveCents = 0, sums = 0, products = 0;
    SweepAllSeeds(CouponGenerator{}, [&](const CouponQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const CouponProblem& p = q.problem;
        std::vector<std::int64_t> amounts;
        if (!ReadQuestion(p.Words.Question, 2, amounts, seed, f))
            return;
        const std::int64_t price = amounts[0], savings = amounts[1];
        CheckGoods(p.Words.Items[0], price, p.ItemGroup, seed, f);
        // A coupon is at least 5 cents and at most a quarter of the price, rounded to a cent.
        // Rounding adds up to half a cent, which is the 2 once multiplied by four. For a price of
        // 115, a coupon of 29 gives 116 and passes the limit of 117; 30 gives 120 and does not.
        if (savings < 5 || savings * 4 > price + 2)
            f.add(seed, "coupon ", savings, " on ", price);
        fiveCents += savings == 5;
        // Cents times cents are ten-thousandths, so dividing by 100 brings the product back to
        // cents: $46.49 times $10.35 becomes 48117, or $481.17.
        const std::int64_t product = RoundHalfUp(price * savings, 100);
        // Only the first four boxes are counted. A box without an amount yields an empty list,
        // which is tested before its first entry is read.
        for (int i = 1; i <= 4; ++i) {
            const auto v = AmountsIn(b.text[static_cast<std::size_t>(i)]);
            sums += !v.empty() && v[0] == price + savings;
            // A product that happens to equal the right answer is not counted as a distractor.
            products += !v.empty() && v[0] == product && product != price - savings;
        }
        // The subtraction row: the price from column 8, the savings after it.
        if (8 + MoneyText(price).size() + MoneyText(savings).size() + 10 > 40)
            f.add(seed, "the subtraction leaves the grid");
        none += q.choices.CorrectChoice == 5;
        CheckMoneyBoxes(q.choices, b, price - savings, seed, f,
                        {.formulas = {price + savings, product}, .minimumSpread = 8});
    });
    // The smallest coupon must really occur, or the lower limit above would go untested.
    EXPECT_GT(fiveCents, 100);
    EXPECT_GT(sums, 12000);
    EXPECT_GT(products, 12000);
    ExpectShareNear(none, 0.1);
}

// Both prices are given and their difference is the answer. Seed 0 asks for $5,560.12 less
// $4,194.15, which is $1,365.97.
TEST(MarkdownSweep, EverySeedAsksTheRegularPriceLessTheSalePrice)
{
    resetForTest();
    int none = 0, fivePercent = 0;
    SweepAllSeeds(MarkdownGenerator{}, [&](const MarkdownQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const MarkdownProblem& p = q.problem;
        std::vector<std::int64_t> amounts;
        if (!ReadQuestion(p.Words.Question, 2, amounts, seed, f))
            return;
        const std::int64_t regular = amounts[0], sale = amounts[1], markdown = regular - sale;
        CheckGoods(p.Words.Items[0], regular, p.ItemGroup, seed, f);
        // The markdown lies between 5% of the regular price, rounded to cents, and a quarter of
        // it, with the same 2 for rounding as the coupons. For 556012 cents the lower limit is
        // 27801; the markdown of 136597 times four is 546388, within 556014.
        if (markdown < RoundHalfUp(regular * 5, 100) || markdown * 4 > regular + 2)
            f.add(seed, "markdown ", markdown, " of ", regular);
        fivePercent += markdown == RoundHalfUp(regular * 5, 100);
        const int LR = static_cast<int>(MoneyText(regular).size()), LS = static_cast<int>(MoneyText(sale).size());
        if (LR + LS + 9 > 40)
            f.add(seed, "the subtraction leaves the grid");
        none += q.choices.CorrectChoice == 5;
        // Adding the two prices instead of subtracting them is the wrong formula that the boxes
        // may show.
        CheckMoneyBoxes(q.choices, b, markdown, seed, f, {.formulas = {regular + sale}, .minimumSpread = 8});
    });
    EXPECT_GT(fivePercent, 500);
    ExpectShareNear(none, 0.1);
}

// The order of rounding decides the answer. For $10.10 at 5% the markdown of 50.5 cents becomes 51
// and leaves $9.59, while rounding only the difference of 959.5 cents would give $9.60.
TEST(SalePriceSweep, EverySeedRoundsTheMarkdownThenSubtractsIt)
{
    resetForTest();
    int none = 0, unrounded = 0;
    std::set<int> percents;
    SweepAllSeeds(SalePriceGenerator{}, [&](const SalePriceQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const SalePriceProblem& p = q.problem;
        std::vector<std::int64_t> amounts;
        if (!ReadQuestion(p.Words.Question, 1, amounts, seed, f))
            return;
        const std::int64_t regular = amounts[0];
        CheckGoods(p.Words.Items[0], regular, p.ItemGroup, seed, f);
        // Rates run from 5% to 50%, but a regular price above $999.00 takes only multiples of ten.
        if (p.Percent < 5 || p.Percent > 50 || (regular > 99900 && p.Percent % 10 != 0) ||
            p.Words.Question.find(" as " + std::to_string(p.Percent) + "% off.") == Text::npos)
            f.add(seed, "rate ", p.Percent, " for ", regular);
        percents.insert(p.Percent);
        unrounded += regular * p.Percent % 100 != 0;
        // The explanation's way: the markdown to cents, then the subtraction.
        const std::int64_t markdown = RoundHalfUp(regular * p.Percent, 100);
        // The sale price and the unrounded product are compared separately, because the
        // explanation shows both and either could be wrong alone.
        if (p.SalePrice().cents() != regular - markdown ||
            ProductDollars(p.MarkdownProduct()) != ProductText(regular * p.Percent))
            f.add(seed, "the worked sale price differs");
        // The unrounded markdown and its rounded copy on one row.
        const int LU = static_cast<int>(ProductDollars(p.MarkdownProduct()).size());
        if (LU + 15 + static_cast<int>(MoneyText(markdown).size()) - 1 > 40)
            f.add(seed, "the rounding step leaves the grid");
        none += q.choices.CorrectChoice == 5;
        CheckMoneyBoxes(q.choices, b, regular - markdown, seed, f,
                        {.formulas = {regular + markdown}, .minimumSpread = 8});
    });
    // 5 to 50 are 46 rates, so each one has to turn up, including those that only goods up to
    // $999.00 can have.
    EXPECT_EQ(percents.size(), 46u);
    EXPECT_GT(unrounded, 1000);
    ExpectShareNear(none, 0.1);
}
