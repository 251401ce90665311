#pragma once
#include "records/listed_student.h"
#include "records/roster_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records display without its window: display entries built from
// activity records, their sort keys, the sort, and the lines of the records
// window and of the printed report.
namespace corvanta {

// Name (21), yy, mmdd, series code, unit, lesson, attempted, correct,
// minutes, kind (" ", "T" lesson test, "U" unit test).
constexpr std::size_t kDisplayEntryLength = 43;

// The display buffers and sort settings; they outlive the records window.
struct RecordsDisplay {
    std::vector<std::string> entries;  // gDisplayEntries
    std::vector<std::string> keys;     // gDisplayKeys
    int sortType = 1;                  // gSortType: 1 Name, 2 Percent, 3 Date, 4 Lesson
    int sortDirection = 1;             // gSortDirection: 1 increasing, 2 decreasing
    int selection = -1;                // the remembered student number, -1 for all
    // The name field a list showed for the remembered student, when the
    // display is of a student a window listed: a re-sort reads their records
    // again only while the roster still shows them.
    std::optional<std::string> listedName;
    bool listChanged = false;  // a re-sort found the roster no longer showing them
    std::size_t count() const { return entries.size(); }  // gDisplayEntryCount
};
RecordsDisplay& recordsDisplay();
void resetRecordsDisplay();

// Student names by number, read once from the roster for a whole display.
class RosterNames {
public:
    RosterNames() = default;
    // `byClass`: the entries are of the network roster, whose classes share
    // numbers, and a name is looked up by class and number.
    explicit RosterNames(const std::vector<RosterEntry>& roster, bool byClass = false);
    // The 21-character name of the first roster record with the number; empty when none.
    std::string GetStudentName(int number) const;
    // The same for a student of the class when the names are by class;
    // otherwise the class does not count.
    std::string NameInClass(int classNum, int number) const;

private:
    std::vector<std::string> byNumber_;  // index = number; numbers 0-99 only
    bool byClass_ = false;
    std::vector<std::string> byClassAndNumber_;  // index = class * 100 + number
};

// The roster of the data folder; a roster that cannot be read gives no names.
RosterNames ReadRosterNames();
// The names the diagnostic results windows show: the single-user roster's by
// number, or in network mode the network roster's by class and number.
RosterNames ReadResultNames();
// The same, false when the roster could not be read (the failure in err).
bool ReadResultNames(RosterNames& names, recfile::FileError& err);
// The names of a roster read whole, in the form of the mode (by class and
// number in network mode).
RosterNames RosterNamesOf(std::string_view rosterContents, bool network);
// The name of one student from STUDENTS.DAT in the data folder (empty when none).
std::string GetStudentName(int number);

// The fields of a display entry.
struct EntryFields {
    std::string name, year, monthDay, series;
    int unit = 0, lesson = 0, attempted = 0, correct = 0, minutes = 0;
    char kind = ' ';
};
EntryFields ParseDisplayEntry(std::string_view entry);

// The entry of one 25-character activity record: "K1" shows as "R7", and for
// R and V series the test offsets move into the kind. A name missing from the
// roster becomes 21 blanks so the layout holds.
std::string MakeDisplayEntry(std::string_view record, std::string_view nameField);
// The same with blanks for the name and the date (the session list).
std::string MakeSessionEntry(std::string_view record);

// Adds the entry of one 25-character activity record when its student field
// reads as `selection` (every record for -1).
void CollectDisplayEntry(std::vector<std::string>& out, std::string_view record, int selection,
                         const RosterNames& names);
// The entries of the records whose student field reads as `selection` (all for -1), in file order.
std::vector<std::string> CollectDisplayEntries(std::string_view recordsContents, int selection,
                                               const RosterNames& names);
// The same read from RECORDS.DAT of the data folder record by record; a file
// that cannot be read is reported ("Failed in attempt to read file
// RECORDS.DAT") and gives false with no entries.
bool ReadDisplayEntries(int selection, const RosterNames& names, std::vector<std::string>& entries);
// The entries of the student a window listed, read from RECORDS.DAT only
// while the roster, read with the file held, still shows them
// (ReadForListedStudent), and named from that roster. A failure or a changed
// list is told in words ending with `nothingDone` and leaves no entries.
ListedAction ReadListedStudentEntries(const ListedStudent& who, std::vector<std::string>& entries,
                                      const QString& nothingDone);

// 100 when nothing was attempted, else 100 x correct / attempted with halves raised.
int EntryPercent(int attempted, int correct);
// Title used in the Lesson sort order.
std::string GetActivityTitle(std::string_view series, int unit, int lesson, char kind);
// Title shown in the records window and the printed report.
std::string LineActivityTitle(const EntryFields& f);

// Key of an entry for a sort type, ending in its position among the selected
// records; positions are written with `positionWidth` digits (at least 4) so
// that every key differs and equal fields keep the file order.
std::string DisplaySortKey(std::string_view entry, int sortType, std::size_t position, int positionWidth);
// Sorts entries and keys together by the keys: direction 1 increasing, 2
// decreasing, anything else leaves them as they are.
void SortRecordList(std::vector<std::string>& keys, std::vector<std::string>& entries, int direction);

// Collects, keys and sorts the display of `selection` (-1 all, -99 the
// remembered one) into recordsDisplay(); returns the count. A single
// student's records are never sorted by name: the Name order becomes Date.
std::size_t BuildRecordsDisplay(std::string_view recordsContents, const RosterNames& names, int selection);
// The student a display of `selection` shows: -99 is the remembered one.
int DisplaySelection(int selection);
// Keys and sorts entries collected for DisplaySelection(selection) into
// recordsDisplay(), as BuildRecordsDisplay does; returns the count.
std::size_t SortRecordsDisplay(std::vector<std::string> entries, int selection);

// The 98-character line of the records window. A damaged record's numbers
// are clamped to their columns, so every line keeps its width.
std::string FormatRecordLine(std::string_view entry, int passingPercent);
// The 113-character line of the printed report, clamped the same way.
std::string FormatPrintLine(std::string_view entry, int passingPercent);

}  // namespace corvanta
