#pragma once
#include "records/record_file.h"

#include <functional>
#include <string>

// Whether a record may still go to the data files for the student it was
// saved for. The student is the name and the number (in network mode, the
// class too): a number that now carries another name belongs to someone
// else, whose work must never be counted with theirs.
//
// A write goes in passes, three at most. Each pass takes the data file's
// lock and looks at the roster under it, so that nobody can delete the
// student and erase their records between the look and the write. When that
// look shows the student, or proves nothing (a roster missing, cut or
// damaged, or in a folder that cannot be reached), the record goes in. When
// it shows the student gone, or finds the roster locked, the data file is
// let go and two looks 0.3 s apart decide: the record is kept out, and the
// student told, when the first shows the student gone and the second the
// number carrying another name, or both show a whole roster without the
// number that did not change in between (another program may be rewriting
// it in place, or a shared folder may not show it for a moment); otherwise
// the next pass begins. The last pass, and any pass whose look under the
// lock comes after the save's end, decides on that one look. It waits under
// the lock for a locked roster until the end; a roster still locked then
// proves nothing, and the record goes in. When the look shows another name
// at the number the record is kept out; when it shows a whole roster
// without the number, the record is kept back, unwritten and untold: a
// number the roster shows free may be given to the next student added, so a
// record is never written at it, and a later save tries again.
// Every wait of a save (the data file's lock, a share that is away, the
// roster's lock) ends at the save's end. The pause between the two looks is
// never cut short, and no look after the end pauses again, so a save ends at
// most one pause, 0.3 s, past its wait, whatever number of records it writes.
namespace corvanta {

struct RecordOwner {
    int classNum = 0;
    int studentNum = 0;
    std::string nameField;
};

enum class CheckedWrite {
    Written,
    KeptOut,    // the student has left the roster; they have been told
    KeptBack,   // not written: the roster lacked the student on the deciding look, unconfirmed; nobody told
    NotWanted,  // `stillWanted` said no (the record was forgotten meanwhile)
    Failed,     // the file could not be written within the save's wait
};

// One try at writing a record under the data file's lock; `mayWrite` is
// asked under the lock before the record is written (a try that finds its
// record already in the file does not ask), and when it says no nothing is
// written and the try succeeds.
using WriteTry = std::function<bool(recfile::FileError& err, const std::function<bool()>& mayWrite)>;

// Writes a record of the owner through `write` unless the owner has left the
// roster, as above. Every wait ends at `saveEnd` (monotonic seconds; by
// default the retry time from now): a save that writes several records
// passes the same end to each, so that no save holds the user much longer
// than that. `stillWanted`, when given, is asked before every write: the
// check and the waits serve events, and whatever the record came from may
// have dropped it meanwhile.
// The owner is told of a departure once, until a look shows them on the
// roster again.
CheckedWrite WriteForStudent(const RecordOwner& owner, const WriteTry& write, recfile::FileError& err,
                             const std::function<bool()>& stillWanted = {}, double saveEnd = -1);

// The pause between the two looks (about 0.3 s, serving events); tests
// replace it (empty restores it).
void setRosterSecondLookPause(std::function<void()> pause);

// No student has been told yet (program start; tests).
void resetRosterCheck();

}  // namespace corvanta
