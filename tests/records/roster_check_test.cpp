// The roster check of every save: a record is kept out only when two looks
// at the roster a short pause apart show its student gone (the student is
// the name and the number): the number carrying another name, or a sound
// roster that did not change without it. A roster that cannot be read, is
// missing, cut, damaged, locked for a while or rewritten by another program
// costs no save; one that lacks the student but keeps changing keeps the
// record back; each departure is told once. Waits are bounded in time that
// passes only in the save's pauses. Savers and the rewriters of the tests
// that race are forked processes.
#include "records_fixture.h"

#include "file_holds.h"
#include "platform/clock.h"
#include "records/activity_record.h"
#include "records/diag_file.h"
#include "records/erase_records.h"
#include "records/roster_check.h"
#include "records/roster_file.h"

#include <QTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace corvanta;

namespace {

constexpr int kClass = 4;

// A roster record in the form of the mode (class kClass in network mode).
std::string student(bool network, const std::string& name, int number, int cls = kClass)
{
    if (!network)
        return MakeStudentRecord(name, number);
    return PadString(name, 21) + PadString(std::to_string(number), 2) + PadString(std::to_string(cls), 2) +
           std::string(6, ' ');
}

const QString kLeftMessage = QStringLiteral(
    "Your work was not saved: the student list (STUDENTS.DAT) no longer has your name, Dana, at your number, 7");

class RosterCheckTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        signIn(false, "Dana", 7);
        engine().gUnitNum = 3;
        engine().gLessonNum = 2;
        engine().gActivityStartMono = -1;
    }
    void signIn(bool network, const std::string& name, int number)
    {
        setRecordKeepingMode(network ? RecordKeepingMode::Network : RecordKeepingMode::SingleUser);
        auto& e = engine();
        e.gClassNum = network ? kClass : 99;
        e.gClassName = network ? PadString("Period 4", 25) : "Non-Network";
        e.gStudentName = PadString(name, 21);
        e.gStudentNum = number;
    }
    void save()
    {
        engine().gProblemsAttempted = 3;
        engine().gProblemsCorrect = 2;
        SavePracticeRecord();
    }
    std::size_t recordsWritten() const { return read(kRecordsFileName).size() / kActivityRecordLength; }
    static void answerDiagnosticTest()
    {
        for (int i = 1; i <= 30; ++i) {
            engine().gDiagnosticTable(i, 3) = "A";
            engine().gDiagnosticTable(i, 4) = "B";
        }
    }
    // A roster without Dana that is different at every call, so that no two
    // looks agree.
    int rosterChanges = 0;
    void changeRosterWithoutDana()
    {
        write("STUDENTS.DAT", student(false, "Eli", 8) + student(false, "Tmp", 20 + ++rosterChanges % 50));
    }
    // A fresh run for Dana (7) in the mode, with an empty RECORDS.DAT.
    void startOver(bool network)
    {
        resetRecordsState();
        dialogs = {};
        signIn(network, "Dana", 7);
        write(kRecordsFileName, "");
    }
    // A fresh single-user run for Dana (7), listed after six others, with an
    // empty RECORDS.DAT.
    void startAfterSixOthers()
    {
        startOver(false);
        std::string others;
        for (int n = 1; n <= 6; ++n)
            others += student(false, "Other " + std::to_string(n), n);
        write("STUDENTS.DAT", others + student(false, "Dana", 7));
    }
    void TearDown() override
    {
        recordsRetryPolicy().pause = realRetryPause;
        setMonotonicSource({});
        RecordsTest::TearDown();
    }

    // Time that passes only where a save pauses: each pause of a wait moves
    // it on by kStep and runs what falls due, the pause between the two looks
    // by 0.3 s (then runs `between`). A test then bounds what the save did
    // (the looks it took, the end its waits kept), not how busy the machine was.
    static constexpr double kStep = 0.01;
    double now = 1000;
    std::multimap<double, std::function<void()>> due;
    std::function<void()> between;
    int pausesBetweenLooks = 0;
    void at(double seconds, std::function<void()> what) { due.emplace(seconds, std::move(what)); }
    void advance(double seconds)
    {
        now += seconds;
        while (!due.empty() && due.begin()->first <= now) {
            const auto what = due.begin()->second;
            due.erase(due.begin());
            what();
        }
    }
    void useVirtualTime()
    {
        setMonotonicSource([this] { return now; });
        recordsRetryPolicy().pause = [this](double seconds) { advance(std::max(seconds, kStep)); };
        setRosterSecondLookPause([this] {
            ++pausesBetweenLooks;
            advance(0.3);
            if (between)
                between();
        });
    }
    const std::function<void(double)> realRetryPause = recordsRetryPolicy().pause;
};

// What the roster is at the moment of a save, and what it becomes between
// the check's two looks when it only seemed to lack the student.
struct OddRoster {
    const char* what;
    std::function<void(bool network)> before, between;
    bool written;
};

