#pragma once
// Helpers of the all-seeds sweeps: the answer step's shuffle as the answer
// boxes make it, exact decimal arithmetic of the tests' own, and the checks
// that every lesson's shown boxes must pass.
#include "lesson_flow/choice_generation.h"
#include "lessons/frame/problem_support.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace corvanta::lessons::sweep {

constexpr int kLastSeed = 32766;
constexpr int kBoxColumns = 16;
constexpr int kGridColumns = 40;
inline const Text kNoneOfTheAbove = "None of the above";

// What the answer boxes show: box 1 to 5 (A to E) and the box judged right.
struct ShownBoxes {
    std::array<Text, 6> text{};
    int count = 0;
    int correctBox = 0;
    bool operator==(const ShownBoxes&) const = default;
};

// The answer step's own shuffle, drawn from rng right after the lesson's own draws.
inline ShownBoxes ShowBoxes(const ChoiceSet& c, Random& rng)
{
    ChoiceOrder order;
    ShuffleAnswerOrder(rng, c.ChoiceKind, order);
    ShownBoxes b;
    b.count = c.ChoiceKind == 1 ? 4 : 5;
    for (int box = 1; box <= b.count; ++box) {
        const int entry = order[box];
        b.text[static_cast<std::size_t>(box)] = c.ChoiceKind == 2 && box == 5 ? kNoneOfTheAbove : c.ChoiceText[entry];
        if (entry == c.CorrectChoice)
            b.correctBox = box;
    }
    return b;
}
// The same from the program's generator.
inline ShownBoxes ShowBoxes(const ChoiceSet& c) { return ShowBoxes(c, Random::program()); }

// An exact decimal: value = units / 10^6.
using Millionths = std::int64_t;
constexpr Millionths kUnit = 1000000;

inline Millionths Scale(int places)
{
    Millionths p = 1;
    for (int i = 0; i < places; ++i)
        p *= 10;
    return p;
}

// Reads a plain decimal text ("-.35", "16.520", "7"); false for anything else.
inline bool ParseDecimal(const Text& text, Millionths& out)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++i;
    Millionths whole = 0, fraction = 0, place = kUnit;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '.' && !point) {
            point = true;
        } else if (ch >= '0' && ch <= '9') {
            digits = true;
            if (point) {
                place /= 10;
                fraction += (ch - '0') * place;
            } else {
                whole = whole * 10 + (ch - '0');
            }
        } else {
            return false;
        }
    }
    if (!digits)
        return false;
    out = (whole * kUnit + fraction) * (negative ? -1 : 1);
    return true;
}

// The number text the lessons write: no zero before the point, no trailing
// zeros, "0" for zero.
inline Text DecimalText(Millionths v)
{
    if (v == 0)
        return "0";
    Text sign = v < 0 ? "-" : "";
    if (v < 0)
        v = -v;
    Text whole = v / kUnit ? std::to_string(v / kUnit) : "";
    Text fraction = std::to_string(kUnit + v % kUnit).substr(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return sign + whole + (fraction.empty() ? "" : "." + fraction);
}

// Whole cents as the lessons write money, worked out apart from the
// program's formatters: "$1,234.50", "$33.00", "$.45".
inline Text MoneyText(std::int64_t cents)
{
    Text whole = cents >= 100 ? std::to_string(cents / 100) : "";
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<std::size_t>(at), ",");
    return "$" + whole + "." + std::to_string(100 + cents % 100).substr(1);
}

// The words of a text as a word wrap sees them: the columns each takes and
// the blanks before it. A colour code ("\\c" ... "\\z") takes no room; the
// hard space "\xFF" is no blank, so it joins its words.
struct WrapWord {
    int blanks = 0;
    int columns = 0;
};
inline std::vector<WrapWord> WrapWords(const Text& text)
{
    std::vector<WrapWord> words;
    std::size_t i = 0;
    while (i < text.size()) {
        WrapWord w;
        for (; i < text.size() && text[i] == ' '; ++i)
            ++w.blanks;
        for (; i < text.size() && text[i] != ' '; ++i) {
            if (text[i] == '\\' && i + 1 < text.size())
                ++i;
            else
                ++w.columns;
        }
        if (w.columns > 0)
            words.push_back(w);
    }
    return words;
}

