#include "records/roster_file.h"

#include "platform/cp1252.h"

#include <algorithm>
#include <functional>

namespace corvanta {
namespace {
using recfile::FileError;

std::string fieldAt(std::string_view record, std::size_t pos, std::size_t width)
{
    return std::string(record.substr(pos, width));
}

// The largest file of `records` whole records of `length` bytes and a
// partial one: a longer roster or class list is refused before it is read.
constexpr std::size_t sizeOfAtMost(std::size_t records, std::size_t length) { return (records + 1) * length - 1; }
constexpr std::size_t kRosterMaxBytes = sizeOfAtMost(kMaxStudents, kRosterRecordLength);
constexpr std::size_t kClassesMaxBytes = sizeOfAtMost(kMaxClasses, kClassRecordLength);
// Every class of the list with a full class of students.
constexpr std::size_t kNetworkRosterMaxBytes =
    sizeOfAtMost(std::size_t{kMaxClasses} * kMaxStudents, kNetworkRosterRecordLength);
}  // namespace

std::string MakeStudentRecord(std::string_view name, int number)
{
    return PadString(name, kNameWidth) + PadString(std::to_string(number), 2) + PadString("99", 2);
}

std::string StudentNameFromRecord(std::string_view record) { return PadString(record, kNameWidth); }

bool StudentNumberExists(std::string_view rosterContents, int number)
{
    const std::size_t count = recfile::recordCount(rosterContents, kRosterRecordLength);
    for (std::size_t n = 1; n <= count; ++n)
        if (recfile::fieldInt(recfile::recordAt(rosterContents, kRosterRecordLength, n).substr(21, 2)) == number)
            return true;
    return false;
}

std::string RosterEntry::line() const
{
    return nameField + std::string(kListPad, ' ') + numberField + passwordField;
}

int ClassEntry::passingPercent() const
{
    // Only a field that is a number counts; blanks or text give the default.
    const auto first = percentField.find_first_not_of(' ');
    if (first == std::string::npos || !std::isdigit(static_cast<unsigned char>(percentField[first])))
        return 60;
    return recfile::fieldInt(percentField);
}

std::string ClassEntry::line() const
{
    return nameField + std::string(kListPad, ' ') + percentField + numberField;
}

namespace {
// A number field as the roster's writers write it: digits and blanks only
// (blanks on either side, as the numeric-value rule reads them), whatever
// value it reads as.
bool digitsField(std::string_view field)
{
    bool digit = false;
    for (const char c : field) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != ' ')
            return false;
    }
    return digit;
}

// A number field with a value of 1 to `most`.
bool soundNumber(std::string_view field, int most = 99)
{
    const int v = recfile::fieldInt(field);
    return digitsField(field) && v >= 1 && v <= most;
}

bool noControls(std::string_view field)
{
    return std::none_of(field.begin(), field.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
    });
}

// File ends another program may leave after the last record: end-of-file
// marks and line ends.
std::string_view withoutFileEnds(std::string_view contents)
{
    const auto last = contents.find_last_not_of("\x1A\r\n");
    return contents.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

// How the contents divide into records of `length`: the records run up to the
// end of the record that holds the last byte other than a file end (a
// password may end in such a byte), and what follows them is the tail, of
// file ends only, however long. `whole` is false when that record is cut.
struct RecordsRun {
    std::size_t count = 0;  // records before the tail (when cut, the whole ones)
    bool whole = true;
};
RecordsRun recordsRun(std::string_view contents, std::size_t length)
{
    const std::size_t body = withoutFileEnds(contents).size();
    const std::size_t count = (body + length - 1) / length;
    if (count * length <= contents.size())
        return {count, true};
    return {contents.size() / length, false};
}

// Whether the contents run whole in records of `length` (file ends after
// them) and every one of them passes `form`.
template <typename Form>
bool wholeRunOf(std::string_view contents, std::size_t length, Form form)
{
    const RecordsRun run = recordsRun(contents, length);
    if (!run.whole)
        return false;
    for (std::size_t n = 1; n <= run.count; ++n)
        if (!form(recfile::recordAt(contents, length, n)))
            return false;
    return true;
}

// A record of the roster as far as a save's check is concerned: a name
// without control bytes, and number and class fields of digits, whatever
// class or number they carry.
bool rosterRecordForm(std::string_view r, bool network)
{
    return r.size() == (network ? kNetworkRosterRecordLength : kRosterRecordLength) &&
           noControls(r.substr(0, kNameWidth)) && digitsField(r.substr(21, 2)) && digitsField(r.substr(23, 2));
}

QString blanksTrimmedUpper(std::string_view field)
{
    const auto first = field.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return FromCp1252(field.substr(first, field.find_last_not_of(' ') - first + 1)).toUpper();
}
}  // namespace

