/*
 * Turns the fixed-length activity records of RECORDS.DAT into display entries of 43 characters,
 * orders them by text keys and lays them out as lines for the window or for print.
 * MakeDisplayEntry builds an entry from a record and a name, and ParseDisplayEntry cuts it back
 * into fields by the same offsets, so the two must change together. The shared RecordsDisplay
 * holds the entries shown, their keys, the sort choice and the selection; SortRecordsDisplay
 * refills it. A selection is a student number, -1 for every student or -99 for the selection
 * already in force.
 */
#include "records/records_display.h"

#include "lesson_window/engine_state.h"
#include "records/activity_record.h"
#include "records/fixed_fields.h"
#include "records/records_io.h"
#include "records/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace corvanta {
namespace {


// The numeric-value rule, quick for the usual all-digit field.
int fieldValue(std::string_view field)
{
    // An empty field gives 0. A blank, a sign or any other non-digit hands the whole field to
    // fieldInt, dropping what was summed so far. The sum has no overflow check: the fields read
    // here are two or three characters wide.
    int v = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return recfile::fieldInt(field);
        v = v * 10 + (c - '0');
    }
    return v;
}

std::string zeroPadded(long long v, int width)
{
    // The width is a minimum: 4 at width 2 gives "04", but 123 at width 2 stays "123".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", width, v);
    return buf;
}

bool knownCell(int unit, int lesson) { return unit >= 1 && unit <= 20 && lesson >= 1 && lesson <= 20; }

// The series stands first in a raw record, so a whole record can be passed as well as the
// two-character field.
bool seriesRV(std::string_view series) { return !series.empty() && (series[0] == 'R' || series[0] == 'V'); }

std::string unitShortName(int unit) { return unit >= 1 && unit <= 20 ? engine().gUnitShortName[unit] : std::string(); }

std::string shortTitle(int unit, int lesson)
{
    return knownCell(unit, lesson) ? engine().gCatalogShortTitle(unit, lesson) : std::string();
}

std::string kindText(char kind) { return kind == 'T' ? "Lesson Test" : kind == 'U' ? "Unit Test" : "Practice"; }

char practiceGrade(int attempted, int percent)
{
    if (attempted < 5)
        return ' ';
    return percent >= 90 ? 'A' : percent >= 80 ? 'B' : percent >= 70 ? 'C' : 'D';
}

}  // namespace

RecordsDisplay& recordsDisplay()
{
    static RecordsDisplay display;
    return display;
}

// Assigns into the one static object, so references taken earlier stay valid and see the defaults.
void resetRecordsDisplay() { recordsDisplay() = RecordsDisplay{}; }

RosterNames::RosterNames(const std::vector<RosterEntry>& roster, bool byClass) : byNumber_(100), byClass_(byClass)
{
    if (byClass_)
        byClassAndNumber_.resize(100 * 100);
    // Slots taken are marked apart from the names, so that a first record whose name comes out
    // empty still keeps its slot from later ones.
    std::vector<bool> seen(byClass_ ? 100 * 100 : 100, false);
    for (const RosterEntry& r : roster) {
        const int n = r.number(), c = byClass_ ? r.classNum() : 0;
        if (n < 0 || n > 99 || c < 0 || c > 99)
            continue;
        // Class 3, number 7 gives slot 307. Without classes c is 0, so the slot is the number
        // itself and stays within the 100 names.
        const auto at = static_cast<std::size_t>(c * 100 + n);
        if (seen[at])
            continue;  // the first record with a number names it
        seen[at] = true;
        (byClass_ ? byClassAndNumber_ : byNumber_)[at] = StudentNameFromRecord(r.nameField);
    }
}

std::string RosterNames::NameInClass(int classNum, int number) const
{
    // Without class keys the class number is ignored and the number alone decides.
    if (!byClass_)
        return GetStudentName(number);
    if (classNum < 0 || classNum > 99 || number < 0 || number > 99)
        return {};
    return byClassAndNumber_[static_cast<std::size_t>(classNum * 100 + number)];
}

// A table built by class leaves byNumber_ as 100 empty strings, so this gives an empty name there;
// such a table is asked through NameInClass.
std::string RosterNames::GetStudentName(int number) const
{
    if (number < 0 || static_cast<std::size_t>(number) >= byNumber_.size())
        return {};
    return byNumber_[static_cast<std::size_t>(number)];
}

RosterNames ReadRosterNames()
{
    std::vector<RosterEntry> roster;
    recfile::FileError err;
    const std::string folder = dataFolder();
    if (!withRetry([&](recfile::FileError& e) { return ReadRoster(folder, roster, e); }, err))
        roster.clear();
    return RosterNames(roster);
}

