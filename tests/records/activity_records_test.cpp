// The saves: exact record bytes, minutes, the save gate, progress marks of
// the saves, counts beyond the fields, and a file that cannot be written.
#include "records_fixture.h"

#include "file_holds.h"

#include "platform/clock.h"
#include "platform/fatal.h"
#include "records/activity_record.h"
#include "records/erase_records.h"
#include "records/roster_file.h"
#include "records/progress_marks.h"

#include <QScopeGuard>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace corvanta;

namespace {

class SaveTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        auto& e = engine();
        e.gClassName = "Non-Network";
        e.gClassNum = 99;
        e.gStudentName = "Dana                 ";
        e.gStudentNum = 7;
        e.gUnitNum = 3;
        e.gLessonNum = 2;
        write("STUDENTS.DAT", MakeStudentRecord("Dana", 7));
        setMonotonicSource([this] { return mono; });
        setTimeOfDaySource([this] { return tod; });
        e.gActivityStartMono = 1000;
        mono = 1000 + 12 * 60 + 5;  // 12 minutes and 5 seconds: 13 minutes
        tod = 3600 + 5.4;
    }
    void attempt(int attempted, int correct)
    {
        engine().gProblemsAttempted = attempted;
        engine().gProblemsCorrect = correct;
    }
    double mono = 0, tod = 0;
};

TEST_F(SaveTest, RecordsOfEveryKindHaveTheirExactBytes)
{
    auto& e = engine();
    attempt(6, 4);
    SavePracticeRecord();
    e.gLessonTest.Active = 1;
    attempt(5, 4);
    SaveTestRecord();
    e.gLessonTest.Active = 0;
    e.gUnitTest.Active = 1;
    e.gLessonNum = 6;  // the unit's "Unit Test" entry
    attempt(20, 14);
    SaveTestRecord();

    const std::string practice = std::string("K1") + "99" + "07" + "030409" + "03" + "02" + "006" + "004" + "013";
    const std::string lessonTest = std::string("K1") + "99" + "07" + "030409" + "03" + "52" + "005" + "004" + "013";
    const std::string unitTest = std::string("K1") + "99" + "07" + "030409" + "53" + "06" + "020" + "014" + "013";
    EXPECT_EQ(practice + lessonTest + unitTest, read("RECORDS.DAT"));
    ASSERT_EQ(3u, sessionEntries().size());
    EXPECT_EQ(practice + "P03605", sessionEntries()[0]);
    EXPECT_EQ(lessonTest + "T03605", sessionEntries()[1]);
    EXPECT_EQ(unitTest + "T03605", sessionEntries()[2]);
    EXPECT_EQ(3, e.gSessionRecordCount);
    EXPECT_EQ(0, e.gProblemsAttempted);
    EXPECT_EQ(0, e.gProblemsCorrect);
}

TEST_F(SaveTest, MinutesRoundTheSecondsAndCountFromOne)
{
    const struct {
        double seconds;
        int minutes;
    } cases[] = {{0, 1}, {59.4, 1}, {59.5, 2}, {60.5, 2}, {119.6, 3}, {999 * 60.0, 999}, {5e6, 999}};
    for (const auto& c : cases)
        EXPECT_EQ(c.minutes, ActivityMinutes(c.seconds)) << c.seconds;
    // Without a monotonic start the time of day serves, across midnight too.
    EXPECT_EQ(9, ActivityMinutes(ElapsedSinceTimeOfDay(100, 86400 - 400)));
    engine().gActivityStartMono = -1;
    engine().gActivityStartTime = 86400 - 400;
    tod = 100;
    attempt(1, 1);
    SavePracticeRecord();
    EXPECT_EQ("009", read("RECORDS.DAT").substr(22, 3));
}

TEST_F(SaveTest, MinutesComeFromTheMonotonicClockWhenTheTimeOfDayJumps)
{
    engine().gActivityStartTime = 3600;
    tod = 3000;  // the clock was set back: the time of day would give 999
    attempt(1, 1);
    SavePracticeRecord();
    EXPECT_EQ("013", read("RECORDS.DAT").substr(22, 3));
}

TEST_F(SaveTest, NothingAttemptedSavesNothing)
{
    SavePracticeRecord();
    engine().gLessonTest.Active = 1;
    SaveTestRecord();
    EXPECT_TRUE(sessionEntries().empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("RECORDS.DAT"))));
}

