#include "records/record_file.h"

#include "platform/clock.h"

#include <cerrno>
#include <chrono>
#include <cmath>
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

bool fail(FileError& err, int code, bool locked = false)
{
    err.code = code;
    err.text = std::strerror(code);
    err.locked = locked;
    return false;
}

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

// Opens and locks the file the name resolves to; checks that the path still
// names the locked file (a writer may have renamed a new one into place).
OpenResult openLocked(const std::string& folder, const std::string& name, bool write, Fd& out,
                      std::string& path, FileError& err)
{
    for (int attempt = 0; attempt < kReopenLimit; ++attempt) {
        path = resolvePath(folder, name);
        const int flags = (write ? O_RDWR | O_CREAT : O_RDONLY) | O_CLOEXEC;
        Fd fd(::open(path.c_str(), flags, 0666));
        if (fd.get() < 0) {
            if (!write && errno == ENOENT)
                return OpenResult::Missing;
            fail(err, errno);
            return OpenResult::Failed;
        }
        struct flock lock {};
        lock.l_type = write ? F_WRLCK : F_RDLCK;
        lock.l_whence = SEEK_SET;
        if (::fcntl(fd.get(), F_OFD_SETLK, &lock) != 0) {
            const int e = errno;
            fail(err, e, e == EAGAIN || e == EACCES);
            return OpenResult::Failed;
        }
        struct stat opened {}, named {};
        if (::fstat(fd.get(), &opened) != 0) {
            fail(err, errno);
            return OpenResult::Failed;
        }
        if (::stat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            out.reset(fd.release());
            return OpenResult::Opened;
        }
    }
    fail(err, EAGAIN, true);
    return OpenResult::Failed;
}

bool readAllFd(int fd, std::string& contents, FileError& err)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return fail(err, errno);
    contents.assign(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::pread(fd, contents.data() + done, contents.size() - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(err, errno);
        }
        if (n == 0)
            break;  // shrunk under us: keep what was there
        done += static_cast<std::size_t>(n);
    }
    contents.resize(done);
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

std::function<int(const std::string&)>& rewriteFault()
{
    static std::function<int(const std::string&)> fault;
    return fault;
}

int injectedFault(const std::string& step) { return rewriteFault() ? rewriteFault()(step) : 0; }

// Writes `contents` whole to a new file beside `path` and renames it over
// `path`; the new file takes the old one's permissions.
bool replaceAtomically(const std::string& path, int oldFd, std::string_view contents, FileError& err)
{
    std::string tmpl = folderOf(path) + ".cv-replace-XXXXXX";
    Fd tmp(::mkostemp(tmpl.data(), O_CLOEXEC));
    if (tmp.get() < 0)
        return fail(err, errno);
    struct stat st {};
    if (::fstat(oldFd, &st) == 0)
        ::fchmod(tmp.get(), st.st_mode & 07777);
    if (const int fault = injectedFault("replace")) {
        ::unlink(tmpl.c_str());
        return fail(err, fault);
    }
    if (!writeAllAt(tmp.get(), contents, 0, err) || ::fsync(tmp.get()) != 0 ||
        ::rename(tmpl.c_str(), path.c_str()) != 0) {
        if (err.code == 0)
            fail(err, errno);
        ::unlink(tmpl.c_str());
        return false;
    }
    syncFolder(folderOf(path));
    return true;
}

// The work file is rewritten from empty, so nothing of an older, longer one stays.
bool writeWorkFile(const std::string& folder, const std::string& workName, std::string_view contents,
                   FileError& err)
{
    if (const int fault = injectedFault("work"))
        return fail(err, fault);
    const std::string path = resolvePath(folder, workName);
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd.get() < 0)
        return fail(err, errno);
    if (!writeAllAt(fd.get(), contents, 0, err))
        return false;
    if (::fsync(fd.get()) != 0)
        return fail(err, errno);
    return true;
}

}  // namespace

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

bool readFile(const std::string& folder, const std::string& name, std::string& contents, FileError& err)
{
    err = {};
    contents.clear();
    Fd fd;
    std::string path;
    switch (openLocked(folder, name, false, fd, path, err)) {
    case OpenResult::Missing: return true;
    case OpenResult::Failed: return false;
    case OpenResult::Opened: break;
    }
    return readAllFd(fd.get(), contents, err);
}

bool appendRecord(const std::string& folder, const std::string& name, std::string_view record, FileError& err)
{
    err = {};
    Fd fd;
    std::string path;
    if (openLocked(folder, name, true, fd, path, err) != OpenResult::Opened)
        return false;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return fail(err, errno);
    const off_t whole = st.st_size / static_cast<off_t>(record.size()) * static_cast<off_t>(record.size());
    if (!writeAllAt(fd.get(), record, whole, err))
        return false;
    if (::fsync(fd.get()) != 0)
        return fail(err, errno);
    return true;
}

bool rewriteFile(const std::string& folder, const std::string& name, const std::string& workName,
                 const Change& change, FileError& err)
{
    err = {};
    Fd fd;
    std::string path;
    if (openLocked(folder, name, true, fd, path, err) != OpenResult::Opened)
        return false;
    std::string contents;
    if (!readAllFd(fd.get(), contents, err))
        return false;
    if (!change(contents))
        return true;
    if (!workName.empty() && !writeWorkFile(folder, workName, contents, err))
        return false;
    return replaceAtomically(path, fd.get(), contents, err);
}

bool keepRecords(const std::string& folder, const std::string& name, const std::string& workName,
                 std::size_t length, const std::function<bool(std::string_view record)>& keep, FileError& err)
{
    return rewriteFile(folder, name, workName, [&](std::string& contents) {
        std::string kept;
        const std::size_t count = recordCount(contents, length);
        kept.reserve(count * length);
        for (std::size_t n = 1; n <= count; ++n) {
            const std::string_view r = recordAt(contents, length, n);
            if (keep(r))
                kept += r;
        }
        contents = std::move(kept);
        return true;
    }, err);
}

void setRewriteFaultForTest(std::function<int(const std::string& step)> fault)
{
    rewriteFault() = std::move(fault);
}

bool retry(const RetryPolicy& policy, const std::function<bool(FileError&)>& attempt, FileError& err)
{
    const double start = monotonicSeconds();
    for (;;) {
        if (attempt(err))
            return true;
        if (monotonicSeconds() - start >= policy.limitSeconds)
            return false;
        if (policy.pause)
            policy.pause();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace corvanta::recfile