RosterNames ReadResultNames()
{
    RosterNames names;
    recfile::FileError err;
    ReadResultNames(names, err);
    return names;
}

// Replaces `names` even when the read fails: the table then holds only empty names, so a caller
// that must tell this from an empty roster needs the result. The mode is taken once, so the reader
// chosen and the way the table is keyed agree.
bool ReadResultNames(RosterNames& names, recfile::FileError& err)
{
    const bool network = networkMode();
    std::vector<RosterEntry> roster;
    const std::string folder = dataFolder();
    const bool read = withRetry([&](recfile::FileError& e) {
        return network ? ReadNetworkRoster(folder, -1, roster, e) : ReadRoster(folder, roster, e);
    }, err);
    if (!read)
        roster.clear();
    names = RosterNames(roster, network);
    return read;
}

RosterNames RosterNamesOf(std::string_view rosterContents, bool network)
{
    return RosterNames(RosterEntriesOf(rosterContents, network), network);
}

// Reads the roster file on each call; to name many records, build one RosterNames and ask that.
std::string GetStudentName(int number) { return ReadRosterNames().GetStudentName(number); }

EntryFields ParseDisplayEntry(std::string_view e)
{
    std::string padded;
    // A short entry is padded first, as substr throws when it starts past the end and e[42] is not
    // checked. `padded` is declared outside the block because e goes on pointing into it.
    if (e.size() < kDisplayEntryLength) {
        padded = PadString(e, kDisplayEntryLength);
        e = padded;
    }
    EntryFields f;
    f.name = e.substr(0, 21);
    f.year = e.substr(21, 2);
    f.monthDay = e.substr(23, 4);
    f.series = e.substr(27, 2);
    f.unit = fieldValue(e.substr(29, 2));
    f.lesson = fieldValue(e.substr(31, 2));
    f.attempted = fieldValue(e.substr(33, 3));
    f.correct = fieldValue(e.substr(36, 3));
    f.minutes = fieldValue(e.substr(39, 3));
    f.kind = e[42];
    return f;
}

std::string MakeDisplayEntry(std::string_view record, std::string_view nameField)
{
    std::string r = PadString(record, kActivityRecordLength);
    // Done before the series test below, so these records also have their test numbers decoded.
    if (r.compare(0, 2, "K1") == 0)
        r.replace(0, 2, "R7");
    char kind = ' ';
    if (seriesRV(r)) {
        const std::string_view v(r);
        const int lesson = fieldValue(v.substr(14, 2));
        const int unit = fieldValue(v.substr(12, 2));
        // A test is stored as a lesson or unit number raised by 50: unit 03, lesson 54 becomes
        // kind T, lesson 04, and unit 53, lesson 12 becomes kind U, unit 03. The lesson is looked
        // at first, so when both are raised only the lesson is lowered. Two digits replace two,
        // which keeps the later columns in place.
        if (lesson >= 51) {
            kind = 'T';
            r.replace(14, 2, zeroPadded(lesson - 50, 2));
        } else if (unit >= 51) {
            kind = 'U';
            r.replace(12, 2, zeroPadded(unit - 50, 2));
        }
    }
    std::string entry;
    entry.reserve(kDisplayEntryLength);
    AppendPadded(entry, nameField, 21);
    // The record has month and day before the year; the entry puts the year first, so that the six
    // characters compare as text in date order within a century. The last 13 characters are unit,
    // lesson, attempted, correct and minutes, copied unchanged in their order.
    entry.append(r, 10, 2).append(r, 6, 4).append(r, 0, 2).append(r, 12, 13);
    entry += kind;
    return entry;
}

std::string MakeSessionEntry(std::string_view record)
{
    std::string entry = MakeDisplayEntry(record, {});
    // Blanks the name (21 characters) and the date (6); the series and all after it stay.
    std::fill(entry.begin(), entry.begin() + 27, ' ');
    return entry;
}

void CollectDisplayEntry(std::vector<std::string>& out, std::string_view record, int selection,
                         const RosterNames& names)
{
    const int student = fieldValue(record.substr(4, 2));
    if (selection != -1 && student != selection)
        return;
    out.push_back(MakeDisplayEntry(record, names.GetStudentName(student)));
}

std::vector<std::string> CollectDisplayEntries(std::string_view contents, int selection, const RosterNames& names)
{
    std::vector<std::string> out;
    const std::size_t count = recfile::recordCount(contents, kActivityRecordLength);
    for (std::size_t n = 1; n <= count; ++n)
        CollectDisplayEntry(out, recfile::recordAt(contents, kActivityRecordLength, n), selection, names);
    return out;
}

