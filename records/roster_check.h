#pragma once
#include <functional>
#include <string_view>

// Whether a record may still go to the data files for the student it was
// saved for. The student is the name and the number (in network mode, the
// class too): a number that now carries another name belongs to someone
// else, whose work must never be counted with theirs. A check never costs a
// save: only a roster read whole that shows the student gone keeps a record
// out, and only when a second look after a short pause agrees and the file
// did not change in between (another program may be rewriting it in place,
// or a shared folder may not show it for a moment).
namespace corvanta {

enum class RosterStanding {
    OnRoster,  // a roster record with the number carries the name
    Left,      // two looks at the same, unchanged roster do not show the student
    Unknown,   // the roster could not be read or does not parse
};

// The standing of the student on the roster of the data folder, read in the
// form of the record-keeping mode; a roster locked by another copy is waited
// for, as every roster reader does.
RosterStanding StudentStanding(int classNum, int studentNum, std::string_view nameField);

// True when a record of this student must be kept out of the data files:
// the student has left the roster. The student is told the first time in
// the run, in words that say what happens next in the mode.
bool KeepOutStudentWhoLeft(int classNum, int studentNum, std::string_view nameField);

// The pause before the second look (about 0.3 s, serving events); tests
// replace it (empty restores it).
void setRosterSecondLookPause(std::function<void()> pause);

// No student has been told yet (program start; tests).
void resetRosterCheck();

}  // namespace corvanta