bool SoundRosterRecord(std::string_view r, bool network)
{
    if (r.size() != (network ? kNetworkRosterRecordLength : kRosterRecordLength))
        return false;
    const std::string_view classField = r.substr(23, 2);
    return noControls(r.substr(0, kNameWidth)) && soundNumber(r.substr(21, 2)) &&
           soundNumber(classField, kMaxClasses) && (network || recfile::fieldInt(classField) == 99);
}

bool SoundClassRecord(std::string_view r)
{
    return r.size() == kClassRecordLength && noControls(r.substr(0, kClassNameWidth)) &&
           soundNumber(r.substr(30, 2), kMaxClasses);
}

bool SameStudentName(std::string_view a, std::string_view b) { return blanksTrimmedUpper(a) == blanksTrimmedUpper(b); }

namespace {
// What the roster's records of a number (in network mode, of the class too)
// say of a name: one carries it, only others carry the number, or none has
// the number. `counts` picks the records that count.
enum class NumberCarries { Name, OtherName, Nothing };
template <typename Counts>
NumberCarries numberCarries(std::string_view contents, bool network, int classNum, int number,
                            std::string_view nameField, Counts counts)
{
    const std::size_t length = network ? kNetworkRosterRecordLength : kRosterRecordLength;
    const std::size_t count = recfile::recordCount(contents, length);
    bool otherName = false;
    for (std::size_t n = 1; n <= count; ++n) {
        const auto r = recfile::recordAt(contents, length, n);
        if (!counts(r) || recfile::fieldInt(r.substr(21, 2)) != number ||
            (network && recfile::fieldInt(r.substr(23, 2)) != classNum))
            continue;
        if (SameStudentName(r.substr(0, kNameWidth), nameField))
            return NumberCarries::Name;
        otherName = true;
    }
    return otherName ? NumberCarries::OtherName : NumberCarries::Nothing;
}
}  // namespace

RosterShows WhatRosterShows(std::string_view contents, bool network, int classNum, int studentNum,
                            std::string_view nameField)
{
    const auto counts = [network](std::string_view r) { return rosterRecordForm(r, network); };
    switch (numberCarries(contents, network, classNum, studentNum, nameField, counts)) {
    case NumberCarries::Name: return RosterShows::Student;
    case NumberCarries::OtherName: return RosterShows::OtherName;
    case NumberCarries::Nothing: break;
    }
    // Absence is shown only by a roster of whole records and file ends: one
    // cut or damaged (half rewritten, say) shows nothing.
    const std::size_t length = network ? kNetworkRosterRecordLength : kRosterRecordLength;
    return wholeRunOf(contents, length, counts) ? RosterShows::Absent : RosterShows::Nothing;
}

bool ReadRoster(const std::string& folder, std::vector<RosterEntry>& out, FileError& err)
{
    out.clear();
    std::string contents;
    if (!recfile::readFile(folder, kRosterFileName, contents, err, kRosterMaxBytes))
        return false;
    out = RosterEntriesOf(contents, false);
    return true;
}

