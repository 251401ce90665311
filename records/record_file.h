#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The data files: fixed-length records of Windows-1252 bytes with no line
// ends, shared between copies of the program in network mode. Every access
// takes an open-file-description lock (shared to read, exclusive to write)
// and checks afterwards that the path still names the file it locked, so a
// file replaced by rename in the meantime is opened again.
namespace corvanta::recfile {

struct FileError {
    int code = 0;       // the system's error number (0 when none applies)
    std::string text;   // its description
    bool locked = false;  // another holder has the lock: trying again may help
    bool lasting = false;  // no wait mends it (no permission, not a regular
                           // file, far too large, a read-only file system, a
                           // full disk...): trying again cannot help
};

// Whether a failure with this error number may go away while we wait: a
// lock another copy holds, or a shared folder that is reconnecting or
// briefly absent. Every other failure is lasting.
bool worthWaitingFor(int code);
// Whether a failure with this error number is a folder out of reach (a
// shared folder that is away, or a folder of the path missing for a
// moment), one of those worth waiting for.
bool outOfReach(int code);

// Which file a read found and its state then: two reads with equal stamps
// and equal contents saw the same file, unchanged in between.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0, modifiedNs = 0, changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// Files read whole are refused above this size (far more than any of them holds).
constexpr std::size_t kWholeReadLimit = std::size_t{16} << 20;
// Files read record by record are refused above this size: a sparse or
// runaway file would otherwise keep the program reading for minutes.
constexpr std::size_t kStreamReadLimit = std::size_t{1} << 30;

// The path of `name` in `folder`, matched without regard to case; when no
// entry matches, the name as given, which is the spelling a new file gets.
std::string resolvePath(const std::string& folder, const std::string& name);

// The numeric-value rule: blanks are skipped, the leading decimal number is
// taken, a field without digits reads as 0.
double numericValue(std::string_view field);
// The same, truncated to a whole number (out-of-range values give -1).
int fieldInt(std::string_view field);

// Number of whole records of `length` bytes; a trailing partial record is not one.
inline std::size_t recordCount(std::string_view contents, std::size_t length)
{
    return contents.size() / length;
}
// Record n (from 1) of the contents.
inline std::string_view recordAt(std::string_view contents, std::size_t length, std::size_t n)
{
    return contents.substr((n - 1) * length, length);
}

// Data files are opened without following a link and without blocking: a
// link, a folder, a FIFO or a device under a data file's name is refused as
// "not a regular file" (a lasting error), never waited on.

// The whole file under a shared lock. A missing file reads as empty; a file
// larger than maxBytes is refused (a lasting error). A settings file that an
// administrator may keep elsewhere is read through a link with Links::Follow;
// it must still be a regular file.
enum class Links { Refuse, Follow };
bool readFile(const std::string& folder, const std::string& name, std::string& contents, FileError& err,
              std::size_t maxBytes = kWholeReadLimit, Links links = Links::Refuse);
// The same, with the stamp of the file read (exists is false for a missing one).
bool readFileStamped(const std::string& folder, const std::string& name, std::string& contents, FileStamp& stamp,
                     FileError& err, std::size_t maxBytes = kWholeReadLimit, Links links = Links::Refuse);

// Passes the file's whole records of `length` bytes to `visit` in file order,
// under a shared lock, one block at a time, so memory stays small whatever
// the size of the file. A missing file has no records. When a read fails
// part-way some records were already visited: a caller that tries again
// starts its collection anew. `gate`, when given, is asked once the file is
// locked (or found missing), before any record is read: when it says no,
// none is read and the call succeeds. No writer can change the file while
// the gate looks elsewhere.
using RecordVisitor = std::function<void(std::string_view record)>;
bool forEachRecord(const std::string& folder, const std::string& name, std::size_t length, const RecordVisitor& visit,
                   FileError& err, std::size_t maxBytes = kStreamReadLimit, const std::function<bool()>& gate = {});

// Where a try of appendRecord put a record's bytes before it failed (the
// sync failed, say, or the write reported a failure after the bytes went
// in), kept for the next try so that a record is never appended twice. A
// failed write leaves one only when the file's length, read under the same
// lock, reaches past the record's place: a part of a record is overwritten
// by the next append. The file may be
// rewritten meanwhile (a deletion takes other records out, moving the record
// towards the start; the new file may even get the old one's inode number)
// and others may append after it, so the next try looks for the record by
// its bytes alone: it is in the file when the file's first `index` + 1
// records hold more copies of it than the `before` copies that preceded it
// when it went in. A second record with the same bytes saved after it is
// therefore written again, and one that a deletion of its student took out
// is not found. A record found is written again where it stands and synced:
// a sync that failed may have left the bytes counted as stored while they
// never reached the disk, and a later sync alone would not write them.
struct Landing {
    bool set = false;
    bool written = false;      // every byte was written; only the sync failed
    std::int64_t index = 0;    // the record number (from 0) it went to, or was last found at
    std::int64_t before = -1;  // copies of it at lower numbers then; -1 when they could not be counted
    FileError failure;         // what failed once the bytes were in: why the record is not yet known stored
};

// Appends one record under an exclusive lock as record number
// (length / record size) + 1, so a trailing partial record is overwritten;
// the file is created when missing and synced before the lock is released.
// `mayWrite`, when given, is asked under the lock, before the write (a try
// that finds the record of `landing` already in the file writes it again
// where it stands and does not ask): when it says no, nothing is written (a
// file made for the record is removed again) and the call still succeeds.
// `landing`, when given, notes where the bytes went until the record is
// synced (see Landing).
bool appendRecord(const std::string& folder, const std::string& name, std::string_view record,
                  FileError& err, const std::function<bool()>& mayWrite = {}, Landing* landing = nullptr);

// A data file held under its exclusive lock while a piece of work runs
// (holdFile). The work may read the file and replace it; a replacement is
// locked before it is put in place and stays held until the work ends, so
// that no other writer reaches the file between the work's steps. Works
// nest, each holding its own file: the program takes the data files in the
// order RECORDS.DAT, Diag.dat, STUDENTS.DAT, so that no two copies wait for
// each other.
class HeldFile {
public:
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile();

