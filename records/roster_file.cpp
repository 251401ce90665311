#include "records/roster_file.h"

#include <algorithm>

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

bool ReadRoster(const std::string& folder, std::vector<RosterEntry>& out, FileError& err)
{
    out.clear();
    std::string contents;
    if (!recfile::readFile(folder, kRosterFileName, contents, err, kRosterMaxBytes))
        return false;
    const std::size_t count = recfile::recordCount(contents, kRosterRecordLength);
    for (std::size_t n = 1; n <= count; ++n) {
        const auto r = recfile::recordAt(contents, kRosterRecordLength, n);
        out.push_back({fieldAt(r, 0, 21), fieldAt(r, 21, 2), {}});
    }
    return true;
}

bool ReadClasses(const std::string& folder, std::vector<ClassEntry>& out, FileError& err)
{
    out.clear();
    std::string contents;
    if (!recfile::readFile(folder, kClassFileName, contents, err, kClassesMaxBytes))
        return false;
    const std::size_t count = recfile::recordCount(contents, kClassRecordLength);
    for (std::size_t n = 1; n <= count; ++n) {
        const auto r = recfile::recordAt(contents, kClassRecordLength, n);
        out.push_back({fieldAt(r, 0, 25), fieldAt(r, 27, 3), fieldAt(r, 30, 2)});
    }
    return true;
}

bool ReadNetworkRoster(const std::string& folder, int classNum, std::vector<RosterEntry>& out, FileError& err)
{
    out.clear();
    std::string contents;
    if (!recfile::readFile(folder, kRosterFileName, contents, err, kNetworkRosterMaxBytes))
        return false;
    const std::size_t count = recfile::recordCount(contents, kNetworkRosterRecordLength);
    for (std::size_t n = 1; n <= count; ++n) {
        const auto r = recfile::recordAt(contents, kNetworkRosterRecordLength, n);
        if (recfile::fieldInt(r.substr(23, 2)) == classNum)
            out.push_back({fieldAt(r, 0, 21), fieldAt(r, 21, 2), fieldAt(r, 25, 6)});
    }
    return true;
}

AddResult FileAddStudent(const std::string& folder, std::string_view name, int& number, FileError& err)
{
    bool full = false;
    number = 0;
    const bool ok = recfile::rewriteFile(folder, kRosterFileName, {}, [&](std::string& contents) {
        contents.resize(recfile::recordCount(contents, kRosterRecordLength) * kRosterRecordLength);
        int free = 1;
        while (free <= kMaxStudents && StudentNumberExists(contents, free))
            ++free;
        if (free > kMaxStudents || recfile::recordCount(contents, kRosterRecordLength) >= kMaxStudents) {
            full = true;
            return false;
        }
        number = free;
        contents += MakeStudentRecord(name, free);
        return true;
    }, err);
    if (!ok)
        return AddResult::Failed;
    return full ? AddResult::Full : AddResult::Added;
}

bool FileDeleteStudent(const std::string& folder, int number, int mode, FileError& err)
{
    if (mode == 2)
        return recfile::keepRecords(folder, kRosterFileName, {}, kRosterRecordLength,
                                    [](std::string_view) { return false; }, err);
    if (mode != 1)
        return true;
    return recfile::keepRecords(folder, kRosterFileName, kRosterWorkFileName, kRosterRecordLength,
                                [&](std::string_view r) { return recfile::fieldInt(r.substr(21, 2)) != number; }, err);
}

bool FileEditStudent(const std::string& folder, int number, std::string_view name, FileError& err)
{
    const std::string field = PadString(name, kNameWidth);
    return recfile::rewriteFile(folder, kRosterFileName, {}, [&](std::string& contents) {
        bool changed = false;
        const std::size_t count = recfile::recordCount(contents, kRosterRecordLength);
        for (std::size_t n = 1; n <= count; ++n) {
            const std::size_t at = (n - 1) * kRosterRecordLength;
            if (recfile::fieldInt(std::string_view(contents).substr(at + 21, 2)) == number) {
                contents.replace(at, kNameWidth, field);
                changed = true;
            }
        }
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
