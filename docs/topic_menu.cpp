/*
 * Turns answers typed in the documentation into numbers the menu can act on, and builds the menu's
 * text. Both readers accept a missing answer and round halves to even, but the menu reader wants
 * the whole text to be a number, while the counter reader takes a number from the start of the
 * text.
 */
#include "docs/topic_menu.h"

#include "lesson_window/markup.h"
#include "lesson_window/typed_number.h"

#include <algorithm>

#include <QRegularExpression>

namespace corvanta::docs {

MenuAnswer ReadMenuAnswer(const std::optional<QString>& typed)
{
    using Kind = MenuAnswer::Kind;
    if (!typed)
        return {};
    // A plain decimal number, blanks around it allowed; nothing else counts.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString text = typed->trimmed();
    if (!number.match(text).hasMatch())
        return {};
    const double value = text.toDouble();
    // The range is tested before rounding, so 16.4 asks again instead of being rounded down to the
    // leave entry, and -0.3 does not become 0.
    if (value < kFirstTopic || value > kLeaveEntry)
        return {};
    if (value == kFirstTopic)
        return {Kind::Topic, kFirstTopic};
    if (value == kLeaveEntry)
        return {Kind::Leave, 0};
    const int rounded = RoundHalfEven(value);
    // Exact 0 and 16 have already returned, so a rounded 0 or 16 can come only from a fraction:
    // 0.4 and 15.5 both run topic 1.
    return {Kind::Topic, rounded >= 1 && rounded <= kLastTopic ? rounded : 1};
}

int ReadTestingCounter(const std::optional<QString>& typed)
{
    if (!typed)
        return 0;
    // Limiting the value first keeps the conversion to int within range: 40000 becomes 32767. Both
    // limits are whole numbers, so rounding cannot step past them.
    const double value = std::clamp(LeadingNumberValue(*typed), -32768.0, 32767.0);
    return RoundHalfEven(value);
}

std::string TopicMenuText(const std::vector<std::string>& entryLines)
{
    std::string text = " Pick the documentation you want to see\r\r";
    for (std::size_t i = 0; i < entryLines.size(); ++i) {
        // The separator goes in front of the later entries, which leaves no stray line at the end.
        if (i > 0)
            text += '\r';
        text += entryLines[i];
    }
    return text;
}

}  // namespace corvanta::docs
