#pragma once
#include "lessons/frame/problem_support.h"

#include <array>
#include <vector>

namespace corvanta::unit6 {

using lessons::ChoiceSet;

inline constexpr const char* kWritingChecksTitle = "Writing Checks";

// The lesson's word lists; a payee and its memo share an index.
inline const std::array<Text, 5> kCheckPayees{"Marty's Department Store", "Joe's Grocery Store", "NI Electric",
                                              "Anytown Water Dept.", "Toys Etc."};
inline const std::array<Text, 5> kCheckMemos{"Clothing", "Food", "Electric", "Water", "B-day Gift"};
inline const std::array<Text, 12> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// What can be wrong with a check (CheckErrorCode); 0 and 6 are correct checks.
enum CheckError : int {
    kNothingWrong = 0,
    kNoMonthAndDay = 1,
    kNoYear = 2,
    kNoPayee = 3,
    kNoFigures = 4,
    kNoWords = 5,
    kNoMemo = 6,
    kNotSigned = 7,
    kFiguresDiffer = 8,
    kWordsDiffer = 9,
};

// The answer text that names an error code; the empty text for any other code.
Text CheckErrorText(int code);

// The amounts a check writes in words: 20.00 to 99.99.
inline constexpr Money kSmallestCheckWords = Money::FromDollars(20);
inline constexpr Money kLargestCheckWords = Money::FromCents(9999);
// The check's amount in words; an amount outside the lesson's range ends the
// program naming the lesson.
Text CheckAmountWords(Money amount);

// The two digits written after the printed "20" of the check's year: the
// calendar year's last two, but "05" when they are not above "05".
Text CheckYearText(int calendarYear);

// One check as GenerateProblem leaves it, its one error already applied.
struct CheckProblem {
    Text CheckDateText;  // "Mar 7"; empty for error 1
    Text CheckYear;      // "26"; empty for error 2
    Text CheckPayee;     // empty for error 3
    Money CheckAmount;   // 20.00 to 99.00, what the check was written for
    Money AmountInFigures;  // 0 for error 4, SecondAmount for error 8
    Text AmountWords;       // empty for error 5, words of SecondAmount for error 9
    Text CheckMemo;         // empty for error 6
    bool CheckSigned = true;  // false for error 7
    int CheckErrorCode = 0;
    Money SecondAmount;  // errors 8 and 9: 20.00 to 99.99, not the check amount

    bool operator==(const CheckProblem&) const = default;
};

struct CheckQuestion {
    CheckProblem problem;
    ChoiceSet choices;
    bool operator==(const CheckQuestion&) const = default;
};

// BuildChoices: the right text first, then four other texts drawn from the
// codes until each is new; the answer step shuffles all five (kind 3).
ChoiceSet CheckChoices(Random& rng, const CheckProblem& p);

class CheckGenerator {
public:
    static constexpr const char* kTitle = kWritingChecksTitle;
    // The year the check is written in (the clock's, or a test's).
    explicit CheckGenerator(int calendarYear) : calendarYear_(calendarYear) {}
    // The lesson's: the year of CheckCalendarYear.
    CheckGenerator();
    // GenerateProblem alone: the draws of the worked explanation.
    CheckProblem generateProblem(Random& rng) const;
    // BuildChoices on a drawn problem: the draws that follow it in a question.
    CheckQuestion buildChoices(const CheckProblem& problem, Random& rng) const;
    // GenerateProblem then BuildChoices: five different answer texts, all
    // shuffled by the answer step (kind 3), the right one first.
    CheckQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }

private:
    int calendarYear_;
};

// The calendar year the lesson writes its checks in: today's, unless a test
// has set one.
int CheckCalendarYear();
void SetCheckCalendarYear(int year);  // 0 returns to today's year

// One entry written on the check in red: top-left corner in the check's
// scale, and its text.
struct CheckEntry {
    double x = 0, y = 0;
    Text text;
};

// The entries of the check that are present, signature left out.
std::vector<CheckEntry> CheckEntries(const CheckProblem& p);

// The explanation's comments after its opening one, one per step.
std::vector<Text> CheckErrorComments(int code);

}  // namespace corvanta::unit6
