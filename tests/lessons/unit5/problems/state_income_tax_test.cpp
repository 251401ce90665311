/*
 * Checks the state income tax problem: gross pay less exemptions, times a whole percent rate. The
 * sweep adds up the exemptions itself, works out the tax in cents and compares it with the choices
 * and the explanation's text. Worked problems pin each sentence, including the singular and zero
 * forms for dependents, and one case shows that the tax stays exact where floating point would
 * not. Pinned seeds fix whole problems together with their exemptions tables.
 */
#include "lessons/unit5/State_Income_Tax.h"
#include "unit5_sweep.h"
#include "../../../support/pure_test_support.h"

using namespace corvanta;
using namespace corvanta::unit5;
using namespace corvanta::unit5::sweep;

TEST(StateIncomeTaxSweep, EverySeedShowsTheRateTimesTheTaxableWagesInWholeCents)
{
    resetForTest();
    int none = 0;
    std::array<int, 5> dependents{};
    SweepAllSeeds(StateGenerator{}, [&](const StateQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const StateProblem& p = q.problem;
        const ExemptionsTable& x = p.Exemptions;
        // The married exemption may differ from twice the single one by up to 400 but must stay
        // above it: 1200 with 2800 and 1700 with 3000 both sit right at that limit.
        if (p.GrossPay < 15000 || p.GrossPay > 39999 || p.FilingStatus < 0 || p.FilingStatus > 1 ||
            p.DependentCount < 0 || p.DependentCount > 4 || p.TaxRatePercent < 4 || p.TaxRatePercent > 9 ||
            x.SingleExemption < 1000 || x.SingleExemption > 1700 || x.SingleExemption % 100 != 0 ||
            x.DependentExemption < 300 || x.DependentExemption > 900 || x.DependentExemption % 100 != 0 ||
            std::abs(x.MarriedExemption - 2 * x.SingleExemption) > 400 || x.MarriedExemption % 100 != 0 ||
            x.MarriedExemption <= x.SingleExemption)
            f.add(seed, "values out of range");
        // A count out of range has only been noted above and the callback goes on, so the clamp
        // keeps the index inside the array.
        ++dependents[static_cast<std::size_t>(std::clamp(p.DependentCount, 0, 4))];
        const int exemptions = (p.FilingStatus == 0 ? x.SingleExemption : x.MarriedExemption) +
                               p.DependentCount * x.DependentExemption;
        // Whole dollars times a whole percent are already cents, so nothing is rounded: 20923 x 5
        // = 104615, or $1,046.15.
        const Cents answer = static_cast<Cents>(p.GrossPay - exemptions) * p.TaxRatePercent;
        // The least that the ranges allow. The largest exemptions are 2 x 1700 + 400 = 3800 for a
        // married person and 4 x 900 = 3600 for dependents, and 15000 - 7400 = 7600.
        if (p.GrossPay - exemptions < 7600)
            f.add(seed, "taxable wages ", p.GrossPay - exemptions);
        none += q.choices.CorrectChoice == 5;
        CheckMoneyBoxes(q.choices, b, answer, seed, f);
        // The explanation's amount is the judged one.
        if (StateTaxText(p) != MoneyText(answer))
            f.add(seed, "explanation's tax ", StateTaxText(p), " expected ", MoneyText(answer));
        for (const Text& line : {StateGrossPayLine(p), StateDependentsLine(p), StateRateLine(p),
                                 StateStatusExemptionLine(p), StateExemptionsSumLine(p), StateTotalExemptionsLine(p),
                                 StateTaxableWagesLine(p)})
            CheckLine(line, 1, seed, f);
        CheckLine("= " + StateTaxText(p), 14, seed, f);
        // The rate's digit and sign are the two columns the explanation lifts
        // from row 9, column 24.
        if (StateRateLine(p).find(StateRateText(p)) != 23 || StateRateText(p).size() != 2)
            f.add(seed, "rate not at column 24: ", StateRateLine(p));
        for (const Text& c : {StateStatusExemptionComment(p), StateDependentExemptionComment(p),
                              StateDependentsComment(p)})
            CheckComment(c, seed, f);
    });
    EXPECT_GT(none, 2800);
    EXPECT_LT(none, 3800);
    // Five counts share the seeds, about 6550 each if evenly drawn, so 5000 leaves ample room for
    // chance.
    for (int n : dependents)
        EXPECT_GT(n, 5000);
}

