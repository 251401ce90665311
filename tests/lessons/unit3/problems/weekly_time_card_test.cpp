/*
 * Sweeps the two weekly time card generators over their seeds and recomputes each answer without
 * their help. SweepAllSeeds hands each question, with its boxes as shown, to a lambda that adds up
 * the card's clock minutes, derives the right total or pay in integers and compares it with the
 * question, the explanation and the box text. Counters captured by reference outlive the sweep and
 * show that both kinds of problem occurred. Worked examples on hand-made cards and a few pinned
 * seeds then fix exact amounts and wording.
 */
#include "lessons/unit3/Weekly_Time_Card_I.h"
#include "lessons/unit3/Weekly_Time_Card_II.h"
#include "unit3_sweep.h"
#include "../../../support/pure_test_support.h"

#include <set>

using namespace corvanta;
using namespace corvanta::unit3;
using namespace corvanta::unit3::sweep;

namespace {

// Gives a total one number to compare, so that differently split times such as 8 h 65 min and 9 h
// 5 min count as equal.
int Minutes(const HoursMinutes& t) { return t.hours * 60 + t.minutes; }

// A card of five days with the given hours and minutes worked each, all of
// them before lunch (8:00 on) and one hour after a 30-minute lunch.
TimeCard CardWorking(const std::array<HoursMinutes, 5>& days)
{
    TimeCard c;
    for (int d = 1; d <= 5; ++d) {
        // The hour after lunch is taken off first, so each day must be longer than one hour. For 8
        // h 30 min, m is 450: out at 15:30, back at 16:00, leaving at 17:00, and 450 + 60 gives
        // the 510 minutes asked for.
        const int m = Minutes(days[static_cast<std::size_t>(d - 1)]) - 60;
        const int out = 8 * 60 + m;
        const int back = out + 30;
        const int leave = back + 60;
        const int t[8] = {8, 0, out / 60, out % 60, back / 60, back % 60, leave / 60, leave % 60};
        for (int col = 1; col <= 8; ++col)
            c.CardTimes(d, col) = t[col - 1];
    }
    // Texts, dates and names are not filled in, so such a card serves for totals and pay but not
    // for anything that prints it.
    return c;
}

}  // namespace

TEST(WeeklyTimeCardISweep, EverySeedAsksForADayOrTheWeekWithFourDistinctTotals)
{
    resetForTest();
    // Indexed by the problem kind, 1 or 2; element 0 stays unused.
    int kinds[3] = {0, 0, 0};
    SweepAllSeeds(WeeklyTimeCardIGenerator{},
                  [&](const WeeklyTimeCardIQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
                      const WeeklyTimeCardIProblem& p = q.problem;
                      // Leaves before the kind is used as an index into kinds, which has no room
                      // for other values.
                      if (p.TimeCardProblemKind < 1 || p.TimeCardProblemKind > 2) {
                          f.add(seed, "kind ", p.TimeCardProblemKind);
                          return;
                      }
                      ++kinds[p.TimeCardProblemKind];
                      // The right total from the card's clock minutes; the explanation's total.
                      int minutes = 0;
                      HoursMinutes explained;
                      if (p.TimeCardProblemKind == 1) {
                          if (p.AskedDay < 1 || p.AskedDay > 5)
                              f.add(seed, "asked day ", p.AskedDay);
                          // Kind 1 asks for one day, so the card's minutes for that day are the
                          // whole answer; kind 2 adds up all five.
                          minutes = p.card.WorkedMinutes(p.AskedDay);
                          explained = WorkDay(p.card, p.AskedDay).total;
                      } else {
                          for (int d = 1; d <= 5; ++d)
                              minutes += p.card.WorkedMinutes(d);
                          explained = WorkWeek(p.card).total;
                      }
                      // Split into whole hours and a rest below 60, the form the choices use: 2610
                      // minutes become 43 h 30 min.
                      const HoursMinutes right{minutes / 60, minutes % 60};
                      if (q.TimeChoices[1] != right || explained != right)
                          f.add(seed, "right total ", q.TimeChoices[1].hours, "h ", q.TimeChoices[1].minutes,
                                "m, explained ", explained.hours, "h ", explained.minutes, "m");
                      // The range test comes first, so the text is looked up only for boxes up to
                      // 4. The shown boxes have their own order, which is why correctBox is used
                      // here while choice 1 is the right one in the question.
                      if (b.correctBox > 4 || b.text[static_cast<std::size_t>(b.correctBox)] != TimeChoiceText(right))
                          f.add(seed, "the right box does not show ", TimeChoiceText(right));
                      // Collected in minutes and not as texts, so two choices of equal length are
                      // found however they are written.
                      std::set<int> totals;
                      for (int i = 1; i <= 4; ++i) {
                          const HoursMinutes t = q.TimeChoices[i];
                          if (t.minutes < 0 || t.minutes > 59 || t.hours < 1)
                              f.add(seed, "choice ", i, ": ", t.hours, "h ", t.minutes, "m");
                          totals.insert(Minutes(t));
                          if (q.choices.ChoiceText[i] != TimeChoiceText(t))
                              f.add(seed, "choice text ", q.choices.ChoiceText[i]);
                      }
                      if (totals.size() != 4)
                          f.add(seed, "two choices name the same time");
                      // Choice 2 is k minutes off, 3 and 4 one hour off 1 and 2.
                      const int k = Minutes(q.TimeChoices[2]) - minutes;
                      const int h = Minutes(q.TimeChoices[3]) - minutes;
                      // With k nonzero and under an hour either way, and h a full hour, the
                      // offsets 0, k, h and k + h cannot coincide. For k = 20 and h = -60 they are
                      // 0, 20, -60 and -40 minutes.
                      if (k == 0 || k < -59 || k > 59 || (h != 60 && h != -60) ||
                          Minutes(q.TimeChoices[4]) - minutes != k + h)
                          f.add(seed, "choices off by ", k, " and ", h);
                      // Four rows of text above the card at row 8.
                      const Text text = WeeklyTimeCardIProblemText(p);
                      if (WrappedRows(text, 38) > 4)
                          f.add(seed, "problem text takes ", WrappedRows(text, 38), " rows");
                  },
                  FitsTimesBox);
    // Each kind needs a large share of the seeds, so a generator that nearly always asks the same
    // question fails even if each problem is right.
    EXPECT_GT(kinds[1], 15000);
    EXPECT_GT(kinds[2], 15000);
}

