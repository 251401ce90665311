#include "records/record_file.h"

#include "platform/clock.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace corvanta::recfile {
namespace {

// Another copy may replace the file between our open and our lock; a few
// reopenings are plenty, after that the caller's retry takes over.
constexpr int kReopenLimit = 20;
// Records read at once by the block readers.
constexpr std::size_t kBlockRecords = 4096;
// No link is followed and nothing waits at the open: a FIFO or a device under
// a data file's name must not hold the program up.
constexpr int kDataOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

// `locked`: the lock call failed because another holder has the lock (some
// systems report that as EACCES, which elsewhere means no permission).
bool fail(FileError& err, int code, bool locked = false)
{
    err.code = code;
    err.text = std::strerror(code);
    err.locked = locked;
    err.lasting = !locked && !worthWaitingFor(code);
    return false;
}

bool lastingFailure(FileError& err, int code, const char* text)
{
    err.code = code;
    err.text = text;
    err.locked = false;
    err.lasting = true;
    return false;
}

bool notRegular(FileError& err, int code) { return lastingFailure(err, code, "not a regular file"); }
bool tooLarge(FileError& err) { return lastingFailure(err, EFBIG, "the file is too large to be a data file"); }

std::string joinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Closes the descriptor when it leaves scope (closing drops the OFD lock).
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    int get() const { return fd_; }
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

enum class OpenResult { Opened, Missing, Failed };
enum class Access { Read, Write, WriteExisting };

// Takes a lock of the whole file, without waiting, held by the open file
// itself (not the process), so that every descriptor is a holder of its own.
bool lockWhole(int fd, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Whether a name and an open file are one file.
bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Opens and locks the file the name resolves to; checks that the path still
// names the locked file (a writer may have renamed a new one into place).
// `created`, when given, tells whether this call made the file.
OpenResult openLocked(const std::string& folder, const std::string& name, Access access, Fd& out,
                      std::string& path, FileError& err, Links links = Links::Refuse, bool* created = nullptr)
{
    const bool write = access != Access::Read;
    for (int attempt = 0; attempt < kReopenLimit; ++attempt) {
        path = resolvePath(folder, name);
        const int flags = (write ? O_RDWR : O_RDONLY) |
                          (links == Links::Follow ? kDataOpenFlags & ~O_NOFOLLOW : kDataOpenFlags);
        Fd fd(::open(path.c_str(), flags, 0666));
        bool made = false;
        if (fd.get() < 0 && errno == ENOENT && access == Access::Write) {
            fd.reset(::open(path.c_str(), flags | O_CREAT | O_EXCL, 0666));
            if (fd.get() < 0 && errno == EEXIST)
                continue;  // another copy made it meanwhile
            made = fd.get() >= 0;
        }
        if (fd.get() < 0) {
            const int e = errno;
            if (access != Access::Write && e == ENOENT)
                return OpenResult::Missing;
            // A link (O_NOFOLLOW), a folder opened for writing, a FIFO or
            // socket without a reader.
            if (e == ELOOP || e == EISDIR || e == ENXIO)
                notRegular(err, e);
            else
                fail(err, e);
            return OpenResult::Failed;
        }
        struct stat opened {};
        if (::fstat(fd.get(), &opened) != 0) {
            fail(err, errno);
            return OpenResult::Failed;
        }
        if (!S_ISREG(opened.st_mode)) {
            notRegular(err, S_ISDIR(opened.st_mode) ? EISDIR : EINVAL);
            return OpenResult::Failed;
        }
        if (!lockWhole(fd.get(), write ? F_WRLCK : F_RDLCK)) {
            const int e = errno;
            fail(err, e, e == EAGAIN || e == EACCES);
            return OpenResult::Failed;
        }
        struct stat named {};
        const int namedOk = links == Links::Follow ? ::stat(path.c_str(), &named) : ::lstat(path.c_str(), &named);
        if (namedOk == 0 && sameFile(named, opened)) {
            out.reset(fd.release());
            if (created)
                *created = made;
            return OpenResult::Opened;
        }
    }
    fail(err, EAGAIN, true);
    return OpenResult::Failed;
}

// Fills `buf` from `offset` as far as the file goes; false on a read error.
bool readAt(int fd, char* buf, std::size_t size, off_t offset, std::size_t& got, FileError& err)
{
    got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, buf + got, size - got, offset + static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(err, errno);
        }
        if (n == 0)
            break;  // shrunk under us: keep what was there
        got += static_cast<std::size_t>(n);
    }
    return true;
}