// The lengths of the lines that a word wrap at `width` columns from column 1
// makes of a text: a line breaks at the blanks before a word that does not
// fit, which are dropped; blanks that stay take a column each.
inline std::vector<int> WrappedLines(const Text& text, int width)
{
    std::vector<int> lines{0};
    for (const WrapWord& w : WrapWords(text)) {
        int& used = lines.back();
        if (used > 0 && used + w.blanks + w.columns > width)
            lines.push_back(w.columns);
        else
            used += (used > 0 ? w.blanks : 0) + w.columns;
    }
    return lines;
}

inline int WrappedRows(const Text& text, int width) { return static_cast<int>(WrappedLines(text, width).size()); }

// The widest word of a text: a word wider than the line is cut at the margin.
inline int LongestWord(const Text& text)
{
    int longest = 0;
    for (const WrapWord& w : WrapWords(text))
        longest = std::max(longest, w.columns);
    return longest;
}

// Binary noise shows as an exponent or as a long run of 0s or 9s.
inline bool HasNoiseDigits(const Text& t)
{
    if (t.find("E-") != Text::npos || t.find("E+") != Text::npos)
        return true;
    return t.find("000000") != Text::npos || t.find("999999") != Text::npos;
}

// A question's choices in one line: "texts 1 to 5 | correct entry".
inline Text ChoiceSummary(const ChoiceSet& c)
{
    Text s;
    for (int i = 1; i <= 5; ++i)
        s += c.ChoiceText[i] + (i < 5 ? ";" : "");
    return s + "|" + std::to_string(c.CorrectChoice);
}

// A few seeds whose questions must never change (the diagnostic test and
// the stored test records keep seeds): a change of the draw order shows here.
struct PinnedQuestion {
    int seed;
    const char* summary;  // ChoiceSummary of the question
};

// The sweeps draw from a generator of their own, seeded with the seed.
template <typename Generator>
Random& SweepRandom(Random& own)
{
    return own;
}

template <typename Generator>
auto GenerateFrom(const Generator& generator, Random& rng)
{
    return generator.generate(rng);
}

template <typename Generator>
auto GenerateProblemFrom(const Generator& generator, Random& rng)
{
    return generator.generateProblem(rng);
}

template <typename Generator>
void ExpectPinnedQuestions(const Generator& generator, std::initializer_list<PinnedQuestion> pins)
{
    Random own;
    Random& rng = SweepRandom<Generator>(own);
    for (const PinnedQuestion& pin : pins) {
        rng.seed(static_cast<std::uint32_t>(pin.seed));
        EXPECT_EQ(ChoiceSummary(GenerateFrom(generator, rng).choices), pin.summary) << "seed " << pin.seed;
    }
}

// Collects the first few failures of a sweep so that a broken generator does
// not print thirty thousand lines.
class Findings {
public:
    template <typename... Parts>
    void add(int seed, const Parts&... parts)
    {
        ++count_;
        if (count_ <= 10) {
            std::ostringstream s;
            s << "seed " << seed << ": ";
            (s << ... << parts);
            ADD_FAILURE() << s.str();
        }
    }
    int count() const { return count_; }

private:
    int count_ = 0;
};

// A comment of a worked solution fits a wiper box of `rows` rows of 38
// columns, and shows no noise.
inline void CheckCommentFits(const Text& text, int rows, int seed, Findings& f)
{
    constexpr int kWiperColumns = 38;
    if (WrappedRows(text, kWiperColumns) > rows || LongestWord(text) > kWiperColumns)
        f.add(seed, "the comment does not fit the wiper box: ", text);
    if (HasNoiseDigits(text))
        f.add(seed, "the comment shows noise: ", text);
}