TEST_F(RosterCheckTest, OnlyARosterThatShowsTheStudentGoneKeepsTheRecordOut)
{
    const auto sound = [](bool n) { return student(n, "Eli", 8) + student(n, "Dana", 7); };
    const auto roster = [this](std::function<std::string(bool)> contents) {
        return [this, contents](bool n) { write("STUDENTS.DAT", contents(n)); };
    };
    const auto remove = [this](bool) { ::unlink(path("STUDENTS.DAT").c_str()); };
    std::unique_ptr<HeldLock> lock;
    // Held by "another copy" for half a second, while the save waits for it.
    const auto lockedForAWhile = [&](std::function<std::string(bool)> contents) {
        return [this, &lock, contents](bool n) {
            write("STUDENTS.DAT", contents(n));
            lock = std::make_unique<HeldLock>(path("STUDENTS.DAT"), F_WRLCK);
            QTimer::singleShot(500, [&lock] { lock.reset(); });
        };
    };
    const OddRoster cases[] = {
        {"cut inside the student's record", roster([](bool n) { return student(n, "Eli", 8) + student(n, "Dana", 7).substr(0, 12); }), {}, true},
        {"cut after it", roster([&](bool n) { return sound(n) + student(n, "Fay", 9).substr(0, 9); }), {}, true},
        {"a garbage tail", roster([&](bool n) { return sound(n) + "\x01\x02" + std::string(23, 'z'); }), {}, true},
        {"NUL bytes", roster([](bool n) { return std::string(n ? 62 : 50, '\0'); }), {}, true},
        {"the other form's records", roster([](bool n) { return student(!n, "Eli", 8) + student(!n, "Dana", 7); }), {}, true},
        {"a number out of range beside the student",
         roster([](bool n) { return student(n, "Eli", 0) + student(n, "Dana", 7); }), {}, true},
        {"a folder in its place", [this](bool) { ::mkdir(path("STUDENTS.DAT").c_str(), 0755); }, {}, true},
        {"locked for a while", lockedForAWhile(sound), {}, true},
        {"missing for a moment", remove, roster(sound), true},
        {"empty for a moment", roster([](bool) { return std::string(); }), roster(sound), true},
        {"without the student for a moment", roster([](bool n) { return student(n, "Eli", 8); }), roster(sound), true},
        {"missing for good (no proof: the write goes on)", remove, {}, true},
        {"the number given to another name in one look only",
         roster([](bool n) { return student(n, "Eli", 8) + student(n, "Dave", 7); }), roster(sound), true},
        {"empty for good", roster([](bool) { return std::string(); }), {}, false},
        {"read whole without the student", roster([](bool n) { return student(n, "Eli", 8); }), {}, false},
        {"without the student, an end-of-file mark and a line end after the last record",
         roster([](bool n) { return student(n, "Eli", 8) + "\x1A\r\n"; }), {}, false},
        {"the number given to another name",
         roster([](bool n) { return student(n, "Eli", 8) + student(n, "Dave", 7); }), {}, false},
        {"the number given to another name, and a student added between the looks",
         roster([](bool n) { return student(n, "Eli", 8) + student(n, "Dave", 7); }),
         roster([](bool n) { return student(n, "Eli", 8) + student(n, "Dave", 7) + student(n, "Fay", 9); }), false},
        {"the number given to another name in a roster cut in another record",
         roster([](bool n) { return student(n, "Dave", 7) + student(n, "Eli", 8).substr(0, 10); }), {}, false},
        {"in another class", roster([](bool n) { return student(n, "Dana", 7, n ? 5 : 99); }), {}, false},
        // Every record counts, whatever class or number it carries; only
        // file ends after the last record are a tail, however long.
        {"without the student, beside a record of class 00",
         roster([](bool n) { return student(n, "Eli", 8) + student(n, "Zed", 3, 0); }), {}, false},
        {"without the student, beside a record numbered 0",
         roster([](bool n) { return student(n, "Eli", 8) + student(n, "Zed", 0); }), {}, false},
        {"without the student, 28 end-of-file marks after four records", roster([](bool n) {
             return student(n, "Eli", 8) + student(n, "Fay", 9) + student(n, "Gus", 10) + student(n, "Hal", 11) +
                    std::string(28, '\x1A');
         }), {}, false},
        {"without the student, the last password ending in an end-of-file mark", roster([](bool n) {
             std::string last = student(n, "Eli", 8);
             last.back() = '\x1A';
             return student(n, "Fay", 9) + last + "\r\n";
         }), {}, false},
        {"locked for a while, then without the student",
         lockedForAWhile([](bool n) { return student(n, "Eli", 8); }), {}, false},
    };
    recordsRetryPolicy().limitSeconds = 5;
    for (const bool network : {false, true}) {
        for (const OddRoster& c : cases) {
            // Single-user students have no class or password of their own.
            const std::string_view name(c.what);
            if (!network && (name.find("class") != name.npos || name.find("password") != name.npos))
                continue;
            const std::string what = std::string(network ? "network: " : "single-user: ") + c.what;
            resetRecordsState();
            setRecordDateSource([] { return QDate(2009, 3, 4); });
            dialogs = {};
            signIn(network, "Dana", 7);
            write(kRecordsFileName, "");
            ::unlink(path("STUDENTS.DAT").c_str());
            ::rmdir(path("STUDENTS.DAT").c_str());
            c.before(network);
            int looks = 0;
            setRosterSecondLookPause([&] {
                ++looks;
                if (c.between)
                    c.between(network);
            });
            save();
            lock.reset();
            EXPECT_EQ(c.written ? 1u : 0u, recordsWritten()) << what;
            EXPECT_TRUE(pendingRecords().empty()) << what;
            if (c.written) {
                EXPECT_TRUE(dialogs.shown.empty()) << what << ": " << dialogs.shown.front().text.toStdString();
            } else {
                ASSERT_EQ(1u, dialogs.shown.size()) << what;
                EXPECT_TRUE(dialogs.shown[0].text.startsWith(kLeftMessage)) << what;
                EXPECT_EQ(1, looks) << what << ": looked at twice";
            }
            EXPECT_EQ(1u, sessionEntries().size()) << what << ": the session lists the work either way";
            EXPECT_FALSE(dialogs.waitCursor) << what;
        }
    }
}

