// The data-file layer: names without regard to case, the numeric-value rule,
// locks held by other open file descriptions, atomic rewrites, and several
// processes at once (children are forked and end with _exit).
#include "records/activity_record.h"
#include "records/diag_file.h"
#include "records/erase_records.h"
#include "records/record_file.h"
#include "records/roster_file.h"
#include "file_holds.h"
#include "platform/clock.h"
#include "temp_folder.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace corvanta;
using namespace corvanta::recfile;

namespace {

class RecordFileTest : public ::testing::Test, protected TempFolder {};

std::string record(int student, int n)
{
    ActivityFields f;
    f.classNum = 99;
    f.studentNum = student;
    f.unit = 1 + n % 8;
    f.lesson = 1 + n % 5;
    f.attempted = n % 1000;
    f.correct = 0;
    return *FormatActivityRecord(f);
}

// The hidden copies of rewrites in the folder.
int copiesIn(const QTemporaryDir& tmp)
{
    return static_cast<int>(
        QDir(tmp.path()).entryList(QStringList{".cv-replace-*"}, QDir::Hidden | QDir::Files | QDir::System).size());
}

TEST(NumericValue, FollowsTheRule)
{
    const struct {
        const char* field;
        double value;
    } cases[] = {{"07", 7}, {"7 ", 7}, {" 7", 7}, {"  ", 0}, {"", 0}, {"ab", 0}, {"12x4", 12},
                 {"1 2", 12}, {"-3", -3}, {"2.5", 2.5}, {"0", 0}, {"99", 99}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.value, numericValue(c.field)) << '"' << c.field << '"';
    EXPECT_EQ(7, fieldInt("7 "));
    EXPECT_EQ(fieldInt("07"), fieldInt("7 "));
}

TEST_F(RecordFileTest, NamesMatchWithoutRegardToCaseAndNewFilesTakeTheGivenSpelling)
{
    EXPECT_EQ(path("RECORDS.DAT"), resolvePath(dir(), "RECORDS.DAT"));
    write("students.dat", "x");
    EXPECT_EQ(path("students.dat"), resolvePath(dir(), "STUDENTS.DAT"));
    FileError err;
    ASSERT_TRUE(appendRecord(dir(), "RECORDS.DAT", record(1, 1), err));
    EXPECT_EQ(record(1, 1), read("RECORDS.DAT"));
    std::string contents;
    ASSERT_TRUE(readFile(dir(), "records.dat", contents, err));
    EXPECT_EQ(record(1, 1), contents);
}

TEST_F(RecordFileTest, MissingFileReadsAsEmptyAndIsNotCreated)
{
    std::string contents = "old";
    FileError err;
    ASSERT_TRUE(readFile(dir(), "RECORDS.DAT", contents, err));
    EXPECT_TRUE(contents.empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("RECORDS.DAT"))));
}

TEST_F(RecordFileTest, OnlyTheSettingsFileIsReadThroughALink)
{
    write("kept-elsewhere.ini", "PasswordOffset=9\n");
    ASSERT_EQ(0, ::symlink("kept-elsewhere.ini", path("corvanta.ini").c_str()));
    std::string text;
    FileError err;
    EXPECT_FALSE(readFile(dir(), "corvanta.ini", text, err));
    EXPECT_TRUE(err.lasting);
    EXPECT_EQ("not a regular file", err.text);
    ASSERT_TRUE(readFile(dir(), "corvanta.ini", text, err, kWholeReadLimit, Links::Follow));
    EXPECT_EQ("PasswordOffset=9\n", text);
}

TEST_F(RecordFileTest, AppendGoesAfterTheWholeRecordsOverAPartialOne)
{
    write("RECORDS.DAT", record(1, 1) + "K19901");
    FileError err;
    ASSERT_TRUE(appendRecord(dir(), "RECORDS.DAT", record(2, 2), err));
    EXPECT_EQ(record(1, 1) + record(2, 2), read("RECORDS.DAT"));
}