int EntryPercent(int attempted, int correct)
{
    // Nothing attempted counts as 100, which also avoids dividing by zero. Otherwise halves go up:
    // 1 of 8 is 12.5 and gives 13.
    if (attempted == 0)
        return 100;
    return static_cast<int>(std::floor(100.0 * correct / attempted + 0.5));
}

std::string GetActivityTitle(std::string_view series, int unit, int lesson, char kind)
{
    if (kind == 'U')
        return "Unit Test: " + unitShortName(unit);
    if (seriesRV(series))
        return shortTitle(unit, lesson);
    return lesson == 99 ? "Test...various prob types" : std::string();
}

std::string LineActivityTitle(const EntryFields& f)
{
    if (seriesRV(f.series)) {
        if (f.kind == 'U')
            return "Unit " + std::to_string(f.unit) + ": " + unitShortName(f.unit);
        return shortTitle(f.unit, f.lesson);
    }
    return f.unit == 99 ? "Test...various prob types" : std::string();
}

std::string DisplaySortKey(std::string_view entry, int sortType, std::size_t position, int positionWidth)
{
    std::string padded;
    if (entry.size() < kDisplayEntryLength) {
        padded = PadString(entry, kDisplayEntryLength);
        entry = padded;
    }
    // The position comes last in every key, so equal entries keep their file order when ascending
    // and reverse it when descending. Equal widths are needed because the keys compare as text:
    // unpadded, "10" would come before "9".
    const std::string pos = zeroPadded(static_cast<long long>(position), std::max(positionWidth, 4));
    const std::string_view name = entry.substr(0, 21), date = entry.substr(21, 6);
    std::string key;
    key.reserve(64);
    switch (sortType) {
    case 1: key.append(name).append(date).append(pos); return key;
    case 3: key.append(date).append(name).append(pos); return key;
    default: break;
    }
    const EntryFields f = ParseDisplayEntry(entry);
    switch (sortType) {
    case 2: {
        // Three blanks sort before any digit, so entries with nothing attempted come first when
        // ascending, although EntryPercent shows them as 100. 2 of 3 gives "067".
        std::string percent = "   ";
        if (f.attempted != 0)  // halves away from zero
            percent = zeroPadded(std::llround(100.0 * f.correct / f.attempted), 3);
        key.append(percent).append(name).append(date).append(pos);
        return key;
    }
    case 4:
        key.append(GetActivityTitle(f.series, f.unit, f.lesson, f.kind)).append(name).append(date).append(pos);
        return key;
    default: return {};
    }
}

void SortRecordList(std::vector<std::string>& keys, std::vector<std::string>& entries, int direction)
{
    // 1 is ascending and 2 descending; any other value leaves both lists as they are.
    if (direction != 1 && direction != 2)
        return;
    const std::size_t n = std::min(keys.size(), entries.size());
    std::vector<std::size_t> order(n);
    // Indices are sorted rather than strings, so that one order can be applied to both lists and
    // each entry stays beside its key.
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The keys differ from one another, so this is the order the pairwise
    // exchange of the records window gives, in n log n.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return direction == 1 ? keys[a] < keys[b] : keys[b] < keys[a];
    });
    std::vector<std::string> k(n), e(n);
    for (std::size_t i = 0; i < n; ++i) {
        k[i] = std::move(keys[order[i]]);
        e[i] = std::move(entries[order[i]]);
    }
    std::move(k.begin(), k.end(), keys.begin());
    std::move(e.begin(), e.end(), entries.begin());
}

bool ReadDisplayEntries(int selection, const RosterNames& names, std::vector<std::string>& entries)
{
    recfile::FileError err;
    // The first callback empties the list because a read that fails part-way has already delivered
    // records, and a new try delivers them again from the start.
    if (visitDataRecords(
            kRecordsFileName, kActivityRecordLength, [&] { entries.clear(); },
            [&](std::string_view record) { CollectDisplayEntry(entries, record, selection, names); }, err))
        return true;
    entries.clear();
    reportReadFailure(QStringLiteral("RECORDS.DAT"), err);
    return false;
}

ListedAction ReadListedStudentEntries(const ListedStudent& who, std::vector<std::string>& entries,
                                      const QString& nothingDone)
{
    // The records are named from the roster the check read while they were held.
    std::string roster, theirs;
    const ListedAction read = ReadForListedStudent(
        kRecordsFileName, QStringLiteral("RECORDS.DAT"), who, kActivityRecordLength, [&] { theirs.clear(); },
        [&](std::string_view record) {
            // Whole records are joined end to end, so the result has the layout of the data file
            // and CollectDisplayEntries can split it by length.
            if (fieldValue(record.substr(4, 2)) == who.number)
                theirs += record;
        },
        roster, nothingDone);
    entries.clear();
    if (read == ListedAction::Done)
        entries = CollectDisplayEntries(theirs, who.number, RosterNamesOf(roster, false));
    return read;
}