TEST(StateIncomeTax, WorkedAmountsOfTheExplanation)
{
    // The lines below fix this problem's values: exemptions of 2400 + 3 x 600 = 4200 taken from
    // 25123 leave 20923.
    StateProblem p = MarriedWithThreeDependents();
    EXPECT_EQ(StateGrossPayLine(p), "Gross pay: $25,123.");
    EXPECT_EQ(StateDependentsLine(p), "Married, 3 dependents.");
    EXPECT_EQ(StateRateLine(p), "State income tax rate: 5%.");
    EXPECT_EQ(StateStatusExemptionComment(p), "The exemption for a married person is $2400.");
    EXPECT_EQ(StateStatusExemptionLine(p), "Exemptions = $2400");
    EXPECT_EQ(StateDependentExemptionComment(p), "The exemption for each dependent is $600.");
    // The literal is split before the 3 because the hex escape would otherwise take the digit in
    // as part of its own number.
    EXPECT_EQ(StateDependentsComment(p),
              "Since there are 3 dependents, the exemption for all dependents is $600\xFF\x8D\xFF" "3, or $1800.");
    EXPECT_EQ(StateExemptionsSumLine(p), "Exemptions = $2400 + $1800");
    EXPECT_EQ(StateTotalExemptionsLine(p), "Exemptions = $4200");
    EXPECT_EQ(StateTaxableWagesLine(p), "Taxable Wages = $20,923");
    EXPECT_EQ(StateDecimalRateText(p), ".05");
    // With cents shown, a comma already appears in the thousands, whereas the whole-dollar $4200
    // above has none and $20,923 does.
    EXPECT_EQ(StateTaxText(p), "$1,046.15");

    // One dependent: the singular sentence; none: the plural one and + $0.
    p.FilingStatus = 0;
    p.DependentCount = 1;
    EXPECT_EQ(StateDependentsLine(p), "Single, 1 dependent.");
    EXPECT_EQ(StateDependentsComment(p),
              "Since there is 1 dependent, the exemption for all dependents is $600\xFF\x8D\xFF" "1, or $600.");
    p.DependentCount = 0;
    EXPECT_EQ(StateDependentsLine(p), "Single, 0 dependents.");
    EXPECT_EQ(StateDependentsComment(p),
              "Since there are 0 dependents, the exemption for all dependents is $600\xFF\x8D\xFF" "0, or $0.");
    // The second term stays in the sum even when it is zero, so the line keeps its form.
    EXPECT_EQ(StateExemptionsSumLine(p), "Exemptions = $1200 + $0");
    EXPECT_EQ(StateStatusExemptionComment(p), "The exemption for a single person is $1200.");
}

TEST(StateIncomeTax, TheTaxIsExactWhereFloatingPointWouldShowNoise)
{
    Random rng;
    // 0.05 x 32837 is 1641.8500000000001 in binary floating point.
    StateProblem p;
    // The single exemption is added to the wanted wages so that taking it off again leaves 32837.
    // Status and dependents keep their initial values, which the check on TaxableWages relies on
    // being single and none.
    p.GrossPay = 32837 + 1200;
    p.Exemptions = {1200, 2400, 600};
    p.TaxRatePercent = 5;
    EXPECT_EQ(p.TaxableWages(), 32837);
    EXPECT_EQ(p.AnnualTax().cents(), 164185);
    EXPECT_EQ(StateTaxText(p), "$1,641.85");
    resetForTest();
    // The choices carry the same exact amount.
    for (int seed = 0; seed < 200; ++seed) {
        rng.seed(static_cast<std::uint32_t>(seed));
        const StateQuestion q = StateGenerator{}.generate(rng);
        // The right amount is stored at index CorrectChoice, 5 included, so the comparison needs
        // no special case for that choice.
        const int correct = q.choices.CorrectChoice;
        EXPECT_EQ(q.choices.ChoiceText[correct], StateTaxText(q.problem)) << seed;
    }
}

TEST(StateIncomeTax, TheSampleExemptionsTableReadsWithoutSeparators)
{
    const auto lines = ExemptionsTableLines(kSampleExemptions);
    EXPECT_EQ(lines[0], "Single - $1200");
    EXPECT_EQ(lines[1], "Married - $2400");
    EXPECT_EQ(lines[2], "Each Dependent - $600");
}

TEST(StateIncomeTax, PinnedProblems)
{
    Random rng;
    resetForTest();
    struct Pin {
        int seed, gross, status, dependents, rate;
        ExemptionsTable exemptions;
        std::array<const char*, 5> choices;
    };
    // Seed 4321 uses every part of the sum: 33716 - (3000 + 3 x 600) = 28916, and 28916 x 5 =
    // 144580 cents, or $1,445.80. The exemptions are listed as single, married and dependent.
    const Pin pins[] = {
        {0, 36075, 0, 0, 9, {1200, 2800, 700}, {"$3,138.75", "$3,202.53", "$3,077.56", "$2,389.79", "$2,587.30"}},
        {1, 24515, 1, 0, 9, {1500, 3300, 600}, {"$1,909.35", "$1,755.94", "$2,045.21", "$2,018.87", "$2,331.49"}},
        {4321, 33716, 1, 3, 5, {1700, 3000, 600}, {"$1,445.80", "$1,368.75", "$1,150.40", "$1,174.70", "$1,698.31"}},
    };
    for (const Pin& pin : pins) {
        rng.seed(static_cast<std::uint32_t>(pin.seed));
        const StateQuestion q = StateGenerator{}.generate(rng);
        const StateProblem& p = q.problem;
        EXPECT_EQ(p.GrossPay, pin.gross);
        EXPECT_EQ(p.FilingStatus, pin.status);
        EXPECT_EQ(p.DependentCount, pin.dependents);
        EXPECT_EQ(p.TaxRatePercent, pin.rate);
        // The whole table is compared, so an exemption that plays no part in the answer, such as
        // the married one for seed 0, is pinned as well.
        EXPECT_EQ(p.Exemptions, pin.exemptions);
        EXPECT_EQ(q.choices.CorrectChoice, 1);
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(q.choices.ChoiceText[c], pin.choices[static_cast<std::size_t>(c - 1)]) << pin.seed;
    }
}