TEST_F(RecordFileTest, LocksOfAnotherOpenFileDescriptionAreRespected)
{
    write("RECORDS.DAT", record(1, 1));
    std::string contents;
    FileError err;
    {
        HeldLock writer(path("RECORDS.DAT"), F_WRLCK);
        EXPECT_FALSE(readFile(dir(), "RECORDS.DAT", contents, err));
        EXPECT_TRUE(err.locked);
        EXPECT_FALSE(appendRecord(dir(), "RECORDS.DAT", record(2, 2), err));
        EXPECT_TRUE(err.locked);
        EXPECT_FALSE(rewriteFile(dir(), "RECORDS.DAT", "", [](std::string&) { return true; }, err));
    }
    {
        HeldLock reader(path("RECORDS.DAT"), F_RDLCK);
        EXPECT_TRUE(readFile(dir(), "RECORDS.DAT", contents, err));  // readers share
        EXPECT_FALSE(appendRecord(dir(), "RECORDS.DAT", record(2, 2), err));
        EXPECT_TRUE(err.locked);
    }
    EXPECT_EQ(record(1, 1), read("RECORDS.DAT"));
}

TEST_F(RecordFileTest, RetryWaitsForTheLockAndGivesUpAfterItsTime)
{
    HeldLock writer(path("RECORDS.DAT"), F_WRLCK);
    int pauses = 0;
    RetryPolicy policy{5.0, [&](double) {
                           if (++pauses == 3)
                               writer.release();
                       }};
    FileError err;
    std::string contents;
    EXPECT_TRUE(retry(policy, [&](FileError& e) { return readFile(dir(), "RECORDS.DAT", contents, e); }, err));
    EXPECT_EQ(3, pauses);

    HeldLock again(path("RECORDS.DAT"), F_WRLCK);
    RetryPolicy shortPolicy{0.05, {}};
    EXPECT_FALSE(retry(shortPolicy, [&](FileError& e) { return appendRecord(dir(), "RECORDS.DAT", "x", e); }, err));
    EXPECT_TRUE(err.locked);
}

// No wait mends a file we may not open: the retry gives up at once, and says why.
TEST_F(RecordFileTest, AFileWeMayNotOpenIsNotWaitedFor)
{
    write("STUDENTS.DAT", std::string(25, ' '));
    const std::vector<std::pair<const char*, std::function<bool(FileError&)>>> uses{
        {"read", [&](FileError& e) {
             std::string contents;
             return readFile(dir(), "STUDENTS.DAT", contents, e);
         }},
        {"append", [&](FileError& e) { return appendRecord(dir(), "STUDENTS.DAT", std::string(25, 'x'), e); }},
        {"rewrite", [&](FileError& e) { return rewriteFile(dir(), "STUDENTS.DAT", "", [](std::string&) { return true; }, e); }},
    };
    for (const auto& [what, use] : uses) {
        FileError err;
        int pauses = 0;
        {
            NoPermission denied(path("STUDENTS.DAT"));
            EXPECT_FALSE(retry(RetryPolicy{5.0, [&](double) { ++pauses; }}, use, err)) << what;
        }
        EXPECT_EQ(0, pauses) << what << ": reported at the first try";
        EXPECT_TRUE(err.lasting) << what;
        EXPECT_FALSE(err.locked) << what;
        EXPECT_EQ(EACCES, err.code) << what;
    }
    EXPECT_EQ(std::string(25, ' '), read("STUDENTS.DAT"));
}

// Which failures the retry waits out: a lock, or a shared folder that is
// reconnecting or briefly absent. Everything else is lasting.
TEST(WorthWaitingFor, OnlyALockOrASharedFolderThatIsAwayIsWaitedFor)
{
    for (const int code : {EAGAIN, EWOULDBLOCK, EINTR, ENOLCK, EDEADLK, EBUSY, EIO, ESTALE, ETIMEDOUT, EHOSTDOWN,
                           EHOSTUNREACH, ENETDOWN, ENETUNREACH, ENOTCONN, ECONNRESET, ECONNABORTED, ENOENT})
        EXPECT_TRUE(worthWaitingFor(code)) << std::strerror(code);
    for (const int code : {EACCES, EPERM, EROFS, ENOSPC, EDQUOT, ENOTDIR, ENAMETOOLONG, ETXTBSY, EISDIR, ELOOP,
                           EFBIG, EINVAL, EBADF, ENXIO, EMFILE})
        EXPECT_FALSE(worthWaitingFor(code)) << std::strerror(code);
}

