#pragma once
#include "records/fixed_fields.h"
#include "records/record_file.h"

#include <bitset>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The roster STUDENTS.DAT (single-user records of 25 characters, network
// records of 31) and the class list CLASSES.DAT (32 characters, network).
// Only the single-user roster is written by this program.
namespace corvanta {

constexpr std::size_t kRosterRecordLength = 25;
constexpr std::size_t kNetworkRosterRecordLength = 31;
constexpr std::size_t kClassRecordLength = 32;
constexpr int kNameWidth = 21;
constexpr int kClassNameWidth = 25;
constexpr int kMaxStudents = 99;
constexpr int kMaxClasses = 99;
constexpr const char* kRosterFileName = "STUDENTS.DAT";
constexpr const char* kRosterWorkFileName = "STUDENTS.TMP";
constexpr const char* kClassFileName = "CLASSES.DAT";

// Name (21), number in decimal left-justified (2), "99".
std::string MakeStudentRecord(std::string_view name, int number);
std::string StudentNameFromRecord(std::string_view record);
// Whether any roster record's number field reads as `number`.
bool StudentNumberExists(std::string_view rosterContents, int number);

// A list line: the name, 100 blanks, then the record's key fields, so that
// a list shows only the name and the fields are taken back by position.
struct RosterEntry {
    std::string nameField;      // 21 characters, blanks kept
    std::string numberField;    // 2 characters
    std::string passwordField;  // network roster only: 6 characters, scrambled
    std::string classField;     // network roster only: 2 characters (not part of the line)
    int number() const { return recfile::fieldInt(numberField); }
    int classNum() const { return recfile::fieldInt(classField); }
    std::string line() const;
};
struct ClassEntry {
    std::string nameField;     // 25 characters
    std::string percentField;  // 3 characters
    std::string numberField;   // 2 characters
    int number() const { return recfile::fieldInt(numberField); }
    // The class's passing percentage; 60 when the field holds no number.
    int passingPercent() const;
    std::string line() const;  // name, 100 blanks, the record's last five characters
};
constexpr int kListPad = 100;

// What a list file that was read held, so that a reader can say why a list
// is empty: records, no file, an empty file (or one of end-of-file marks and
// line ends only), or no record of the list's form at all (garbage, the
// other roster form).
enum class ListFile { Records, Missing, Empty, Unparsed };

bool ReadRoster(const std::string& folder, std::vector<RosterEntry>& out, recfile::FileError& err);
// The sound records of the class list (see SoundClassRecord); others are skipped.
bool ReadClasses(const std::string& folder, std::vector<ClassEntry>& out, recfile::FileError& err,
                 ListFile* state = nullptr);
// The sound students of one class (every class when classNum is negative)
// from the network roster; others are skipped.
bool ReadNetworkRoster(const std::string& folder, int classNum, std::vector<RosterEntry>& out,
                       recfile::FileError& err, ListFile* state = nullptr);

// The roster whole, in the form of the mode, with the stamp of the file read
// (a missing roster reads as empty); a roster longer than its most records is refused.
bool ReadRosterFile(const std::string& folder, bool network, std::string& contents, recfile::FileStamp& stamp,
                    recfile::FileError& err);

// A roster record that reads as the sign-in reads it: a name without control
// characters, a number 1-99 and a class 1-99 (99 in single-user mode). The
// password field of a network record may hold any byte: the scrambling
// raises its characters past the printable ones.
bool SoundRosterRecord(std::string_view record, bool network);
// A class record with a name without control characters and a class number 1-99.
bool SoundClassRecord(std::string_view record);

// Two name fields name the same student: blanks at the ends and capitals do not count.
bool SameStudentName(std::string_view a, std::string_view b);

// What a roster read whole says of one student (in network mode the class
// is part of who they are). A record counts when its name holds no control
// byte and its number and class fields are digits, whatever class or number
// they carry; after the last record only end-of-file marks and line ends may
// follow.
enum class RosterShows {
    Student,    // a record of the number carries the name, whatever else the file holds
    OtherName,  // a record of the number carries another name
    Absent,     // no record of the number, in a roster of whole records that all count
    Nothing,    // no record of the number in a roster that is cut or damaged: no proof
};
RosterShows WhatRosterShows(std::string_view contents, bool network, int classNum, int studentNum,
                            std::string_view nameField);

// NameTaken: another student already has the name; nothing was written.
enum class AddResult { Added, Full, NameTaken, Failed };
// The numbers 1-99 that still hold work of a student who had them (activity
// records, a diagnostic result).
using NumbersHoldingWork = std::bitset<kMaxStudents + 1>;
// Appends a student with the lowest free number 1-99 that holds no work,
// finding the number and appending under one lock so two copies never give
// out the same number, nor the same name (NameOnRoster). When every free number holds work, the lowest free
// one is taken once `clearFirst` has erased its work (still under the lock);
// without it, the lowest free number is taken as it is.
AddResult FileAddStudent(const std::string& folder, std::string_view name, int& number, recfile::FileError& err,
                         const NumbersHoldingWork& holdingWork = {},
                         const std::function<bool(int number, recfile::FileError& err)>& clearFirst = {});
// Whether the roster, read whole in the form of the mode, still has the
// student a window listed: a record of the number (in network mode, of the
// class too) carries the name shown, blanks at the ends and capitals aside.
// A window that showed no name for the number (a result whose student was
// not on the list) still stands when no record has the number.
bool ListedStudentStands(std::string_view rosterContents, bool network, int classNum, int number,
                         std::string_view shownName);
// Whether any record of the roster has the number (in network mode, in the class).
bool NumberOnRoster(std::string_view rosterContents, bool network, int classNum, int number);
// Whether a student of the single-user roster has the name, as the name
// dialog compares (capitals and blanks at the ends aside), leaving out the
// records of `exceptNumber` (the student whose name is corrected).
bool NameOnRoster(std::string_view rosterContents, std::string_view name, int exceptNumber = 0);
// The roster's students as a list shows them: every record of the
// single-user roster, the sound records of the network roster.
std::vector<RosterEntry> RosterEntriesOf(std::string_view rosterContents, bool network);
// Mode 1 takes every record of the number out of the held single-user roster
// (the survivors are written to STUDENTS.TMP first), mode 2 empties it,
// other modes do nothing.
bool KeepOtherStudents(recfile::HeldFile& roster, int number, int mode, recfile::FileError& err);
// The same on the roster of the folder, held for it.
bool FileDeleteStudent(const std::string& folder, int number, int mode, recfile::FileError& err);
// What an edit of the roster found under its lock.
enum class RosterEdit {
    Renamed,
    NameTaken,    // another student has the new name
    NumberTaken,  // the number carries another name now
    NumberFree,   // nobody has the number now
};
// Gives the student shown as `shownName` at the number the new name, under
// the roster's lock, in every record of the number that carries the shown
// name. When another student already has the new name, or none of the
// number carries the shown name (another copy deleted or renamed the
// student meanwhile), nothing is written, `outcome` says which, and the call
// succeeds.
bool FileEditStudent(const std::string& folder, int number, std::string_view shownName, std::string_view name,
                     RosterEdit& outcome, recfile::FileError& err);

// The password of a network roster record's field: blanks at both ends
// removed, each character's code lowered by the offset.
std::string UnscramblePassword(std::string_view stored, int offset);

}  // namespace corvanta
