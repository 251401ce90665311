#pragma once
#include "lessons/frame/problem_support.h"
#include "lessons/unit7/savings_forms.h"

#include <vector>

namespace corvanta::unit7 {

using lessons::ChoiceSet;

inline constexpr const char* kWithdrawalsTitle = "Savings Account Withdrawals";

// What can be wrong with a withdrawal slip: the code the generator draws
// (0 to 7) and the one change it makes to the slip.
enum SlipErrorCode {
    kNothingWrong = 0,
    kNoMonthAndDay = 1,
    kNoYear = 2,
    kNoFigures = 3,
    kNoWords = 4,
    kNotSigned = 5,
    kFiguresDiffer = 6,  // another amount in the dollar box
    kWordsDiffer = 7,    // the words of another amount
};
inline constexpr int kSlipErrorCodes = 8;

// The answer that names a slip error; codes 1 and 2 share one text, and so
// do 6 and 7.
Text SlipErrorText(int code);

// The amounts a slip is written for, and the other amount of a mismatch:
// figures of 1.00 or more (0.00 would look like figures left out), words of
// 20.00 to 99.99 (the words line holds two-digit dollars).
inline constexpr Money kSmallestSlipAmount = Money::FromDollars(20);
inline constexpr Money kLargestSlipAmount = Money::FromDollars(99);
inline constexpr Money kLargestWordsAmount = Money::FromCents(9999);
inline constexpr Money kSmallestOtherFigures = Money::FromDollars(1);

// One filled-in slip as GenerateProblem leaves it; an empty text or a zero
// amount is an entry left out.
struct WithdrawalProblem {
    Text DateText;     // "Jan 5", "Oct 28"
    Text YearText;     // "08", written after the form's "20"
    Money Amount;      // the dollar box
    Text AmountWords;  // the words line
    bool Signed = true;
    int SlipError = kNothingWrong;
    Money WordsAmount;  // the amount the words line is written for

    bool operator==(const WithdrawalProblem&) const = default;
};

struct WithdrawalQuestion {
    WithdrawalProblem problem;
    ChoiceSet choices;
    bool operator==(const WithdrawalQuestion&) const = default;
};

class WithdrawalGenerator {
public:
    static constexpr const char* kTitle = kWithdrawalsTitle;
    // GenerateProblem alone: the draws of the worked explanation.
    WithdrawalProblem generateProblem(Random& rng) const;
    // BuildChoices on a drawn problem: the draws that follow it in a question.
    WithdrawalQuestion buildChoices(const WithdrawalProblem& problem, Random& rng) const;
    // GenerateProblem then BuildChoices: five of the six answers, the right
    // one first, all five shuffled (kind 3).
    WithdrawalQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

ChoiceSet WithdrawalChoices(Random& rng, const WithdrawalProblem& p);

// The question above the slip.
inline constexpr const char* kWithdrawalQuestion =
    "Examine the withdrawal slip below, and determine what, if anything, is wrong with the withdrawal slip.";

// The wiper-box comments of the explanation, one pause after each.
std::vector<Text> WithdrawalComments(const WithdrawalProblem& p);

// The date, year, words and figures written on the slip, in drawing order
// (not the signature); entries left out are not listed.
std::vector<FormEntry> WithdrawalSlipEntries(const WithdrawalProblem& p);

}  // namespace corvanta::unit7
