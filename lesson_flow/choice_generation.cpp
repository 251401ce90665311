/*
 * Generates the random parts of a question: the order of its answers, wrong money amounts, and the
 * people, goods and prices of a word problem. The functions taking a Random do the work, and the
 * overloads without one pass in the program's generator. Since results depend on the sequence of
 * draws, adding, removing or reordering a draw changes what a given seed produces. Word problems
 * are filled from left to right, so a numbered tag can refer only to a person or article drawn
 * earlier in the text.
 */
#include "lesson_flow/choice_generation.h"

#include "lesson_window/number_format.h"
#include "platform/fatal.h"
#include "platform/random.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace corvanta {
namespace {

// Draws without success before the range of wrong amounts is doubled: a
// right amount of a few cents has fewer than four other amounts in range.
constexpr int kDrawsBeforeWidening = 64;

// An article with the limits, in dollars, between which its price is drawn.
struct Goods {
    const char* name;
    float low;
    float high;
};

constexpr const char* kNames[2][5] = {{"John", "Diego", "Jose", "Bruno", "Billy"},
                                      {"Nancy", "Mary", "Anita", "Ying", "Tamika"}};
// The first index is the sex less one, the second the pronoun form. The first row also supplies
// the tag names, so a template writes "[he]" or "[his]" for either sex.
constexpr const char* kPronouns[2][4] = {{"He", "he", "His", "his"}, {"She", "she", "Her", "her"}};
// The first index is priceClass less one. A row needs at least as many different names as a
// problem may have goods, here five, or the search for an unused one would never end.
constexpr Goods kGoods[3][5] = {
    {{"bottle of shampoo", 1.50f, 4.50f},
     {"box of crackers", 1.15f, 2.50f},
     {"bottle of cleanser", 1.75f, 4.25f},
     {"can of vegetables", 1.25f, 2.00f},
     {"box of cereal", 1.50f, 4.00f}},
    {{"stereo", 50, 400}, {"bicycle", 25, 600}, {"pair of pants", 15, 75}, {"shirt", 10, 70}, {"sweater", 30, 90}},
    {{"car", 4000, 30000},
     {"speedboat", 4000, 15000},
     {"jet ski", 1500, 6000},
     {"house", 25000, 150000},
     {"motorcycle", 1000, 15000}},
};

[[noreturn]] void templateError(const Text& what, const Text& tag)
{
    fatalEnd(QStringLiteral("FillWordProblemTemplate: %1 \"[%2]\"")
                 .arg(QString::fromLatin1(what.c_str()), QString::fromLatin1(tag.c_str())));
}

// Matches case exactly: "He" gives 0, "his" gives 3, and a word that is no pronoun tag gives -1.
int pronounIndex(const Text& word)
{
    for (int f = 0; f < 4; ++f)
        if (word == kPronouns[0][f])
            return f;
    return -1;
}

// The person or goods number named by a tag's last character.
int tagNumber(const Text& tag, int drawn, const Text& tagForError)
{
    // Needs a tag that is not empty; callers come here after matching a head, so it has at least
    // two characters. A last character that is no digit counts as 0 and is refused, as is
    // "[name3]" when two persons have been drawn.
    const char c = tag.back();
    const int k = (c >= '0' && c <= '9') ? c - '0' : 0;
    if (k < 1 || k > drawn)
        templateError("names nobody drawn yet in", tagForError);
    return k;
}

}  // namespace

double NumericValue(const Text& text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string digits;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        digits += text[i++];
    bool dot = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c == '.' && !dot) {
            dot = true;
            digits += c;
        } else
            break;
    }
    return std::strtod(digits.c_str(), nullptr);
}

void ShuffleAnswerOrder(Random& rng, int kind, ChoiceOrder& order)
{
    for (int i = 1; i <= 5; ++i)
        order[i] = i;
    if (kind >= 0) {
        // With four shuffled, the fifth choice keeps the last box; kind 3 lets it move too. A
        // negative kind skips the draw altogether and uses up no random numbers.
        const int n = kind == 3 ? 5 : 4;
        int picks[6];
        RandomSelect(rng, n, n, picks);
        for (int i = 1; i <= n; ++i)
            order[i] = picks[static_cast<std::size_t>(i)];
    }
}

// Element 1 must hold the right amount on entry; it is the centre of the range and is not itself
// checked. The elements are settled in turn, each compared with those before it.
void MakeMoneyChoices(Random& rng, MoneyAmounts& amounts, ChoiceTexts& choices, int& correct, double spread)
{
    correct = 1;
    const double answer = amounts[1].dollars();
    double s = spread;
    int draws = 0;
    for (int i = 2; i <= 5; ++i) {
        bool replaced = false;
        do {
            replaced = false;
            for (int j = 1; j < i; ++j) {
                // An amount that passes goes on to the next comparison. After a redraw the whole
                // pass is repeated, because the new amount may equal one already compared.
                if (amounts[i] > Money{} && amounts[i] != amounts[j])
                    continue;
                // After 64 draws for one element the range doubles, to at least one cent, so even
                // a spread of 0 finds amounts in the end. The wider range stays for later
                // elements, while the draw count starts again.
                if (draws > 0 && draws % kDrawsBeforeWidening == 0)
                    s = s * 2 > 0.01 ? s * 2 : 0.01;
                ++draws;
                const double r = rng.next();
                // Spreads r evenly from answer - s to answer + s: for 10.00 with s = 3 and r =
                // 0.25 this is 1.50 + 10 - 3 = 8.50.
                amounts[i] = Money::Rounded(s * 2 * r + answer - s);
                replaced = true;
            }
        } while (replaced);
        draws = 0;
    }
    // The swap comes after all amounts are settled and before the texts are made, so amounts,
    // texts and correct agree.
    if (rng.next() < 0.1f) {
        correct = 5;
        std::swap(amounts[1], amounts[5]);
    }
    for (int i = 1; i <= 5; ++i)
        choices[i] = FormatDollars(amounts[i]);
}