TEST(WeeklyTimeCardI, ProblemTextsAndChoiceTexts)
{
    WeeklyTimeCardIProblem p;
    // The rows pick the first name and the surname separately, and AskedDay 3 is Wednesday because
    // day 1 is Monday.
    p.card.EmployeeRow = 2;
    p.card.SurnameRow = 3;
    p.TimeCardProblemKind = 1;
    p.AskedDay = 3;
    EXPECT_EQ(WeeklyTimeCardIProblemText(p),
              "Examine the time card for Jay Zizid.  Find the total hours worked on Wednesday.");
    p.card.EmployeeRow = 6;
    p.card.SurnameRow = 6;
    p.TimeCardProblemKind = 2;
    EXPECT_EQ(WeeklyTimeCardIProblemText(p), "Examine the time card for Dana Bradley.  Find the total hours worked for the week.");
    EXPECT_EQ(TimeChoiceText({8, 5}), "8 hours 5 minutes");
    // 8 h 50 min, 20 minutes more, an hour less.
    auto c = TimeChoices({8, 50}, 20, -1);
    // The minutes carry: 8 h 50 min and 20 more are 9 h 10 min. Choice 4 applies both changes,
    // which gives 8 h 10 min.
    EXPECT_EQ(c[2], (HoursMinutes{9, 10}));
    EXPECT_EQ(c[3], (HoursMinutes{7, 50}));
    EXPECT_EQ(c[4], (HoursMinutes{8, 10}));
    // 8 h 5 min, 20 minutes less.
    c = TimeChoices({8, 5}, -20, 1);
    // The minutes borrow: 8 h 5 min less 20 is 7 h 45 min, and the hour added for choice 4 makes
    // it 8 h 45 min.
    EXPECT_EQ(c[2], (HoursMinutes{7, 45}));
    EXPECT_EQ(c[4], (HoursMinutes{8, 45}));
    EXPECT_EQ(TimeChoiceText({38, 0}), "38 hours 0 minutes");
    // The longest choices fit their boxes; a longer text would not.
    EXPECT_TRUE(FitsTimesBox(TimeChoiceText({48, 58})));
    // Shows that the fit test can fail at all; otherwise the check above it would prove nothing.
    EXPECT_FALSE(FitsTimesBox(TimeChoiceText({48, 58}) + " and 30 seconds"));
}

