// File > Exit: which launchers are started and how, the practice saved
// first, and records kept back by a failed save written before the end.
#include "shell_fixture.h"

#include "lesson_flow/lesson_registry.h"
#include "lesson_window/engine_state.h"
#include "records/activity_records.h"
#include "shell/dispatcher.h"

#include <QFile>
#include <cerrno>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvanta;

namespace {
// Every process started while this lives inherits the writing end of its
// pipe, as a launcher does (it is started without a shell and closes only
// what is marked to close). Once the test lets go of its own end, the pipe
// reads to its end only when all of them have ended: what a launcher writes
// is written by then, and a launcher that was not started writes nothing
// later. No waiting on the clock: a busy machine only makes it come later.
class StartedProcessesEnd {
public:
    StartedProcessesEnd()
    {
        if (::pipe(fds_) != 0)
            fds_[0] = fds_[1] = -1;
    }
    StartedProcessesEnd(const StartedProcessesEnd&) = delete;
    StartedProcessesEnd& operator=(const StartedProcessesEnd&) = delete;
    ~StartedProcessesEnd()
    {
        for (const int fd : fds_)
            if (fd >= 0)
                ::close(fd);
    }
    // Waits for that end; false when a process still runs after a minute
    // (a launcher that hangs) or the pipe could not be made.
    bool wait()
    {
        if (fds_[0] < 0)
            return false;
        ::close(fds_[1]);
        fds_[1] = -1;
        pollfd in{fds_[0], POLLIN, 0};
        for (;;) {
            const int ready = ::poll(&in, 1, 60000);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return false;
            char byte = 0;
            const ssize_t n = ::read(fds_[0], &byte, 1);
            if (n == 0)
                return true;
            if (n < 0 && errno != EINTR)
                return false;
        }
    }

private:
    int fds_[2] = {-1, -1};
};

class ProgramExitTest : public ShellTest {
protected:
    // An exit marks the records' run as ending; the next test starts afresh.
    void TearDown() override
    {
        resetRecordsState();
        ShellTest::TearDown();
    }

    // A launcher script that notes its argument count and its own name in
    // `marker` (one line per start).
    QString writeLauncher(const QString& path, const QString& marker, mode_t mode = 0755)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho \"$# $0\" >> '" + QFile::encodeName(marker) + "'\n");
        f.close();
        ::chmod(QFile::encodeName(path).constData(), mode);
        return path;
    }
    QString launcherPath() const { return QDir(root.path()).filePath(QStringLiteral("PendrelMenu")); }
    QString markerPath() const { return QDir(root.path()).filePath(QStringLiteral("started.txt")); }

    // The lines the started launchers wrote (read once they have ended).
    static QStringList linesOf(const QString& marker)
    {
        QFile f(marker);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    static void chmodPath(const QString& path, mode_t mode) { ::chmod(QFile::encodeName(path).constData(), mode); }
};

TEST_F(ProgramExitTest, OnlyALauncherNobodyElseCouldHavePlacedOrChangedIsSafe)
{
    EXPECT_EQ(seriesLauncherPath(), QDir::cleanPath(launcherPath()));
    const QString good = QDir(programDir).filePath(QStringLiteral("good"));
    writeLauncher(good, markerPath());
    struct Case {
        const char* what;
        std::function<void(const QString& path)> make;
        bool safe;
    };
    const Case cases[] = {
        {"owner only", [&](const QString& p) { writeLauncher(p, markerPath(), 0700); }, true},
        {"readable by all", [&](const QString& p) { writeLauncher(p, markerPath(), 0755); }, true},
        {"group may write", [&](const QString& p) { writeLauncher(p, markerPath(), 0775); }, false},
        {"others may write", [&](const QString& p) { writeLauncher(p, markerPath(), 0757); }, false},
        {"not executable", [&](const QString& p) { writeLauncher(p, markerPath(), 0600); }, false},
        {"link to a good launcher", [&](const QString& p) { QFile::link(good, p); }, false},
        {"dangling link", [&](const QString& p) { QFile::link(good + "-gone", p); }, false},
        {"folder", [&](const QString& p) { QDir().mkdir(p); }, false},
        {"FIFO", [&](const QString& p) { ::mkfifo(QFile::encodeName(p).constData(), 0755); }, false},
    };
    for (const Case& c : cases) {
        QFile::remove(launcherPath());
        QDir().rmdir(launcherPath());
        c.make(launcherPath());
        QString reason;
        EXPECT_EQ(c.safe, launcherIsSafe(launcherPath(), &reason)) << c.what << ": " << reason.toStdString();
    }
    QFile::remove(launcherPath());
    EXPECT_FALSE(launcherIsSafe(launcherPath()));
    EXPECT_FALSE(CheckedLauncher(launcherPath()).present());
}

TEST_F(ProgramExitTest, AFolderOthersCanWriteNeedsTheStickyBit)
{
    writeLauncher(launcherPath(), markerPath());
    const struct {
        mode_t folder;
        bool safe;
    } cases[] = {{0700, true}, {0755, true}, {0775, false}, {0777, false}, {01777, true}, {01775, true}};
    for (const auto& c : cases) {
        chmodPath(root.path(), c.folder);
        EXPECT_EQ(c.safe, launcherIsSafe(launcherPath())) << std::oct << c.folder;
    }
    chmodPath(root.path(), 0700);
}

