// The withdrawal slip problem: every seed's slip shows exactly its error and
// five different answers; the errors' texts; the amount in words; a few
// pinned seeds; the comments of each error.
#include "lesson_window/amount_in_words.h"
#include "lessons/unit7/Savings_Account_Withdrawals.h"
#include "platform/fonts.h"
#include "unit7_sweep.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace corvanta::unit7 {
namespace {

using namespace sweep;

// The eight slip errors share these six answers, since the two date errors read alike and so do
// the two mismatches. A set is enough here because the sweep only asks whether a box's text
// belongs to it.
const std::set<Text>& AnswerTexts()
{
    static const std::set<Text> texts{"Nothing is wrong",
                                      "The slip is not dated properly",
                                      "The numeric amount is not shown",
                                      "The amount in words is not shown",
                                      "The slip is not properly signed",
                                      "The amounts do not match"};
    return texts;
}

// The words line read back on its own: "<tens> <ones> and <cc>/100" as
// cents, -1 for anything else.
std::int64_t WordsCents(const Text& words)
{
    // Tens and ones share one map and are told apart by value. Ten, the teens and zero are absent,
    // so words using them come back as -1.
    static const std::map<Text, int> kNumbers{
        {"Twenty", 20}, {"Thirty", 30}, {"Forty", 40}, {"Fifty", 50}, {"Sixty", 60}, {"Seventy", 70},
        {"Eighty", 80}, {"Ninety", 90}, {"One", 1},    {"Two", 2},    {"Three", 3},  {"Four", 4},
        {"Five", 5},    {"Six", 6},     {"Seven", 7},  {"Eight", 8},  {"Nine", 9}};
    // After the dollars come " and " (5 characters), two for the cents and "/100" (4), which makes
    // 11. In "Forty Seven and 35/100" the match is at 11, the cents at 16, the "/100" at 18 and
    // the size is 22.
    const std::size_t and_ = words.find(" and ");
    // The order of the tests matters: npos has to be ruled out before it is added to, and the size
    // has to be right before substr may start at and_ + 7, as it throws beyond the end.
    if (and_ == Text::npos || words.size() != and_ + 11 || words.substr(and_ + 7) != "/100")
        return -1;
    const Text head = words.substr(0, and_), cents = words.substr(and_ + 5, 2);
    // With whole tens such as "Sixty" there is no blank, and substr(0, npos) below then takes the
    // entire head.
    const std::size_t blank = head.find(' ');
    const auto tens = kNumbers.find(head.substr(0, blank));
    // The first word has to be a tens word, so "Seven and 35/100" is refused.
    if (tens == kNumbers.end() || tens->second < 20)
        return -1;
    int dollars = tens->second;
    if (blank != Text::npos) {
        // Everything after the first blank is looked up as one word, so a third word is not found.
        // The limit of 10 below refuses two tens words in a row, such as "Forty Twenty".
        const auto ones = kNumbers.find(head.substr(blank + 1));
        if (ones == kNumbers.end() || ones->second >= 10)
            return -1;
        dollars += ones->second;
    }
    // Whole dollars are written "xx", which is why "00" is refused below. Each amount thus has a
    // single accepted spelling.
    if (cents == "xx")
        return dollars * 100;
    if (cents == "00" || cents[0] < '0' || cents[0] > '9' || cents[1] < '0' || cents[1] > '9')
        return -1;
    // "Forty Seven and 35/100" gives 47 * 100 + 35 = 4735, and cents of "05" add 5.
    return dollars * 100 + std::stoi(cents);
}

bool IsDate(const Text& t)
{
    static const std::set<Text> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The size is tested first so that t[3] and t[4] exist. Five or six characters cover "Oct 5"
    // to "Oct 28", and a day with a leading zero is refused.
    if (t.size() < 5 || t.size() > 6 || !kMonths.count(t.substr(0, 3)) || t[3] != ' ' || t[4] == '0')
        return false;
    const Text day = t.substr(4);
    // stoi would stop quietly at a stray character, reading "5x" as 5, and would throw without a
    // digit, so the day must be digits throughout before it is converted.
    if (day.find_first_not_of("0123456789") != Text::npos)
        return false;
    // Day 28 exists in every month, so the range needs no look at the month.
    return std::stoi(day) >= 1 && std::stoi(day) <= 28;
}

// The answers are printed 55 pixels into boxes 25 columns wide, in bold
// Times New Roman 14.
bool FitsWithdrawalBox(const Text& t)
{
    // Built on the first call and kept, as the sweep calls this for many texts. The limit below
    // works out at 25 * 16 - 55 = 345 pixels.
    static const QFontMetrics metrics(mappedFont(QStringLiteral("Times New Roman"), 14, true));
    return metrics.horizontalAdvance(QString::fromLatin1(t.c_str())) <= 25 * 16 - 55;
}

// The words line runs from x 2 to 22 of the slip's 40 units over 528
// pixels, and Courier New bold 10 takes 8 pixels a character.
constexpr int kWordsLineCharacters = 20 * 528 / 40 / 8;

}  // namespace