TEST_F(SaveTest, ClosedGateStillKeepsTheSessionEntryAndTheMark)
{
    const auto saveWith = [&](auto setUp) {
        resetRecordsState();
        SetUp();
        setUp();
        attempt(3, 2);
        SavePracticeRecord();
        EXPECT_EQ(1u, sessionEntries().size());
        EXPECT_EQ(ProgressMark::Worked, LessonProgressMark(3, 2));
        EXPECT_EQ("", read("RECORDS.DAT"));
        EXPECT_EQ(0, engine().gProblemsAttempted);
    };
    saveWith([] { engine().gRecordKeepingEnabled = 0; });
    saveWith([] { engine().gStudentName.clear(); });
    saveWith([] {
        setRecordKeepingMode(RecordKeepingMode::Network);
        engine().gClassName.clear();
    });
}

TEST_F(SaveTest, AStudentWhoLeftTheRosterGetsNoRecordAndIsToldOnce)
{
    const std::string dana = PadString("Dana", 21);
    struct Case {
        RecordKeepingMode mode;
        int classNum;
        std::string onRoster, offRoster;  // STUDENTS.DAT with and without student 7
    };
    const Case cases[] = {
        {RecordKeepingMode::SingleUser, 99, MakeStudentRecord("Dana", 7), MakeStudentRecord("Eli", 8)},
        // In network mode the student is looked for among the class's students.
        {RecordKeepingMode::Network, 4, dana + "7 " + "4 " + std::string(6, ' '),
         dana + "7 " + "5 " + std::string(6, ' ')},
    };
    for (const Case& c : cases) {
        resetRecordsState();
        dialogs.shown.clear();
        setRecordKeepingMode(c.mode);
        engine().gClassNum = c.classNum;
        write("RECORDS.DAT", "");
        write("STUDENTS.DAT", c.onRoster);
        attempt(3, 2);
        SavePracticeRecord();
        ASSERT_EQ(25u, read("RECORDS.DAT").size());

        write("STUDENTS.DAT", c.offRoster);
        for (int i = 0; i < 2; ++i) {
            attempt(3, 2);
            SavePracticeRecord();
        }
        EXPECT_EQ(25u, read("RECORDS.DAT").size()) << "nothing written for a student not on the roster";
        EXPECT_TRUE(pendingRecords().empty()) << "nor kept for later";
        ASSERT_EQ(1u, dialogs.shown.size()) << "told once";
        EXPECT_TRUE(dialogs.shown[0].text.startsWith("Your work was not saved: the student list (STUDENTS.DAT) no "
                                                     "longer has your name, Dana, at your number, 7"));
        EXPECT_EQ(3u, sessionEntries().size()) << "the session still lists the work";

        // Back on the roster, the work is saved again.
        write("STUDENTS.DAT", c.onRoster);
        attempt(3, 2);
        SavePracticeRecord();
        EXPECT_EQ(50u, read("RECORDS.DAT").size());
    }
}

TEST_F(SaveTest, ErasingAStudentsRecordsTakesTheirKeptRecordsToo)
{
    write("STUDENTS.DAT", MakeStudentRecord("Dana", 7) + MakeStudentRecord("Eli", 8));
    QDir(tmp.path()).mkdir("RECORDS.DAT");  // cannot be written for now
    dialogs.answers = {MsgResult::Cancel, MsgResult::Cancel};
    attempt(3, 2);
    SavePracticeRecord();
    engine().gStudentNum = 8;
    attempt(4, 4);
    SavePracticeRecord();
    ASSERT_EQ(2u, pendingRecords().size());
    QDir(tmp.path()).rmdir("RECORDS.DAT");

    ASSERT_EQ(ListedAction::Done, EraseStudentRecords(7, 1, "Dana"));
    ASSERT_EQ(1u, pendingRecords().size());
    EXPECT_EQ("08", pendingRecords()[0].substr(4, 2));
    ASSERT_EQ(ListedAction::Done, EraseStudentRecords(0, 2, {}));
    EXPECT_TRUE(pendingRecords().empty());
    SaveKeptRecordsBeforeEnd();
    EXPECT_EQ("", read("RECORDS.DAT"));
}

TEST_F(SaveTest, CountsBeyondTheFieldsAreCapped)
{
    attempt(1200, 1100);
    SavePracticeRecord();
    EXPECT_EQ("999999", read("RECORDS.DAT").substr(16, 6));
    attempt(5, 9);  // correct can never exceed attempted
    SavePracticeRecord();
    EXPECT_EQ("005005", read("RECORDS.DAT").substr(25 + 16, 6));
}

