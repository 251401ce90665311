#pragma once
#include <cstddef>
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
};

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

// The whole file under a shared lock. A missing file reads as empty.
bool readFile(const std::string& folder, const std::string& name, std::string& contents, FileError& err);

// Appends one record under an exclusive lock as record number
// (length / record size) + 1, so a trailing partial record is overwritten;
// the file is created when missing and synced before the lock is released.
bool appendRecord(const std::string& folder, const std::string& name, std::string_view record,
                  FileError& err);

// Reads the file under an exclusive lock and passes its contents to
// `change`. When `change` returns true, the new contents are written first
// to the work file `workName` (when not empty; it stays behind), synced, and
// then replace the data file atomically, still under the lock: a crash at
// any moment leaves the old file or the new one whole. When `change`
// returns false nothing is written and the call still succeeds.
using Change = std::function<bool(std::string& contents)>;
bool rewriteFile(const std::string& folder, const std::string& name, const std::string& workName,
                 const Change& change, FileError& err);
// Rewrites the file with only its whole records of `length` bytes for which
// keep(record) holds, in order, as rewriteFile does.
bool keepRecords(const std::string& folder, const std::string& name, const std::string& workName,
                 std::size_t length, const std::function<bool(std::string_view record)>& keep, FileError& err);
// Tests make a step of rewriteFile fail with an error number: "work" (the
// work file) or "replace" (the new data file); returning 0 lets the step run.
void setRewriteFaultForTest(std::function<int(const std::string& step)> fault);

// Repeats `attempt` until it succeeds or `limitSeconds` have passed on the
// monotonic clock, pausing between attempts. The last failure is left in err.
struct RetryPolicy {
    double limitSeconds = 45;
    std::function<void()> pause;  // empty: sleep 2 ms
};
bool retry(const RetryPolicy& policy, const std::function<bool(FileError&)>& attempt, FileError& err);

}  // namespace corvanta::recfile