TEST(SavingsAccountWithdrawalsTest, SlipErrorsHaveTheirAnswerTexts)
{
    // Indexed by error code, so the order of the texts has to follow the codes' values.
    const char* texts[kSlipErrorCodes] = {
        "Nothing is wrong",                 "The slip is not dated properly",  "The slip is not dated properly",
        "The numeric amount is not shown",  "The amount in words is not shown", "The slip is not properly signed",
        "The amounts do not match",         "The amounts do not match"};
    for (int code = 0; code < kSlipErrorCodes; ++code)
        EXPECT_EQ(SlipErrorText(code), texts[code]) << code;
}

TEST(SavingsAccountWithdrawalsTest, AmountInWordsIsTheChecksRoutine)
{
    EXPECT_EQ(AmountInWords(Money::FromCents(4735)), "Forty Seven and 35/100");
    // Whole dollars print "xx" for the cents, while the next line pins the padding of cents below
    // ten to two digits. WordsCents relies on both.
    EXPECT_EQ(AmountInWords(Money::FromCents(6000)), "Sixty and xx/100");
    EXPECT_EQ(AmountInWords(Money::FromCents(2005)), "Twenty and 05/100");
    EXPECT_EQ(AmountInWords(Money::FromCents(9999)), "Ninety Nine and 99/100");
}

