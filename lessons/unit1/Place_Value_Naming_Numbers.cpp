/*
 * Generates place value problems and their five answer choices by drawing at random and drawing
 * again until the rules hold. A problem is a number of five to seven digits, a kind of question
 * and the place asked about; places are numbered 1 to 7 from thousands to thousandths throughout.
 * The choices are built from a finished problem, and the question text reads the same fields.
 */
#include "lessons/unit1/Place_Value_Naming_Numbers.h"

#include "lesson_flow/random_select.h"
#include "platform/fatal.h"

namespace corvanta::unit1 {

const std::array<Text, 8> kPlaceNames = {"",     "thousands", "hundreds",   "tens",
                                          "ones", "tenths",    "hundredths", "thousandths"};

namespace {

// The seven places from thousands to thousandths; the number has up to four
// whole digits and up to three decimals, at least five digits in all.
constexpr int kPlaces = 7;
// At least five digits are needed because buildChoices looks for five different places inside the
// number; with fewer its loop could not succeed.
constexpr int kMostWholeDigits = 4, kMostDecimalDigits = 3, kFewestDigits = 5;
constexpr int kProblemKinds = 2;

int RandUpTo(Random& rng, int n) { return DrawBelow(rng, n) + 1; }

void DrawNumber(Random& rng, PlaceValueProblem& p)
{
    RedrawGuard guard(kPlaceValueTitle);
    std::vector<int> picks;
    for (;;) {
        guard.nextTry();
        // Picks seven different values from 1 to 10; less 1 they are digits 0 to 9. Since no digit
        // repeats within the number, asking for the place of a digit has one answer.
        RandomSelect(rng, 10, kPlaces, picks);
        for (int place = 1; place <= kPlaces; ++place)
            p.PlaceDigit[place] = picks[place] - 1;

        RedrawGuard countGuard(kPlaceValueTitle);
        do {
            countGuard.nextTry();
            p.WholeDigits = RandUpTo(rng, kMostWholeDigits);
            p.DecimalDigits = RandUpTo(rng, kMostDecimalDigits);
        } while (p.WholeDigits + p.DecimalDigits < kFewestDigits);

        // Clears the places outside the number. With 2 whole and 3 decimal digits the number runs
        // from place 3 to 7, so places 1 and 2 become 0.
        for (int place = 1; place < p.LeadingPlace(); ++place)
            p.PlaceDigit[place] = 0;
        for (int place = p.LastPlace() + 1; place <= kPlaces; ++place)
            p.PlaceDigit[place] = 0;

        // A 0 in the leading place would shorten the whole part, a 0 in the
        // last place the decimals: the digits are drawn again.
        if (p.PlaceDigit[p.LeadingPlace()] == 0 || p.PlaceDigit[p.LastPlace()] == 0)
            continue;

        p.NumberText.clear();
        for (int place = p.LeadingPlace(); place <= p.LastPlace(); ++place) {
            // Place 5 is the tenths, so the point goes in just before it.
            if (place == 5)
                p.NumberText += '.';
            p.NumberText += static_cast<char>('0' + p.PlaceDigit[place]);
        }
        return;
    }
}

}  // namespace

PlaceValueProblem PlaceValueGenerator::generateProblem(Random& rng) const
{
    PlaceValueProblem p;
    // The order of the draws decides which problems a given seed produces; keep it when changing
    // this method.
    p.ProblemKind = RandInt(rng, 1, kProblemKinds);
    DrawNumber(rng, p);
    RedrawGuard guard(kPlaceValueTitle);
    do {
        guard.nextTry();
        // The leading place is not asked: for 6315.7, which covers places 1 to 5, the result is 2
        // to 5.
        p.AskedPlace = RandInt(rng, 1, kPlaces);
    } while (p.AskedPlace < p.LeadingPlace() + 1 || p.AskedPlace > p.LastPlace());
    p.TraceDirection = p.ProblemKind == 1 ? "down" : "up";
    return p;
}

PlaceValueQuestion PlaceValueGenerator::generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }

PlaceValueQuestion PlaceValueGenerator::buildChoices(const PlaceValueProblem& problem, Random& rng) const
{
    PlaceValueQuestion q;
    q.problem = problem;
    const PlaceValueProblem& p = q.problem;

    RedrawGuard guard(kPlaceValueTitle);
    for (;;) {
        guard.nextTry();
        // With a five-digit number just one of the 21 possible sets of five places passes, so many
        // redraws are normal here.
        RandomSelect(rng, kPlaces, 5, q.Picks);
        bool inNumber = true, hasAsked = false;
        for (int i = 1; i <= 5; ++i) {
            inNumber = inNumber && q.Picks[i] >= p.LeadingPlace() && q.Picks[i] <= p.LastPlace();
            hasAsked = hasAsked || q.Picks[i] == p.AskedPlace;
        }
        if (inNumber && hasAsked)
            break;
    }

    q.choices.ChoiceKind = 3;
    for (int i = 1; i <= 5; ++i) {
        if (p.ProblemKind == 1)
            q.choices.ChoiceText[i] = Text(1, static_cast<char>('0' + p.PlaceDigit[q.Picks[i]]));
        else if (p.ProblemKind == 2)
            q.choices.ChoiceText[i] = kPlaceNames[q.Picks[i]];
        else
            fatalEnd();
    }
    // Relies on CorrectChoice starting at 0, which also ends the loop at the match. The redraw
    // above made sure that the asked place is among the picks.
    for (int i = 1; i <= 5 && q.choices.CorrectChoice == 0; ++i)
        if (q.Picks[i] == p.AskedPlace)
            q.choices.CorrectChoice = i;
    if (q.choices.CorrectChoice == 0)
        fatalEnd();
    return q;
}

Text PlaceValueQuestionText(const PlaceValueProblem& p)
{
    if (p.ProblemKind == 1)
        return "What is the digit in the " + kPlaceNames[p.AskedPlace] + " place?";
    return "In what place is the digit '" + Text(1, static_cast<char>('0' + p.PlaceDigit[p.AskedPlace])) + "'?";
}

}  // namespace corvanta::unit1