TEST_F(SaveTest, TestMarksFollowTheLatestTestAndPracticeNeverLowersThem)
{
    auto& e = engine();
    e.gLessonTest.Active = 1;
    attempt(5, 3);  // 60 % at 60: passes
    SaveTestRecord();
    EXPECT_EQ(ProgressMark::Passed, LessonProgressMark(3, 2));
    e.gLessonTest.Active = 0;
    attempt(4, 1);
    SavePracticeRecord();
    EXPECT_EQ(ProgressMark::Passed, LessonProgressMark(3, 2));
    e.gLessonTest.Active = 1;
    attempt(5, 2);
    SaveTestRecord();
    EXPECT_EQ(ProgressMark::Taken, LessonProgressMark(3, 2));
    EXPECT_EQ(ProgressMark::Worked, LessonProgressMark(3, 0));

    e.gLessonTest.Active = 0;
    e.gUnitTest.Active = 1;
    e.gTestPassingPercent = 70;
    e.gLessonNum = 5;
    attempt(20, 14);
    SaveTestRecord();
    EXPECT_EQ(ProgressMark::Passed, LessonProgressMark(3, 5));
}

TEST_F(SaveTest, ATestSaveMustKnowWhichTestItIs)
{
    for (const int both : {0, 1}) {
        engine().gLessonTest.Active = both;
        engine().gUnitTest.Active = both;
        try {
            SaveTestRecord();
            ADD_FAILURE() << "no end";
        } catch (const FatalEndError& e) {
            EXPECT_EQ(QStringLiteral("Not clear if you are doing a test or not"), e.message);
        }
    }
}

TEST_F(SaveTest, ARecordThatCannotBeWrittenIsKeptAndWrittenWithTheNextOne)
{
    auto lock = std::make_unique<HeldLock>(path("RECORDS.DAT"), F_WRLCK);  // another copy holds it
    setMonotonicSource({});                                                 // the retry waits on the real clock
    engine().gActivityStartMono = -1;
    dialogs.answers = {MsgResult::Retry, MsgResult::Cancel};
    attempt(2, 1);
    SavePracticeRecord();
    ASSERT_EQ(2u, dialogs.shown.size());
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(
        "We have tried to save your data, \r\nbut after 45 seconds it is still not possible."));
    EXPECT_EQ(MsgButtons::RetryCancel, dialogs.shown[0].buttons);
    EXPECT_EQ(1u, pendingRecords().size());
    EXPECT_EQ(1u, sessionEntries().size());

    // A failure no wait can mend is told at once, without the 45 seconds.
    lock.reset();
    ::unlink(path("RECORDS.DAT").c_str());
    QDir(tmp.path()).mkdir("RECORDS.DAT");
    dialogs.shown.clear();
    dialogs.answers = {MsgResult::Cancel};
    attempt(4, 4);
    SavePracticeRecord();
    ASSERT_EQ(1u, dialogs.shown.size());
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("We have tried to save your data, \r\nbut it is not possible."))
        << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(2u, pendingRecords().size());

    QDir(tmp.path()).rmdir("RECORDS.DAT");
    attempt(3, 3);
    SavePracticeRecord();
    EXPECT_TRUE(pendingRecords().empty());
    const std::string file = read("RECORDS.DAT");
    ASSERT_EQ(75u, file.size());
    EXPECT_EQ("002001", file.substr(16, 6));
    EXPECT_EQ("004004", file.substr(25 + 16, 6));
    EXPECT_EQ("003003", file.substr(50 + 16, 6));
}