    // False when the file was missing: it was made empty to be held, and it
    // is removed again at the end unless a replacement took its place.
    bool existed() const { return !made_; }
    bool readAll(std::string& contents, FileError& err) const;
    // The whole records of `length` bytes, in file order, a block at a time.
    bool visit(std::size_t length, const RecordVisitor& visit, FileError& err) const;
    // Replaces the file with `contents`, written first to the work file
    // `workName` (when not empty; it stays behind) and synced: a crash at any
    // moment leaves the old file or the new one whole.
    bool replace(std::string_view contents, const std::string& workName, FileError& err);
    // The same with only the whole records of `length` bytes for which
    // keep(record) holds, in order, read and written a block at a time.
    bool keep(std::size_t length, const std::function<bool(std::string_view record)>& keep,
              const std::string& workName, FileError& err);

private:
    friend bool holdFile(const std::string&, const std::string&,
                         const std::function<bool(HeldFile&, FileError&)>&, FileError&);
    HeldFile(std::string folder, std::string name, std::string path, int fd, bool made);
    std::string folder_, name_, path_;
    int fd_;
    bool made_, replaced_ = false;
};
// Holds the file (made when missing) and runs `work` on it; its result is
// the call's. Copies that a rewrite killed part-way left beside the file are
// removed first. Fails without running `work` when the lock cannot be had.
bool holdFile(const std::string& folder, const std::string& name,
              const std::function<bool(HeldFile& file, FileError& err)>& work, FileError& err);

// Holds the file and passes its contents to `change`. When `change` returns
// true, the new contents replace the file (through the work file `workName`
// when not empty), as HeldFile::replace does; when it returns false nothing
// is written (a file made for it is removed again) and the call still
// succeeds.
using Change = std::function<bool(std::string& contents)>;
bool rewriteFile(const std::string& folder, const std::string& name, const std::string& workName,
                 const Change& change, FileError& err);
// Holds the file and keeps only its whole records for which keep(record)
// holds, as HeldFile::keep does.
bool keepRecords(const std::string& folder, const std::string& name, const std::string& workName,
                 std::size_t length, const std::function<bool(std::string_view record)>& keep, FileError& err);
// Tests make a step of a write fail with an error number: "work" (the work
// file of a rewrite), "replace" (the new data file of a rewrite),
// "append-write" (the write of an appended record, before its bytes go in),
// "append-part" (the same write failing after half of its bytes went in),
// "append-landed" (the same write reported failed after all its bytes went in),
// "append-again" (the write of a record found in the file again where it
// stands, before it goes in) or "append-sync" (the sync of an appended or
// found record, after its bytes were written); returning 0 lets the step run.
void setWriteFaultForTest(std::function<int(const std::string& step)> fault);

// Removes the hidden copies that a rewrite of `name` killed part-way left
// beside it. Only a holder of the file's exclusive lock can be rewriting it,
// so the copies are removed under that lock, taken without waiting; false
// when the lock could not be had or the file is missing (nothing removed).
bool removeStaleCopies(const std::string& folder, const std::string& name, FileError& err);
// The name prefix of those copies (tests look for them).
std::string copyPrefix(const std::string& name);

// Repeats `attempt` until it succeeds or `limitSeconds` have passed on the
// monotonic clock, pausing between attempts; a lasting failure ends it at
// once. A lock another copy holds is tried again after 2 ms, as it may go
// any moment; any other failure after a pause that doubles from 2 ms to a
// quarter of a second, so that a failing disk or an absent share is not
// hammered. No pause runs past the limit. The last failure is left in err.
struct RetryPolicy {
    double limitSeconds = 45;
    std::function<void(double seconds)> pause;  // empty: sleep that long
};
bool retry(const RetryPolicy& policy, const std::function<bool(FileError&)>& attempt, FileError& err);

}  // namespace corvanta::recfile