bool fileSize(int fd, std::size_t maxBytes, std::size_t& size, FileError& err)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return fail(err, errno);
    if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > maxBytes)
        return tooLarge(err);
    size = static_cast<std::size_t>(st.st_size);
    return true;
}

bool readAllFd(int fd, std::string& contents, std::size_t maxBytes, FileError& err)
{
    std::size_t size = 0;
    if (!fileSize(fd, maxBytes, size, err))
        return false;
    contents.assign(size, '\0');
    std::size_t got = 0;
    if (!readAt(fd, contents.data(), size, 0, got, err))
        return false;
    contents.resize(got);
    return true;
}

bool writeAllAt(int fd, std::string_view data, off_t offset, FileError& err)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pwrite(fd, data.data() + done, data.size() - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(err, errno);
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Passes the whole records of an open file to `visit`, a block at a time;
// `most` records at most.
bool visitRecords(int fd, std::size_t length, std::size_t maxBytes, const RecordVisitor& visit, FileError& err,
                  std::size_t most = SIZE_MAX)
{
    std::size_t size = 0;
    if (!fileSize(fd, maxBytes, size, err))
        return false;
    const std::size_t whole = std::min(size / length, most) * length;
    std::string block(kBlockRecords * length, '\0');
    for (std::size_t at = 0; at < whole;) {
        std::size_t got = 0;
        if (!readAt(fd, block.data(), std::min(block.size(), whole - at), static_cast<off_t>(at), got, err))
            return false;
        const std::size_t records = got / length;
        for (std::size_t n = 0; n < records; ++n)
            visit(std::string_view(block.data() + n * length, length));
        if (got < block.size() && at + got < whole)
            break;  // shrunk under us
        at += got;
    }
    return true;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

void syncFolder(const std::string& folder)
{
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
}

std::function<int(const std::string&)>& writeFault()
{
    static std::function<int(const std::string&)> fault;
    return fault;
}

int injectedFault(const std::string& step) { return writeFault() ? writeFault()(step) : 0; }

// A new hidden file beside a data file, named as a copy of that file's
// rewrite. It is created exclusively, so no link or older file is followed,
// and removed again unless it is renamed into place.
class FreshCopy {
public:
    FreshCopy() = default;
    FreshCopy(const FreshCopy&) = delete;
    FreshCopy& operator=(const FreshCopy&) = delete;
    ~FreshCopy()
    {
        if (!path_.empty())
            ::unlink(path_.c_str());
    }

    bool create(const std::string& folder, const std::string& dataName, mode_t mode, FileError& err)
    {
        std::string tmpl = joinPath(folder, copyPrefix(dataName) + "XXXXXX");
        fd_.reset(::mkostemp(tmpl.data(), O_CLOEXEC));
        if (fd_.get() < 0)
            return fail(err, errno);
        path_ = tmpl;
        ::fchmod(fd_.get(), mode & 07777);
        return true;
    }
    bool append(std::string_view data, FileError& err)
    {
        if (!writeAllAt(fd_.get(), data, size_, err))
            return false;
        size_ += static_cast<off_t>(data.size());
        return true;
    }
    bool sync(FileError& err) { return ::fsync(fd_.get()) == 0 || fail(err, errno); }
    // Taken before the copy is put in place, so that it is born locked.
    bool lock(FileError& err)
    {
        return lockWhole(fd_.get(), F_WRLCK) || fail(err, errno);
    }
    bool renameOver(const std::string& target, FileError& err)
    {
        if (::rename(path_.c_str(), target.c_str()) != 0)
            return fail(err, errno);
        path_.clear();
        return true;
    }
    int releaseFd() { return fd_.release(); }

private:
    Fd fd_;
    std::string path_;
    off_t size_ = 0;
};

void removeStaleCopiesLocked(const std::string& folder, const std::string& name)
{
    const std::string prefix = copyPrefix(name);
    const std::string dirName = folder.empty() ? std::string(".") : folder;
    DIR* dir = ::opendir(dirName.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir))
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    ::closedir(dir);
}

// The two copies of a rewrite: the work file (when named) and the new data
// file. `fill` writes the new contents to both; then the work file is put in
// place, and the data file replaced, each by a rename. The new data file is
// locked before it goes in place and handed to `held`, so that no other
// writer reaches it before the holder lets it go.
struct RewriteTarget {
    std::string folder, name, workName, path;
    int oldFd;
};
bool writeCopies(const RewriteTarget& t, const std::function<bool(FreshCopy& data, FreshCopy* work)>& fill,
                 FileError& err, Fd& held)
{
    struct stat st {};
    const mode_t mode = ::fstat(t.oldFd, &st) == 0 ? st.st_mode : 0644;
    FreshCopy data, work;
    const bool withWork = !t.workName.empty();
    if (withWork && !work.create(t.folder, t.name, mode, err))
        return false;
    if (!data.create(t.folder, t.name, mode, err))
        return false;
    if (!fill(data, withWork ? &work : nullptr))
        return false;
    if (withWork) {
        if (const int fault = injectedFault("work"))
            return fail(err, fault);
        if (!work.sync(err) || !work.renameOver(resolvePath(t.folder, t.workName), err))
            return false;
    }
    if (const int fault = injectedFault("replace"))
        return fail(err, fault);
    if (!data.sync(err) || !data.lock(err) || !data.renameOver(t.path, err))
        return false;
    syncFolder(folderOf(t.path));
    held.reset(data.releaseFd());
    return true;
}

// How many copies of `record` the first `most` records of the file hold.
bool countCopies(int fd, std::string_view record, std::size_t most, std::int64_t& count, FileError& err)
{
    count = 0;
    return visitRecords(fd, record.size(), kStreamReadLimit, [&](std::string_view r) { count += r == record; }, err,
                        most);
}

// Whether the record of a failed try (see Landing) is in the file now: the
// copy that follows the earlier ones, within the first `index` + 1 records,
// whatever file it is. Found, the landing notes where, so that further tries
// (a sync that keeps failing) look there first.
bool findLanding(int fd, Landing& landing, std::string_view record, bool& landed, FileError& err)
{
    landed = false;
    // Uncounted, none: identical records are one student's, and a rewrite
    // takes out all of them or none.
    const std::int64_t earlier = std::max<std::int64_t>(landing.before, 0);
    std::int64_t seen = 0, n = 0, at = -1;
    if (!visitRecords(fd, record.size(), kStreamReadLimit, [&](std::string_view r) {
            if (r == record && ++seen == earlier + 1)
                at = n;
            ++n;
        }, err, static_cast<std::size_t>(landing.index) + 1))
        return false;
    if (at < 0)
        return true;
    landed = true;
    landing.index = at;
    landing.before = earlier;
    return true;
}

// A write that made its file and then wrote nothing leaves no file behind.
// Still under the lock: a copy that opened the file meanwhile finds, once it
// has the lock, that the name no longer names it, and opens anew.
void removeIfMadeEmpty(int fd, const std::string& path)
{
    struct stat opened {}, named {};
    if (::fstat(fd, &opened) == 0 && opened.st_size == 0 && ::lstat(path.c_str(), &named) == 0 &&
        sameFile(named, opened))
        ::unlink(path.c_str());
}

}  // namespace