// Copy A has Dana (7) signed in; copy B (or the teacher's program) gives 7 to
// Dave. Nothing of Dana's is filed as Dave's; Dana hears of it once for each
// departure, in words for her mode; with her name back at 7 her work is
// saved again with no new sign-in, and a later departure is told again. A
// record kept back by a failed write and a diagnostic result go by the same
// marks.
TEST_F(RosterCheckTest, WorkIsNeverFiledUnderAnotherStudentAndEachDepartureIsTold)
{
    answerDiagnosticTest();
    for (const bool network : {false, true}) {
        SCOPED_TRACE(network ? "network" : "single-user");
        resetRecordsState();
        setRecordDateSource([] { return QDate(2009, 3, 4); });
        dialogs = {};
        signIn(network, "Dana", 7);
        write(kRecordsFileName, "");
        ::unlink(path(kDiagFileName).c_str());
        const std::string dana = student(network, "Dana", 7), dave = student(network, "Dave", 7);
        write("STUDENTS.DAT", dana);
        save();
        ASSERT_EQ(1u, recordsWritten());

        write("STUDENTS.DAT", dave);
        save();
        save();
        EXPECT_EQ(1u, recordsWritten()) << "nothing under Dave's number";
        ASSERT_EQ(1u, dialogs.shown.size()) << "told once";
        const QString& told = dialogs.shown[0].text;
        EXPECT_TRUE(told.startsWith(kLeftMessage)) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("Your work is saved again, with no new sign-in, as soon as your name "
                                                 "is back on the list at that number")))
            << told.toStdString();
        EXPECT_TRUE(told.contains(network ? QStringLiteral("changed your name or gave you another number or class, "
                                                           "start the program again and sign in.")
                                          : QStringLiteral("If your name was changed or you were given another "
                                                           "number, start the program again and sign in")))
            << told.toStdString();

        // Back on the list (the name in other capitals and blanks is the same name).
        write("STUDENTS.DAT", student(network, "  DANA", 7));
        save();
        EXPECT_EQ(2u, recordsWritten());
        write("STUDENTS.DAT", dave);
        save();
        EXPECT_EQ(2u, recordsWritten());
        ASSERT_EQ(2u, dialogs.shown.size()) << "the second departure is told too";
        EXPECT_TRUE(dialogs.shown[1].text.startsWith(kLeftMessage));
        EXPECT_EQ(5u, sessionEntries().size());

        // A kept record: back on the list (a save written), then a save that
        // RECORDS.DAT cannot take, gone again when it is written.
        write("STUDENTS.DAT", dana);
        save();
        EXPECT_EQ(3u, recordsWritten());
        ::unlink(path(kRecordsFileName).c_str());
        ::mkdir(path(kRecordsFileName).c_str(), 0755);
        dialogs.answers = {MsgResult::Cancel};
        save();
        ASSERT_EQ(1u, pendingRecords().size());
        ::rmdir(path(kRecordsFileName).c_str());
        write(kRecordsFileName, "");
        write("STUDENTS.DAT", dave);
        dialogs.shown.clear();
        SaveKeptRecordsBeforeEnd();
        EXPECT_TRUE(pendingRecords().empty());
        EXPECT_EQ(0u, recordsWritten());
        ASSERT_EQ(1u, dialogs.shown.size()) << "a kept record of a departed student is told";
        EXPECT_TRUE(dialogs.shown[0].text.startsWith(kLeftMessage));

        // A diagnostic result: written while on the list, and telling again
        // after it when the name goes.
        write("STUDENTS.DAT", dana);
        int pos = -1;
        SaveDiagnosticRecord(pos);
        EXPECT_EQ(kDiagRecordLength, read(kDiagFileName).size());
        EXPECT_FALSE(DiagnosticResultKeptOut());
        write("STUDENTS.DAT", dave);
        dialogs.shown.clear();
        SaveDiagnosticRecord(pos);
        EXPECT_TRUE(DiagnosticResultKeptOut());
        ASSERT_EQ(1u, dialogs.shown.size()) << "told again after the result was saved";
        EXPECT_TRUE(dialogs.shown[0].text.startsWith(kLeftMessage));
    }
}

// A record kept back by a file that could not be written goes by the same
// rule when it is written later: a roster missing for a moment costs it
// nothing; a student who left for good does not get it.
TEST_F(RosterCheckTest, KeptRecordsFollowTheSameRule)
{
    write("STUDENTS.DAT", student(false, "Dana", 7));
    ::mkdir(path(kRecordsFileName).c_str(), 0755);
    dialogs.answers = {MsgResult::Cancel, MsgResult::Cancel};
    save();
    ASSERT_EQ(1u, pendingRecords().size());
    ::rmdir(path(kRecordsFileName).c_str());

    ::unlink(path("STUDENTS.DAT").c_str());
    setRosterSecondLookPause([this] { write("STUDENTS.DAT", student(false, "Dana", 7)); });
    save();
    EXPECT_EQ(2u, recordsWritten()) << "the kept record and the new one";

    ::rename(path(kRecordsFileName).c_str(), path("OLD.DAT").c_str());
    ::mkdir(path(kRecordsFileName).c_str(), 0755);
    save();
    ASSERT_EQ(1u, pendingRecords().size());
    ::rmdir(path(kRecordsFileName).c_str());
    write("STUDENTS.DAT", student(false, "Dave", 7));
    setRosterSecondLookPause([] {});
    dialogs.shown.clear();
    SaveKeptRecordsBeforeEnd();
    EXPECT_TRUE(pendingRecords().empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path(kRecordsFileName))));
    ASSERT_EQ(1u, dialogs.shown.size());
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(kLeftMessage));
}

