/*
 * Makes the withdrawal slip problems and what is derived from them: the entries on the slip, the
 * answer choices and the explanation. generateProblem first fills in a correct slip, then draws a
 * code and changes the slip to suit it. The code stays in SlipError and later picks the right
 * answer and the comments, while the entries are taken from the changed fields alone. The change,
 * the answer text and the comment of a code must therefore be kept in step. The order of the
 * random draws matters too: adding or moving one changes the slips that follow from the same
 * random state.
 */
#include "lessons/unit7/Savings_Account_Withdrawals.h"

#include "lesson_window/amount_in_words.h"
#include "lesson_window/number_format.h"

#include <array>

namespace corvanta::unit7 {
namespace {

using lessons::RedrawGuard;

// The slip is dated the 1st to the 28th.
constexpr int kLatestDay = 28;

constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Round2(Rnd x 100): 0.00 to 100.00.
Money DrawAmountUpTo100(Random& rng) { return Money::Rounded(Draw(rng) * 100); }

}  // namespace

Text SlipErrorText(int code)
{
    // The codes drawn, 0 to 7, each have a case; any other code gives an empty text and not an
    // error.
    switch (code) {
    case kNothingWrong: return "Nothing is wrong";
    case kNoMonthAndDay:
    case kNoYear: return "The slip is not dated properly";
    case kNoFigures: return "The numeric amount is not shown";
    case kNoWords: return "The amount in words is not shown";
    case kNotSigned: return "The slip is not properly signed";
    case kFiguresDiffer:
    case kWordsDiffer: return "The amounts do not match";
    default: return {};
    }
}

WithdrawalProblem WithdrawalGenerator::generateProblem(Random& rng) const
{
    WithdrawalProblem p;
    const int month = DrawBelow(rng, 12) + 1;
    // Stopping at the 28th gives a real date in every month, February included. Month 10 and day
    // 28 make "Oct 28".
    const int day = DrawBelow(rng, kLatestDay) + 1;
    p.DateText = Text(kMonths[static_cast<std::size_t>(month - 1)]) + " " + lessons::WholeNumberText(day);
    p.YearText = "08";
    // The mismatch loops further down go on with this same guard, so their tries follow on from
    // those made here.
    RedrawGuard guard(kWithdrawalsTitle);
    do {
        guard.nextTry();
        p.Amount = DrawAmountUpTo100(rng);
    } while (p.Amount < kSmallestSlipAmount || p.Amount > kLargestSlipAmount);
    // Words and figures start from one amount. Code 6 then changes only the figures and code 7
    // only the words, so WordsAmount stays true to the words line; with code 4 it keeps the amount
    // although the words are gone.
    p.WordsAmount = p.Amount;
    p.AmountWords = AmountInWords(p.Amount);
    p.Signed = true;

    // Drawn after the slip is complete, so the date and the first amount do not depend on which
    // error comes up.
    p.SlipError = DrawBelow(rng, kSlipErrorCodes);
    switch (p.SlipError) {
    case kNoMonthAndDay: p.DateText.clear(); break;
    case kNoYear: p.YearText.clear(); break;
    case kNoFigures: p.Amount = Money{}; break;
    case kNoWords: p.AmountWords.clear(); break;
    case kNotSigned: p.Signed = false; break;
    case kFiguresDiffer: {
        // Other figures in the box; 0.00 would read as figures left out.
        const Money written = p.Amount;
        // With 45.20 in words, a draw of 45.20 or 0.60 is thrown back and 3.15 stands. There is no
        // upper test, as figures of 100.00 can be written in the box.
        do {
            guard.nextTry();
            p.Amount = DrawAmountUpTo100(rng);
        } while (p.Amount == written || p.Amount < kSmallestOtherFigures);
        break;
    }
    case kWordsDiffer:
        // The words of another amount; 100.00 is past the words' tens.
        do {
            guard.nextTry();
            p.WordsAmount = DrawAmountUpTo100(rng);
        } while (p.WordsAmount == p.Amount || p.WordsAmount < kSmallestSlipAmount ||
                 p.WordsAmount > kLargestWordsAmount);
        // The slip shows AmountWords and not WordsAmount, so the text has to be made again from
        // the amount the loop settled on.
        p.AmountWords = AmountInWords(p.WordsAmount);
        break;
    default: break;
    }
    return p;
}

ChoiceSet WithdrawalChoices(Random& rng, const WithdrawalProblem& p)
{
    // The text function goes along with the code because different codes can read the same: next
    // to the answer for code 1, the sentence of code 2 would be a second right answer.
    return lessons::DistinctSentenceChoices(rng, p.SlipError, kSlipErrorCodes, SlipErrorText, kWithdrawalsTitle);
}

WithdrawalQuestion WithdrawalGenerator::buildChoices(const WithdrawalProblem& problem, Random& rng) const
{
    WithdrawalQuestion q;
    q.problem = problem;
    q.choices = WithdrawalChoices(rng, q.problem);
    return q;
}

std::vector<Text> WithdrawalComments(const WithdrawalProblem& p)
{
    std::vector<Text> comments{"We need to decide what is wrong with the withdrawal slip shown above."};
    switch (p.SlipError) {
    case kNothingWrong:
        comments.push_back("All the sections on the above withdrawal slip are filled in correctly, so nothing is "
                           "wrong with this withdrawal slip.");
        break;
    case kNoMonthAndDay:
        comments.push_back("Since the first part of the date is not filled in, we can see that the withdrawal slip "
                           "is not dated properly.");
        break;
    case kNoYear:
        comments.push_back("Since the second part of the date is not filled in, we can see that the withdrawal slip "
                           "is not dated properly.");
        break;
    case kNoFigures:
        comments.push_back("Since nothing is written in the box containing the ~$~, we can see that the numeric "
                           "amount is not shown.");
        break;
    case kNoWords:
        comments.push_back("Since nothing is written on the line to the left of ~DOLLARS~, we can see that the amount "
                           "in words is not shown.");
        break;
    case kNotSigned:
        comments.push_back("The above withdrawal slip contains no signature, so we can see that it is not properly "
                           "signed.");
        break;
    // Codes 6 and 7 share these comments, which do not say which of the two amounts was changed. A
    // new code without a case of its own would end up here too.
    default:
        comments.push_back("The numeric amount on the withdrawal slip is different from the amount written in words.");
        comments.push_back("Therefore, we can say that the amounts do not match.");
        break;
    }
    return comments;
}

// Works from the fields and never looks at SlipError, so an entry goes missing only because its
// field is empty or zero.
std::vector<FormEntry> WithdrawalSlipEntries(const WithdrawalProblem& p)
{
    std::vector<FormEntry> entries;
    if (!p.DateText.empty())
        entries.push_back({5.5, 1.4, p.DateText});
    if (!p.YearText.empty())
        entries.push_back({12.5, 1.4, p.YearText});  // after the printed "20"
    if (!p.AmountWords.empty())
        entries.push_back({2, 3.9, p.AmountWords});
    if (p.Amount != Money{}) {
        Text dollars, cents;
        // The two parts are written on either side of the bar that DrawWithdrawalSlip puts at 35:
        // the dollars of 45.20 at 33, its cents at 35.5.
        SplitDollarsAndCents(p.Amount, dollars, cents);
        entries.push_back({33, 4, dollars});
        entries.push_back({35.5, 4, cents});
    }
    return entries;
}

}  // namespace corvanta::unit7
