// The topic menu's answers and text, without a window.
#include "docs/topic_menu.h"

#include <gtest/gtest.h>

using namespace corvanta::docs;

namespace {

using Kind = MenuAnswer::Kind;

// A missing typed value stands for Cancel and differs from an empty string, though both are
// expected to give the same answer.
struct AnswerCase {
    const char* name;
    std::optional<QString> typed;
    MenuAnswer expected;
};

TEST(TopicMenuAnswer, NumbersHalvesRangeTextAndCancel)
{
    // A default-built answer is what every refused input is compared with, so changing the
    // defaults of MenuAnswer changes what these cases demand.
    const MenuAnswer again{};
    const auto topic = [](int n) { return MenuAnswer{Kind::Topic, n}; };
    const MenuAnswer leave{Kind::Leave, 0};
    // The range is checked on the typed value before rounding, and the ends need an exact number.
    // So 16.01 is refused although it would round to 16, and -0.3 although it would round to 0.
    // 15.7 lies in range but rounds to 16, and 0.3 rounds to 0; both run topic 1 instead of the
    // entry they land on.
    const AnswerCase cases[] = {
        {"zero", QStringLiteral("0"), topic(0)},
        {"zero written as a fraction", QStringLiteral("0.0"), topic(0)},
        {"a topic", QStringLiteral("6"), topic(6)},
        {"the last topic", QStringLiteral("15"), topic(15)},
        {"leave", QStringLiteral("16"), leave},
        {"leave written as a fraction", QStringLiteral("16.0"), leave},
        {"blanks around", QStringLiteral("  4 "), topic(4)},
        {"a plus sign", QStringLiteral("+3"), topic(3)},
        {"a half goes down to even", QStringLiteral("2.5"), topic(2)},
        {"a half goes up to even", QStringLiteral("3.5"), topic(4)},
        {"a fraction rounds", QStringLiteral("5.7"), topic(6)},
        {"a fraction that lands on 0 runs topic 1", QStringLiteral("0.3"), topic(1)},
        {"a half that lands on 0 runs topic 1", QStringLiteral(".5"), topic(1)},
        {"a fraction that lands on 16 runs topic 1", QStringLiteral("15.7"), topic(1)},
        {"a half that lands on 16 runs topic 1", QStringLiteral("15.5"), topic(1)},
        {"above the range", QStringLiteral("17"), again},
        {"just above the range", QStringLiteral("16.01"), again},
        {"below the range", QStringLiteral("-1"), again},
        {"just below the range", QStringLiteral("-0.3"), again},
        {"a huge number", QStringLiteral("99999999999999999999999"), again},
        {"empty", QStringLiteral(""), again},
        {"blanks only", QStringLiteral("   "), again},
        {"text", QStringLiteral("abc"), again},
        {"a number with text after it", QStringLiteral("3x"), again},
        {"two numbers", QStringLiteral("1 2"), again},
        {"a lone point", QStringLiteral("."), again},
        {"a comma as the point", QStringLiteral("2,5"), again},
        {"an exponent", QStringLiteral("1e1"), again},
        {"not a number", QStringLiteral("nan"), again},
        {"infinity", QStringLiteral("inf"), again},
        {"Cancel", std::nullopt, again},
    };
    // All cases share one test, so the name is the only hint to which row failed; EXPECT lets the
    // remaining rows run.
    for (const AnswerCase& c : cases)
        EXPECT_EQ(ReadMenuAnswer(c.typed), c.expected) << c.name;
}

TEST(TopicMenuText, QuestionBlankLineThenOneLinePerEntryWithoutATrailingReturn)
{
    // Lines are parted by a carriage return alone. The two after the question make the blank line,
    // and the last entry has none after it.
    EXPECT_EQ(TopicMenuText({"  0. See new experimental stuff", " 16. Leave lesson"}),
              " Pick the documentation you want to see\r\r  0. See new experimental stuff\r 16. Leave lesson");
}

}  // namespace
