#pragma once
// What the unit 3 sweeps add to the shared sweep helpers: the run of four
// amounts $10 apart, time cards and the fit of the time cards' boxes.
#include "../../../support/money_sweep.h"
#include "lessons/unit3/time_card.h"
#include "platform/fonts.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace corvanta::unit3::sweep {

using namespace corvanta::lessons::sweep;

// The four money texts of a question form a run $10 apart holding the right
// amount, all positive; f records what is wrong.
inline void CheckDollarRun(const lessons::ChoiceSet& c, std::int64_t rightCents, int seed, Findings& f)
{
    if (c.ChoiceKind != 2 || c.CorrectChoice != 1)
        f.add(seed, "choice kind ", c.ChoiceKind, " correct ", c.CorrectChoice);
    if (c.ChoiceText[1] != MoneyText(rightCents))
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