TEST(WeeklyTimeCardIISweep, EverySeedPaysTheWeekAndTheExplanationReachesTheSameTotal)
{
    resetForTest();
    int noneRight = 0, overtime = 0, straight = 0;
    SweepAllSeeds(WeeklyTimeCardIIGenerator{},
                  [&](const WeeklyTimeCardIIQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
                      const WeeklyTimeCardIIProblem& p = q.problem;
                      // The pay sum below divides the minutes by 15 without a rest, which holds
                      // only if every punch is on a quarter hour.
                      if (!p.card.QuarterHours)
                          f.add(seed, "not a quarter-hour card");
                      if (p.RateCents < 426 || p.RateCents > 648 || p.RateCents % 10 == 0 || p.RateCents % 2 == 1)
                          f.add(seed, "rate ", p.RateCents);
                      if (p.RegularHours != 40 && p.RegularHours != 37)
                          f.add(seed, "regular week ", p.RegularHours);
                      int minutes = 0;
                      for (int d = 1; d <= 5; ++d)
                          minutes += p.card.WorkedMinutes(d);
                      // The upper bound follows from the day limit: the longest quarter-hour day
                      // under 597 minutes has 585, and five of those make 2925 minutes, or 48 h 45
                      // min.
                      if (minutes < 30 * 60 || minutes > 48 * 60 + 45)
                          f.add(seed, "week of ", minutes, " minutes");
                      // Pay in eighths of a cent: a quarter hour at c cents is 2c
                      // eighths, at one and a half times c, 3c eighths.
                      const int quarters = minutes / 15, regular = 4 * p.RegularHours;
                      // Only quarters beyond the regular week get the higher rate. At 426 cents
                      // with 170 quarters and 160 regular: 852 * 160 + 1278 * 10 = 149100 eighths.
                      const std::int64_t eighths =
                          2LL * p.RateCents * std::min(quarters, regular) + 3LL * p.RateCents * std::max(quarters - regular, 0);
                      // Adding 4 before dividing rounds half a cent up: 149100 eighths are 18637.5
                      // cents and become 18638. Staying in integers keeps such halves exact, where
                      // a double could fall to either side.
                      const std::int64_t pay = (eighths + 4) / 8;
                      if (p.Pay().cents() != pay)
                          f.add(seed, "pay ", p.Pay().cents(), " for ", pay);
                      const WeekWorking week = WorkWeek(p.card);
                      // The explanation starts from its own week total, so a slip in WorkWeek
                      // would show up in the pay as well.
                      const WeeklyPayWorking w = WorkPay(p, week.total);
                      if (w.total.cents() != pay)
                          f.add(seed, "the explanation's total ", w.total.cents(), " for ", pay);
                      (w.overtime ? overtime : straight)++;
                      // The right text is in box A-D, or E reads "None of the above".
                      const Text right = MoneyText(pay);
                      // Counts boxes and does not stop at the first match, so a right amount shown
                      // twice is caught too.
                      int shown = 0;
                      for (int i = 1; i <= 4; ++i)
                          shown += b.text[static_cast<std::size_t>(i)] == right;
                      // Choice 5 means that none of the four shown amounts is right, so the right
                      // text must be missing from all of them and E must be the marked box.
                      if (q.choices.CorrectChoice == 5) {
                          ++noneRight;
                          if (shown != 0 || b.correctBox != 5)
                              f.add(seed, "None of the above is right but a box shows ", right);
                      } else if (q.choices.CorrectChoice != 1 || shown != 1 ||
                                 b.text[static_cast<std::size_t>(b.correctBox)] != right) {
                          f.add(seed, "the right box does not show ", right);
                      }
                      // Five distinct positive amounts within a quarter of the pay.
                      std::set<std::int64_t> amounts;
                      // The fifth text has to be an amount as well, even though box E shows words
                      // instead.
                      for (int i = 1; i <= 5; ++i) {
                          const auto v = MoneyTextCents(q.choices.ChoiceText[i]);
                          // Compares four times the distance with the pay to avoid a fraction; the
                          // extra 4 allows one cent for rounding. For a pay of 18638 cents a
                          // choice may be up to 4660 cents away.
                          if (!v || *v <= 0 || 4 * std::llabs(*v - pay) > pay + 4) {
                              f.add(seed, "choice ", q.choices.ChoiceText[i], " for ", right);
                              // A choice that fails is left out of the set, so the count below
                              // then reports a finding too.
                              continue;
                          }
                          amounts.insert(*v);
                      }
                      if (amounts.size() != 5)
                          f.add(seed, "two choices name the same amount");
                      // Above the card at row 9.25; a fifth row stays left of the
                      // working boxes from column 27.
                      const Text text = WeeklyTimeCardIIProblemText(p);
                      const std::vector<int> lines = WrappedLines(text, 38);
                      // A fifth line is accepted only if it is at most 26 characters long, which
                      // keeps it clear of column 27.
                      if (lines.size() > 5 || (lines.size() == 5 && lines.back() > 26) || HasNoiseDigits(text))
                          f.add(seed, "problem text takes ", lines.size(), " rows");
                  },
                  FitsTimesBox);
    // About one problem in ten has "None of the above" right; both kinds of
    // pay occur.
    EXPECT_GT(noneRight, 2500);
    // Bounded on both sides, since too many such problems would be as wrong as too few.
    EXPECT_LT(noneRight, 4100);
    EXPECT_GT(overtime, 1000);
    EXPECT_GT(straight, 1000);
}