// The diagnostic result of a student who left is not written either, and the
// student is told once for both kinds of work of one departure.
TEST_F(RosterCheckTest, ADiagnosticResultOfAStudentWhoLeftIsNotWritten)
{
    answerDiagnosticTest();
    write("STUDENTS.DAT", student(false, "Dave", 7));
    int pos = -1;
    SaveDiagnosticRecord(pos);
    save();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path(kDiagFileName))));
    EXPECT_EQ(0u, recordsWritten());
    ASSERT_EQ(1u, dialogs.shown.size());
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(kLeftMessage));

    write("STUDENTS.DAT", student(false, "Dana", 7));
    SaveDiagnosticRecord(pos);
    EXPECT_EQ(kDiagRecordLength, read(kDiagFileName).size());
}

// The append waits for another copy's lock on RECORDS.DAT, and meanwhile the
// teacher gives Dana's number to Dave: the roster is looked at again before
// the record goes in, and nothing is filed under Dave's number.
TEST_F(RosterCheckTest, ANumberGivenToAnotherNameWhileTheAppendWaitsGetsNoRecord)
{
    recordsRetryPolicy().limitSeconds = 5;
    for (const bool network : {false, true}) {
        SCOPED_TRACE(network ? "network" : "single-user");
        startOver(network);
        write("STUDENTS.DAT", student(network, "Dana", 7));
        auto lock = std::make_unique<HeldLock>(path(kRecordsFileName), F_WRLCK);
        QTimer::singleShot(100, [&] { write("STUDENTS.DAT", student(network, "Dave", 7)); });
        QTimer::singleShot(250, [&] { lock.reset(); });
        save();
        EXPECT_EQ(nullptr, lock) << "the append waited for the lock";
        EXPECT_EQ(0u, recordsWritten());
        EXPECT_TRUE(pendingRecords().empty());
        ASSERT_EQ(1u, dialogs.shown.size());
        EXPECT_TRUE(dialogs.shown[0].text.startsWith(kLeftMessage));
    }
}

// A data folder that cannot be reached (a share's mount point empty for a
// while) proves nothing about the roster: the record is kept, as for any
// write that fails, and written with the next save once the folder is back.
TEST_F(RosterCheckTest, ADataFolderThatIsGoneKeepsTheRecordForTheNextSave)
{
    const std::string data = path("share"), away = path("away");
    ::mkdir(data.c_str(), 0755);
    engine().gDataPath = data + "/";
    write("share/STUDENTS.DAT", student(false, "Dana", 7));
    save();
    ASSERT_EQ(std::size_t{kActivityRecordLength}, read("share/" + std::string(kRecordsFileName)).size());

    ASSERT_EQ(0, ::rename(data.c_str(), away.c_str()));
    dialogs.answers = {MsgResult::Cancel};
    save();
    EXPECT_EQ(1u, pendingRecords().size()) << "kept for the next save";
    ASSERT_EQ(1u, dialogs.shown.size());
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("We have tried to save your data")))
        << dialogs.shown[0].text.toStdString();

    ASSERT_EQ(0, ::rename(away.c_str(), data.c_str()));
    save();
    EXPECT_TRUE(pendingRecords().empty());
    EXPECT_EQ(std::size_t{3} * kActivityRecordLength, read("share/" + std::string(kRecordsFileName)).size());
    EXPECT_EQ(1u, dialogs.shown.size()) << "nobody was told they left";
}

// A roster locked by another copy is waited for 45 seconds (here 3) in all,
// both looks together: the first look waits until the lock goes (at 2 s),
// the second, locked again, only to the save's end, and the write that
// follows proves nothing more and goes in.
TEST_F(RosterCheckTest, ALockedRosterIsWaitedForOnceForBothLooks)
{
    recordsRetryPolicy().limitSeconds = 3;
    useVirtualTime();
    write("STUDENTS.DAT", student(false, "Eli", 8));
    auto lock = std::make_unique<HeldLock>(path("STUDENTS.DAT"), F_WRLCK);
    const double start = now;
    at(start + 2, [&] { lock.reset(); });
    between = [&] { lock = std::make_unique<HeldLock>(path("STUDENTS.DAT"), F_WRLCK); };
    save();
    EXPECT_EQ(1, pausesBetweenLooks);
    EXPECT_GE(now - start, 3.0) << "the second look waited for the lock to the save's end";
    EXPECT_LE(now - start, 3.0 + 2 * kStep) << "the second look waited a whole retry time of its own";
    EXPECT_EQ(1u, recordsWritten());
    EXPECT_TRUE(dialogs.shown.empty());
}

// The check serves events between its looks; when the kept records are
// erased meanwhile (the teacher erased the student's records), the record
// that was being checked is not written, and nothing else goes wrong.
TEST_F(RosterCheckTest, KeptRecordsErasedDuringTheCheckAreNotWritten)
{
    write("STUDENTS.DAT", student(false, "Dana", 7));
    ::mkdir(path(kRecordsFileName).c_str(), 0755);
    dialogs.answers = {MsgResult::Cancel};
    save();
    ASSERT_EQ(1u, pendingRecords().size());
    ::rmdir(path(kRecordsFileName).c_str());

    // The first look finds the roster without Dana for a moment; during the
    // pause her records are erased, and she is back for the second look.
    write("STUDENTS.DAT", student(false, "Eli", 8));
    setRosterSecondLookPause([this] {
        ForgetPendingRecords(7, 1);
        write("STUDENTS.DAT", student(false, "Dana", 7));
    });
    save();
    EXPECT_TRUE(pendingRecords().empty());
    EXPECT_EQ(0u, recordsWritten());
    EXPECT_EQ(1u, dialogs.shown.size()) << "only the failed save was told";
}

