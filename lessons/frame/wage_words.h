/*
 * Constant word tables from which the wage lessons build their sentences, with one checked way to
 * read them. Row counts from 1, takes the list's size from its type and ends the program for a row
 * outside it. Some lists are copies of others, so a change to the source list changes those too.
 * The order of rows matters, since a row number is all that picks an entry.
 */
#pragma once
#include <array>

// The word lists of the wage lessons (units 3 and 4): constant data that every
// lesson of a family reads the same way, one table per list. Rows are counted
// from 1, as the lessons draw them with Rand (Row below).

namespace corvanta::lessons {

// The forms of one worker, stored ready for the middle and the start of a sentence, so no text has
// to be capitalized when it is built.
struct Worker {
    const char* name;
    const char* pronoun;             // "he"
    const char* possessive;          // "his"
    const char* capitalPronoun;      // "He"
    const char* capitalPossessive;   // "His"
};

struct Weekday {
    const char* shortName;  // "Mon"
    const char* longName;   // "Monday"
};

// The forms of one job. The past tense stands without its object, so it can be followed by a
// number and the items, as in "cleaned 12 windows"; the rate phrase has the singular.
struct PieceworkJob {
    const char* does;        // "cleans windows"
    const char* pastTense;   // "cleaned"
    const char* items;       // "windows"
    const char* ratePhrase;  // "per window"
};

// Row `row` (from 1) of a list; a row outside the list ends the program.
template <typename T, std::size_t N>
const T& Row(const std::array<T, N>& list, int row);

// Hourly Pay, Overtime Pay and Total Pay.
inline constexpr std::array<Worker, 4> PayWorkers = {{{"Jerry", "he", "his", "He", "His"},
                                                      {"Susan", "she", "her", "She", "Her"},
                                                      {"Todd", "he", "his", "He", "His"},
                                                      {"Zored", "she", "her", "She", "Her"}}};
// The article belongs to the entry, so a sentence takes it as it stands.
inline constexpr std::array<const char*, 3> PayMaleJobs = {"a cook", "a sales clerk", "a construction worker"};
inline constexpr std::array<const char*, 3> PayFemaleJobs = {"a mail clerk", "a secretary", "a programmer"};

// Weekly Time Card I and II.
inline constexpr std::array<Worker, 6> TimeCardWorkers = {{{"Jerry", "he", "his", "He", "His"},
                                                           {"Jay", "he", "his", "He", "His"},
                                                           {"Todd", "he", "his", "He", "His"},
                                                           {"Susan", "she", "her", "She", "Her"},
                                                           {"Zored", "she", "her", "She", "Her"},
                                                           {"Dana", "she", "her", "She", "Her"}}};
// As many rows as TimeCardWorkers, but a separate list: the two can be read with different row
// numbers.
inline constexpr std::array<const char*, 6> TimeCardSurnames = {"Wells",  "Grossman", "Zizid",
                                                               "Thomas", "Tischer",  "Bradley"};
// In the order of the week, so row 1 is Monday and row 5 Friday. Both lengths of a name share a
// row and can't drift apart.
inline constexpr std::array<Weekday, 5> WeekdayNames = {
    {{"Mon", "Monday"}, {"Tue", "Tuesday"}, {"Wed", "Wednesday"}, {"Thu", "Thursday"}, {"Fri", "Friday"}}};

// Salary.
inline constexpr std::array<Worker, 4> SalaryWorkers = PayWorkers;
// Mixes "a" and "an", which is why the article is stored with the job and not added by the
// sentence.
inline constexpr std::array<const char*, 3> SalaryMaleJobs = {"a mechanical engineer", "an accountant",
                                                             "a graphic artist"};
// Shares two jobs with PayFemaleJobs but is a list of its own, so a change there doesn't reach it.
inline constexpr std::array<const char*, 3> SalaryFemaleJobs = {"a court reporter", "a secretary", "a programmer"};
// From the most pays a year to the fewest: 52, 26, 24 and 12.
inline constexpr std::array<const char*, 4> PayPeriodNames = {"weekly", "biweekly", "semimonthly", "monthly"};

// Commission, and Piecework, which reads the same workers and surnames.
inline constexpr std::array<Worker, 6> CommissionWorkers = TimeCardWorkers;
// Differs from TimeCardSurnames in rows 1, 2 and 4, so it can't be a copy like the workers above.
inline constexpr std::array<const char*, 6> CommissionSurnames = {"Pell",     "Blake",   "Zizid",
                                                                 "Thompson", "Tischer", "Bradley"};
inline constexpr std::array<const char*, 6> CommissionProducts = {"real estate", "computer systems", "beauty supplies",
                                                                 "furniture",   "appliances",       "greeting cards"};
// A copy of a copy: changing TimeCardWorkers changes the workers of Commission and Piecework as
// well.
inline constexpr std::array<Worker, 6> PieceworkWorkers = CommissionWorkers;
inline constexpr std::array<const char*, 6> PieceworkSurnames = CommissionSurnames;
// The forms are written out because they don't follow from one another: "works as a chrome plater"
// goes with "plated" and the plain "items", and "gives" with "gave".
inline constexpr std::array<PieceworkJob, 6> PieceworkJobs = {
    {{"cleans windows", "cleaned", "windows", "per window"},
     {"gives haircuts", "gave", "haircuts", "per haircut"},
     {"paints portraits", "painted", "portraits", "per portrait"},
     {"works as a chrome plater", "plated", "items", "per item"},
     {"works as a knife sharpener", "sharpened", "knives", "per knife"},
     {"assembles VCR's", "assembled", "VCR's", "per VCR"}}};

// Graduated Commission (its sixth product repeats the fourth).
inline constexpr std::array<Worker, 6> GradCommissionWorkers = {{{"Bill", "he", "his", "He", "His"},
                                                                 {"Jay", "he", "his", "He", "His"},
                                                                 {"Todd", "he", "his", "He", "His"},
                                                                 {"Lena", "she", "her", "She", "Her"},
                                                                 {"Ann", "she", "her", "She", "Her"},
                                                                 {"Dana", "she", "her", "She", "Her"}}};
// The same as CommissionSurnames except for row 4.
inline constexpr std::array<const char*, 6> GradCommissionSurnames = {"Pell",  "Blake",   "Zizid",
                                                                     "Marin", "Tischer", "Bradley"};
// An even draw over the six rows gives furniture 2 times in 6 and the other products 1 in 6. A
// search for different products must compare the texts, not the rows.
inline constexpr std::array<const char*, 6> GradCommissionProducts = {"lumber",    "computers",  "hardware",
                                                                     "furniture", "appliances", "furniture"};

// Not a template, so its body and the headers it needs stay out of this one. As it never returns,
// Row can't go on to the indexing below with a bad row.
[[noreturn]] void WordListRowMissing(int row, std::size_t size);

// Gives a reference into the list, not a copy, so the list must outlive its use; the tables above
// last as long as the program.
template <typename T, std::size_t N>
const T& Row(const std::array<T, N>& list, int row)
{
    // The test against 1 comes first, so only a positive row is converted to the unsigned type.
    // For a list of 6, rows 1 to 6 pass and become indexes 0 to 5, while 0 and 7 end the program.
    if (row < 1 || static_cast<std::size_t>(row) > N)
        WordListRowMissing(row, N);
    return list[static_cast<std::size_t>(row - 1)];
}

}  // namespace corvanta::lessons