TEST(SavingsAccountWithdrawalsTest, EverySeedShowsExactlyItsErrorAndFiveDifferentAnswers)
{
    // Tallied by the check below through its reference capture and read only after the sweep has
    // returned.
    int codes[kSlipErrorCodes] = {};
    const auto check = [&](const WithdrawalQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const WithdrawalProblem& p = q.problem;
        // The range test also keeps the tally inside its array.
        if (p.SlipError < 0 || p.SlipError >= kSlipErrorCodes)
            f.add(seed, "error code ", p.SlipError);
        else
            ++codes[p.SlipError];

        // Figures and words read back apart.
        const std::int64_t figures = p.Amount.cents();
        // A line left out counts as 0, which keeps -1 for words that are there but cannot be read.
        const std::int64_t words = p.AmountWords.empty() ? 0 : WordsCents(p.AmountWords);
        if (words < 0)
            f.add(seed, "the words '", p.AmountWords, "' are no amount of 20.00 to 99.99");
        // The slip's own amount lies between 20.00 and 99.00, in cents with both ends included.
        // The other amount of a mismatch has wider limits, set in its case below.
        const auto slipAmount = [](std::int64_t c) { return c >= 2000 && c <= 9900; };
        switch (p.SlipError) {
        case kNoFigures:
            if (figures != 0 || !slipAmount(words))
                f.add(seed, "no figures: ", figures, " words ", words);
            break;
        case kNoWords:
            if (!p.AmountWords.empty() || !slipAmount(figures))
                f.add(seed, "no words: ", figures, " words '", p.AmountWords, "'");
            break;
        // The words keep the slip's own amount here and the figures are the stray ones. They need
        // no wording, so they may lie below 20.00, as with 16.97 against "Forty Nine and 34/100".
        case kFiguresDiffer:
            // Never 0.00, which would read as figures left out.
            if (!slipAmount(words) || figures == words || figures < 100 || figures > 10000)
                f.add(seed, "other figures: ", figures, " words ", words);
            break;
        // The roles are swapped: the figures keep the slip's amount and the words stray, as far as
        // the tens words reach, from 20.00 to 99.99.
        case kWordsDiffer:
            // Never 100.00, which the words cannot say.
            if (!slipAmount(figures) || figures == words || words < 2000 || words > 9999)
                f.add(seed, "other words: ", figures, " words ", words);
            break;
        // Nothing wrong, either date error and a missing signature all leave the amounts alone, so
        // both have to be present and equal.
        default:
            if (figures != words || !slipAmount(figures))
                f.add(seed, "figures ", figures, " and words ", words, " should agree");
        }
        // Each clause is true when a part of the slip disagrees with the code: the date is empty
        // just for kNoMonthAndDay, the year reads "08" except for kNoYear, and the signature is
        // absent just for kNotSigned.
        if (p.DateText.empty() != (p.SlipError == kNoMonthAndDay) || (!p.DateText.empty() && !IsDate(p.DateText)) ||
            (p.YearText == "08") == (p.SlipError == kNoYear) || (p.SlipError != kNoYear && p.YearText != "08") ||
            p.Signed == (p.SlipError == kNotSigned))
            f.add(seed, "the slip does not show exactly error ", p.SlipError);
        // The limit is 20 * 528 / 40 / 8 = 33 characters. The longest wording, such as "Seventy
        // Three and 45/100", takes 24.
        if (p.AmountWords.size() > static_cast<std::size_t>(kWordsLineCharacters))
            f.add(seed, "the words '", p.AmountWords, "' run past DOLLARS");
        // The dollars between "$" and the cents line: at most two digits.
        for (const FormEntry& e : WithdrawalSlipEntries(p))
            if (HasNoiseDigits(e.text) || (e.x == 33 && e.text.size() > 3))
                f.add(seed, "the entry '", e.text, "' leaves its place");

        // Five different answers of the six, the right one judged right.
        const Text right = SlipErrorText(p.SlipError);
        // The question holds its right answer as choice 1 wherever it is displayed, and correctBox
        // tells which box it landed in. Both places are compared with the text of the slip's
        // error.
        if (q.choices.ChoiceKind != 3 || q.choices.CorrectChoice != 1 || q.choices.ChoiceText[1] != right ||
            b.text[static_cast<std::size_t>(b.correctBox)] != right)
            f.add(seed, "the right answer ", right, " is not the one judged right");
        for (int i = 1; i <= 5; ++i)
            if (!AnswerTexts().count(b.text[static_cast<std::size_t>(i)]))
                f.add(seed, "box ", i, " shows '", b.text[static_cast<std::size_t>(i)], "'");
        if (b.count != 5)
            f.add(seed, b.count, " boxes");

        const std::vector<Text> comments = WithdrawalComments(p);
        // Only a mismatch has a third comment, the one that concludes that the amounts do not
        // match.
        const bool mismatch = p.SlipError == kFiguresDiffer || p.SlipError == kWordsDiffer;
        if (comments.size() != (mismatch ? 3u : 2u))
            f.add(seed, comments.size(), " comments");
        for (const Text& c : comments)
            CheckCommentFits(c, 5, seed, f);
    };
    // The sweep has to finish before the tally is judged. An even spread would give each code an
    // eighth of the kLastSeed + 1 seeds, and asking for more than a tenth leaves room for chance.
    SweepAllSeeds(WithdrawalGenerator{}, check, FitsWithdrawalBox);
    // Every code comes up, about one time in eight.
    for (int code = 0; code < kSlipErrorCodes; ++code)
        EXPECT_GT(codes[code], (kLastSeed + 1) / 10) << code;
}

