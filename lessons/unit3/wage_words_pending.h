/*
 * Holds the word tables for pay and time-card problems as constants. Rows are counted from 1, and
 * being inline the tables can be included in several source files without duplicate definitions.
 */
#pragma once
// TEMPORARY until the shared word lists land: replaced by the kit's tables.
#include "lesson_window/engine_state.h"

namespace corvanta::unit3 {

// A row is used as a unit: the pronouns have to agree with the name beside them.
struct PendingWorker {
    const char* name;
    const char* pronoun;
    const char* possessive;
    const char* capitalPossessive;
};
// PayWorker in wage_week.cpp reads the table of this name in lessons, so a change here does not
// reach its words.
inline const Table1<PendingWorker, 1, 4> PayWorkers{{{{"Jerry", "he", "his", "His"},
                                                      {"Susan", "she", "her", "Her"},
                                                      {"Todd", "he", "his", "His"},
                                                      {"Zored", "she", "her", "Her"}}}};
// Each job carries its own article and fits into a sentence whole; a job starting with a vowel
// sound would need "an" in its entry.
inline const Table1<const char*, 1, 3> PayMaleJobs{{{"a cook", "a sales clerk", "a construction worker"}}};
inline const Table1<const char*, 1, 3> PayFemaleJobs{{{"a mail clerk", "a secretary", "a programmer"}}};
inline const Table1<PendingWorker, 1, 6> TimeCardWorkers{{{{"Jerry", "he", "his", ""},
                                                           {"Jay", "he", "his", ""},
                                                           {"Todd", "he", "his", ""},
                                                           {"Susan", "she", "her", ""},
                                                           {"Zored", "she", "her", ""},
                                                           {"Dana", "she", "her", ""}}}};
inline const Table1<const char*, 1, 6> TimeCardSurnames{
    {{"Wells", "Grossman", "Zizid", "Thomas", "Tischer", "Bradley"}}};
struct PendingDay {
    const char* shortName;
    const char* longName;
};
// Monday is row 1 and Friday row 5, the same numbering as the day loops of the time card.
inline const Table1<PendingDay, 1, 5> WeekdayNames{
    {{{"Mon", "Monday"}, {"Tue", "Tuesday"}, {"Wed", "Wednesday"}, {"Thu", "Thursday"}, {"Fri", "Friday"}}}};

}  // namespace corvanta::unit3

