#pragma once
#include "records/record_file.h"

#include <functional>
#include <string>

// Whether a record may still go to the data files for the student it was
// saved for. The student is the name and the number (in network mode, the
// class too): a number that now carries another name belongs to someone
// else, whose work must never be counted with theirs. A check never costs a
// save: a roster that cannot be read (missing, locked past the wait, in a
// folder that cannot be reached) or that is cut or damaged proves nothing,
// and the record goes on to its write. A record is kept out only when two
// looks a short pause apart both show the number carrying another name, or
// both show a sound roster without the number and the file did not change in
// between (another program may be rewriting it in place, or a shared folder
// may not show it for a moment).
namespace corvanta {

struct RecordOwner {
    int classNum = 0;
    int studentNum = 0;
    std::string nameField;
};

enum class CheckedWrite {
    Written,
    KeptOut,    // the student has left the roster; they have been told
    NotWanted,  // `stillWanted` said no (the record was forgotten meanwhile)
    Failed,     // the file could not be written within the retry time
};

// One try at writing a record under the data file's lock; `mayWrite` is
// asked once the lock is held, and when it says no nothing is written and
// the try succeeds.
using WriteTry = std::function<bool(recfile::FileError& err, const std::function<bool()>& mayWrite)>;

// Writes a record of the owner through `write`, with the 45-second retry,
// unless the owner has left the roster. When a try had to wait (a lock held
// by another copy, a share reconnecting), the roster is looked at again
// under the lock before the record goes in, so a number given to someone
// else meanwhile does not get the record. `stillWanted`, when given, is asked
// before every write: the check and the waits serve events, and whatever
// the record came from may have dropped it meanwhile. The owner is told of a
// departure once, until a record of theirs is written again. Roster locks
// are waited for until `rosterWaitEnd` (monotonic seconds; by default the
// retry time from now), all looks together: a save that writes several
// records passes the same end to each.
CheckedWrite WriteForStudent(const RecordOwner& owner, const WriteTry& write, recfile::FileError& err,
                             const std::function<bool()>& stillWanted = {}, double rosterWaitEnd = -1);
// The end of the roster waits of a save that starts now.
double RosterWaitEnd();

// The pause between the two looks (about 0.3 s, serving events); tests
// replace it (empty restores it).
void setRosterSecondLookPause(std::function<void()> pause);

// No student has been told yet (program start; tests).
void resetRosterCheck();

}  // namespace corvanta