int DisplaySelection(int selection) { return selection == -99 ? recordsDisplay().selection : selection; }

std::size_t BuildRecordsDisplay(std::string_view contents, const RosterNames& names, int selection)
{
    // Resolved before collecting, since the collection compares the number itself and -99 would
    // match no student.
    selection = DisplaySelection(selection);
    return SortRecordsDisplay(CollectDisplayEntries(contents, selection, names), selection);
}

std::size_t SortRecordsDisplay(std::vector<std::string> entries, int selection)
{
    RecordsDisplay& d = recordsDisplay();
    selection = DisplaySelection(selection);
    d.selection = selection;
    // One student's entries share a name, so sorting by name changes to sorting by date. The
    // change is stored and remains when all students are shown again.
    if (selection != -1 && d.sortType == 1)
        d.sortType = 3;
    d.entries = std::move(entries);
    d.keys.clear();
    d.keys.reserve(d.entries.size());
    // The digits of the largest position: 12345 entries give width 5. DisplaySortKey raises
    // anything below 4 to 4.
    const int width = static_cast<int>(std::to_string(d.entries.size()).size());
    for (std::size_t i = 0; i < d.entries.size(); ++i)
        d.keys.push_back(DisplaySortKey(d.entries[i], d.sortType, i + 1, width));
    if (!d.entries.empty() && d.sortType >= 1 && d.sortType <= 4)
        SortRecordList(d.keys, d.entries, d.sortDirection);
    return d.entries.size();
}

namespace {
// The columns both lines share after the title: activity, counts, percent.
void appendCounts(std::string& line, const EntryFields& f, int percent, int correctWidth)
{
    line += "  ";
    AppendPadded(line, kindText(f.kind), 11);
    line += ' ';
    AppendRight(line, f.attempted, 3);
    line += "  ";
    AppendRight(line, f.correct, correctWidth);
    line += "  ";
    AppendRight(line, percent, 4);
    line += "  ";
}

void appendNameDateTitle(std::string& line, const EntryFields& f, std::size_t titleWidth)
{
    AppendPadded(line, f.name, 16);
    line += "  ";
    line += f.monthDay;
    line += f.year;
    line += "  ";
    AppendPadded(line, LineActivityTitle(f), titleWidth);
}

// Where the window's line and the printed line differ: the title's width and
// the spacing of the verdict, grade and minutes columns.
struct LineLayout {
    // Used only to reserve memory; it neither pads nor cuts the line.
    std::size_t length;
    std::size_t titleWidth;
    // For the minutes to line up on test and practice lines, verdictIndent + 5 (the verdict's
    // width) must equal gradeIndent + 1 + gradeTail.
    std::size_t verdictIndent;
    std::size_t gradeIndent;
    std::size_t gradeTail;
    int minutesWidth;
};

std::string formatLine(std::string_view entry, int passingPercent, const LineLayout& layout)
{
    const EntryFields f = ParseDisplayEntry(entry);
    // The verdict and grade go by the real percentage; only what is shown is clamped.
    const int percent = EntryPercent(f.attempted, f.correct);
    std::string line;
    line.reserve(layout.length + 2);
    appendNameDateTitle(line, f, layout.titleWidth);
    // With more correct than attempted the percentage can outgrow its column: 999 of 1 is 99900.
    appendCounts(line, f, ClampToWidth(percent, 4), 4);
    if (f.kind == 'T' || f.kind == 'U') {
        line.append(layout.verdictIndent, ' ');
        line += percent >= passingPercent ? "Yes  " : "No   ";
    } else {
        line.append(layout.gradeIndent, ' ');
        line += practiceGrade(f.attempted, percent);
        line.append(layout.gradeTail, ' ');
    }
    AppendRight(line, f.minutes, layout.minutesWidth);
    return line;
}
}  // namespace

std::string FormatRecordLine(std::string_view entry, int passingPercent)
{
    // The columns add up to the length: 26 for name and date, 24 title, 31 counts, 14 verdict or
    // grade (9 + 5 or 3 + 1 + 10) and 3 minutes make 98. Change one width and the others must
    // follow.
    return formatLine(entry, passingPercent, {98, 24, 9, 3, 10, 3});
}

std::string FormatPrintLine(std::string_view entry, int passingPercent)
{
    // Here 26 + 36 + 31 + 16 + 4 make 113, the 16 being 11 + 5 or 4 + 1 + 11.
    return formatLine(entry, passingPercent, {113, 36, 11, 4, 11, 4});
}

}  // namespace corvanta