TEST(WeeklyTimeCardII, TheWorkedExamplesOfTheLesson)
{
    WeeklyTimeCardIIProblem p;
    // $4.26 an hour, a 40-hour week, 42 hours 30 minutes.
    p.RateCents = 426;
    p.RegularHours = 40;
    p.card = CardWorking({{{8, 30}, {8, 30}, {8, 30}, {8, 30}, {8, 30}}});
    // ASSERT and not EXPECT: the amounts below mean nothing if the card does not add up to this
    // week.
    ASSERT_EQ(p.WeekTotal(), (HoursMinutes{42, 30}));
    EXPECT_EQ(p.Pay().cents(), 18638);
    WeeklyPayWorking w = WorkPay(p, p.WeekTotal());
    EXPECT_TRUE(w.overtime);
    // 40 hours at $4.26 are $170.40, and one and a half times the rate is $6.39.
    EXPECT_EQ(w.straightTime.cents(), 17040);
    EXPECT_EQ(w.overtimeRate.cents(), 639);
    // Ten quarter hours beyond the 160 regular ones, printed as decimal hours.
    EXPECT_EQ(QuarterHoursText(w.overtimeQuarters), "2.50");
    EXPECT_EQ(w.overtimePay.cents(), 1598);  // 15.975 rounded up
    // $170.40 and $15.98. The explanation rounds the overtime by itself and still reaches the
    // amount Pay gives.
    EXPECT_EQ(w.total.cents(), 18638);

    // $6.48 an hour, a 37-hour week, 36 hours 45 minutes: straight time only.
    p.RateCents = 648;
    p.RegularHours = 37;
    p.card = CardWorking({{{7, 15}, {7, 15}, {7, 15}, {7, 30}, {7, 30}}});
    // Three days of 7 h 15 min and two of 7 h 30 min: 21 h 45 min and 15 h.
    ASSERT_EQ(p.WeekTotal(), (HoursMinutes{36, 45}));
    w = WorkPay(p, p.WeekTotal());
    EXPECT_FALSE(w.overtime);
    EXPECT_EQ(QuarterHoursText(w.hoursQuarters), "36.75");
    // 36.75 * 6.48 is exactly 238.14, so no rounding takes part here.
    EXPECT_EQ(w.total.cents(), 23814);
    EXPECT_EQ(p.Pay().cents(), 23814);

    // Exactly the regular week is straight time; a quarter hour more is .25 of overtime.
    p.card = CardWorking({{{7, 30}, {7, 30}, {7, 30}, {7, 15}, {7, 15}}});
    ASSERT_EQ(p.WeekTotal(), (HoursMinutes{37, 0}));
    // Overtime begins beyond the regular week, not on reaching it: 148 quarters against 4 * 37 =
    // 148 leave none over.
    EXPECT_FALSE(WorkPay(p, p.WeekTotal()).overtime);
    p.card = CardWorking({{{7, 30}, {7, 30}, {7, 30}, {7, 30}, {7, 15}}});
    w = WorkPay(p, p.WeekTotal());
    EXPECT_TRUE(w.overtime);
    // Less than an hour is written without a leading zero, while whole hours keep both decimals,
    // as the next line shows.
    EXPECT_EQ(QuarterHoursText(w.overtimeQuarters), ".25");
    EXPECT_EQ(QuarterHoursText(4 * 37), "37.00");
}