// Another program rewrites the network roster in place, again and again
// (empty it, then write it back record by record), holding the lock every
// writer of the data files takes, while four copies save for students who
// stay on it: none of their saves is lost, however the processes are
// scheduled. (A rewrite without the lock, caught half-way by both looks, is
// the "without the student for a moment" row above.) Once the rewrites
// stop, a save for the student the rewrites left out is kept out.
TEST_F(RosterCheckTest, ARosterRewrittenByAnotherProgramCostsNoSave)
{
    constexpr int kSavers = 4, kSaves = 60;
    const char* names[kSavers] = {"Ann", "Ben", "Cal", "Dee"};
    std::vector<std::string> records;
    for (int cls = 1; cls <= 3; ++cls)
        for (int n = 1; n <= 6; ++n)
            records.push_back(student(true, "Other " + std::to_string(cls * 10 + n), 10 + n, cls));
    for (int i = 0; i < kSavers; ++i)
        records.push_back(student(true, names[i], i + 1));
    std::string whole;
    for (const std::string& r : records)
        whole += r;
    write("STUDENTS.DAT", whole + student(true, "Zed", 9));
    write(kRecordsFileName, "");
    const std::string roster = path("STUDENTS.DAT"), stop = path("STOP");

    const pid_t rewriter = ::fork();
    if (rewriter == 0) {
        std::mt19937 gen(7);
        while (::access(stop.c_str(), F_OK) != 0) {
            std::shuffle(records.begin(), records.end(), gen);
            const int fd = ::open(roster.c_str(), O_WRONLY);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            if (fd < 0 || ::fcntl(fd, F_OFD_SETLKW, &lock) != 0 || ::ftruncate(fd, 0) != 0)
                ::_exit(2);
            for (const std::string& r : records) {
                if (::write(fd, r.data(), r.size()) != static_cast<ssize_t>(r.size()))
                    ::_exit(2);
                ::usleep(150);
            }
            ::close(fd);
            ::usleep(std::uniform_int_distribution<useconds_t>(500, 3000)(gen));
        }
        ::_exit(0);
    }
    std::vector<pid_t> savers;
    for (int i = 0; i < kSavers; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            // No event loop in a child: its pauses are plain sleeps. The
            // whole retry time, so that no schedule makes a wait run out.
            recordsRetryPolicy().pause = [](double seconds) {
                std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            };
            recordsRetryPolicy().limitSeconds = 45;
            setRosterSecondLookPause([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
            signIn(true, names[i], i + 1);
            for (int k = 0; k < kSaves; ++k)
                save();
            ::_exit(dialogs.shown.empty() ? 0 : 1);
        }
        savers.push_back(pid);
    }
    for (const pid_t pid : savers) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a saver was told its work was not saved";
    }
    write("STOP", "");
    int status = 0;
    ::waitpid(rewriter, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const std::string file = read(kRecordsFileName);
    ASSERT_EQ(std::size_t{kSavers * kSaves} * kActivityRecordLength, file.size()) << "no save lost";
    int counts[kSavers + 1] = {};
    for (std::size_t at = 0; at < file.size(); at += kActivityRecordLength) {
        const int number = recfile::fieldInt(std::string_view(file).substr(at + 4, 2));
        ASSERT_TRUE(number >= 1 && number <= kSavers) << file.substr(at, kActivityRecordLength);
        ++counts[number];
    }
    for (int i = 1; i <= kSavers; ++i)
        EXPECT_EQ(kSaves, counts[i]) << names[i - 1];

    signIn(true, "Zed", 9);
    save();
    EXPECT_EQ(file, read(kRecordsFileName)) << "Zed left the roster";
    ASSERT_EQ(1u, dialogs.shown.size());
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Your work was not saved")));
}

// The look that lets a record in is taken while RECORDS.DAT is held. The
// save waits for RECORDS.DAT (another copy is erasing); when it gets it,
// that copy holds STUDENTS.DAT and gives Dana's number to Dave: nothing goes
// in under it. And when the roster flips between Dave and Dana so that two
// passes end unconfirmed, the last pass still looks before it writes.
TEST_F(RosterCheckTest, TheLookThatLetsARecordInIsTakenUnderTheDataFilesLock)
{
    recordsRetryPolicy().limitSeconds = 5;
    for (const bool network : {false, true}) {
        SCOPED_TRACE(network ? "network" : "single-user");
        const std::string dana = student(network, "Dana", 7), dave = student(network, "Dave", 7);
        std::unique_ptr<HeldLock> records, roster;

        startOver(network);
        write("STUDENTS.DAT", dana);
        records = std::make_unique<HeldLock>(path(kRecordsFileName), F_WRLCK);
        QTimer::singleShot(100, [&] {
            roster = std::make_unique<HeldLock>(path("STUDENTS.DAT"), F_WRLCK);
            records.reset();
        });
        QTimer::singleShot(400, [&] {
            write("STUDENTS.DAT", dave);
            roster.reset();
        });
        save();
        EXPECT_EQ(nullptr, roster) << "the save waited for the roster";
        EXPECT_EQ(0u, recordsWritten()) << "locked roster";
        ASSERT_EQ(1u, dialogs.shown.size());
        EXPECT_TRUE(dialogs.shown[0].text.startsWith(kLeftMessage));

        // Each pass: the look under the lock shows Dave, the first of the two
        // looks shows Dave, the second Dana; the next pass waits for
        // RECORDS.DAT while Dave comes back.
        resetRecordsState();
        dialogs = {};
        write("STUDENTS.DAT", dave);
        int passes = 0;
        setRosterSecondLookPause([&] {
            ++passes;
            write("STUDENTS.DAT", dana);
            records = std::make_unique<HeldLock>(path(kRecordsFileName), F_WRLCK);
            QTimer::singleShot(50, [&] {
                write("STUDENTS.DAT", dave);
                records.reset();
            });
        });
        save();
        setRosterSecondLookPause([] {});
        EXPECT_EQ(2, passes);
        EXPECT_EQ(0u, recordsWritten()) << "the last pass";
        ASSERT_EQ(1u, dialogs.shown.size());
        EXPECT_TRUE(dialogs.shown[0].text.startsWith(kLeftMessage));
    }
}

// Copy B deletes Dana (7), or clears the list, while copy A (a forked
// process) saves for her: A's save meets B's deletion at RECORDS.DAT, and B
// finds the roster held by a third party for a while, so that the deletion
// takes time. Eve, added next, gets number 7 (or 1) and no record at all.
TEST_F(RosterCheckTest, ADeletionLeavesNoRecordForTheNextStudentGivenTheNumber)
{
    recordsRetryPolicy().limitSeconds = 10;
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode == 1 ? "deleting Dana" : "clearing the list");
        startAfterSixOthers();
        auto roster = std::make_unique<HeldLock>(path("STUDENTS.DAT"), F_RDLCK);
        const pid_t copyA = ::fork();
        if (copyA == 0) {
            roster->release();  // the lock stays with the parent's descriptor
            recordsRetryPolicy().pause = [](double seconds) {
                std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            };
            setRosterSecondLookPause([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            save();
            ::_exit(0);
        }
        QTimer::singleShot(500, [&] { roster.reset(); });
        EXPECT_EQ(Deletion::Done, DeleteStudentAndRecords(mode == 1 ? 7 : 0, mode, PadString("Dana", 21)));
        int status = 0;
        ::waitpid(copyA, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(nullptr, roster) << "the deletion waited for the roster";

        int number = 0;
        recfile::FileError err;
        ASSERT_EQ(AddResult::Added, FileAddStudent(dir(), "Eve", number, err));
        EXPECT_EQ(mode == 1 ? 7 : 1, number);
        const std::string records = read(kRecordsFileName);
        for (std::size_t at = 0; at + kActivityRecordLength <= records.size(); at += kActivityRecordLength)
            EXPECT_NE(number, recfile::fieldInt(std::string_view(records).substr(at + 4, 2)))
                << "Eve has a record: " << records.substr(at, kActivityRecordLength);
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

// Every wait of one save shares one end, whatever holds it up: with the
// roster and RECORDS.DAT both locked for good, each save (with the records
// kept from the ones before) ends at the retry time (here 1 s) and says so;
// with RECORDS.DAT back, the kept records and the new one go in within it.
// A save whose first pass ends in a second look, and whose next pass then
// finds RECORDS.DAT held for good, ends at the same limit: a pass does not
// start the wait afresh.
TEST_F(RosterCheckTest, EveryWaitOfASaveEndsAtOneLimit)
{
    recordsRetryPolicy().limitSeconds = 1;
    useVirtualTime();
    write("STUDENTS.DAT", student(false, "Dana", 7));
    write(kRecordsFileName, "");
    auto records = std::make_unique<HeldLock>(path(kRecordsFileName), F_WRLCK);
    auto roster = std::make_unique<HeldLock>(path("STUDENTS.DAT"), F_WRLCK);
    for (std::size_t kept = 1; kept <= 3; ++kept) {
        dialogs = {};
        dialogs.answers = {MsgResult::Cancel};
        const double start = now;
        save();
        EXPECT_LE(now - start, 1.0 + 2 * kStep) << kept;
        ASSERT_EQ(1u, dialogs.shown.size());
        EXPECT_TRUE(dialogs.shown[0].text.startsWith(
            QStringLiteral("We have tried to save your data, \r\nbut after 45 seconds it is still not possible.")));
        EXPECT_EQ(kept, pendingRecords().size());
    }
    records.reset();
    dialogs = {};
    double start = now;
    save();
    EXPECT_LE(now - start, 1.0 + 2 * kStep);
    EXPECT_TRUE(pendingRecords().empty());
    EXPECT_EQ(4u, recordsWritten()) << "a roster locked to the end of the wait proves nothing";
    EXPECT_TRUE(dialogs.shown.empty());

    // The first pass finds Dana gone; between the two looks she is back, and
    // another copy takes RECORDS.DAT for good.
    roster.reset();
    write("STUDENTS.DAT", student(false, "Eli", 8));
    between = [&] {
        write("STUDENTS.DAT", student(false, "Dana", 7));
        records = std::make_unique<HeldLock>(path(kRecordsFileName), F_WRLCK);
    };
    dialogs.answers = {MsgResult::Cancel};
    pausesBetweenLooks = 0;
    start = now;
    save();
    EXPECT_EQ(1, pausesBetweenLooks);
    EXPECT_LE(now - start, 1.0 + 2 * kStep) << "the next pass waited a whole retry time of its own";
    ASSERT_EQ(1u, dialogs.shown.size());
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("We have tried to save your data")));
    EXPECT_EQ(1u, pendingRecords().size());
    EXPECT_EQ(4u, recordsWritten());
}

// Only the pause between two looks runs past the save's end: a pass or a
// record whose look comes after the end decides on that look. A save whose
// first pass ends just before the end, with the roster changing in every
// pause, keeps its record back after one more pause; eleven kept records of
// a student whose number now carries another name are kept out, the later
// ones without a pause of their own.
TEST_F(RosterCheckTest, ASaveEndsAtMostOnePausePastItsWait)
{
    recordsRetryPolicy().limitSeconds = 2;
    useVirtualTime();
    constexpr double kOnePausePast = 2.0 + 0.3 + 2 * kStep;

    write("STUDENTS.DAT", student(false, "Eli", 8));
    auto records = std::make_unique<HeldLock>(path(kRecordsFileName), F_WRLCK);
    double start = now;
    at(start + 1.95, [&] { records.reset(); });
    between = [this] { changeRosterWithoutDana(); };
    save();
    EXPECT_LE(now - start, kOnePausePast);
    EXPECT_EQ(1, pausesBetweenLooks);
    EXPECT_EQ(1u, pendingRecords().size()) << "kept back";
    EXPECT_TRUE(dialogs.shown.empty());

    startOver(false);
    write("STUDENTS.DAT", student(false, "Dana", 7));
    ::unlink(path(kRecordsFileName).c_str());
    ::mkdir(path(kRecordsFileName).c_str(), 0755);
    dialogs.answers = std::deque<MsgResult>(11, MsgResult::Cancel);
    for (int n = 0; n < 11; ++n)
        save();
    ASSERT_EQ(11u, pendingRecords().size());
    ::rmdir(path(kRecordsFileName).c_str());
    write(kRecordsFileName, "");
    write("STUDENTS.DAT", student(false, "Dave", 7));
    between = {};
    dialogs = {};
    start = now;
    SaveKeptRecordsBeforeEnd();
    EXPECT_LE(now - start, kOnePausePast);
    EXPECT_TRUE(pendingRecords().empty());
    EXPECT_EQ(0u, recordsWritten());
    ASSERT_EQ(1u, dialogs.shown.size());
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(kLeftMessage));
}

// Another program rewrites the roster in place and stalls 0.2 s before the
// student's record, just as a save near the end of its wait looks: the
// program's own pause between the two looks is not cut short by that end,
// so the second look sees the rewrite finished. The record goes in and
// nobody is told.
TEST_F(RosterCheckTest, TheTwoLooksAreAPauseApartEvenAtTheEndOfTheWait)
{
    setRosterSecondLookPause({});  // the program's own
    const std::string before = student(false, "Eli", 8) + student(false, "Fay", 9);
    write("STUDENTS.DAT", before);
    QTimer::singleShot(200, [&] { write("STUDENTS.DAT", before + student(false, "Dana", 7)); });
    const std::string record = "K1990703040903020030020014";
    const auto append = [&](recfile::FileError& e, const std::function<bool()>& mayWrite) {
        return recfile::appendRecord(dir(), kRecordsFileName, std::string_view(record).substr(0, 25), e, mayWrite);
    };
    recfile::FileError err;
    EXPECT_EQ(CheckedWrite::Written,
              WriteForStudent({99, 7, PadString("Dana", 21)}, append, err, {}, monotonicSeconds() + 0.05));
    EXPECT_EQ(1u, recordsWritten());
    EXPECT_TRUE(dialogs.shown.empty());
}

// The roster lacks Dana at every look of a save but keeps changing, so that
// no two looks agree: the record is kept back, and nobody is told. A later
// save writes it once Dana is back; at the program's end a record still in
// doubt is given up and counted; once the roster stops changing without
// her, her records are kept out and she is told.
TEST_F(RosterCheckTest, ADoubtfulAbsenceKeepsTheRecordBackUntilTheRosterSettles)
{
    // A wait long enough for all three passes.
    recordsRetryPolicy().limitSeconds = 5;
    useVirtualTime();
    const auto inDoubt = [&] {
        write("STUDENTS.DAT", student(false, "Eli", 8));
        between = [this] { changeRosterWithoutDana(); };
        pausesBetweenLooks = 0;
        save();
        EXPECT_EQ(2, pausesBetweenLooks) << "two passes looked twice, the last wrote nothing";
        EXPECT_EQ(1u, pendingRecords().size());
        EXPECT_TRUE(dialogs.shown.empty());
    };
    inDoubt();
    EXPECT_EQ(0u, recordsWritten());

    between = {};
    write("STUDENTS.DAT", student(false, "Eli", 8) + student(false, "Dana", 7));
    save();
    EXPECT_EQ(2u, recordsWritten()) << "the kept record and the new one";
    EXPECT_TRUE(pendingRecords().empty());
    EXPECT_TRUE(dialogs.shown.empty());

    inDoubt();
    SaveKeptRecordsBeforeEnd();
    EXPECT_EQ(2u, recordsWritten());
    EXPECT_TRUE(pendingRecords().empty());
    ASSERT_EQ(1u, dialogs.shown.size());
    EXPECT_EQ("Your work was not saved: 1 record was not written to RECORDS.DAT, because the student list "
              "(STUDENTS.DAT) did not show your name at your number as the program ended.",
              dialogs.shown[0].text);

    resetRecordsState();
    setRecordDateSource([] { return QDate(2009, 3, 4); });
    dialogs = {};
    inDoubt();
    between = {};
    save();
    EXPECT_EQ(2u, recordsWritten());
    EXPECT_TRUE(pendingRecords().empty());
    ASSERT_EQ(1u, dialogs.shown.size()) << "told once, for both records";
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(kLeftMessage));
}