TEST_F(ProgramExitTest, ALauncherOfAnotherOwnerIsNotSafeEvenInAStickyFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another owner needs root";
    writeLauncher(launcherPath(), markerPath());
    ASSERT_EQ(0, ::chown(QFile::encodeName(launcherPath()).constData(), 4321, 4321));
    for (const mode_t folder : {0755, 01777}) {
        chmodPath(root.path(), folder);
        QString reason;
        EXPECT_FALSE(launcherIsSafe(launcherPath(), &reason)) << std::oct << folder;
        EXPECT_EQ(QStringLiteral("owned by another user"), reason);
    }
    chmodPath(root.path(), 0700);
    int ended = 0;
    setProgramEndForTest([&] { ++ended; });
    StartedProcessesEnd started;
    RequestProgramExit();
    EXPECT_EQ(1, ended);
    ASSERT_TRUE(started.wait());
    EXPECT_FALSE(QFile::exists(markerPath())) << "nothing was started";
}

TEST_F(ProgramExitTest, ExitStartsAGoodLauncherOnceWithoutShellOrArguments)
{
    int ended = 0;
    setProgramEndForTest([&] { ++ended; });
    // A shell would act on this folder name; the launcher is started without one.
    const QString odd = QDir(root.path()).filePath(QStringLiteral("it's; touch pwned $(touch pwned2)"));
    QDir().mkpath(odd + QStringLiteral("/program"));
    setProgramFolder(odd + QStringLiteral("/program"));
    writeLauncher(odd + QStringLiteral("/PendrelMenu"), markerPath());

    StartedProcessesEnd started;
    RequestProgramExit();
    EXPECT_EQ(1, ended);
    ASSERT_TRUE(started.wait());
    const QStringList lines = linesOf(markerPath());
    ASSERT_EQ(1, lines.size());
    // No arguments; the script was read from the opened file itself.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("0 /dev/fd/"))) << lines[0].toStdString();
    EXPECT_FALSE(QFile::exists(QDir(root.path()).filePath(QStringLiteral("pwned"))));
    EXPECT_FALSE(QFile::exists(QDir(odd).filePath(QStringLiteral("pwned2"))));
}

TEST_F(ProgramExitTest, AnUnsafeLauncherIsNotStartedAndTheProgramStillEnds)
{
    int ended = 0;
    setProgramEndForTest([&] { ++ended; });
    const QString elsewhere = QDir(programDir).filePath(QStringLiteral("elsewhere"));
    writeLauncher(elsewhere, markerPath());
    QFile::link(elsewhere, launcherPath());  // a link to a good program
    StartedProcessesEnd started;
    RequestProgramExit();
    QFile::remove(launcherPath());
    writeLauncher(launcherPath(), markerPath());
    chmodPath(root.path(), 0777);  // a folder anyone can write
    RequestProgramExit();
    chmodPath(root.path(), 0700);
    EXPECT_EQ(2, ended);
    ASSERT_TRUE(started.wait());
    EXPECT_FALSE(QFile::exists(markerPath())) << "nothing was started";
}

TEST_F(ProgramExitTest, TheFileStartedIsTheFileChecked)
{
    writeLauncher(launcherPath(), markerPath());
    CheckedLauncher checked(launcherPath());
    ASSERT_TRUE(checked.safe());
    // Swapped after the check: the new file is not the one started.
    const QString swapped = QDir(root.path()).filePath(QStringLiteral("swapped"));
    QFile f(swapped);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\necho swapped >> '" + QFile::encodeName(markerPath()) + "'\n");
    f.close();
    chmodPath(swapped, 0755);
    ASSERT_EQ(0, ::rename(QFile::encodeName(swapped).constData(), QFile::encodeName(launcherPath()).constData()));
    StartedProcessesEnd started;
    ASSERT_TRUE(checked.start()) << checked.reason().toStdString();
    ASSERT_TRUE(started.wait());
    const QStringList lines = linesOf(markerPath());
    ASSERT_EQ(1, lines.size());
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("0 "))) << lines[0].toStdString();
}

TEST_F(ProgramExitTest, ExitFromARunningLessonSavesItsPracticeFirst)
{
    int ended = 0;
    setProgramEndForTest([&] { ++ended; });
    select(3, QStringLiteral("Total Pay"));
    int attemptedAfterExit = -1;
    ScopedLessonRegistration lesson("Total Pay", [&] {
        engine().gProblemsAttempted = 3;
        engine().gProblemsCorrect = 2;
        RequestProgramExit();
        attemptedAfterExit = engine().gProblemsAttempted;
    });
    StartLesson();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(attemptedAfterExit, 0) << "the practice record was saved before the end";
}

TEST_F(ProgramExitTest, ClosingTheMenuWritesTheRecordsAFailedSaveKeptBack)
{
    int ended = 0;
    setProgramEndForTest([&] { ++ended; });
    MenuWindow& menu = frmMenu();
    const QString records = QDir(programDir).filePath(QStringLiteral("RECORDS.DAT"));
    QFile roster(QDir(programDir).filePath(QStringLiteral("STUDENTS.DAT")));
    ASSERT_TRUE(roster.open(QIODevice::WriteOnly));
    roster.write(QByteArray("Dana                 7 99"));  // the record's student, signed in
    roster.close();
    engine().gStudentName = "Dana                 ";
    engine().gStudentNum = 7;
    engine().gClassNum = 99;
    QDir().mkdir(records);  // cannot be written for now
    dialogs.answers = {MsgResult::Cancel};
    const std::string record = "K19907030409030500500401";
    AppendRecord(record + "2");
    ASSERT_EQ(1u, pendingRecords().size()) << "kept for the next save";
    QDir().rmdir(records);
    dialogs.shown.clear();
    menu.close();
    EXPECT_EQ(1, ended);
    EXPECT_TRUE(pendingRecords().empty());
    EXPECT_TRUE(dialogs.shown.empty());
    QFile written(records);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray::fromStdString(record + "2"), written.readAll());
}

}  // namespace
