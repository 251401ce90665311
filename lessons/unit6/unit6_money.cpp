/*
 * Pads texts with blanks to a fixed number of columns, so that amounts line up.
 */
#include "lessons/unit6/unit6_money.h"

#include "lesson_window/number_format.h"

namespace corvanta::unit6 {

Text RightAligned(const Text& text, int width)
{
    // Signed, so that a longer text gives a negative count instead of a huge one.
    const int blanks = width - static_cast<int>(text.size());
    return blanks > 0 ? Text(static_cast<std::size_t>(blanks), ' ') + text : text;
}

Text LeftAligned(const Text& text, int width)
{
    const int blanks = width - static_cast<int>(text.size());
    return blanks > 0 ? text + Text(static_cast<std::size_t>(blanks), ' ') : text;
}

Text AmountCellText(Money amount)
{
    Text t = FormatDollars(amount);
    // Searched for, since a minus may come first.
    const auto sign = t.find('$');
    if (sign != Text::npos)
        t.erase(sign, 1);
    return RightAligned(t, kAmountCellColumns);
}

}  // namespace corvanta::unit6