// A diagnostic result has no later save to be kept for: while the roster
// lacks Dana and changes in every pause, it is tried again until the save's
// wait ends. Then she is told that it was not saved, and why, and the test's
// closing words do not say that it was.
TEST_F(RosterCheckTest, ADiagnosticResultInDoubtToTheEndOfTheWaitIsToldNotSaved)
{
    recordsRetryPolicy().limitSeconds = 2;
    useVirtualTime();
    answerDiagnosticTest();
    write("STUDENTS.DAT", student(false, "Eli", 8));
    between = [this] { changeRosterWithoutDana(); };
    const double start = now;
    int pos = -1;
    SaveDiagnosticRecord(pos);
    EXPECT_GE(now - start, 2.0) << "tried again to the end of the wait";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path(kDiagFileName))));
    EXPECT_TRUE(DiagnosticResultKeptOut());
    ASSERT_EQ(1u, dialogs.shown.size());
    EXPECT_EQ(QStringLiteral("Your work was not saved: your diagnostic test result was not written to Diag.dat, "
                             "because the student list (STUDENTS.DAT) did not show your name at your number while it "
                             "was being saved."),
              dialogs.shown[0].text);
    EXPECT_EQ(MsgButtons::Ok, dialogs.shown[0].buttons);
}

// Copy B deletes Dana (7), or clears the list; then names are added and
// removed on the roster a few times, 150 to 300 ms apart, while two copies
// that still have Dana signed in save for her (pausing 0.3 s between their
// looks, as the program does). No look ever shows her, and no two agree for
// long: nothing goes in at 7. Eve, added next, gets the number clean.
TEST_F(RosterCheckTest, NothingGoesInAtAFreedNumberWhileTheRosterKeepsChanging)
{
    recordsRetryPolicy().limitSeconds = 10;
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode == 1 ? "deleting Dana" : "clearing the list");
        startAfterSixOthers();
        ASSERT_EQ(Deletion::Done, DeleteStudentAndRecords(mode == 1 ? 7 : 0, mode, PadString("Dana", 21)));
        const std::string stop = path("STOP");
        ::unlink(stop.c_str());
        std::vector<pid_t> copies;
        for (int c = 0; c < 2; ++c) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                recordsRetryPolicy().pause = [](double seconds) {
                    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
                };
                setRosterSecondLookPause([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
                dialogs.answers = std::deque<MsgResult>(100, MsgResult::Cancel);
                // At least one save, however late this copy starts.
                do
                    save();
                while (::access(stop.c_str(), F_OK) != 0);
                const bool told = !dialogs.shown.empty() && dialogs.shown.back().text.startsWith(kLeftMessage);
                const bool failed = std::any_of(dialogs.shown.begin(), dialogs.shown.end(), [](const auto& m) {
                    return !m.text.startsWith(kLeftMessage);
                });
                ::_exit(failed ? 2 : (told || !pendingRecords().empty()) ? 0 : 1);
            }
            copies.push_back(pid);
        }
        std::mt19937 gen(mode);
        for (int change = 0; change < 6; ++change) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(150, 300)(gen)));
            recfile::FileError err;
            ASSERT_TRUE(recfile::rewriteFile(dir(), "STUDENTS.DAT", {}, [&](std::string& contents) {
                if (change % 2 == 0)
                    contents += student(false, "Tmp " + std::to_string(change), 40 + change);
                else
                    contents.resize(contents.size() - kRosterRecordLength);
                return true;
            }, err)) << err.text;
        }
        write("STOP", "");
        for (const pid_t pid : copies) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "a saving copy neither kept its records back nor was told, or was told its save failed";
        }
        const std::string records = read(kRecordsFileName);
        for (std::size_t at = 0; at + kActivityRecordLength <= records.size(); at += kActivityRecordLength)
            EXPECT_NE(7, recfile::fieldInt(std::string_view(records).substr(at + 4, 2)))
                << "a record went in at the freed number: " << records.substr(at, kActivityRecordLength);
        int number = 0;
        ASSERT_EQ(AddResult::Added, AddStudentAtCleanNumber("Eve", number));
        EXPECT_EQ(mode == 1 ? 7 : 1, number);
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

