#pragma once
// What the unit 4 sweeps add to the shared ones: independent money texts
// without cents, and the fit of a comment in the wage lessons' wiper box.
#include "../../../support/lesson_sweep.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace corvanta::unit4::sweep {

using namespace corvanta::lessons::sweep;

// The no-cents money text written from whole cents on its own, not by the
// program's formatters: "$1234", "$12,345", "$288.46" (the shared MoneyText
// writes "$1,234.50").
inline std::string Grouped(std::int64_t whole, std::size_t fromDigits)
{
    std::string digits = std::to_string(whole);
    if (digits.size() < fromDigits)
        return digits;
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[i];
        const std::size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0)
            out += ',';
    }
    return out;
}

inline std::string CentsPart(std::int64_t cents)
{
    const std::int64_t c = cents % 100;
    return (c < 10 ? "0" : "") + std::to_string(c);
}

inline std::string DollarsNoCents(std::int64_t cents)
{
    const std::int64_t whole = cents / 100;
    return "$" + Grouped(whole, 5) + (cents % 100 ? "." + CentsPart(cents) : std::string());
}

// A pinned question as the student reads it: the problem text (or how it
// starts) and answer texts 1 to 4.
struct PinnedWording {
    int seed;
    const char* text;
    std::array<const char*, 4> choices;
};

// Each pinned seed's question reads as pinned; the questions are returned
// for the checks a lesson adds.
template <typename Generator, typename TextOf>
auto ExpectPinnedWording(const Generator& generator, TextOf textOf, std::initializer_list<PinnedWording> pins,
                         bool textStartOnly = false)
{
    std::vector<decltype(generator.generate(std::declval<Random&>()))> questions;
    Random rng;
    for (const PinnedWording& pin : pins) {
        rng.seed(static_cast<std::uint32_t>(pin.seed));
        const auto& q = questions.emplace_back(generator.generate(rng));
        const std::string text = textOf(q.problem);
        if (textStartOnly)
            EXPECT_EQ(text.rfind(pin.text, 0), 0u) << pin.seed << ": " << text;
        else
            EXPECT_EQ(text, pin.text) << pin.seed;
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(q.choices.ChoiceText[i], pin.choices[static_cast<std::size_t>(i - 1)]) << pin.seed;
    }
    return questions;
}

// The wiper box of the wage lessons: 5 rows.
inline void CheckComment(const std::string& text, int seed, Findings& f) { CheckCommentFits(text, 5, seed, f); }

// One of the four boxes of a dollar run is judged right, and it shows `answer`.
inline void CheckRightBox(const ShownBoxes& b, const Text& answer, int seed, Findings& f)
{
    const Text& shown = b.text[static_cast<std::size_t>(b.correctBox)];
    if (b.correctBox < 1 || b.correctBox > 4 || shown != answer)
        f.add(seed, "the right box is ", b.correctBox, " reading ", shown, ", not ", answer);
}

// Every comment of a worked explanation fits the wiper box, and the last
// one ends its sentence on `answer`.
inline void CheckExplanation(std::span<const Text> comments, const Text& answer, int seed, Findings& f)
{
    for (const Text& c : comments)
        CheckComment(c, seed, f);
    if (comments.empty() || comments.back().find(answer + ".") == Text::npos)
        f.add(seed, "the explanation does not end on ", answer);
}

}  // namespace corvanta::unit4::sweep