bool outOfReach(int code)
{
    switch (code) {
    // A shared folder while its server restarts or the network comes back:
    // handles gone stale, lost or refused connections.
    case ESTALE:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ENOTCONN:
    case ECONNRESET:
    case ECONNABORTED:
    // A folder of the path missing for a moment, as a mount point is before
    // its share is mounted again.
    case ENOENT:
        return true;
    default:
        return false;
    }
}

bool worthWaitingFor(int code)
{
    if (outOfReach(code))
        return true;
    switch (code) {
    // Another copy holds the lock, or the lock call was cut short.
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case EINTR:
    // The lock service of a shared folder is short of locks, busy, or sees
    // a deadlock that the other holder's release ends.
    case ENOLCK:
    case EDEADLK:
    case EBUSY:
    // A failed transfer, as a shared folder's may be while it comes back.
    case EIO:
        return true;
    // Everything else stays however long we wait: no permission, a
    // read-only file system, a full disk or quota, a path through something
    // that is not a folder or a name too long, a program file in use, a
    // folder or link under the name, a file too large, and requests the
    // file system refuses (EINVAL, EBADF).
    default:
        return false;
    }
}

std::string resolvePath(const std::string& folder, const std::string& name)
{
    const std::string dirName = folder.empty() ? std::string(".") : folder;
    if (DIR* dir = ::opendir(dirName.c_str())) {
        std::string found;
        while (const dirent* entry = ::readdir(dir)) {
            if (::strcasecmp(entry->d_name, name.c_str()) != 0)
                continue;
            // Prefer the exact spelling when the folder holds several.
            if (found.empty() || name == entry->d_name)
                found = entry->d_name;
        }
        ::closedir(dir);
        if (!found.empty())
            return joinPath(folder, found);
    }
    return joinPath(folder, name);
}