// The other amount of a mismatch as first drawn can be 0.00 (code 6: the box
// would look empty, as under code 3, and two answers would be right) or
// 100.00 (code 7: past the words' tens; seed 28300 of the lessons' seeds).
// The generator draws on from the same sequence to the next amount it may
// show. The search goes past the lessons' seeds for a 0.00.
TEST(SavingsAccountWithdrawalsTest, OtherAmountsOfAMismatchAreDrawnAgainWhenTheyCannotBeShown)
{
    bool zeroFigures = false, hundredInWords = false;
    Random rng;
    // The loop ends once both cases have been met. The upper bound only keeps a fruitless search
    // finite, and the two expectations after the loop then fail.
    for (std::uint32_t seed = 0; seed < 20000000 && !(zeroFigures && hundredInWords); ++seed) {
        // The draws as the slip takes them: date, amount, code, other amount.
        rng.seed(seed);
        // Each call takes one number from the sequence and scales it to 0.00 to 100.00. Rounding
        // to cents is what makes both ends reachable: a draw close to 0 gives 0 and one close to 1
        // gives 10000.
        const auto cents = [&rng] { return Money::Rounded(static_cast<double>(rng.next()) * 100).cents(); };
        // The date takes two draws. Their values do not matter here, but skipping them would shift
        // the amount, the code and everything after.
        rng.next();
        rng.next();
        std::int64_t amount = 0;
        do
            amount = cents();
        while (amount < 2000 || amount > 9900);
        // Truncation gives codes 0 to 7 in equal shares: a draw of 0.8 becomes 6.4 and so code 6.
        const int code = static_cast<int>(rng.next() * 8);
        if (code != kFiguresDiffer && code != kWordsDiffer)
            continue;
        // The other amount under the looser rule: unlike the slip's amount and, for words, at
        // least 20.00. This still lets 0.00 figures and 100.00 in words through.
        std::int64_t other = 0;
        do
            other = cents();
        while (other == amount || (code == kWordsDiffer && other < 2000));
        const bool fault = code == kFiguresDiffer ? other == 0 : other == 10000;
        // Seeds without such an amount are passed over, and so are further ones of a kind already
        // seen, so the generator is run once for each kind.
        if (!fault || (code == kFiguresDiffer ? zeroFigures : hundredInWords))
            continue;
        // The draws go on from where the sequence stands, without reseeding, now under the full
        // rule: figures of at least 1.00, words from 20.00 to 99.99.
        do
            other = cents();
        while (other == amount || (code == kFiguresDiffer ? other < 100 : other < 2000 || other > 9999));

        // The replay above has used up draws, so the generator needs the sequence from its start
        // again to meet the same numbers.
        rng.seed(seed);
        const WithdrawalProblem p = WithdrawalGenerator{}.generateProblem(rng);
        // With another code the amounts below would not be comparable, so the test stops here.
        ASSERT_EQ(p.SlipError, code) << seed;
        if (code == kFiguresDiffer) {
            zeroFigures = true;
            // Amount holds the figures and WordsAmount the words. With code 6 the drawn-again
            // amount goes into the figures and the words keep the first one; with code 7 it is the
            // other way round.
            EXPECT_EQ(p.Amount.cents(), other) << seed;
            EXPECT_EQ(p.WordsAmount.cents(), amount) << seed;
        } else {
            hundredInWords = true;
            EXPECT_EQ(p.WordsAmount.cents(), other) << seed;
            EXPECT_EQ(p.AmountWords, AmountInWords(Money::FromCents(other))) << seed;
        }
    }
    EXPECT_TRUE(zeroFigures);
    EXPECT_TRUE(hundredInWords);
}

TEST(SavingsAccountWithdrawalsTest, PinnedSeedsKeepTheirQuestions)
{
    // Each entry lists the five box texts in order, split by semicolons. The first two seeds leave
    // out "Nothing is wrong" and the last leaves out the missing words, so the answer dropped
    // varies.
    ExpectPinnedQuestions(WithdrawalGenerator{},
                          {{0, "The slip is not dated properly;The amounts do not match;The slip is not properly "
                               "signed;The amount in words is not shown;The numeric amount is not shown|1"},
                           {1, "The slip is not properly signed;The amounts do not match;The amount in words is not "
                               "shown;The slip is not dated properly;The numeric amount is not shown|1"},
                           {2024, "The slip is not properly signed;The amounts do not match;Nothing is wrong;The "
                                  "slip is not dated properly;The numeric amount is not shown|1"}});
    struct Slip {
        int seed;
        const char* date;
        const char* year;
        std::int64_t figures;
        const char* words;
        bool signed_;
        int error;
    };
    // Only the part named by the error departs from a proper slip. Seed 8 sets 24.72 against words
    // for 22.68, while seeds 0 and 1 have amounts that agree.
    const Slip slips[] = {
        {0, "Nov 12", "", 9827, "Ninety Eight and 27/100", true, kNoYear},
        {1, "May 21", "08", 8898, "Eighty Eight and 98/100", false, kNotSigned},
        {8, "Oct 28", "08", 2472, "Twenty Two and 68/100", true, kWordsDiffer},
        {19, "Nov 21", "08", 1697, "Forty Nine and 34/100", true, kFiguresDiffer},
    };
    Random rng;
    for (const Slip& x : slips) {
        // Seeding anew for each row makes a slip depend on its own seed alone, not on the rows
        // before it.
        rng.seed(static_cast<std::uint32_t>(x.seed));
        const WithdrawalProblem p = WithdrawalGenerator{}.generateProblem(rng);
        EXPECT_EQ(p.DateText, x.date) << x.seed;
        EXPECT_EQ(p.YearText, x.year) << x.seed;
        EXPECT_EQ(p.Amount.cents(), x.figures) << x.seed;
        EXPECT_EQ(p.AmountWords, x.words) << x.seed;
        EXPECT_EQ(p.Signed, x.signed_) << x.seed;
        EXPECT_EQ(p.SlipError, x.error) << x.seed;
    }
}

