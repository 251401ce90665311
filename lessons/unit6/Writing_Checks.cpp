/*
 * Makes the check of a question and the texts that go with it. A check is first drawn complete and
 * correct, then one error code blanks or replaces a single field, and that code later selects the
 * right answer and the explanation. An empty text or a zero amount means that a field was left
 * out, and the list of entries skips it. The draws of the answer choices follow those of the check
 * on the same random source, so the order of the draws decides which question comes out.
 */
#include "lessons/unit6/Writing_Checks.h"

#include "lesson_window/amount_in_words.h"
#include "lesson_window/number_format.h"
#include "platform/fatal.h"

#include <ctime>

namespace corvanta::unit6 {
namespace {

using lessons::RedrawGuard;

// The check is dated the 1st to the 28th, made out to one of five payees,
// for 20 to 99 dollars; the error codes are 0 to 9.
constexpr int kLatestDay = 28, kPayeeRows = 5;
constexpr int kLeastCheckDollars = 20, kMostCheckDollars = 99;
constexpr int kCheckErrorCodes = 10;

// Round2 of the draw times 100, the product held in single precision.
Money DrawHundredth(Random& rng) { return Money::Rounded(DrawSingle(rng) * 100.0f); }

// One value shared by the whole program; 0 means that no year is set, so year 0 itself cannot be
// chosen.
int& YearSetByTest()
{
    static int year = 0;
    return year;
}

}  // namespace

// The ten codes give only seven different texts: 0 and 6, 1 and 2, and 8 and 9 share theirs. The
// five answers must therefore be kept apart by text, not by code.
Text CheckErrorText(int code)
{
    switch (code) {
    case kNothingWrong:
    case kNoMemo:
        return "Nothing is wrong";
    case kNoMonthAndDay:
    case kNoYear:
        return "The check is not dated properly";
    case kNoPayee:
        return "The payee is not stated correctly";
    case kNoFigures:
        return "The numeric amount is not shown";
    case kNoWords:
        return "The amount in words is not shown";
    case kNotSigned:
        return "The check is not properly signed";
    case kFiguresDiffer:
    case kWordsDiffer:
        return "The amounts do not match";
    default:
        return {};
    }
}

Text CheckAmountWords(Money amount)
{
    // Both ends are allowed: 20.00 and 99.99 pass, while 19.99 and 100.00 end the program. The
    // generator redraws such amounts before it calls this.
    if (amount < kSmallestCheckWords || amount > kLargestCheckWords)
        fatalEnd(QStringLiteral("%1: a check amount of %2 cannot be written in words here.")
                     .arg(QString::fromLatin1(kWritingChecksTitle), QString::fromStdString(FormatDollars(amount))));
    return AmountInWords(amount);
}

Text CheckYearText(int calendarYear)
{
    // Adding 100 before the second remainder keeps a negative year within 0 to 99: -1 gives 99.
    const Text lastTwo = TwoDigitString(((calendarYear % 100) + 100) % 100);
    // Comparing as text works because both sides have two digits: 2026 gives "26", 2003 gives
    // "05".
    return lastTwo > "05" ? lastTwo : Text("05");
}

int CheckCalendarYear()
{
    if (YearSetByTest() != 0)
        return YearSetByTest();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 126 is 2026.
    return local.tm_year + 1900;
}

void SetCheckCalendarYear(int year) { YearSetByTest() = year; }

CheckProblem CheckGenerator::generateProblem(Random& rng) const
{
    CheckProblem p;
    const int month = DrawBelow(rng, 12) + 1;
    // Stopping at 28 makes every day valid in every month, February included.
    const int day = DrawBelow(rng, kLatestDay) + 1;
    p.CheckDateText = kMonthNames[static_cast<std::size_t>(month - 1)] + " " + std::to_string(day);
    p.CheckYear = CheckYearText(calendarYear_);
    const int payee = DrawBelow(rng, kPayeeRows) + 1;
    p.CheckPayee = kCheckPayees[static_cast<std::size_t>(payee - 1)];

    RedrawGuard amountGuard(kWritingChecksTitle);
    do {
        amountGuard.nextTry();
        // A draw of 0.4567 gives 45.67 and is kept; 0.1234 gives 12.34 and is drawn again. So is
        // 99.50, though it could be written in words.
        p.CheckAmount = DrawHundredth(rng);
    } while (p.CheckAmount < Money::FromDollars(kLeastCheckDollars) ||
             p.CheckAmount > Money::FromDollars(kMostCheckDollars));
    // Figures and words start from the same amount, so they agree unless an error changes one of
    // them below.
    p.AmountInFigures = p.CheckAmount;
    p.AmountWords = CheckAmountWords(p.CheckAmount);
    p.CheckMemo = kCheckMemos[static_cast<std::size_t>(payee - 1)];
    p.CheckSigned = true;

    // Drawn only once the check is complete, so each case has just one field to spoil. Code 0
    // falls to the default and leaves the check as it is.
    p.CheckErrorCode = DrawBelow(rng, kCheckErrorCodes);
    switch (p.CheckErrorCode) {
    case kNoMonthAndDay: p.CheckDateText.clear(); break;
    case kNoYear: p.CheckYear.clear(); break;
    case kNoPayee: p.CheckPayee.clear(); break;
    // Zero can stand for "not written" because a drawn amount is at least 20.00.
    case kNoFigures: p.AmountInFigures = Money{}; break;
    case kNoWords: p.AmountWords.clear(); break;
    case kNoMemo: p.CheckMemo.clear(); break;
    case kNotSigned: p.CheckSigned = false; break;
    case kFiguresDiffer:
    case kWordsDiffer: {
        // Another amount of at least 20.00; 100.00 is drawn again too, since
        // the words stop at 99.99.
        RedrawGuard guard(kWritingChecksTitle);
        do {
            guard.nextTry();
            p.SecondAmount = DrawHundredth(rng);
        } while (p.SecondAmount == p.CheckAmount || p.SecondAmount < kSmallestCheckWords ||
                 p.SecondAmount > kLargestCheckWords);
        // Only one side changes and CheckAmount stays. With 45.67 and a second amount of 81.20,
        // code 8 shows 81.20 in figures beside the words for 45.67; code 9 does the reverse.
        if (p.CheckErrorCode == kFiguresDiffer)
            p.AmountInFigures = p.SecondAmount;
        else
            p.AmountWords = CheckAmountWords(p.SecondAmount);
        break;
    }
    default: break;
    }
    return p;
}

ChoiceSet CheckChoices(Random& rng, const CheckProblem& p)
{
    // The 10 is the number of error codes and must stay in step with kCheckErrorCodes and
    // CheckErrorText.
    return lessons::DistinctSentenceChoices(rng, p.CheckErrorCode, 10, CheckErrorText, kWritingChecksTitle);
}

// The year is read once, here; a later SetCheckCalendarYear does not reach a generator that
// already exists.
CheckGenerator::CheckGenerator() : calendarYear_(CheckCalendarYear()) {}

CheckQuestion CheckGenerator::buildChoices(const CheckProblem& problem, Random& rng) const
{
    CheckQuestion q;
    q.problem = problem;
    q.choices = CheckChoices(rng, q.problem);
    return q;
}

std::vector<CheckEntry> CheckEntries(const CheckProblem& p)
{
    std::vector<CheckEntry> entries;
    if (!p.CheckDateText.empty())
        entries.push_back({25, 2.1, p.CheckDateText});
    if (!p.CheckYear.empty())
        entries.push_back({33, 2.1, p.CheckYear});
    if (!p.CheckPayee.empty())
        entries.push_back({9, 4.3, p.CheckPayee});
    // The form prints its own "$", so the first character is cut off: "$45.67" becomes "45.67".
    if (p.AmountInFigures != Money{})
        entries.push_back({32, 4.3, FormatDollars(p.AmountInFigures).substr(1)});
    if (!p.AmountWords.empty())
        entries.push_back({3, 5.6, p.AmountWords});
    if (!p.CheckMemo.empty())
        entries.push_back({5.5, 8.5, p.CheckMemo});
    return entries;
}

// Unlike the answer texts, codes 0 and 6 differ here: a missing memo first has to be explained as
// harmless. An unknown code gives no comments, and so no steps.
std::vector<Text> CheckErrorComments(int code)
{
    switch (code) {
    case kNothingWrong:
        return {"All the fields in the above check are filled in correctly, so nothing is wrong with this check."};
    case kNoMonthAndDay:
        return {"Since the first part of the date is not filled in, we can see that the check is not dated "
                "properly."};
    case kNoYear:
        return {"Since the second part of the date is not filled in, we can see that the check is not dated "
                "properly."};
    case kNoPayee:
        return {"Since no name is shown next to ~PAY TO THE ORDER OF~, we can see that the payee is not stated "
                "correctly."};
    case kNoFigures:
        return {"Since nothing is written on the line to the right of the ~$~, we can see that the numeric amount "
                "is not shown."};
    case kNoWords:
        return {"Since nothing is written on the line to the left of ~DOLLARS~, we can see that the amount in "
                "words is not shown."};
    case kNoMemo:
        return {"There is no memo written on the above check.",
                "But since a memo is not required, we can say that nothing is wrong with this check."};
    case kNotSigned:
        return {"The above check contains no signature, so we can see that this check is not properly signed."};
    case kFiguresDiffer:
    case kWordsDiffer:
        return {"The numeric amount on the check is different from the amount written in words.",
                "Therefore, we can say that the amounts do not match."};
    default:
        return {};
    }
}

}  // namespace corvanta::unit6