// The retry limit of the tests below: a lasting failure ends well before it.
constexpr double kShortRetry = 1.0;

// What an append of a record to RECORDS.DAT of a folder, with the retry, gave.
struct RetriedAppend {
    int ok = 0;
    int code = 0;
    int lasting = 0;
    int locked = 0;
    int pauses = 0;  // 0: reported at the first try
    double seconds = 0;
};

RetriedAppend appendWithRetry(const std::string& folder)
{
    RetriedAppend r;
    FileError err;
    const auto t0 = std::chrono::steady_clock::now();
    const auto pause = [&](double seconds) {
        ++r.pauses;
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    };
    r.ok = retry(RetryPolicy{kShortRetry, pause},
                 [&](FileError& e) { return appendRecord(folder, "RECORDS.DAT", record(1, 1), e); }, err);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.code = err.code;
    r.lasting = err.lasting;
    r.locked = err.locked;
    return r;
}

// A copy of a system program, run from `path` for as long as this lives:
// the file is then a program in use, which the system lets no one write.
class RunningProgram {
public:
    explicit RunningProgram(const std::string& path)
    {
        std::filesystem::copy_file("/bin/sleep", path, std::filesystem::copy_options::overwrite_existing);
        ::chmod(path.c_str(), 0755);
        int started[2];
        if (::pipe2(started, O_CLOEXEC) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::execl(path.c_str(), "sleep", "60", static_cast<char*>(nullptr));
            ::_exit(127);  // the pipe closes on exec only: its reader sees a byte
        }
        ::close(started[1]);
        char byte = 0;
        running_ = pid_ > 0 && ::read(started[0], &byte, 1) == 0;
        ::close(started[0]);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool running() const { return running_; }

private:
    pid_t pid_ = -1;
    bool running_ = false;
};

// A write that no wait mends is reported at once; a folder of the path that
// is not there is waited for, as a share that is being mounted again.
TEST_F(RecordFileTest, AWriteNoWaitMendsIsReportedAtOnceAndAnAbsentFolderIsWaitedFor)
{
    const RunningProgram program(path("RECORDS.DAT"));
    ASSERT_TRUE(program.running()) << "no program could be run from the test folder";
    write("plain-file", "x");
    const struct {
        const char* what;
        std::string folder;
        int code;
        bool lasting;
    } cases[] = {
        {"a program file in use", dir(), ETXTBSY, true},
        {"a path through a file", path("plain-file"), ENOTDIR, true},
        {"a folder name too long", path(std::string(300, 'f')), ENAMETOOLONG, true},
        {"a folder that is not there", path("share"), ENOENT, false},
    };
    for (const auto& c : cases) {
        const RetriedAppend r = appendWithRetry(c.folder);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(c.code, r.code) << c.what;
        EXPECT_EQ(c.lasting, r.lasting != 0) << c.what;
        EXPECT_FALSE(r.locked) << c.what;
        if (c.lasting)
            EXPECT_EQ(0, r.pauses) << c.what;
        else
            EXPECT_GE(r.seconds, kShortRetry) << c.what;
    }
}

// A read-only file system and a full one are reported at once. Each is a
// small memory file system that a child process mounts over a folder in a
// mount namespace of its own (none of it is seen outside); where the system
// allows no such mount, the test is skipped.
TEST_F(RecordFileTest, AReadOnlyOrFullFileSystemIsReportedAtOnce)
{
    const struct {
        const char* what;
        unsigned long flags;
        int code;
    } cases[] = {
        {"a read-only file system", MS_RDONLY, EROFS},
        {"a full file system", 0, ENOSPC},
    };
    for (const auto& c : cases) {
        const std::string share = path(c.what);
        ASSERT_EQ(0, ::mkdir(share.c_str(), 0755));
        int result[2];
        ASSERT_EQ(0, ::pipe(result));
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(result[0]);
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", share.c_str(), "tmpfs", c.flags, "size=16k") != 0)
                ::_exit(2);
            if (!(c.flags & MS_RDONLY)) {
                std::ofstream filler(share + "/filler", std::ios::binary);
                while (filler << std::string(4096, 'x') << std::flush) {
                }
            }
            const RetriedAppend r = appendWithRetry(share);
            ::_exit(::write(result[1], &r, sizeof r) == sizeof r ? 0 : 3);
        }
        ::close(result[1]);
        RetriedAppend r;
        const bool got = ::read(result[0], &r, sizeof r) == sizeof r;
        ::close(result[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
            GTEST_SKIP() << "no file system can be mounted here";
        ASSERT_TRUE(got) << c.what;
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(c.code, r.code) << c.what;
        EXPECT_TRUE(r.lasting) << c.what;
        EXPECT_EQ(0, r.pauses) << c.what;
    }
}

// After a failed writeback the system may count the pages clean: a later
// sync succeeds with the bytes never on disk. A try that finds the record of
// an earlier one (here moved to the start by a rewrite) writes its bytes
// again where they stand before it syncs; when that write fails, the next
// try starts from where the record was found.
TEST_F(RecordFileTest, AFoundRecordIsWrittenAgainAtItsPlaceBeforeItsSync)
{
    const auto restore = qScopeGuard([] { setWriteFaultForTest({}); });
    const std::string mine = record(1, 1), other = record(2, 2);
    write("RECORDS.DAT", other + other);
    Landing landing;
    FileError err;
    setWriteFaultForTest([](const std::string& step) { return step == "append-sync" ? EIO : 0; });
    ASSERT_FALSE(appendRecord(dir(), "RECORDS.DAT", mine, err, {}, &landing));
    ASSERT_TRUE(landing.set && landing.written);
    EXPECT_EQ(2, landing.index);
    ASSERT_TRUE(keepRecords(dir(), "RECORDS.DAT", "", kActivityRecordLength,
                            [&](std::string_view r) { return r != other; }, err));

    setWriteFaultForTest([](const std::string& step) { return step == "append-again" ? EIO : 0; });
    EXPECT_FALSE(appendRecord(dir(), "RECORDS.DAT", mine, err, {}, &landing));
    EXPECT_EQ(EIO, err.code);
    ASSERT_TRUE(landing.set);
    EXPECT_EQ(0, landing.index) << "kept where it was found";

    // A time long past on the file: the write in place gives it a new one.
    const struct timespec old[2] = {{946684800, 0}, {946684800, 0}};
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, path("RECORDS.DAT").c_str(), old, 0));
    std::vector<std::string> steps;
    bool writtenBeforeSync = false;
    setWriteFaultForTest([&](const std::string& step) {
        steps.push_back(step);
        struct stat st {};
        if (step == "append-sync" && ::stat(path("RECORDS.DAT").c_str(), &st) == 0)
            writtenBeforeSync = st.st_mtim.tv_sec != old[1].tv_sec;
        return 0;
    });
    bool asked = false;
    ASSERT_TRUE(appendRecord(dir(), "RECORDS.DAT", mine, err, [&] { return asked = true; }, &landing)) << err.text;
    EXPECT_EQ((std::vector<std::string>{"append-again", "append-sync"}), steps);
    EXPECT_TRUE(writtenBeforeSync);
    EXPECT_FALSE(asked) << "a record already in the file is not a new write";
    EXPECT_FALSE(landing.set);
    EXPECT_EQ(mine, read("RECORDS.DAT"));
}