TEST(SavingsAccountWithdrawalsTest, EachErrorIsExplainedInItsOwnWords)
{
    struct Case {
        int code;
        const char* second;  // the comment after "We need to decide ..."
    };
    const Case cases[] = {
        {kNothingWrong, "All the sections on the above withdrawal slip are filled in correctly, so nothing is wrong "
                        "with this withdrawal slip."},
        {kNoYear, "Since the second part of the date is not filled in, we can see that the withdrawal slip is not "
                  "dated properly."},
        {kNoFigures, "Since nothing is written in the box containing the ~$~, we can see that the numeric amount is "
                     "not shown."},
        {kNotSigned, "The above withdrawal slip contains no signature, so we can see that it is not properly signed."},
        {kWordsDiffer, "The numeric amount on the withdrawal slip is different from the amount written in words."},
    };
    for (const Case& c : cases) {
        // Only the code is set and the other fields stay at their defaults, so the comments are
        // expected to follow SlipError and not what the slip holds.
        WithdrawalProblem p;
        p.SlipError = c.code;
        const std::vector<Text> comments = WithdrawalComments(p);
        // An assertion, because the next lines index the first two comments. The one for the third
        // comment below has the same purpose.
        ASSERT_GE(comments.size(), 2u);
        EXPECT_EQ(comments[0], "We need to decide what is wrong with the withdrawal slip shown above.");
        EXPECT_EQ(comments[1], c.second);
        if (c.code == kWordsDiffer) {
            ASSERT_EQ(comments.size(), 3u);
            EXPECT_EQ(comments[2], "Therefore, we can say that the amounts do not match.");
        }
    }
}

TEST(SavingsAccountWithdrawalsTest, SlipEntriesLeaveOutWhatIsMissing)
{
    WithdrawalProblem p;
    p.DateText = "Oct 28";
    p.YearText = "08";
    p.Amount = Money::FromCents(4735);
    p.AmountWords = AmountInWords(p.Amount);
    // Dollars and cents are separate entries at x 33 and 35.5, and the dollars carry a leading
    // blank. 47.35 thus becomes " 47" and "35".
    std::vector<FormEntry> expected = {{5.5, 1.4, "Oct 28"},
                                       {12.5, 1.4, "08"},
                                       {2, 3.9, "Forty Seven and 35/100"},
                                       {33, 4, " 47"},
                                       {35.5, 4, "35"}};
    EXPECT_EQ(WithdrawalSlipEntries(p), expected);
    // Other figures of one or three digits start at the same place.
    p.Amount = Money::FromCents(505);
    // Only the figures change to 5.05, so the words entry stays as it was. The dollars are not
    // padded to two digits, but the cents are.
    expected[3].text = " 5";
    expected[4].text = "05";
    EXPECT_EQ(WithdrawalSlipEntries(p), expected);
    p.DateText.clear();
    p.YearText.clear();
    p.Amount = Money{};
    // A zero amount drops the dollars and the cents together. The words remain because they come
    // from AmountWords, which was not cleared, and not from Amount.
    EXPECT_EQ(WithdrawalSlipEntries(p), std::vector<FormEntry>({expected[2]}));
}

}  // namespace corvanta::unit7