namespace {
// Reads a list file whole and passes its sound records to `keep`, in file
// order; tells what the file held. A file that reads whole as sound records
// of the other roster form (`otherSound`) and not whole as records of its
// own lists nothing, even where a record of it happens to read as one of
// ours; one cut or damaged in its own form lists its sound records. False
// when it could not be read.
void parseList(std::string_view contents, bool exists, std::size_t length, std::size_t otherLength,
               const std::function<bool(std::string_view)>& sound,
               const std::function<bool(std::string_view)>& otherSound,
               const std::function<void(std::string_view)>& keep, ListFile* state)
{
    const std::size_t body = withoutFileEnds(contents).size();
    const bool otherForm = otherLength > 0 && body > 0 && !recordsRun(contents, length).whole &&
                           wholeRunOf(contents, otherLength, otherSound);
    bool anySound = false;
    const std::size_t count = otherForm ? 0 : recfile::recordCount(contents, length);
    for (std::size_t n = 1; n <= count; ++n) {
        const auto r = recfile::recordAt(contents, length, n);
        if (!sound(r))
            continue;
        anySound = true;
        keep(r);
    }
    if (state)
        *state = !exists     ? ListFile::Missing
                 : body == 0 ? ListFile::Empty
                 : anySound  ? ListFile::Records
                             : ListFile::Unparsed;
}

bool readList(const std::string& folder, const char* name, std::size_t maxBytes, std::size_t length,
              std::size_t otherLength, const std::function<bool(std::string_view)>& sound,
              const std::function<bool(std::string_view)>& otherSound,
              const std::function<void(std::string_view)>& keep, ListFile* state, FileError& err)
{
    std::string contents;
    recfile::FileStamp stamp;
    if (!recfile::readFileStamped(folder, name, contents, stamp, err, maxBytes))
        return false;
    parseList(contents, stamp.exists, length, otherLength, sound, otherSound, keep, state);
    return true;
}

// The network roster's sound students of one class (every class when
// classNum is negative), as a list file is read.
void networkStudents(std::string_view contents, bool exists, int classNum, std::vector<RosterEntry>& out,
                     ListFile* state)
{
    parseList(contents, exists, kNetworkRosterRecordLength, kRosterRecordLength,
              [](std::string_view r) { return SoundRosterRecord(r, true); },
              [](std::string_view r) { return SoundRosterRecord(r, false); },
              [&out, classNum](std::string_view r) {
                  if (classNum < 0 || recfile::fieldInt(r.substr(23, 2)) == classNum)
                      out.push_back({fieldAt(r, 0, 21), fieldAt(r, 21, 2), fieldAt(r, 25, 6), fieldAt(r, 23, 2)});
              },
              state);
}
}  // namespace

bool ReadRosterFile(const std::string& folder, bool network, std::string& contents, recfile::FileStamp& stamp,
                    FileError& err)
{
    return recfile::readFileStamped(folder, kRosterFileName, contents, stamp, err,
                                    network ? kNetworkRosterMaxBytes : kRosterMaxBytes);
}

bool ReadClasses(const std::string& folder, std::vector<ClassEntry>& out, FileError& err, ListFile* state)
{
    out.clear();
    return readList(folder, kClassFileName, kClassesMaxBytes, kClassRecordLength, 0, SoundClassRecord, {},
                    [&out](std::string_view r) {
                        out.push_back({fieldAt(r, 0, 25), fieldAt(r, 27, 3), fieldAt(r, 30, 2)});
                    },
                    state, err);
}

bool ReadNetworkRoster(const std::string& folder, int classNum, std::vector<RosterEntry>& out, FileError& err,
                       ListFile* state)
{
    out.clear();
    std::string contents;
    recfile::FileStamp stamp;
    if (!recfile::readFileStamped(folder, kRosterFileName, contents, stamp, err, kNetworkRosterMaxBytes))
        return false;
    networkStudents(contents, stamp.exists, classNum, out, state);
    return true;
}

std::vector<RosterEntry> RosterEntriesOf(std::string_view contents, bool network)
{
    std::vector<RosterEntry> out;
    if (network) {
        networkStudents(contents, true, -1, out, nullptr);
        return out;
    }
    const std::size_t count = recfile::recordCount(contents, kRosterRecordLength);
    for (std::size_t n = 1; n <= count; ++n) {
        const auto r = recfile::recordAt(contents, kRosterRecordLength, n);
        out.push_back({fieldAt(r, 0, 21), fieldAt(r, 21, 2), {}, {}});
    }
    return out;
}

AddResult FileAddStudent(const std::string& folder, std::string_view name, int& number, FileError& err,
                         const NumbersHoldingWork& holdingWork,
                         const std::function<bool(int number, FileError& err)>& clearFirst)
{
    bool full = false, cleared = true, nameTaken = false;
    FileError clearErr;
    number = 0;
    const bool ok = recfile::rewriteFile(folder, kRosterFileName, {}, [&](std::string& contents) {
        contents.resize(recfile::recordCount(contents, kRosterRecordLength) * kRosterRecordLength);
        // Another copy may have given the name since the window read its list.
        if (NameOnRoster(contents, name)) {
            nameTaken = true;
            return false;
        }
        int lowestFree = 0, clean = 0;
        for (int n = 1; n <= kMaxStudents && clean == 0; ++n) {
            if (StudentNumberExists(contents, n))
                continue;
            if (lowestFree == 0)
                lowestFree = n;
            if (!holdingWork.test(static_cast<std::size_t>(n)))
                clean = n;
        }
        if (lowestFree == 0 || recfile::recordCount(contents, kRosterRecordLength) >= kMaxStudents) {
            full = true;
            return false;
        }
        const int free = clean != 0 ? clean : lowestFree;
        if (clean == 0 && clearFirst && !clearFirst(free, clearErr)) {
            cleared = false;
            return false;
        }
        number = free;
        contents += MakeStudentRecord(name, free);
        return true;
    }, err);
    if (!cleared)
        err = clearErr;
    if (!ok || !cleared)
        return AddResult::Failed;
    return nameTaken ? AddResult::NameTaken : full ? AddResult::Full : AddResult::Added;
}