TEST(WeeklyTimeCardII, ProblemText)
{
    WeeklyTimeCardIIProblem p;
    // The employee row also settles the pronouns; the pinned texts below include a problem worded
    // with "Her".
    p.card.EmployeeRow = 1;
    p.card.SurnameRow = 1;
    p.RateCents = 426;
    p.RegularHours = 40;
    EXPECT_EQ(WeeklyTimeCardIIProblemText(p),
              "Jerry Wells earns $4.26 per hour for a regular 40-hour week.  His overtime rate is 1.5 times his regular "
              "hourly rate.  Find his total pay for the week.");
}

TEST(WeeklyTimeCards, PinnedSeedsKeepTheirProblems)
{
    Random rng;
    resetForTest();
    struct Pin {
        int seed;
        Text first, second;
    };
    // Punch texts are five characters each and joined without a separator, so "7:45" followed by
    // "12:30" reads "7:4512:30". In seed 1 Wednesday is the third group of four: 7:45 to 11:30 and
    // 12:15 to 5:00 make 3 h 45 min and 4 h 45 min, the 8 h 30 min of the answer.
    const Pin pins[] = {
        {1,
         "Examine the time card for Zored Wells.  Find the total hours worked on Wednesday. 8 hours 30 minutes | "
         "8:45 1:15 2:15 5:45 7:4512:30 1:45 4:00 7:4511:3012:15 5:00 8:00 1:30 2:15 5:30 7:4511:0011:45 5:15",
         "Todd Tischer earns $5.38 per hour for a regular 37-hour week.  His overtime rate is 1.5 times his regular "
         "hourly rate.  Find his total pay for the week. $225.29 1 | 4/14 4/15 4/16 4/17 4/18"},
        {2,
         "Examine the time card for Dana Wells.  Find the total hours worked on Friday. 9 hours 7 minutes | "
         "7:2012:38 1:42 4:05 8:23 1:09 1:44 5:06 8:55 1:29 2:35 5:20 7:2811:2112:08 4:15 7:2012:45 1:33 5:15",
         "Todd Bradley earns $4.64 per hour for a regular 37-hour week.  His overtime rate is 1.5 times his regular "
         "hourly rate.  Find his total pay for the week. $213.44 1 | 4/10 4/11 4/12 4/13 4/14"},
        {32766,
         "Examine the time card for Jay Wells.  Find the total hours worked for the week. 43 hours 30 minutes | "
         "7:3012:45 1:30 4:00 7:4511:1512:30 5:00 7:0011:4512:15 5:15 7:1512:00 1:15 5:15 7:1512:30 1:15 5:15",
         "Susan Grossman earns $6.06 per hour for a regular 40-hour week.  Her overtime rate is 1.5 times her "
         "regular hourly rate.  Find her total pay for the week. $265.13 1 | 6/19 6/20 6/21 6/22 6/23"},
    };
    for (const Pin& pin : pins) {
        rng.seed(static_cast<std::uint32_t>(pin.seed));
        const WeeklyTimeCardIQuestion one = WeeklyTimeCardIGenerator{}.generate(rng);
        // Seeded again so that the second problem does not depend on how many random numbers the
        // first one used. A change in the number or order of draws within a generator still
        // changes its pinned text.
        rng.seed(static_cast<std::uint32_t>(pin.seed));
        const WeeklyTimeCardIIQuestion two = WeeklyTimeCardIIGenerator{}.generate(rng);
        Text a = WeeklyTimeCardIProblemText(one.problem) + " " + one.choices.ChoiceText[1] + " |";
        for (int d = 1; d <= 5; ++d)
            for (int k = 1; k <= 4; ++k)
                a += one.problem.card.CardTimeTexts(d, k);
        // Reads the text through CorrectChoice, since the right pay is not choice 1 when "None of
        // the above" is the answer.
        Text b = WeeklyTimeCardIIProblemText(two.problem) + " " + two.choices.ChoiceText[two.choices.CorrectChoice] +
                 " " + std::to_string(two.choices.CorrectChoice) + " |";
        for (int d = 1; d <= 5; ++d)
            b += two.problem.card.CardDates[d];
        // The seed is printed with a failure because all pins share these two checks.
        EXPECT_EQ(a, pin.first) << pin.seed;
        EXPECT_EQ(b, pin.second) << pin.seed;
    }
}