// A failing disk is tried again after pauses that double up to a quarter of
// a second, so a whole wait makes few tries; a lock another copy holds is
// tried again every 2 ms. Time passes only in the pauses.
TEST_F(RecordFileTest, AFailingDiskIsTriedAgainAfterGrowingPausesALockAfterShortOnes)
{
    const auto restore = qScopeGuard([] {
        setWriteFaultForTest({});
        setMonotonicSource({});
    });
    double now = 0;
    setMonotonicSource([&] { return now; });
    write("RECORDS.DAT", "");
    struct Case {
        const char* what;
        std::function<void()> start, end;
        int leastTries, mostTries;
        double leastPause, mostPause;
    };
    std::unique_ptr<HeldLock> lock;
    const Case cases[] = {
        {"every sync fails", [] { setWriteFaultForTest([](const std::string& s) { return s == "append-sync" ? EIO : 0; }); },
         [] { setWriteFaultForTest({}); }, 150, 200, 0.002, 0.25},
        {"another copy holds the lock", [&] { lock = std::make_unique<HeldLock>(path("RECORDS.DAT"), F_WRLCK); },
         [&] { lock.reset(); }, 20000, 22600, 0.002, 0.002},
    };
    for (const Case& c : cases) {
        c.start();
        int tries = 0;
        std::vector<double> pauses;
        const RetryPolicy policy{45.0, [&](double seconds) {
                                     pauses.push_back(seconds);
                                     now += seconds;
                                 }};
        FileError err;
        Landing landing;
        const double start = now;
        EXPECT_FALSE(retry(policy, [&](FileError& e) {
            ++tries;
            return appendRecord(dir(), "RECORDS.DAT", record(1, 1), e, {}, &landing);
        }, err)) << c.what;
        c.end();
        EXPECT_GE(tries, c.leastTries) << c.what;
        EXPECT_LE(tries, c.mostTries) << c.what;
        ASSERT_FALSE(pauses.empty()) << c.what;
        EXPECT_DOUBLE_EQ(c.leastPause, pauses.front()) << c.what;
        EXPECT_DOUBLE_EQ(c.mostPause, *std::max_element(pauses.begin(), pauses.end())) << c.what;
        EXPECT_GE(now - start, 45.0) << c.what;
        EXPECT_LE(now - start, 45.0 + 1e-9) << c.what << ": the last pause ends with the wait";
    }
}

