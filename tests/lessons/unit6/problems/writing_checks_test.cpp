/*
 * Checks with at most one deliberate error are generated, and the tests confirm that exactly the
 * fault named by the error code is visible. The amount in words is read back to cents by small
 * parsers in this file, so it can be compared with the figures without using the lesson's own
 * wording code. The sweep goes over the seeds twice: first it checks each question and its shown
 * boxes and stores them, then it makes them again in another order and compares. Further tests
 * cover the texts for the codes, the year, the limits of the amount in words and a few pinned
 * seeds.
 */
#include "lessons/unit6/Writing_Checks.h"
#include "lesson_window/amount_in_words.h"
#include "platform/fatal.h"
#include "../../../support/lesson_sweep.h"
#include "../../../support/pure_test_support.h"

#include <gtest/gtest.h>

#include <set>

using namespace corvanta;
using namespace corvanta::unit6;
using namespace corvanta::lessons::sweep;

namespace {

// A fixed year keeps the checks the same whatever the date of the run; the sweep expects it on the
// check as "26".
constexpr int kYear = 2026;

// The seven sentences that may appear in an answer box. There are fewer of them than error codes
// because several codes share a sentence.
const std::set<Text>& AnswerTexts()
{
    // Built on the first call and kept, so the reference stays valid and the many lookups of the
    // sweep do not build the set again.
    static const std::set<Text> texts{"Nothing is wrong",
                                      "The check is not dated properly",
                                      "The payee is not stated correctly",
                                      "The numeric amount is not shown",
                                      "The amount in words is not shown",
                                      "The check is not properly signed",
                                      "The amounts do not match"};
    return texts;
}

// The dollars of an amount in words ("Forty Five and 67/100"), read back
// with the test's own tables; -1 when it is no check amount of 20 to 99.
int WordsDollars(const Text& words)
{
    // The tables start at Twenty and One, so index t stands for (t + 2) * 10 and index o for o +
    // 1. "Forty Five" is found at t = 2 and o = 4, which gives 40 + 5 = 45.
    static const char* tens[] = {"Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
    static const char* ones[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
    for (int t = 0; t < 8; ++t) {
        const Text ten = tens[t];
        // Round tens have no second word and must match whole; "Twenty" alone gives 20.
        if (words == ten)
            return (t + 2) * 10;
        for (int o = 0; o < 9; ++o)
            if (words == ten + " " + ones[o])
                return (t + 2) * 10 + o + 1;
    }
    return -1;
}

// The cents an amount in words stands for, or -1.
std::int64_t WordsCents(const Text& words)
{
    // After the dollars come exactly 11 characters: " and ", two for the cents and "/100". In
    // "Forty Five and 67/100" the position is 10 and the length 21. Testing the length first also
    // keeps the substr calls inside the text.
    const auto at = words.find(" and ");
    if (at == Text::npos || words.size() != at + 11 || words.substr(at + 7) != "/100")
        return -1;
    const int dollars = WordsDollars(words.substr(0, at));
    const Text cents = words.substr(at + 5, 2);
    if (dollars < 0)
        return -1;
    // Whole dollars are written with xx in place of the cents. That is why "00" is turned down
    // just below: it would be a second way to write the same amount.
    if (cents == "xx")
        return dollars * 100;
    if (cents == "00" || cents[0] < '0' || cents[0] > '9' || cents[1] < '0' || cents[1] > '9')
        return -1;
    // "Forty Five and 67/100" ends here as 45 * 100 + 67 = 4567.
    return dollars * 100 + std::stoi(cents);
}

}  // namespace

// The answer boxes of this lesson hold whole sentences in a wider font, so the
// sweep's own loop checks them (distinct texts, one judged right) in place of
// the money lessons' box checks.
TEST(WritingChecksSweep, EverySeedGivesOneErrorAndFiveDifferentAnswers)
{
    Random rng;
    resetForTest();
    // One generator serves all seeds in both passes, so anything it kept from one check to the
    // next would show up in the replay.
    const CheckGenerator generator(kYear);
    Findings f;
    std::vector<CheckQuestion> questions;
    std::vector<ShownBoxes> shown;
    int codes[10] = {};
    std::set<Text> correctTexts;
    for (int seed = 0; seed <= kLastSeed; ++seed) {
        rng.seed(static_cast<std::uint32_t>(seed));
        const CheckQuestion q = generator.generate(rng);
        // The boxes take the same random generator straight after generate, so this call must stay
        // before the next seeding. The replay below makes the two calls in the same order.
        const ShownBoxes b = ShowBoxes(q.choices, rng);
        rng.seed(static_cast<std::uint32_t>(seed));
        if (!(generator.generateProblem(rng) == q.problem))
            f.add(seed, "the explanation path draws another check");
        const CheckProblem& p = q.problem;
        // The code is used as an index into codes, so a value outside 0 to 9 has to leave the loop
        // pass before that line.
        if (p.CheckErrorCode < 0 || p.CheckErrorCode > 9) {
            f.add(seed, "error code ", p.CheckErrorCode);
            continue;
        }
        ++codes[p.CheckErrorCode];
        const std::int64_t amount = p.CheckAmount.cents();
        if (amount < 2000 || amount > 9900)
            f.add(seed, "check amount ", amount);
        // Figures and words, read back apart, agree exactly when the error
        // is not one of the two mismatches; words never reach 100.00.
        const std::int64_t figures = p.AmountInFigures.cents();
        // Missing words count as 0, like missing figures, while a text that cannot be read gives
        // -1 and is reported.
        const std::int64_t words = p.AmountWords.empty() ? 0 : WordsCents(p.AmountWords);
        if (words < 0)
            f.add(seed, "words '", p.AmountWords, "' are no amount of 20.00 to 99.99");
        // Only these two codes use SecondAmount; for all others the figures and the words come
        // from the one check amount.
        const bool mismatch = p.CheckErrorCode == kFiguresDiffer || p.CheckErrorCode == kWordsDiffer;
        if (mismatch) {
            const std::int64_t second = p.SecondAmount.cents();
            // The second amount may have cents up to 99.99, although the check amount itself stops
            // at 99.00. It must differ from the check amount, or there would be no mismatch to
            // find.
            if (second < 2000 || second > 9999 || second == amount || figures == words)
                f.add(seed, "mismatch of ", figures, " and ", words, " second ", second);
            // With kFiguresDiffer the second amount stands in the figures and the words keep the
            // true one. With kWordsDiffer that arrangement must not be found.
            if ((p.CheckErrorCode == kFiguresDiffer) != (figures == second && words == amount))
                f.add(seed, "the second amount is not where its code puts it");
        } else {
            // Each side shows the check amount unless its own code removes it, in which case 0 is
            // expected.
            if (figures != (p.CheckErrorCode == kNoFigures ? 0 : amount) ||
                words != (p.CheckErrorCode == kNoWords ? 0 : amount))
                f.add(seed, "figures ", figures, " words ", words, " for amount ", amount);
        }
        const bool dated = !p.CheckDateText.empty(), year = p.CheckYear == "26";
        // Every part is tested in both directions: it must be missing when its code is drawn and
        // present under any other code. A part that is there is compared with ==, a part that is
        // empty with !=, so that each term is true only for a fault.
        if (dated == (p.CheckErrorCode == kNoMonthAndDay) || year == (p.CheckErrorCode == kNoYear) ||
            p.CheckPayee.empty() != (p.CheckErrorCode == kNoPayee) ||
            p.CheckMemo.empty() != (p.CheckErrorCode == kNoMemo) || p.CheckSigned == (p.CheckErrorCode == kNotSigned))
            f.add(seed, "the check does not show exactly error ", p.CheckErrorCode);

        // Five different texts of the seven, the right one judged right.
        const Text right = CheckErrorText(p.CheckErrorCode);
        // The generator puts the right answer at index 1 of ChoiceText. The shown boxes have their
        // own order, and correctBox tells where that answer ended up.
        if (q.choices.ChoiceKind != 3 || q.choices.CorrectChoice != 1 || q.choices.ChoiceText[1] != right ||
            b.text[static_cast<std::size_t>(b.correctBox)] != right)
            f.add(seed, "the right answer ", right, " is not the one judged right");
        // Since several codes share a sentence, a wrong choice could repeat the right one under
        // another code; a set of fewer than five texts reveals that.
        std::set<Text> distinct;
        for (int i = 1; i <= 5; ++i) {
            const Text& t = b.text[static_cast<std::size_t>(i)];
            distinct.insert(t);
            if (!AnswerTexts().count(t))
                f.add(seed, "box ", i, " shows '", t, "'");
        }
        if (distinct.size() != 5)
            f.add(seed, "two boxes show the same text");
        correctTexts.insert(right);
        // The words fit the line left of DOLLARS, the payee the payee line.
        for (const CheckEntry& e : CheckEntries(p))
            if (e.text.size() > 24u || HasNoiseDigits(e.text))
                f.add(seed, "entry '", e.text, "' is too long");
        // The index equals the seed only if no pass was left early. A bad error code skips these
        // lines but also adds a finding, and the second pass runs only while there are none.
        questions.push_back(q);
        shown.push_back(b);
    }
    // A second pass in another order gives the same checks and boxes.
    for (int k = 0; k <= kLastSeed && f.count() == 0; ++k) {
        // Steps of 7919 wrapped into the range change which check comes before which, so the
        // replay does not simply repeat the first order.
        const int seed = static_cast<int>((static_cast<std::int64_t>(k) * 7919 + 12345) % (kLastSeed + 1));
        rng.seed(static_cast<std::uint32_t>(seed));
        const CheckQuestion q = generator.generate(rng);
        if (!(q == questions[static_cast<std::size_t>(seed)]) ||
            !(ShowBoxes(q.choices, rng) == shown[static_cast<std::size_t>(seed)]))
            f.add(seed, "a replay differs after another check");
    }
    EXPECT_EQ(f.count(), 0);
    // Each of the ten codes must come up often, which shows that every branch above was really
    // used.
    for (int code = 0; code <= 9; ++code)
        EXPECT_GT(codes[code], 2500) << "error code " << code;
    // Comparing the whole sets shows that each of the seven sentences is the right answer for some
    // seed and that no other text ever is.
    EXPECT_EQ(correctTexts, AnswerTexts());
}

TEST(WritingChecks, ErrorTextsNameEachCode)
{
    // The position in the list is the code. Codes 0 and 6 both read "Nothing is wrong", 1 and 2
    // share the sentence about the date, and 8 and 9 the one about the amounts, so ten codes give
    // seven texts.
    const char* expected[] = {"Nothing is wrong",
                              "The check is not dated properly",
                              "The check is not dated properly",
                              "The payee is not stated correctly",
                              "The numeric amount is not shown",
                              "The amount in words is not shown",
                              "Nothing is wrong",
                              "The check is not properly signed",
                              "The amounts do not match",
                              "The amounts do not match"};
    for (int code = 0; code <= 9; ++code)
        EXPECT_EQ(CheckErrorText(code), expected[code]) << code;
    // A code just outside either end gives an empty text.
    EXPECT_EQ(CheckErrorText(-1), "");
    EXPECT_EQ(CheckErrorText(10), "");
    EXPECT_EQ(CheckErrorComments(kNoMemo).size(), 2u);
    EXPECT_EQ(CheckErrorComments(kWordsDiffer).size(), 2u);
    // at throws if the list is empty, so a missing comment fails the test in a defined way, which
    // the index operator would not do.
    EXPECT_EQ(CheckErrorComments(kNoPayee).at(0),
              "Since no name is shown next to ~PAY TO THE ORDER OF~, we can see that the payee is not stated "
              "correctly.");
}

TEST(WritingChecks, TheYearComesFromTheCalendarYear)
{
    EXPECT_EQ(CheckYearText(2026), "26");
    EXPECT_EQ(CheckYearText(2010), "10");
    // The last two digits keep their leading zero. Years before 2005 give "05", and so does 2100,
    // whose own digits would be "00".
    EXPECT_EQ(CheckYearText(2006), "06");
    EXPECT_EQ(CheckYearText(2005), "05");
    EXPECT_EQ(CheckYearText(2003), "05");
    EXPECT_EQ(CheckYearText(2000), "05");
    EXPECT_EQ(CheckYearText(2100), "05");
    SetCheckCalendarYear(2031);
    EXPECT_EQ(CheckCalendarYear(), 2031);
    // Zero is not kept as a calendar year. The comparison uses only a lower limit, so the result
    // does not depend on the year in which the test runs.
    SetCheckCalendarYear(0);
    EXPECT_GE(CheckCalendarYear(), 2024);
}

TEST(WritingChecks, OnlyCheckAmountsAreWrittenInWords)
{
    resetForTest();
    // 20.00 and 99.99 are the lowest and highest amounts that can be written. The middle case
    // shows that cents under ten keep two digits, as in 07/100.
    EXPECT_EQ(CheckAmountWords(Money::FromDollars(20)), "Twenty and xx/100");
    EXPECT_EQ(CheckAmountWords(Money::FromCents(4507)), "Forty Five and 07/100");
    EXPECT_EQ(CheckAmountWords(Money::FromCents(9999)), "Ninety Nine and 99/100");
    // One cent below the range and one cent above it.
    for (const std::int64_t cents : {1999LL, 10000LL}) {
        try {
            // The call is expected to throw, so the line after it is reached only when an amount
            // outside the range was accepted.
            CheckAmountWords(Money::FromCents(cents));
            ADD_FAILURE() << cents << " cents were written on a check";
        } catch (const FatalEndError& e) {
            // The message has to name the lesson; if it does not, the whole text is printed with
            // the failure.
            EXPECT_TRUE(e.message.contains(QStringLiteral("Writing Checks"))) << e.message.toStdString();
        }
    }
}

TEST(WritingChecks, PinnedSeedsGiveTheirChecks)
{
    Random rng;
    resetForTest();
    struct Pin {
        int seed;
        const char* date;
        const char* payee;
        std::int64_t amount, figures;
        const char* words;
        int code;
        const char* secondChoice;
    };
    // Seed 77 shows a mismatch: the figures give the check amount of 81.30 and the words say
    // 56.71. Seed 32766 has no month and day under code 1, and its whole 71.00 is written with xx.
    // The payee "Marty's Department Store" has 24 characters, the most the sweep allows an entry.
    const Pin pins[] = {
        {0, "Nov 12", "Marty's Department Store", 9827, 9827, "Ninety Eight and 27/100", 2, "The amounts do not match"},
        {1, "May 21", "Marty's Department Store", 8898, 8898, "Eighty Eight and 98/100", 6, "The amounts do not match"},
        {77, "Jan 17", "Toys Etc.", 8130, 8130, "Fifty Six and 71/100", 9, "The payee is not stated correctly"},
        {32766, "", "Marty's Department Store", 7100, 7100, "Seventy One and xx/100", 1, "Nothing is wrong"},
    };
    for (const Pin& pin : pins) {
        rng.seed(static_cast<std::uint32_t>(pin.seed));
        const CheckQuestion q = CheckGenerator(kYear).generate(rng);
        const CheckProblem& p = q.problem;
        EXPECT_EQ(p.CheckDateText, pin.date) << pin.seed;
        EXPECT_EQ(p.CheckPayee, pin.payee) << pin.seed;
        EXPECT_EQ(p.CheckAmount.cents(), pin.amount) << pin.seed;
        EXPECT_EQ(p.AmountInFigures.cents(), pin.figures) << pin.seed;
        EXPECT_EQ(p.AmountWords, pin.words) << pin.seed;
        EXPECT_EQ(p.CheckErrorCode, pin.code) << pin.seed;
        // The second choice is the first wrong one, so it also pins draws beyond those of the
        // check itself.
        EXPECT_EQ(q.choices.ChoiceText[2], pin.secondChoice) << pin.seed;
    }
}

TEST(WritingChecks, PinnedSeedsKeepTheirChoices)
{
    resetForTest();
    // The texts are listed as generated, with the right answer first, so every pin here ends in 1
    // and the order of the shown boxes plays no part. The second text of each pin is the second
    // choice tested above.
    ExpectPinnedQuestions(CheckGenerator(kYear),
                          {
                              {0, "The check is not dated properly;The amounts do not match;Nothing is wrong;"
                                  "The amount in words is not shown;The numeric amount is not shown|1"},
                              {1, "Nothing is wrong;The amounts do not match;The amount in words is not shown;"
                                  "The payee is not stated correctly;The numeric amount is not shown|1"},
                              {77, "The amounts do not match;The payee is not stated correctly;"
                                   "The check is not properly signed;The numeric amount is not shown;"
                                   "Nothing is wrong|1"},
                              {32766, "The check is not dated properly;Nothing is wrong;The amounts do not match;"
                                      "The payee is not stated correctly;The numeric amount is not shown|1"},
                          });
}