double numericValue(std::string_view field)
{
    std::string digits;
    bool seenDigit = false, seenPoint = false;
    for (const char c : field) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        if ((c == '+' || c == '-') && digits.empty()) {
            digits += c;
            continue;
        }
        if (c >= '0' && c <= '9') {
            digits += c;
            seenDigit = true;
            continue;
        }
        if (c == '.' && !seenPoint) {
            digits += c;
            seenPoint = true;
            continue;
        }
        break;
    }
    if (!seenDigit)
        return 0;
    return std::strtod(digits.c_str(), nullptr);
}

int fieldInt(std::string_view field)
{
    const double v = numericValue(field);
    if (!(v > -1e9 && v < 1e9))
        return -1;
    return static_cast<int>(v);
}

bool readFile(const std::string& folder, const std::string& name, std::string& contents, FileError& err,
              std::size_t maxBytes, Links links)
{
    FileStamp stamp;
    return readFileStamped(folder, name, contents, stamp, err, maxBytes, links);
}

bool readFileStamped(const std::string& folder, const std::string& name, std::string& contents, FileStamp& stamp,
                     FileError& err, std::size_t maxBytes, Links links)
{
    err = {};
    contents.clear();
    stamp = {};
    Fd fd;
    std::string path;
    switch (openLocked(folder, name, Access::Read, fd, path, err, links)) {
    case OpenResult::Missing: return true;
    case OpenResult::Failed: return false;
    case OpenResult::Opened: break;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return fail(err, errno);
    stamp.exists = true;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::int64_t>(st.st_size);
    stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changedNs = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return readAllFd(fd.get(), contents, maxBytes, err);
}

bool forEachRecord(const std::string& folder, const std::string& name, std::size_t length, const RecordVisitor& visit,
                   FileError& err, std::size_t maxBytes, const std::function<bool()>& gate)
{
    err = {};
    Fd fd;
    std::string path;
    switch (openLocked(folder, name, Access::Read, fd, path, err)) {
    case OpenResult::Missing:
        if (gate)
            gate();
        return true;
    case OpenResult::Failed: return false;
    case OpenResult::Opened: break;
    }
    if (gate && !gate())
        return true;
    return visitRecords(fd.get(), length, maxBytes, visit, err);
}

bool appendRecord(const std::string& folder, const std::string& name, std::string_view record, FileError& err,
                  const std::function<bool()>& mayWrite, Landing* landing)
{
    err = {};
    Fd fd;
    std::string path;
    bool created = false;
    if (openLocked(folder, name, Access::Write, fd, path, err, Links::Refuse, &created) != OpenResult::Opened)
        return false;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return fail(err, errno);
    const auto size = static_cast<std::int64_t>(record.size());
    // A failure once the bytes are in keeps the landing for the next try;
    // the copies before it are counted then, still under the lock.
    const auto failed = [&](int code) {
        if (landing && landing->before < 0) {
            std::int64_t before = 0;
            FileError ignored;
            if (countCopies(fd.get(), record, static_cast<std::size_t>(landing->index), before, ignored))
                landing->before = before;
        }
        fail(err, code);
        if (landing)
            landing->failure = err;
        return false;
    };
    const auto synced = [&] {
        if (const int fault = injectedFault("append-sync"))
            return failed(fault);
        if (::fsync(fd.get()) != 0)
            return failed(errno);
        if (landing)
            *landing = {};
        return true;
    };
    if (landing && landing->set) {
        // An earlier try put the bytes in and failed after. Where they still
        // are, they are written again before the sync: after a failed
        // writeback the system may hold them as stored without their being
        // on disk, and a sync alone would not write them.
        bool landed = false;
        if (!findLanding(fd.get(), *landing, record, landed, err))
            return false;
        if (landed) {
            const int fault = injectedFault("append-again");
            if (fault || !writeAllAt(fd.get(), record, static_cast<off_t>(landing->index * size), err)) {
                if (fault)
                    fail(err, fault);
                landing->failure = err;
                return false;
            }
            landing->written = true;
            return synced();
        }
        *landing = {};
    }
    if (mayWrite && !mayWrite()) {
        if (created)
            removeIfMadeEmpty(fd.get(), path);
        return true;
    }
    const std::int64_t index = st.st_size / size;
    const auto at = static_cast<off_t>(index * size);
    if (const int fault = injectedFault("append-write"))
        return fail(err, fault);
    bool wrote = false;
    if (const int fault = injectedFault("append-part")) {
        writeAllAt(fd.get(), record.substr(0, record.size() / 2), at, err);
        fail(err, fault);
    } else {
        wrote = writeAllAt(fd.get(), record, at, err);
        if (const int fault = wrote ? injectedFault("append-landed") : 0)
            wrote = fail(err, fault);
    }
    if (!wrote) {
        // A write that reports a failure may still have put the bytes in (a
        // shared folder's client that took them and then failed to pass them
        // on). Still under the lock, the file's length tells: when it reaches
        // past the record's place, the record is looked for by its bytes at
        // the next try, as after a failed sync; when it does not, nothing or
        // only a part went in, which the next append overwrites.
        struct stat now {};
        if (!landing || ::fstat(fd.get(), &now) != 0 || now.st_size < (index + 1) * size)
            return false;
        *landing = {true, false, index, -1, {}};
        return failed(err.code);
    }
    if (landing)
        *landing = {true, true, index, -1, {}};
    return synced();
}

HeldFile::HeldFile(std::string folder, std::string name, std::string path, int fd, bool made)
    : folder_(std::move(folder)), name_(std::move(name)), path_(std::move(path)), fd_(fd), made_(made)
{
}

HeldFile::~HeldFile()
{
    // A file made only to be held, and left empty, goes again (still under
    // the lock: a copy that opened it meanwhile finds, once it has the lock,
    // that the name no longer names it, and opens anew).
    if (made_ && !replaced_)
        removeIfMadeEmpty(fd_, path_);
    ::close(fd_);
}

bool HeldFile::readAll(std::string& contents, FileError& err) const
{
    return readAllFd(fd_, contents, kWholeReadLimit, err);
}

bool HeldFile::visit(std::size_t length, const RecordVisitor& visit, FileError& err) const
{
    return visitRecords(fd_, length, kStreamReadLimit, visit, err);
}

namespace {
// Puts a replacement of the held file in place and holds it instead.
bool replaceHeld(int& heldFd, const RewriteTarget& target,
                 const std::function<bool(FreshCopy& data, FreshCopy* work)>& fill, FileError& err)
{
    Fd replacement;
    if (!writeCopies(target, fill, err, replacement))
        return false;
    ::close(heldFd);
    heldFd = replacement.release();
    return true;
}
}  // namespace

bool HeldFile::replace(std::string_view contents, const std::string& workName, FileError& err)
{
    if (!replaceHeld(fd_, {folder_, name_, workName, path_, fd_}, [&](FreshCopy& data, FreshCopy* work) {
            return (!work || work->append(contents, err)) && data.append(contents, err);
        }, err))
        return false;
    replaced_ = true;
    return true;
}

bool HeldFile::keep(std::size_t length, const std::function<bool(std::string_view record)>& keep,
                    const std::string& workName, FileError& err)
{
    if (!replaceHeld(fd_, {folder_, name_, workName, path_, fd_}, [&](FreshCopy& data, FreshCopy* work) {
            std::string kept;
            kept.reserve(kBlockRecords * length);
            // The kept records go out a block at a time.
            auto flush = [&] {
                const bool ok = (!work || work->append(kept, err)) && data.append(kept, err);
                kept.clear();
                return ok;
            };
            bool ok = true;
            const bool read = visitRecords(fd_, length, kStreamReadLimit, [&](std::string_view r) {
                if (!ok || !keep(r))
                    return;
                kept += r;
                if (kept.size() >= kBlockRecords * length)
                    ok = flush();
            }, err);
            return read && ok && flush();
        }, err))
        return false;
    replaced_ = true;
    return true;
}

bool holdFile(const std::string& folder, const std::string& name,
              const std::function<bool(HeldFile& file, FileError& err)>& work, FileError& err)
{
    err = {};
    Fd fd;
    std::string path;
    bool made = false;
    if (openLocked(folder, name, Access::Write, fd, path, err, Links::Refuse, &made) != OpenResult::Opened)
        return false;
    removeStaleCopiesLocked(folder, name);
    HeldFile held(folder, name, path, fd.release(), made);
    return work(held, err);
}

bool rewriteFile(const std::string& folder, const std::string& name, const std::string& workName,
                 const Change& change, FileError& err)
{
    return holdFile(folder, name, [&](HeldFile& file, FileError& e) {
        std::string contents;
        if (!file.readAll(contents, e))
            return false;
        return !change(contents) || file.replace(contents, workName, e);
    }, err);
}

bool keepRecords(const std::string& folder, const std::string& name, const std::string& workName,
                 std::size_t length, const std::function<bool(std::string_view record)>& keep, FileError& err)
{
    return holdFile(folder, name, [&](HeldFile& file, FileError& e) { return file.keep(length, keep, workName, e); },
                    err);
}

void setWriteFaultForTest(std::function<int(const std::string& step)> fault) { writeFault() = std::move(fault); }

std::string copyPrefix(const std::string& name)
{
    std::string upper = name;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ".cv-replace-" + upper + "-";
}

bool removeStaleCopies(const std::string& folder, const std::string& name, FileError& err)
{
    err = {};
    Fd fd;
    std::string path;
    if (openLocked(folder, name, Access::WriteExisting, fd, path, err) != OpenResult::Opened)
        return false;
    removeStaleCopiesLocked(folder, name);
    return true;
}

bool retry(const RetryPolicy& policy, const std::function<bool(FileError&)>& attempt, FileError& err)
{
    constexpr double kShortPause = 0.002, kLongestPause = 0.25;
    const double start = monotonicSeconds();
    double growing = kShortPause;
    for (;;) {
        if (attempt(err))
            return true;
        const double left = policy.limitSeconds - (monotonicSeconds() - start);
        if (err.lasting || left <= 0)
            return false;
        double seconds = kShortPause;
        if (!err.locked) {
            seconds = growing;
            growing = std::min(growing * 2, kLongestPause);
        }
        seconds = std::min(seconds, left);
        if (policy.pause)
            policy.pause(seconds);
        else
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
}

}  // namespace corvanta::recfile