TEST_F(RecordFileTest, RewriteWritesTheWorkFileAndReplacesTheDataFile)
{
    write("STUDENTS.TMP", std::string(200, 'z'));  // an older, longer work file
    // A trailing partial record is not a record: it is not kept.
    write("STUDENTS.DAT",
          MakeStudentRecord("Ann", 1) + MakeStudentRecord("Bob", 2) + MakeStudentRecord("Cy", 3) + "Dee");
    FileError err;
    ASSERT_TRUE(FileDeleteStudent(dir(), 2, 1, err));
    const std::string kept = MakeStudentRecord("Ann", 1) + MakeStudentRecord("Cy", 3);
    EXPECT_EQ(kept, read("STUDENTS.DAT"));
    EXPECT_EQ(kept, read("STUDENTS.TMP"));
    ASSERT_TRUE(FileDeleteStudent(dir(), 0, 2, err));
    EXPECT_EQ("", read("STUDENTS.DAT"));
    EXPECT_EQ(0, QDir(tmp.path()).entryList(QStringList{".cv-replace-*"}, QDir::Hidden | QDir::Files).size());
}

TEST_F(RecordFileTest, FailedRewriteLeavesTheFileAsItWas)
{
    write("RECORDS.DAT", record(1, 1) + record(2, 2));
    QDir(tmp.path()).mkdir("RECORDS.TMP");  // the work file cannot be written
    FileError err;
    EXPECT_FALSE(EraseRecordsFile(dir(), 1, 1, err));
    EXPECT_NE(0, err.code);
    EXPECT_EQ(record(1, 1) + record(2, 2), read("RECORDS.DAT"));
}

TEST_F(RecordFileTest, EightProcessesAppendingLeaveEveryRecordWhole)
{
    constexpr int kProcs = 8, kEach = 200;
    // Each append may wait long, however busy the machine: only one that is
    // stuck runs out (well within the test's own time limit).
    constexpr double kStuck = 200;
    std::vector<pid_t> kids;
    // One more process keeps replacing the file (an erase of nobody) so that
    // appenders meet renamed files as well as locks.
    const pid_t eraser = ::fork();
    if (eraser == 0) {
        for (int i = 0; i < 40; ++i) {
            FileError err;
            retry({kStuck, {}}, [&](FileError& e) { return EraseRecordsFile(dir(), 77, 1, e); }, err);
        }
        ::_exit(0);
    }
    for (int p = 0; p < kProcs; ++p) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (int i = 0; i < kEach; ++i) {
                FileError err;
                if (!retry({kStuck, {}},
                           [&](FileError& e) { return appendRecord(dir(), "RECORDS.DAT", record(p + 1, i), e); }, err))
                    ::_exit(1);
            }
            ::_exit(0);
        }
        kids.push_back(pid);
    }
    kids.push_back(eraser);
    for (const pid_t pid : kids) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string all = read("RECORDS.DAT");
    ASSERT_EQ(std::size_t{kProcs * kEach * kActivityRecordLength}, all.size());
    std::vector<int> next(kProcs + 1, 0);
    for (std::size_t n = 1; n <= recordCount(all, kActivityRecordLength); ++n) {
        const ParsedRecord r = ParseActivityRecord(recordAt(all, kActivityRecordLength, n));
        ASSERT_GE(r.studentNum, 1);
        ASSERT_LE(r.studentNum, kProcs);
        // Each process's records are whole and in its own order.
        EXPECT_EQ(std::string(recordAt(all, kActivityRecordLength, n)), record(r.studentNum, next[r.studentNum]));
        ++next[r.studentNum];
    }
}