// A try of an append fails after the record's bytes went in: its sync fails
// (an I/O error or a share's handle gone stale, which the save's wait tries
// again at once; a full disk, told at once), or the write itself reports a
// failure after the bytes landed (as a shared folder's client may report a
// failed flush of bytes it took), which the file's length shows. Before the next try the file may be
// rewritten (a deletion of another student, here or in another copy) or
// appended to: the record is found by its bytes wherever the rewrite moved
// it, whatever inode number the rewritten file has, and is in the file once,
// whether the save's next try, the next save or the end of the program finds
// it. A record with the same bytes as one saved before it, or as one another
// copy saved where it would have gone, is still written when its own bytes
// did not go in.
TEST_F(SaveTest, ARecordWhoseBytesWentInIsNotWrittenAgainWhateverHappensToTheFileMeanwhile)
{
    const auto restore = qScopeGuard([] { recfile::setWriteFaultForTest({}); });
    // The retry's pauses run on the real clock; the minutes of the records
    // come from the fixed time of day, so that two saves give the same bytes.
    setMonotonicSource({});
    engine().gActivityStartMono = -1;
    const std::string eli = "K1990801020903010050050047", eliRecord = eli.substr(0, 25);
    const auto deleteEli = [this] {
        recfile::FileError err;
        ASSERT_TRUE(EraseRecordsFile(dir(), 8, 1, err)) << err.text;
    };
    const auto eliAppends = [&] {
        recfile::FileError err;
        ASSERT_TRUE(recfile::appendRecord(dir(), "RECORDS.DAT", eliRecord, err));
    };
    // Another copy of the program, with Dana signed in too, saves the same work.
    const auto danaAppendsElsewhere = [&] {
        ASSERT_EQ(1u, pendingRecords().size());
        recfile::FileError err;
        ASSERT_TRUE(recfile::appendRecord(dir(), "RECORDS.DAT", pendingRecords()[0], err));
    };
    // ext4 gives a freed inode number to the next new file, so the file the
    // record went into and one written by rewrites since can share it. The
    // rewrites stop when it recurs, or after a bounded number where it does not.
    const auto rewrittenUntilItsInodeRecurs = [&] {
        struct stat st {};
        ASSERT_EQ(0, ::stat(path("RECORDS.DAT").c_str(), &st));
        const ino_t landedIn = st.st_ino;
        for (int n = 0; n < 50; ++n) {
            recfile::FileError err;
            ASSERT_TRUE(recfile::rewriteFile(dir(), "RECORDS.DAT", "RECORDS.TMP", [](std::string& contents) {
                std::string kept;
                for (std::size_t at = 0; at + 25 <= contents.size(); at += 25)
                    if (contents.compare(at + 4, 2, "08") != 0)
                        kept += contents.substr(at, 25);
                contents = kept;
                return true;
            }, err)) << err.text;
            if (::stat(path("RECORDS.DAT").c_str(), &st) == 0 && st.st_ino == landedIn)
                break;
        }
    };
    struct Row {
        const char* what;
        const char* step;  // the step that fails
        int code;
        std::function<void()> between;  // before the next try
        bool atEnd = false;              // the next try is the program's end
        bool twice = false;              // the same record was saved once before, whole
        bool sameElsewhere = false;      // another copy saved the same bytes in between
    };
    const Row rows[] = {
        {"the sync fails once with EIO, tried again at once", "append-sync", EIO, {}},
        {"the sync fails once with ESTALE, tried again at once", "append-sync", ESTALE, {}},
        {"a full disk at the sync, nothing between", "append-sync", ENOSPC, {}},
        {"a full disk at the sync, then another copy deletes Eli", "append-sync", ENOSPC, deleteEli},
        {"a full disk at the sync, then another copy appends", "append-sync", ENOSPC, eliAppends},
        {"a full disk at the sync, then Eli's records are erased here and the program ends", "append-sync", ENOSPC,
         [] { ASSERT_EQ(ListedAction::Done, EraseStudentRecords(8, 1, "Eli")); }, true},
        {"the write reports an I/O error after its bytes went in, tried again at once", "append-landed", EIO, {}},
        {"half the bytes went in before an I/O error, tried again at once", "append-part", EIO, {}},
        {"the write reports a full disk after its bytes went in, nothing between", "append-landed", ENOSPC, {}},
        {"the write reports a full disk after its bytes went in, then another copy deletes Eli", "append-landed",
         ENOSPC, deleteEli},
        {"half the bytes went in before a full disk, then another copy appends the same record at its place",
         "append-part", ENOSPC, danaAppendsElsewhere, false, false, true},
        {"a full disk at the sync of a record saved before with the same bytes, then a deletion", "append-sync",
         ENOSPC, deleteEli, false, true},
        {"a full disk before the bytes of a record saved before with the same bytes, then a deletion",
         "append-write", ENOSPC, deleteEli, false, true},
        {"a full disk at the sync, then rewrites until the file has the inode number it went into again",
         "append-sync", ENOSPC, rewrittenUntilItsInodeRecurs},
        {"a full disk before the bytes went in, then another copy appends the same record at its place",
         "append-write", ENOSPC, danaAppendsElsewhere, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetRecordsState();
        dialogs = {};
        write("STUDENTS.DAT", MakeStudentRecord("Dana", 7) + MakeStudentRecord("Eli", 8));
        write("RECORDS.DAT", eliRecord + eliRecord);
        if (row.twice) {
            attempt(2, 1);
            SavePracticeRecord();
        }
        int faults = 1;
        recfile::setWriteFaultForTest(
            [&](const std::string& step) { return step == row.step && faults-- > 0 ? row.code : 0; });
        dialogs.answers = {MsgResult::Cancel};
        attempt(2, 1);
        SavePracticeRecord();
        if (row.code == ENOSPC) {
            // No wait mends a full disk: told at once, in words that say
            // whether the record is on file.
            ASSERT_EQ(1u, dialogs.shown.size());
            const QString& told = dialogs.shown[0].text;
            if (std::string_view(row.step) == "append-sync") {
                EXPECT_EQ(QStringLiteral("The record is in RECORDS.DAT, but the system could not confirm that it is "
                                         "stored safely.\r\n\r\nError message: %1 - %2\r\n\r\nChoose Retry to "
                                         "try again, or Cancel to go on: it is checked again with the next save.")
                              .arg(ENOSPC)
                              .arg(QString::fromLocal8Bit(std::strerror(ENOSPC))),
                          told);
            } else {
                EXPECT_TRUE(told.startsWith("We have tried to save your data, \r\nbut it is not possible."))
                    << told.toStdString();
            }
            EXPECT_EQ(1u, pendingRecords().size());
        } else {
            EXPECT_TRUE(dialogs.shown.empty());
            EXPECT_TRUE(pendingRecords().empty());
        }
        if (row.between)
            row.between();
        if (row.atEnd) {
            SaveKeptRecordsBeforeEnd();
        } else {
            attempt(3, 3);
            SavePracticeRecord();
        }
        const std::string file = read("RECORDS.DAT");
        EXPECT_EQ(0u, file.size() % 25) << "no part of a record is left";
        int danas = 0, nexts = 0;
        for (std::size_t at = 0; at + 25 <= file.size(); at += 25) {
            danas += file.compare(at + 4, 2, "07") == 0 && file.compare(at + 16, 6, "002001") == 0;
            nexts += file.compare(at + 16, 6, "003003") == 0;
        }
        EXPECT_EQ(1 + row.twice + row.sameElsewhere, danas) << file;
        EXPECT_EQ(row.atEnd ? 0 : 1, nexts) << "the next save adds its own record once";
        EXPECT_TRUE(pendingRecords().empty());
        EXPECT_EQ(row.code == ENOSPC ? 1u : 0u, dialogs.shown.size()) << "nothing more told";
    }
}

// The sync fails with an I/O error again and again while, in the save's
// pauses, another copy deletes Eli: once the sync goes through, the record
// is in the file once, and nobody was told anything.
TEST_F(SaveTest, ARecordWhoseSyncKeepsFailingWhileTheFileIsRewrittenGoesInOnce)
{
    const auto restore = qScopeGuard([] { recfile::setWriteFaultForTest({}); });
    setMonotonicSource({});
    engine().gActivityStartMono = -1;
    // The failures end with the deletion, not with the retry's time.
    recordsRetryPolicy().limitSeconds = 60;
    write("STUDENTS.DAT", MakeStudentRecord("Dana", 7) + MakeStudentRecord("Eli", 8));
    const std::string eli = std::string("K1990801020903010050050047").substr(0, 25);
    write("RECORDS.DAT", eli + eli);
    bool deleted = false;
    int failures = 0;
    recfile::setWriteFaultForTest([&](const std::string& step) {
        if (step != "append-sync" || deleted)
            return 0;
        if (++failures == 3)
            QTimer::singleShot(0, [&] {
                recfile::FileError err;
                deleted = EraseRecordsFile(dir(), 8, 1, err);
            });
        return EIO;
    });
    attempt(2, 1);
    SavePracticeRecord();
    EXPECT_TRUE(deleted);
    EXPECT_GE(failures, 3);
    const std::string file = read("RECORDS.DAT");
    ASSERT_EQ(25u, file.size()) << file;
    EXPECT_EQ("07", file.substr(4, 2));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(pendingRecords().empty());
}

// A save that another copy's lock kept out to the end of the wait says so
// after its own words; a record whose bytes went in before an I/O error, and
// whose next tries met that lock, names the I/O error that left it
// unconfirmed. Either way the record goes in once with the next save.
TEST_F(SaveTest, ASaveKeptOutByAnotherCopysLockSaysTheFileWasInUse)
{
    const auto restore = qScopeGuard([] { recfile::setWriteFaultForTest({}); });
    setMonotonicSource({});  // the retry waits on the real clock
    engine().gActivityStartMono = -1;
    const QString inUse = QStringLiteral(" The file was still in use by another copy of the program or another program "
                                         "after 45 seconds of waiting; try again in a moment.");
    const auto error = [](int code) {
        return QStringLiteral("\r\n\r\nError message: %1 - %2").arg(code).arg(QString::fromLocal8Bit(std::strerror(code)));
    };
    struct Row {
        const char* what;
        bool syncFailsFirst;  // else the file is held from the start
        QString text;
    };
    const Row rows[] = {
        {"another copy holds RECORDS.DAT to the end of the wait", false,
         "We have tried to save your data, \r\nbut after 45 seconds it is still not possible." + inUse +
             error(EAGAIN) +
             "\r\n\r\nChoose Retry to try again, or Cancel to go on: the record is kept and saved with the next one."},
        {"the sync fails with an I/O error, then another copy holds the file to the end of the wait", true,
         "The record is in RECORDS.DAT, but the system could not confirm that it is stored safely." + inUse +
             error(EIO) + "\r\n\r\nChoose Retry to try again, or Cancel to go on: it is checked again with the next "
                          "save."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetRecordsState();
        dialogs = {};
        write("RECORDS.DAT", "");
        std::unique_ptr<HeldLock> lock;
        if (row.syncFailsFirst) {
            bool failed = false;
            recfile::setWriteFaultForTest([&](const std::string& step) {
                if (step != "append-sync" || failed)
                    return 0;
                failed = true;
                // Another copy takes the file in the pause before the next try.
                QTimer::singleShot(0, [&] { lock = std::make_unique<HeldLock>(path("RECORDS.DAT"), F_WRLCK); });
                return EIO;
            });
        } else {
            lock = std::make_unique<HeldLock>(path("RECORDS.DAT"), F_WRLCK);
        }
        dialogs.answers = {MsgResult::Cancel};
        attempt(2, 1);
        SavePracticeRecord();
        recfile::setWriteFaultForTest({});
        ASSERT_EQ(1u, dialogs.shown.size());
        EXPECT_EQ(row.text, dialogs.shown[0].text);
        ASSERT_NE(nullptr, lock) << "the file was held";
        lock.reset();
        attempt(3, 3);
        SavePracticeRecord();
        const std::string file = read("RECORDS.DAT");
        ASSERT_EQ(50u, file.size()) << file;
        EXPECT_EQ("002001", file.substr(16, 6));
        EXPECT_EQ("003003", file.substr(25 + 16, 6));
        EXPECT_EQ(1u, dialogs.shown.size()) << "nothing more told";
    }
}

TEST_F(SaveTest, AtTheEndCancelSaysPlainlyThatTheRecordsWereNotSaved)
{
    QDir(tmp.path()).mkdir("RECORDS.DAT");  // cannot be written
    dialogs.answers = {MsgResult::Cancel};
    attempt(2, 1);
    SavePracticeRecord();
    ASSERT_EQ(1u, pendingRecords().size());

    // File > Exit from a running lesson: its practice is saved as the program ends.
    dialogs.shown.clear();
    dialogs.answers = {MsgResult::Retry, MsgResult::Cancel};
    RecordsEnding();
    attempt(3, 3);
    SavePracticeRecord();
    ASSERT_EQ(3u, dialogs.shown.size());
    for (int i : {0, 1}) {
        EXPECT_EQ(MsgButtons::RetryCancel, dialogs.shown[i].buttons);
        EXPECT_TRUE(dialogs.shown[i].text.endsWith("Choose Retry to try again, or Cancel to end the program without "
                                                   "saving it."));
    }
    EXPECT_EQ("Your work was not saved: 2 records could not be written to RECORDS.DAT.", dialogs.shown[2].text);
    EXPECT_EQ(MsgButtons::Ok, dialogs.shown[2].buttons);
    EXPECT_TRUE(pendingRecords().empty());
    SaveKeptRecordsBeforeEnd();
    EXPECT_EQ(3u, dialogs.shown.size()) << "nothing more to say";
    EXPECT_EQ(2u, sessionEntries().size());
}

TEST_F(SaveTest, ClearingTheCountFromTheMenuEmptiesTheSession)
{
    attempt(1, 1);
    SavePracticeRecord();
    engine().gSessionRecordCount = 0;
    EXPECT_TRUE(sessionEntries().empty());
    attempt(2, 2);
    SavePracticeRecord();
    EXPECT_EQ(1u, sessionEntries().size());
    EXPECT_EQ(1, engine().gSessionRecordCount);
}

}  // namespace
