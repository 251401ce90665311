#include "shell/program_exit.h"

#include "platform/shell_settings.h"
#include "records/activity_records.h"
#include "shell/dispatcher.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace corvanta {
namespace {
std::function<void()> endOverride;

bool ownedByRootOrUs(const struct stat& st) { return st.st_uid == 0 || st.st_uid == ::geteuid(); }

// The launcher process, started from the checked descriptor. It runs in a
// session of its own and is handed to init at once, so it outlives us and
// leaves no zombie. Only async-signal-safe calls follow the fork.
int startFromDescriptor(int folderFd, int fileFd, const char* name)
{
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return errno;
    const pid_t child = ::fork();
    if (child < 0) {
        const int e = errno;
        ::close(report[0]);
        ::close(report[1]);
        return e;
    }
    if (child == 0) {
        const pid_t launcher = ::fork();
        if (launcher != 0) {
            if (launcher < 0) {
                const int e = errno;
                (void)!::write(report[1], &e, sizeof e);
            }
            ::_exit(0);
        }
        ::setsid();
        (void)!::fchdir(folderFd);
        // A script's interpreter opens the file through /dev/fd, so the
        // descriptor stays open across the start; everything else closes.
        ::fcntl(fileFd, F_SETFD, 0);
        char* const argv[] = {const_cast<char*>(name), nullptr};
        ::fexecve(fileFd, argv, environ);
        const int e = errno;
        (void)!::write(report[1], &e, sizeof e);
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int failure = 0;
    ssize_t n;
    while ((n = ::read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return n == static_cast<ssize_t>(sizeof failure) ? failure : 0;
}
}  // namespace

void setProgramEndForTest(std::function<void()> end) { endOverride = std::move(end); }

QString seriesLauncherPath()
{
    return QDir::cleanPath(QDir(programFolder()).filePath(QStringLiteral("../PendrelMenu")));
}

CheckedLauncher::CheckedLauncher(const QString& path) : path_(path)
{
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray name = QFile::encodeName(info.fileName());
    folderFd_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) {
        reason_ = QStringLiteral("not present");
        return;
    }
    const int fd = ::openat(folderFd_, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        reason_ = QStringLiteral("not present");
        return;
    }
    present_ = true;
    if (fd < 0) {
        reason_ = errno == ELOOP ? QStringLiteral("a link") : QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    struct stat file {}, dir {};
    if (::fstat(fd, &file) != 0 || ::fstat(folderFd_, &dir) != 0)
        reason_ = QString::fromLocal8Bit(std::strerror(errno));
    else if (!S_ISREG(file.st_mode))
        reason_ = QStringLiteral("not a regular file");
    else if (!ownedByRootOrUs(file))
        reason_ = QStringLiteral("owned by another user");
    else if (file.st_mode & (S_IWGRP | S_IWOTH))
        reason_ = QStringLiteral("writable by group or others");
    else if ((dir.st_mode & (S_IWGRP | S_IWOTH)) && !(dir.st_mode & S_ISVTX))
        reason_ = QStringLiteral("in a folder that group or others can write");
    else if (!(file.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)))
        reason_ = QStringLiteral("not executable");
    if (!reason_.isEmpty()) {
        ::close(fd);
        return;
    }
    fileFd_ = fd;
}

CheckedLauncher::~CheckedLauncher()
{
    if (fileFd_ >= 0)
        ::close(fileFd_);
    if (folderFd_ >= 0)
        ::close(folderFd_);
}

bool CheckedLauncher::start()
{
    if (!safe())
        return false;
    const QByteArray name = QFile::encodeName(path_);
    if (const int e = startFromDescriptor(folderFd_, fileFd_, name.constData())) {
        reason_ = QString::fromLocal8Bit(std::strerror(e));
        return false;
    }
    return true;
}

bool launcherIsSafe(const QString& path, QString* reason)
{
    const CheckedLauncher launcher(path);
    if (reason)
        *reason = launcher.reason();
    return launcher.safe();
}

void EndProgram()
{
    // Records a failed save kept back are written now, or reported lost.
    SaveKeptRecordsBeforeEnd();
    if (endOverride) {
        endOverride();
        return;
    }
    static bool ending = false;
    if (ending)
        return;
    ending = true;
    if (ActivityRunning()) {
        // A lesson waits in nested event loops that cannot be unwound from
        // here; its records are written and synced when saved.
        std::fflush(nullptr);
        std::quick_exit(0);
    }
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void RequestProgramExit()
{
    // A save that fails from here on is not kept for later: the user is
    // asked to try again or told that it is lost.
    RecordsEnding();
    if (ActivityRunning())
        SavePracticeRecord();
    CheckedLauncher launcher(seriesLauncherPath());
    if (launcher.present() && !launcher.start())
        std::fprintf(stderr, "corvanta: the series launcher %s is not started: %s\n",
                     QFile::encodeName(seriesLauncherPath()).constData(), launcher.reason().toLocal8Bit().constData());
    EndProgram();
}

}  // namespace corvanta