TEST_F(RecordFileTest, KilledDeletesLeaveTheRosterBeforeOrAfterNeverShort)
{
    std::string before;
    for (int i = 1; i <= 60; ++i)
        before += MakeStudentRecord("Student " + std::to_string(i), i);
    std::string after;
    for (int i = 1; i <= 60; ++i)
        if (i != 30)
            after += MakeStudentRecord("Student " + std::to_string(i), i);
    auto startDelete = [&] {
        write("STUDENTS.DAT", before);
        const pid_t pid = ::fork();
        if (pid == 0) {
            FileError err;
            ::_exit(FileDeleteStudent(dir(), 30, 1, err) ? 0 : 1);
        }
        return pid;
    };
    // Kill moments spread over the time one whole delete takes here.
    const auto t0 = std::chrono::steady_clock::now();
    ::waitpid(startDelete(), nullptr, 0);
    int spanUs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count());
    ASSERT_EQ(after, read("STUDENTS.DAT"));
    std::mt19937 gen(12345);
    int sawBefore = 0, sawAfter = 0;
    for (int round = 0; round < 120; ++round) {
        const pid_t pid = startDelete();
        ::usleep(std::uniform_int_distribution<int>(0, std::max(1, spanUs * 6 / 5))(gen));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        const std::string now = read("STUDENTS.DAT");
        ASSERT_TRUE(now == before || now == after) << "round " << round << ": " << now.size() << " bytes";
        (now == before ? sawBefore : sawAfter)++;
        // A loaded machine makes the work slower than the first timing: a
        // kill that found the old file widens the window, one that found the
        // new file narrows it, so both outcomes keep coming.
        spanUs = now == before ? spanUs + spanUs / 8 + 1 : spanUs - spanUs / 8;
    }
    // Both outcomes occur, so the kills landed on both sides of the rename.
    EXPECT_GT(sawBefore, 0);
    EXPECT_GT(sawAfter, 0);
    // A kill between creating a copy and renaming it leaves the copy behind;
    // the next start (or rewrite) removes it under the roster's lock.
    FileError err;
    ASSERT_TRUE(removeStaleCopies(dir(), "STUDENTS.DAT", err));
    EXPECT_EQ(0, copiesIn(tmp));
}

TEST_F(RecordFileTest, StaleCopiesGoOnlyWhenTheirFileIsFree)
{
    write("RECORDS.DAT", record(1, 1));
    write("STUDENTS.DAT", MakeStudentRecord("Ann", 1));
    write(copyPrefix("RECORDS.DAT") + "a1b2c3", std::string(500, 'x'));
    write(copyPrefix("STUDENTS.DAT") + "d4e5f6", std::string(500, 'y'));
    write(".cv-replace-", "not a copy of ours");  // no file's name: left alone
    FileError err;
    {
        // Another copy of the program holds the file: its copy may be live.
        HeldLock writer(path("RECORDS.DAT"), F_WRLCK);
        EXPECT_FALSE(removeStaleCopies(dir(), "RECORDS.DAT", err));
        EXPECT_EQ(3, copiesIn(tmp));
    }
    EXPECT_TRUE(removeStaleCopies(dir(), "RECORDS.DAT", err));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path(copyPrefix("RECORDS.DAT") + "a1b2c3"))));
    EXPECT_EQ(2, copiesIn(tmp)) << "the roster's copy and the foreign file stay";
    // A rewrite of the roster clears its own.
    RosterEdit edit = RosterEdit::NumberFree;
    EXPECT_TRUE(FileEditStudent(dir(), 1, "Ann", "Anne", edit, err));
    EXPECT_EQ(RosterEdit::Renamed, edit);
    EXPECT_EQ(1, copiesIn(tmp));
    EXPECT_EQ(record(1, 1), read("RECORDS.DAT"));
    EXPECT_EQ(MakeStudentRecord("Anne", 1), read("STUDENTS.DAT"));
    // A missing file has nothing to tidy.
    EXPECT_FALSE(removeStaleCopies(dir(), "Diag.dat", err));
}