bool NameOnRoster(std::string_view rosterContents, std::string_view name, int exceptNumber)
{
    const std::size_t count = recfile::recordCount(rosterContents, kRosterRecordLength);
    for (std::size_t n = 1; n <= count; ++n) {
        const auto r = recfile::recordAt(rosterContents, kRosterRecordLength, n);
        if ((exceptNumber < 1 || recfile::fieldInt(r.substr(21, 2)) != exceptNumber) &&
            SameStudentName(r.substr(0, kNameWidth), name))
            return true;
    }
    return false;
}

bool ListedStudentStands(std::string_view rosterContents, bool network, int classNum, int number,
                         std::string_view shownName)
{
    // Every record the window could have listed counts, sound or not.
    const auto every = [](std::string_view) { return true; };
    const NumberCarries carries = numberCarries(rosterContents, network, classNum, number, shownName, every);
    switch (carries) {
    case NumberCarries::Name: return true;
    case NumberCarries::OtherName: return false;
    case NumberCarries::Nothing: break;
    }
    return SameStudentName(shownName, {});
}

bool NumberOnRoster(std::string_view rosterContents, bool network, int classNum, int number)
{
    const auto every = [](std::string_view) { return true; };
    return numberCarries(rosterContents, network, classNum, number, {}, every) != NumberCarries::Nothing;
}

bool KeepOtherStudents(recfile::HeldFile& roster, int number, int mode, FileError& err)
{
    if (mode == 2)
        return roster.keep(kRosterRecordLength, [](std::string_view) { return false; }, {}, err);
    if (mode != 1)
        return true;
    return roster.keep(kRosterRecordLength,
                       [&](std::string_view r) { return recfile::fieldInt(r.substr(21, 2)) != number; },
                       kRosterWorkFileName, err);
}

bool FileDeleteStudent(const std::string& folder, int number, int mode, FileError& err)
{
    return recfile::holdFile(folder, kRosterFileName, [&](recfile::HeldFile& roster, FileError& e) {
        return KeepOtherStudents(roster, number, mode, e);
    }, err);
}

bool FileEditStudent(const std::string& folder, int number, std::string_view shownName, std::string_view name,
                     RosterEdit& outcome, FileError& err)
{
    const std::string field = PadString(name, kNameWidth);
    outcome = RosterEdit::Renamed;
    return recfile::rewriteFile(folder, kRosterFileName, {}, [&](std::string& contents) {
        if (NameOnRoster(contents, name, number)) {
            outcome = RosterEdit::NameTaken;
            return false;
        }
        bool changed = false;
        const std::size_t count = recfile::recordCount(contents, kRosterRecordLength);
        for (std::size_t n = 1; n <= count; ++n) {
            const std::size_t at = (n - 1) * kRosterRecordLength;
            const std::string_view r = std::string_view(contents).substr(at, kRosterRecordLength);
            if (recfile::fieldInt(r.substr(21, 2)) == number && SameStudentName(r.substr(0, kNameWidth), shownName)) {
                contents.replace(at, kNameWidth, field);
                changed = true;
            }
        }
        if (!changed)
            outcome = NumberOnRoster(contents, false, 99, number) ? RosterEdit::NumberTaken : RosterEdit::NumberFree;
        return changed;
    }, err);
}

std::string UnscramblePassword(std::string_view stored, int offset)
{
    const auto first = stored.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = stored.find_last_not_of(' ');
    std::string out;
    for (const char c : stored.substr(first, last - first + 1))
        out.push_back(static_cast<char>(static_cast<unsigned char>(c) - offset));
    return out;
}

}  // namespace corvanta
