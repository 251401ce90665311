#pragma once
#include "records/record_file.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

// What the windows that list students (the roster, the records and the
// diagnostic results windows) do to one of them, and the holding of the data
// files that work takes: another copy of the program may have deleted,
// renamed or replaced the student since the window read its list, so a window
// acts only while the number still carries the name it showed.
namespace corvanta {

// How an action of a window on a student it listed ended.
enum class ListedAction {
    Done,
    Failed,       // reported; nothing was changed
    ListChanged,  // the number no longer carries the name shown; told; nothing was changed
};

// A student as a window listed them: the number, the class (network mode)
// and the name field shown (blank: the number had no student on the list).
struct ListedStudent {
    int number = 0;
    int classNum = 99;
    std::string shownName;
};

// Holds the data files of `names` in that order (RECORDS.DAT, Diag.dat,
// STUDENTS.DAT: the order every writer takes them, so that no two copies
// wait for each other), each waited for until `end` (monotonic seconds), and
// runs `work` with all of them held; none is let go before the work ends.
// Returns names.size() when the work ran, otherwise the index of the file
// that could not be held, whose failure is left in err.
std::size_t HoldDataFiles(const std::vector<std::string>& names, double end,
                          const std::function<void(std::vector<recfile::HeldFile*>& files)>& work,
                          recfile::FileError& err);

// Holds the data file `fileName` and reads the roster (in the form of the
// mode) while it is held, waiting for either until one end; when the roster
// still shows the student, runs `change` on the held file. Every failure is
// told in words that end with `nothingDone` ("nothing was erased"): a data
// file that cannot be held or changed, a roster that cannot be read, and a
// roster that no longer shows the student (tellListChanged). `fileShown`
// names the data file in the words.
ListedAction ChangeForListedStudent(const std::string& fileName, const QString& fileShown, const ListedStudent& who,
                                    const std::function<bool(recfile::HeldFile& file, recfile::FileError& err)>& change,
                                    const QString& nothingDone);

// The same for a read: holds `fileName` for reading (no writer of it can act
// meanwhile), reads the roster while it is held, and only when the roster
// still shows the student passes the file's whole records of `length` to
// `visit`; `restart` runs before every attempt, so that a read that failed
// part-way counts nothing twice. `roster` receives the roster read.
ListedAction ReadForListedStudent(const std::string& fileName, const QString& fileShown, const ListedStudent& who,
                                  std::size_t length, const std::function<void()>& restart,
                                  const recfile::RecordVisitor& visit, std::string& roster,
                                  const QString& nothingDone);

// Reads the roster and tells, as the others do, whether it still shows the
// student; `roster` receives it.
ListedAction CheckListedStudent(const ListedStudent& who, std::string& roster, const QString& nothingDone);

// What the erases of records and results tell when they change nothing.
inline QString nothingErased() { return QStringLiteral("nothing was erased"); }

}  // namespace corvanta