TEST_F(RecordFileTest, WorkFilesReplaceLinksInsteadOfFollowingThem)
{
    const std::string kept = record(2, 2) + record(3, 3);
    struct Case {
        const char* data;
        const char* work;
        std::string contents, after;
        std::function<bool(FileError&)> erase;
    };
    const std::string diagOf2 = "K1990203040915" + std::string(58, 'A');
    const std::string diagOf3 = "K1990303040915" + std::string(58, 'B');
    const Case cases[] = {
        {"RECORDS.DAT", "RECORDS.TMP", record(1, 1) + kept, kept,
         [&](FileError& e) { return EraseRecordsFile(dir(), 1, 1, e); }},
        {"STUDENTS.DAT", "STUDENTS.TMP", MakeStudentRecord("Ann", 1) + MakeStudentRecord("Bob", 2),
         MakeStudentRecord("Bob", 2), [&](FileError& e) { return FileDeleteStudent(dir(), 1, 1, e); }},
        {"Diag.dat", "Diag.TMP", diagOf2 + diagOf3, diagOf3,
         [&](FileError& e) { return EraseDiagnosticFile(dir(), 2, 99, e); }},
    };
    for (const Case& c : cases) {
        for (const bool dangling : {false, true}) {
            const std::string victim = path(std::string("victim-of-") + c.work);
            if (!dangling)
                write(std::string("victim-of-") + c.work, "precious");
            write(c.data, c.contents);
            ASSERT_EQ(0, ::symlink(victim.c_str(), path(c.work).c_str()));
            FileError err;
            ASSERT_TRUE(c.erase(err)) << c.work << ": " << err.text;
            EXPECT_EQ(c.after, read(c.data)) << c.work;
            struct stat st {};
            ASSERT_EQ(0, ::lstat(path(c.work).c_str(), &st));
            EXPECT_TRUE(S_ISREG(st.st_mode)) << c.work << ": the link itself was replaced";
            EXPECT_EQ(c.after, read(c.work));
            if (dangling)
                EXPECT_FALSE(QFile::exists(QString::fromStdString(victim))) << c.work << ": nothing made through it";
            else
                EXPECT_EQ("precious", read(std::string("victim-of-") + c.work)) << c.work;
            ::unlink(path(c.work).c_str());
            ::unlink(victim.c_str());
        }
    }
    EXPECT_EQ(0, copiesIn(tmp));
}

TEST_F(RecordFileTest, BlockReadsAndRewritesSeeEveryRecordOfALargeFile)
{
    // Several blocks and a partial record at the end.
    std::string all;
    for (int i = 0; i < 10007; ++i)
        all += record(1 + i % 5, i);
    write("RECORDS.DAT", all + "K1990");
    std::string seen;
    FileError err;
    ASSERT_TRUE(forEachRecord(dir(), "RECORDS.DAT", kActivityRecordLength,
                              [&](std::string_view r) { seen += r; }, err));
    EXPECT_EQ(all, seen);
    ASSERT_TRUE(EraseRecordsFile(dir(), 3, 1, err));
    std::string kept;
    for (std::size_t n = 1; n <= recordCount(all, kActivityRecordLength); ++n)
        if (fieldInt(recordAt(all, kActivityRecordLength, n).substr(4, 2)) != 3)
            kept += recordAt(all, kActivityRecordLength, n);
    EXPECT_EQ(kept, read("RECORDS.DAT"));
    EXPECT_EQ(kept, read("RECORDS.TMP"));
}

}  // namespace