// A worked line printed from `column` stays inside the 40 columns of the
// grid and shows no noise.
inline void CheckLine(const Text& line, double column, int seed, Findings& f)
{
    if (column - 1 + static_cast<double>(line.size()) > kGridColumns)
        f.add(seed, "the line '", line, "' from column ", column, " leaves the grid");
    if (HasNoiseDigits(line))
        f.add(seed, "noise in '", line, "'");
}

// Whether a lesson's text fits its answer box: by default 16 characters of
// the fixed-width lesson font; lessons with other boxes give their own rule.
using BoxFit = bool (*)(const Text&);
inline bool FitsLessonFontBox(const Text& t) { return static_cast<int>(t.size()) <= kBoxColumns; }

// The checks every lesson's shown boxes pass: the right count, texts that fit
// a box and show no noise, no two boxes alike by text or by value.
inline void CheckShownBoxes(const ShownBoxes& b, int seed, Findings& f, BoxFit fits = FitsLessonFontBox)
{
    if (b.correctBox < 1 || b.correctBox > b.count)
        f.add(seed, "no box is judged right");
    for (int i = 1; i <= b.count; ++i) {
        const Text& t = b.text[static_cast<std::size_t>(i)];
        // Box E's own "None of the above" is the answer step's text, not the lesson's.
        if (t.empty() || (t != kNoneOfTheAbove && !fits(t)))
            f.add(seed, "box ", i, " text '", t, "' does not fit");
        if (HasNoiseDigits(t))
            f.add(seed, "box ", i, " shows noise: ", t);
        for (int j = 1; j < i; ++j) {
            const Text& u = b.text[static_cast<std::size_t>(j)];
            Millionths vt = 0, vu = 0;
            if (t == u)
                f.add(seed, "boxes ", j, " and ", i, " both show ", t);
            else if (ParseDecimal(t, vt) && ParseDecimal(u, vu) && vt == vu)
                f.add(seed, "boxes ", j, " and ", i, " have the same value: ", u, " ", t);
        }
    }
}

// Every seed on the question path (with the shuffle) and the explanation path:
// both give the same problem, and a second pass in another order, so that a
// different problem always came just before, gives the same results again.
template <typename Generator, typename Check>
void SweepAllSeeds(const Generator& generator, Check check, BoxFit fits = FitsLessonFontBox)
{
    Random own;
    Random& rng = SweepRandom<Generator>(own);
    using Question = decltype(GenerateFrom(generator, rng));
    Findings findings;
    std::vector<Question> questions;
    std::vector<ShownBoxes> boxes;
    questions.reserve(kLastSeed + 1);
    boxes.reserve(kLastSeed + 1);
    for (int seed = 0; seed <= kLastSeed; ++seed) {
        rng.seed(static_cast<std::uint32_t>(seed));
        Question q = GenerateFrom(generator, rng);
        ShownBoxes b = ShowBoxes(q.choices, rng);
        rng.seed(static_cast<std::uint32_t>(seed));
        if (!(GenerateProblemFrom(generator, rng) == q.problem))
            findings.add(seed, "the explanation path draws another problem");
        CheckShownBoxes(b, seed, findings, fits);
        check(q, b, seed, findings);
        questions.push_back(std::move(q));
        boxes.push_back(b);
    }
    for (int k = 0; k <= kLastSeed; ++k) {
        const int seed = static_cast<int>((static_cast<std::int64_t>(k) * 7919 + 12345) % (kLastSeed + 1));
        rng.seed(static_cast<std::uint32_t>(seed));
        const Question q = GenerateFrom(generator, rng);
        const ShownBoxes b = ShowBoxes(q.choices, rng);
        if (!(q == questions[static_cast<std::size_t>(seed)]) || !(b == boxes[static_cast<std::size_t>(seed)]))
            findings.add(seed, "a replay differs after another problem");
    }
    EXPECT_EQ(findings.count(), 0);
}

}  // namespace corvanta::lessons::sweep