void MakeMoneyChoices(Random& rng, Money answer, double spread, ChoiceTexts& choices, int& correct)
{
    MoneyAmounts amounts;
    // Copies of the right amount count as duplicates, which makes the other form draw elements 2
    // to 5 itself.
    for (int i = 1; i <= 5; ++i)
        amounts[i] = answer;
    MakeMoneyChoices(rng, amounts, choices, correct, spread);
}

void ShuffleAnswerOrder(int kind, ChoiceOrder& order) { ShuffleAnswerOrder(Random::program(), kind, order); }

void MakeMoneyChoices(MoneyAmounts& amounts, ChoiceTexts& choices, int& correct, double spread)
{
    MakeMoneyChoices(Random::program(), amounts, choices, correct, spread);
}

void MakeMoneyChoices(Money answer, double spread, ChoiceTexts& choices, int& correct)
{
    MakeMoneyChoices(Random::program(), answer, spread, choices, correct);
}

Text FillWordProblemTemplate(const Text& wordTemplate, WordProblemFill& fill, int priceClass)
{
    return FillWordProblemTemplate(Random::program(), wordTemplate, fill, priceClass);
}

// Replaces tags in place and records what was drawn in fill. "[name]" and "[item]" draw something
// new; "[name1]", "[he2]" or "[price1]" repeat what is already there and use no random number.
Text FillWordProblemTemplate(Random& rng, const Text& wordTemplate, WordProblemFill& fill, int priceClass)
{
    if (priceClass < 1 || priceClass > 3)
        fatalEnd(QStringLiteral("FillWordProblemTemplate: price class %1 is not 1 to 3").arg(priceClass));
    // Resetting the counts is enough for a reused fill: tag numbers are checked against them, so
    // entries left from an earlier problem cannot be reached.
    fill.personCount = 0;
    fill.itemCount = 0;
    // Pronoun forms of persons 1 to 9; persons not drawn yet give empty text.
    Table2<Text, 1, 9, 1, 4> pronouns;

    Text text = wordTemplate;
    std::size_t d = text.find('[');
    while (d != Text::npos) {
        const std::size_t e = text.find(']', d);
        if (e == Text::npos)
            templateError("no \"]\" closes", text.substr(d + 1));
        const Text tag = text.substr(d + 1, e - d - 1);
        // The tag without its last character, the number in "name2". A tag of one character gets
        // an empty head, which matches nothing.
        const Text head = tag.size() > 1 ? tag.substr(0, tag.size() - 1) : Text{};
        std::optional<Text> replacement;

        if (tag == "name") {
            // Tags carry a single digit, so a tenth person could not be referred to.
            if (fill.personCount == 9)
                templateError("more than nine persons at", tag);
            const int n = ++fill.personCount;
            // The cast cuts off the fraction: a draw of 0.7 gives 1.4, then 1, and so sex 2.
            const int sex = static_cast<int>(2 * rng.next()) + 1;
            const int pick = static_cast<int>(5 * rng.next()) + 1;
            fill.names[n] = kNames[sex - 1][pick - 1];
            fill.sexes[n] = sex;
            for (int f = 0; f < 4; ++f)
                pronouns(n, f + 1) = kPronouns[sex - 1][f];
            replacement = fill.names[n];
        } else if (head == "name") {
            replacement = fill.names[tagNumber(tag, fill.personCount, tag)];
        } else if (pronounIndex(tag) >= 0) {
            // A pronoun without a number means person 1, however many have been drawn.
            replacement = pronouns(1, pronounIndex(tag) + 1);
        } else if (pronounIndex(head) >= 0) {
            replacement = pronouns(tagNumber(tag, fill.personCount, tag), pronounIndex(head) + 1);
        } else if (tag == "item") {
            if (fill.itemCount == 5)
                templateError("more than five goods at", tag);
            const int n = ++fill.itemCount;
            int pick = 0;
            bool repeat = true;
            // Draws again until the article differs from those already used in this problem.
            while (repeat) {
                pick = static_cast<int>(5 * rng.next()) + 1;
                repeat = false;
                for (int m = 1; m < n; ++m)
                    if (fill.items[m] == kGoods[priceClass - 1][pick - 1].name)
                        repeat = true;
            }
            const Goods& g = kGoods[priceClass - 1][pick - 1];
            fill.items[n] = g.name;
            const float price = rng.next() * (g.high - g.low) + g.low;
            // Rounds to whole cents: 3.14159 becomes 314.659 after scaling and adding a half, then
            // 314, then 3.14.
            fill.prices[n] = std::floor(static_cast<double>(price) * 100 + 0.5) / 100;
            replacement = fill.items[n];
        } else if (head == "item") {
            replacement = fill.items[tagNumber(tag, fill.itemCount, tag)];
        } else if (head == "price") {
            // The number counts goods, not persons. The price was drawn together with its article,
            // so "[price1]" needs an "[item]" before it.
            replacement = FormatDollars(fill.prices[tagNumber(tag, fill.itemCount, tag)]);
        }

        // Go on after the inserted text; an empty replacement must not hide a
        // "[" that now stands where the tag began.
        std::size_t from = d + 1;
        // A tag that matches nothing stays in the text with its brackets. The search then resumes
        // just behind its "[", so a proper tag inside it is still found.
        if (replacement) {
            text.replace(d, e - d + 1, *replacement);
            from = d + replacement->size();
        }
        d = text.find('[', from);
    }
    return text;
}

}  // namespace corvanta
