/*
 * Checks the adding generator's questions by working back from what is shown: the question line is
 * split into its two addend texts, these are parsed to millionths, and their sum is the measure
 * for the answer boxes. The parsed addends also give the digits expected in the digit table.
 * Faults are collected with their seed, so one bad question doesn't hide the others. A second test
 * pins a few addend texts by hand.
 */
#include "lessons/unit1/Adding_Decimal_Numbers.h"
#include "../../../support/lesson_sweep.h"
#include "../../../support/pure_test_support.h"

using namespace corvanta;
using namespace corvanta::unit1;
using namespace corvanta::lessons::sweep;

namespace {

// The addend texts of the question line "Add: a + b".
bool SplitLine(const Text& line, Text& a, Text& b)
{
    const Text head = "Add: ", sep = " + ";
    const auto at = line.find(sep);
    if (line.rfind(head, 0) != 0 || at == Text::npos)
        return false;
    // For "Add: 3.5 + 0.27" this gives 3.5 and 0.27; a and b are set only after both marks are
    // found.
    a = line.substr(head.size(), at - head.size());
    b = line.substr(at + sep.size());
    return true;
}

int DecimalPlaces(const Text& t)
{
    const auto point = t.find('.');
    return point == Text::npos ? 0 : static_cast<int>(t.size() - point - 1);
}

}  // namespace

TEST(AddingSweep, EverySeedAddsTwoDifferentlyShapedAddendsWithoutZeros)
{
    resetForTest();
    SweepAllSeeds(AddingGenerator{}, [](const AddingQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const Text line = AddingProblemLine(q.problem);
        Text a, c;
        Millionths va = 0, vc = 0;
        if (!SplitLine(line, a, c) || !ParseDecimal(a, va) || !ParseDecimal(c, vc)) {
            f.add(seed, "question line ", line);
            return;
        }
        if (2 + static_cast<int>(line.size()) > kGridColumns)
            f.add(seed, "question line past the grid");
        // Shown with a zero before the point, never a 0 digit otherwise.
        for (const Text& t : {a, c}) {
            // Only a leading "0." is forgiven: 0.35 passes, while 3.05 or 10 is reported.
            const Text digits = t.rfind("0.", 0) == 0 ? t.substr(2) : t;
            if (t[0] == '.' || digits.find('0') != Text::npos)
                f.add(seed, "addend ", t);
        }
        if (DecimalPlaces(a) != 2 && DecimalPlaces(c) != 2)
            f.add(seed, "no addend has two places: ", line);
        if (va < kUnit && vc < kUnit)
            f.add(seed, "no addend has a ones digit: ", line);
        // Shape is the number of places together with having a ones digit: 3.5 with 4.2 is
        // reported, 3.5 with 0.27 is not.
        if (DecimalPlaces(a) == DecimalPlaces(c) && (va < kUnit) == (vc < kUnit))
            f.add(seed, "both addends have the same shape: ", line);
        const Millionths sum = va + vc;
        // A sum of at least 2 keeps the wrong choice S - 2 from going below zero.
        if (sum < 2 * kUnit)
            f.add(seed, "sum below 2: ", line);

        if (q.choices.CorrectChoice != 1 || b.correctBox == 5)
            f.add(seed, "None of the above is never right");
        if (b.text[static_cast<std::size_t>(b.correctBox)] != DecimalText(sum))
            f.add(seed, "right box ", b.text[static_cast<std::size_t>(b.correctBox)], " for ", line);
        for (int i = 1; i <= 4; ++i) {
            Millionths v = 0;
            ParseDecimal(b.text[static_cast<std::size_t>(i)], v);
            const Millionths off = v - sum;
            if (off != 0 && off != -2 * kUnit && off != -kUnit && off != kUnit)
                f.add(seed, "box ", i, " is not S, S - 2, S - 1 or S + 1");
        }
        // The digit table the worked solution reads: ones, tenths, hundredths.
        for (int n = 1; n <= 2; ++n) {
            const Millionths v = n == 1 ? va : vc;
            // Slot 0 is filler so that places count from 1. For 3.5, which is 3500000 millionths,
            // the digits are 3, 5 and 0.
            const int digits[4] = {0, static_cast<int>(v / kUnit % 10), static_cast<int>(v / 100000 % 10),
                                   static_cast<int>(v / 10000 % 10)};
            for (int p = 1; p <= 3; ++p)
                if (q.problem.AddDigitValue[n][p] != digits[p] ||
                    q.problem.AddDigitText[n][p] != Text(1, static_cast<char>('0' + digits[p])))
                    f.add(seed, "digit table of addend ", n, " place ", p);
        }
    });
}

TEST(Adding, AddendsBelowOneAreShownWithALeadingZero)
{
    // The argument is in hundredths; trailing zeros go, so 350 is 3.5 and 700 loses its point too.
    EXPECT_EQ(AddendText(35), "0.35");
    EXPECT_EQ(AddendText(350), "3.5");
    EXPECT_EQ(AddendText(700), "7");
    AddingProblem p;
    p.Hundredths1 = 350;
    p.Hundredths2 = 27;
    EXPECT_EQ(AddingProblemLine(p), "Add: 3.5 + 0.27");
}