// Told, back on the list, a save that fails, removed again: the second
// departure is told too, though nothing was written while she was back.
TEST_F(RosterCheckTest, ADepartureAfterAFailedSaveIsToldToo)
{
    for (const bool network : {false, true}) {
        SCOPED_TRACE(network ? "network" : "single-user");
        startOver(network);
        write("STUDENTS.DAT", student(network, "Dave", 7));
        save();
        ASSERT_EQ(1u, dialogs.shown.size());

        write("STUDENTS.DAT", student(network, "Dana", 7));
        ::unlink(path(kRecordsFileName).c_str());
        ::mkdir(path(kRecordsFileName).c_str(), 0755);
        dialogs.answers = {MsgResult::Cancel};
        save();
        ASSERT_EQ(2u, dialogs.shown.size());
        EXPECT_EQ(1u, pendingRecords().size());

        ::rmdir(path(kRecordsFileName).c_str());
        write(kRecordsFileName, "");
        write("STUDENTS.DAT", student(network, "Dave", 7));
        save();
        EXPECT_EQ(0u, recordsWritten());
        EXPECT_TRUE(pendingRecords().empty());
        ASSERT_EQ(3u, dialogs.shown.size()) << "the second departure is told";
        EXPECT_TRUE(dialogs.shown[2].text.startsWith(kLeftMessage));
    }
}

}  // namespace
