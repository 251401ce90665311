/*
 * Checks place value questions by finding digits and places from the text of the number alone.
 * CheckNumber tests the number's shape for every seed, and DigitInPlace and PlaceOfName then
 * translate between digits and place names to judge the question text and the boxes. Places run
 * from 1 for thousands to 7 for thousandths, and both question kinds depend on the digits all
 * being different. A last test covers five-digit numbers, where the choices leave no room for
 * selection.
 */
#include "lessons/unit1/Place_Value_Naming_Numbers.h"
#include "../../../support/lesson_sweep.h"
#include "../../../support/pure_test_support.h"

#include <set>

using namespace corvanta;
using namespace corvanta::unit1;
using namespace corvanta::lessons::sweep;

namespace {

// Indexed by place number; the empty entry at 0 keeps the names aligned with places 1 to 7.
const char* const kNames[] = {"", "thousands", "hundreds", "tens", "ones", "tenths", "hundredths", "thousandths"};

// The character of NumberText that stands in place p (1 thousands .. 7
// thousandths), read from the text alone; '\0' outside the number.
char DigitInPlace(const Text& number, int place)
{
    const auto point = number.find('.');
    // Places up to 4 count back from the point, later ones forward. In 472.53 the point is at
    // index 3, so hundreds (2) gives index 0, the 4, tenths (5) gives index 4, the 5, and
    // thousands (1) gives -1, outside the number.
    const int index = place <= 4 ? static_cast<int>(point) - (5 - place) : static_cast<int>(point) + (place - 4);
    return index >= 0 && index < static_cast<int>(number.size()) && index != static_cast<int>(point)
               ? number[static_cast<std::size_t>(index)]
               : '\0';
}

// Returns 0 for an unknown name. DigitInPlace turns place 0 into an index before the start of a
// number with at most four whole digits, so a misspelt choice is reported as no place of the
// number.
int PlaceOfName(const Text& name)
{
    for (int p = 1; p <= 7; ++p)
        if (name == kNames[p])
            return p;
    return 0;
}

// The range of the asked place follows from the shape: 472.53 starts at place 2 and ends at place
// 6, so places 3 to 6 may be asked.
void CheckNumber(const PlaceValueProblem& p, int seed, Findings& f)
{
    const Text& n = p.NumberText;
    const auto point = n.find('.');
    const int whole = static_cast<int>(point), decimals = static_cast<int>(n.size() - point - 1);
    // A set drops repeats, so its size equals the digit count only when all digits differ.
    std::set<char> digits;
    for (char ch : n)
        if (ch != '.')
            digits.insert(ch);
    // The shape is tested first because the counts mean nothing without a point and the next
    // branch reads the first and last characters.
    if (point == Text::npos || whole < 2 || whole > 4 || decimals < 1 || decimals > 3 || whole + decimals < 5)
        f.add(seed, "number of the wrong shape: ", n);
    else if (n[0] == '0' || n.back() == '0' || static_cast<int>(digits.size()) != whole + decimals)
        f.add(seed, "leading or last digit 0, or a repeated digit: ", n);
    if (whole != p.WholeDigits || decimals != p.DecimalDigits)
        f.add(seed, "digit counts disagree with ", n);
    if (1 + static_cast<int>(n.size()) > kGridColumns)
        f.add(seed, "number past the grid");
    // The leading digit's place is never asked.
    if (p.AskedPlace <= 5 - whole || p.AskedPlace > 4 + decimals)
        f.add(seed, "asked place ", p.AskedPlace, " for ", n);
}

}  // namespace

TEST(PlaceValueSweep, EverySeedAsksAboutAPlaceOfItsNumberWithFiveDistinctChoices)
{
    resetForTest();
    SweepAllSeeds(PlaceValueGenerator{}, [](const PlaceValueQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const PlaceValueProblem& p = q.problem;
        CheckNumber(p, seed, f);
        const char asked = DigitInPlace(p.NumberText, p.AskedPlace);
        const Text& right = b.text[static_cast<std::size_t>(b.correctBox)];
        // Kind 1 names a place and asks for its digit; the other kind shows a digit and asks for
        // its place.
        if (p.ProblemKind == 1) {
            if (PlaceValueQuestionText(p) != "What is the digit in the " + Text(kNames[p.AskedPlace]) + " place?")
                f.add(seed, "question ", PlaceValueQuestionText(p));
            if (right != Text(1, asked))
                f.add(seed, "right box ", right, " for the ", kNames[p.AskedPlace], " of ", p.NumberText);
            for (int i = 1; i <= 5; ++i)
                if (p.NumberText.find(b.text[static_cast<std::size_t>(i)]) == Text::npos)
                    f.add(seed, "choice not a digit of the number");
        } else {
            if (PlaceValueQuestionText(p) != "In what place is the digit '" + Text(1, asked) + "'?")
                f.add(seed, "question ", PlaceValueQuestionText(p));
            // No digit occurs twice, so only one place can hold the asked digit and this
            // comparison settles the answer.
            if (DigitInPlace(p.NumberText, PlaceOfName(right)) != asked)
                f.add(seed, "right box ", right, " does not hold ", asked, " in ", p.NumberText);
            for (int i = 1; i <= 5; ++i)
                if (DigitInPlace(p.NumberText, PlaceOfName(b.text[static_cast<std::size_t>(i)])) == '\0')
                    f.add(seed, "choice ", b.text[static_cast<std::size_t>(i)], " is no place of ", p.NumberText);
        }
        if (p.TraceDirection != (p.ProblemKind == 1 ? "down" : "up"))
            f.add(seed, "trace direction");
    });
}

TEST(PlaceValue, AFiveDigitNumberOffersAllItsDigitsOrPlaces)
{
    resetForTest();
    int fiveDigitProblems = 0;
    for (int seed = 0; seed < 2000; ++seed) {
        Random rng;
        rng.seed(static_cast<std::uint32_t>(seed));
        const PlaceValueQuestion q = PlaceValueGenerator{}.generate(rng);
        const PlaceValueProblem& p = q.problem;
        if (p.WholeDigits + p.DecimalDigits != 5)
            continue;
        ++fiveDigitProblems;
        // Picks are read from index 1 on. A place picked twice would make this set smaller than
        // the full one and fail the comparison below.
        std::set<int> picked(q.Picks.begin() + 1, q.Picks.end());
        std::set<int> places;
        // The leading place is included: it is never asked about, but it does appear among the
        // choices.
        for (int place = p.LeadingPlace(); place <= p.LastPlace(); ++place)
            places.insert(place);
        EXPECT_EQ(picked, places) << p.NumberText;
    }
    // Keeps the test from passing without having compared anything, since longer numbers are
    // skipped.
    EXPECT_GT(fiveDigitProblems, 100);
}
