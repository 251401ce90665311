/*
 * Holds the word lists from which the wage problems build their sentences, together with the
 * lookup that reads them. A problem can keep plain row numbers, counted from 1, and Row turns such
 * a number into the entry. The order of a list is therefore part of its meaning: moving an entry
 * changes the text that a stored row number gives.
 */
#pragma once
// TEMPORARY until the kit's shared wage word lists are on main: the same
// names and strings, replaced by lessons/frame/wage_words.h at the merge.
#include <array>
#include <cstddef>

#include "platform/fatal.h"

namespace corvanta::lessons {

// The pronoun forms are stored with the name so that a sentence can take its grammar from the same
// row as its subject.
struct Worker {
    const char* name;
    const char* pronoun;
    const char* possessive;
    const char* capitalPronoun;
    const char* capitalPossessive;
};

// The four phrases of a row must agree with each other. They are written out because they can't be
// derived: "works as a knife sharpener" goes with "sharpened", "knives" and "per knife".
struct PieceworkJob {
    const char* does;
    const char* pastTense;
    const char* items;
    const char* ratePhrase;
};

// Looks up a 1-based row: in a list of four, 1 gives the first entry, 4 the last, and 0 or 5 ends
// the program. The result refers into the list itself, so the list must outlive it.
template <typename T, std::size_t N>
const T& Row(const std::array<T, N>& list, int row)
{
    // Zero needs the test before the cast, since it would pass the upper bound and then make row -
    // 1 wrap to a huge index.
    if (row < 1 || static_cast<std::size_t>(row) > N)
        fatalEnd();
    return list[static_cast<std::size_t>(row - 1)];
}

inline constexpr std::array<Worker, 4> SalaryWorkers = {{{"Jerry", "he", "his", "He", "His"},
                                                         {"Susan", "she", "her", "She", "Her"},
                                                         {"Todd", "he", "his", "He", "His"},
                                                         {"Zored", "she", "her", "She", "Her"}}};
// This list and SalaryFemaleJobs have the same length, so one range of job rows fits both,
// whichever the worker's pronoun selects.
inline constexpr std::array<const char*, 3> SalaryMaleJobs = {"a mechanical engineer", "an accountant",
                                                             "a graphic artist"};
inline constexpr std::array<const char*, 3> SalaryFemaleJobs = {"a court reporter", "a secretary", "a programmer"};
// Row 2, "biweekly", belongs to the 26 in PeriodsPerYear, so the two lists can only be reordered
// together.
inline constexpr std::array<const char*, 4> PayPeriodNames = {"weekly", "biweekly", "semimonthly", "monthly"};
inline constexpr std::array<Worker, 6> CommissionWorkers = {{{"Jerry", "he", "his", "He", "His"},
                                                             {"Jay", "he", "his", "He", "His"},
                                                             {"Todd", "he", "his", "He", "His"},
                                                             {"Susan", "she", "her", "She", "Her"},
                                                             {"Zored", "she", "her", "She", "Her"},
                                                             {"Dana", "she", "her", "She", "Her"}}};
inline constexpr std::array<const char*, 6> CommissionSurnames = {"Pell",     "Blake",   "Zizid",
                                                                 "Thompson", "Tischer", "Bradley"};
inline constexpr std::array<const char*, 6> CommissionProducts = {"real estate", "computer systems", "beauty supplies",
                                                                 "furniture",   "appliances",       "greeting cards"};
// A copy of the commission list, which must stay declared above it; an edit there changes the
// piecework names too.
inline constexpr std::array<Worker, 6> PieceworkWorkers = CommissionWorkers;
inline constexpr std::array<const char*, 6> PieceworkSurnames = CommissionSurnames;
inline constexpr std::array<PieceworkJob, 6> PieceworkJobs = {
    {{"cleans windows", "cleaned", "windows", "per window"},
     {"gives haircuts", "gave", "haircuts", "per haircut"},
     {"paints portraits", "painted", "portraits", "per portrait"},
     {"works as a chrome plater", "plated", "items", "per item"},
     {"works as a knife sharpener", "sharpened", "knives", "per knife"},
     {"assembles VCR's", "assembled", "VCR's", "per VCR"}}};
inline constexpr std::array<Worker, 6> GradCommissionWorkers = {{{"Bill", "he", "his", "He", "His"},
                                                                 {"Jay", "he", "his", "He", "His"},
                                                                 {"Todd", "he", "his", "He", "His"},
                                                                 {"Lena", "she", "her", "She", "Her"},
                                                                 {"Ann", "she", "her", "She", "Her"},
                                                                 {"Dana", "she", "her", "She", "Her"}}};
inline constexpr std::array<const char*, 6> GradCommissionSurnames = {"Pell",  "Blake",   "Zizid",
                                                                     "Marin", "Tischer", "Bradley"};
inline constexpr std::array<const char*, 6> GradCommissionProducts = {"lumber",    "computers",  "hardware",
                                                                     "furniture", "appliances", "furniture"};

}  // namespace corvanta::lessons
