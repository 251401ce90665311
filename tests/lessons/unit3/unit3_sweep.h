#pragma once
// What the unit 3 sweeps add to the shared sweep helpers: money texts read
// back to cents, the run of four amounts $10 apart, time cards and the fit of
// the time cards' boxes.
#include "../../support/lesson_sweep.h"
#include "lessons/unit3/time_card.h"
#include "platform/fonts.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace corvanta::unit3::sweep {

using namespace corvanta::lessons::sweep;

// "$1,234.50" to 123450; nothing for any other text (no "$", not exactly
// two decimals, a misplaced comma, noise digits).
inline std::optional<std::int64_t> MoneyTextCents(const Text& t)
{
    if (t.size() < 5 || t[0] != '$' || t[t.size() - 3] != '.')
        return std::nullopt;
    std::int64_t v = 0;
    const Text whole = t.substr(1, t.size() - 4);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const char c = whole[i];
        const std::size_t fromRight = whole.size() - i;
        if (c == ',') {
            if (fromRight % 4 != 0)
                return std::nullopt;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    for (std::size_t i = t.size() - 2; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return std::nullopt;
        v = v * 10 + (t[i] - '0');
    }
    return v;
}

// The money text of whole cents as the lessons write it: "$55.51", "$.45".
inline Text CentsText(std::int64_t cents)
{
    Text whole = cents >= 100 ? std::to_string(cents / 100) : "";
    Text grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += ',';
        grouped += whole[i];
    }
    const Text c = std::to_string(100 + cents % 100).substr(1);
    return "$" + grouped + "." + c;
}

// The four money texts of a question form a run $10 apart holding the right
// amount, all positive; f records what is wrong.
inline void CheckDollarRun(const lessons::ChoiceSet& c, std::int64_t rightCents, int seed, Findings& f)
{
    if (c.ChoiceKind != 2 || c.CorrectChoice != 1)
        f.add(seed, "choice kind ", c.ChoiceKind, " correct ", c.CorrectChoice);
    if (c.ChoiceText[1] != CentsText(rightCents))
        f.add(seed, "right text ", c.ChoiceText[1], " for ", rightCents, " cents");
    std::vector<std::int64_t> v;
    for (int i = 1; i <= 4; ++i) {
        const auto cents = MoneyTextCents(c.ChoiceText[i]);
        if (!cents || *cents <= 0) {
            f.add(seed, "choice ", i, " is not a positive amount: ", c.ChoiceText[i]);
            return;
        }
        v.push_back(*cents);
    }
    std::sort(v.begin(), v.end());
    for (std::size_t i = 1; i < v.size(); ++i)
        if (v[i] - v[i - 1] != 1000)
            f.add(seed, "the amounts are not $10 apart");
}

// Shown boxes whose money texts name the same amount.
inline void CheckMoneyBoxesDistinct(const ShownBoxes& b, int seed, Findings& f)
{
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j < i; ++j) {
            const auto a = MoneyTextCents(b.text[static_cast<std::size_t>(i)]);
            const auto c = MoneyTextCents(b.text[static_cast<std::size_t>(j)]);
            if (!a || !c || *a == *c)
                f.add(seed, "boxes ", j, " and ", i, " are not two different amounts");
        }
}

// A card with the given punches (24-hour clock) on the days listed, its
// texts written as the generator writes them.
inline TimeCard CardOf(std::initializer_list<std::array<int, 8>> days)
{
    TimeCard c;
    c.EmployeeRow = 1;
    c.SurnameRow = 1;
    c.Month = 3;
    c.StartDay = 10;
    int d = 0;
    for (const auto& t : days) {
        ++d;
        for (int col = 1; col <= 8; ++col)
            c.CardTimes(d, col) = t[static_cast<std::size_t>(col - 1)];
        for (int punch = 1; punch <= 4; ++punch)
            c.CardTimeTexts(d, punch) = PunchText(c.Hour(d, punch), c.Minute(d, punch));
        c.CardDates[d] = CardDateText(c.Month, c.StartDay + d);
    }
    return c;
}

// The time-card lessons show their choices in bold Times New Roman 18 in
// boxes 18 columns wide, the text starting 55 pixels in: the pixels decide.
inline bool FitsTimesBox(const Text& t)
{
    static const QFontMetrics metrics(mappedFont(QStringLiteral("Times New Roman"), 18, true));
    return metrics.horizontalAdvance(QString::fromLatin1(t.c_str())) <= 18 * 16 - 55;
}

}  // namespace corvanta::unit3::sweep
