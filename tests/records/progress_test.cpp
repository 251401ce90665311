// Progress marks from RECORDS.DAT: which records count in each mode, the
// latest test deciding, unit marks, damaged records and files, locks.
#include "records_fixture.h"

#include "platform/fatal.h"
#include "records/activity_record.h"
#include "records/progress_marks.h"

#include <fcntl.h>
#include <random>
#include <unistd.h>

using namespace corvanta;

namespace {

// Fields of 50 and over stand for tests: a lesson field of 52 is the test of lesson 2, and a unit
// field of 52 is the unit test of unit 2. The defaults match what gridOf asks for. The result is
// dereferenced unchecked, so pass only values that FormatActivityRecord can write.
std::string rec(int unitField, int lessonField, int attempted, int correct, int student = 7, int cls = 99,
                const char* product = "K1")
{
    ActivityFields f;
    f.product = product;
    f.classNum = cls;
    f.studentNum = student;
    f.unit = unitField;
    f.lesson = lessonField;
    f.attempted = attempted;
    f.correct = correct;
    return *FormatActivityRecord(f);
}

// Always reads as student 7. Units 1 to 8 get five entries each and the others none. The unit
// marks at entry 0 are read after summarize, which has to follow the records.
ProgressGrid gridOf(const std::string& contents, bool network = false, int percent = 60, int cls = 99)
{
    ProgressGrid g;
    AddRecordsToGrid(g, contents, cls, 7, network, percent);
    g.summarize([](int u) { return u <= 8 ? 5 : 0; });
    return g;
}

TEST(ProgressGridTest, EveryKindOfRecordGivesItsMark)
{
    // The bar counts as a pass: 3 of 5 is exactly 60 percent and passes, while 2 of 5 is 40 and is
    // only Taken. A later failed test takes a pass away, but later practice does not.
    const struct {
        const char* what;
        std::string file;
        int percent;
        ProgressMark mark;
    } cases[] = {
        {"passed then failed", rec(1, 52, 5, 3) + rec(1, 52, 5, 2), 60, ProgressMark::Taken},
        {"failed then passed", rec(1, 52, 5, 2) + rec(1, 52, 5, 3), 60, ProgressMark::Passed},
        {"practice after a pass", rec(1, 52, 5, 5) + rec(1, 2, 4, 1), 60, ProgressMark::Passed},
        {"practice alone", rec(1, 2, 4, 1), 60, ProgressMark::Worked},
        {"7 of 10 at 70", rec(1, 52, 10, 7), 70, ProgressMark::Passed},
        {"6 of 10 at 70", rec(1, 52, 10, 6), 70, ProgressMark::Taken},
        {"another student", rec(1, 2, 4, 1, 8), 60, ProgressMark::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.mark, gridOf(c.file, false, c.percent).mark(1, 2)) << c.what;
    // A unit test marks the unit's "Unit Test" entry.
    EXPECT_EQ(ProgressMark::Passed, gridOf(rec(52, 5, 20, 14)).mark(2, 5));
}

TEST(ProgressGridTest, UnitMarksSummarizeTheirEntries)
{
    // Tests of lessons 1 to 4 leave entry 5, the unit test, without a mark, so the unit stays at
    // Worked until that is passed too.
    std::string allLessons;
    for (int l = 1; l <= 4; ++l)
        allLessons += rec(1, 50 + l, 5, 5);
    EXPECT_EQ(ProgressMark::Worked, gridOf(allLessons).mark(1, 0));
    EXPECT_EQ(ProgressMark::Passed, gridOf(allLessons + rec(51, 5, 20, 20)).mark(1, 0));
    // A test with nothing correct still counts as work on the unit.
    EXPECT_EQ(ProgressMark::Worked, gridOf(rec(1, 52, 5, 0)).mark(1, 0));
    EXPECT_EQ(ProgressMark::None, gridOf(rec(1, 52, 5, 0)).mark(2, 0));
}

TEST(ProgressGridTest, NetworkModeCountsOnlyThisCourseAndClass)
{
    // Differs from ours in product as well as lesson, while the next one differs in class, so each
    // filter is tested on its own.
    const std::string otherProduct = rec(1, 2, 4, 1, 7, 12, "W3");
    const std::string otherClass = rec(1, 3, 4, 1, 7, 13);
    const std::string ours = rec(1, 4, 4, 1, 7, 12);
    // Class 99 matches none of the three records, yet single-user mode counts them by student
    // alone.
    const ProgressGrid single = gridOf(otherProduct + otherClass + ours, false, 60, 99);
    EXPECT_EQ(ProgressMark::Worked, single.mark(1, 2));
    EXPECT_EQ(ProgressMark::Worked, single.mark(1, 3));
    const ProgressGrid network = gridOf(otherProduct + otherClass + ours, true, 60, 12);
    EXPECT_EQ(ProgressMark::None, network.mark(1, 2));
    EXPECT_EQ(ProgressMark::None, network.mark(1, 3));
    EXPECT_EQ(ProgressMark::Worked, network.mark(1, 4));
}

TEST(ProgressGridTest, DamagedRecordsAreSkippedAndLoadingGoesOn)
{
    std::string damaged = rec(1, 2, 4, 1);
    damaged.replace(12, 4, "2199");           // unit 21, lesson 99 - 50: outside the grid
    const std::string noAttempts = rec(1, 53, 0, 0);  // a test of nothing
    std::string garbage = rec(1, 2, 1, 1);
    garbage.replace(12, 4, "xx\x01\xff");
    ProgressGrid g;
    // The partial record at the end is counted neither as skipped nor as taken: three bad records
    // and one good one make four.
    const auto r = AddRecordsToGrid(g, damaged + noAttempts + garbage + rec(2, 1, 3, 3) + "K1990", 99, 7, false, 60);
    EXPECT_EQ(3, r.skipped);
    EXPECT_EQ(1, r.taken);
    EXPECT_EQ(ProgressMark::Worked, g.mark(2, 1));

    // Random bytes of any length never crash the reader.
    std::mt19937 gen(7);
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    for (int round = 0; round < 200; ++round) {
        std::string bytes(std::uniform_int_distribution<int>(0, 400)(gen), '\0');
        for (char& c : bytes)
            c = static_cast<char>(gen());
        ProgressGrid any;
        AddRecordsToGrid(any, bytes, 99, 7, round % 2 == 0, 60);
        // Random bytes seldom name student 7, so this asks for the first record's own student to
        // get past that filter. The student number is at bytes 4 and 5, hence the least size of 6.
        if (bytes.size() >= 6)  // as the student of its first record
            AddRecordsToGrid(any, bytes, 99, recfile::fieldInt(bytes.substr(4, 2)), false, 60);
    }
}

TEST_F(RecordsTest, LoadLessonProgressReadsTheDataFolder)
{
    engine().gTestPassingPercent = 60;
    // The first test is 2 of 5, or 40 percent, below the bar of 60. The last record belongs to
    // student 8 and must not count.
    write("records.dat", rec(1, 52, 5, 2) + rec(3, 1, 1, 1) + rec(3, 1, 1, 1, 8));
    LoadLessonProgress(99, 7);
    EXPECT_EQ(ProgressMark::Taken, LessonProgressMark(1, 2));
    EXPECT_EQ(ProgressMark::Worked, LessonProgressMark(3, 1));
    EXPECT_EQ(ProgressMark::Worked, LessonProgressMark(3, 0));
    // A load replaces the lesson marks of the one before.
    write("records.dat", "");
    // The marks are kept between calls, so an empty file has to clear them.
    LoadLessonProgress(99, 7);
    EXPECT_EQ(ProgressMark::None, LessonProgressMark(1, 2));
    EXPECT_EQ(ProgressMark::None, LessonProgressMark(3, 0));
}

TEST_F(RecordsTest, NetworkModeWithoutARecordsFileHasNoMarks)
{
    setRecordKeepingMode(RecordKeepingMode::Network);
    EXPECT_NO_THROW(LoadLessonProgress(12, 7));
    EXPECT_EQ(ProgressMark::None, LessonProgressMark(1, 1));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("RECORDS.DAT"))));
}

TEST_F(RecordsTest, AReaderMeetingAWritersLockWaitsForIt)
{
    write("RECORDS.DAT", rec(1, 1, 1, 1));
    const int fd = ::open(path("RECORDS.DAT").c_str(), O_RDWR);
    // Zeroed fields make the lock cover the whole file, and l_pid must be 0 for this kind of lock.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    // The lock belongs to this open file description, so it also blocks the loader's own open in
    // the same process. An ordinary F_SETLK lock would not.
    ASSERT_EQ(0, ::fcntl(fd, F_OFD_SETLK, &lock));
    recordsRetryPolicy().limitSeconds = 5;
    int pauses = 0;
    const auto realPause = recordsRetryPolicy().pause;
    // Nothing sleeps here: closing the descriptor at the fifth pause drops the lock, and the next
    // try succeeds.
    recordsRetryPolicy().pause = [&](double) {
        if (++pauses == 5)
            ::close(fd);
    };
    LoadLessonProgress(99, 7);
    // The replacement refers to local variables, so it must not outlive this test.
    recordsRetryPolicy().pause = realPause;
    EXPECT_EQ(5, pauses);
    EXPECT_EQ(ProgressMark::Worked, LessonProgressMark(1, 1));
}

TEST_F(RecordsTest, ARecordsFileThatStaysLockedEndsTheRunWithItsMessage)
{
    write("RECORDS.DAT", rec(1, 1, 1, 1));
    const int fd = ::open(path("RECORDS.DAT").c_str(), O_RDWR);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    ASSERT_EQ(0, ::fcntl(fd, F_OFD_SETLK, &lock));
    try {
        LoadLessonProgress(99, 7);
        // Reached only if the load returns instead of throwing.
        ADD_FAILURE() << "no end";
    } catch (const FatalEndError& e) {
        EXPECT_EQ(QStringLiteral("Failed in attempt to read file RECORDS.DAT"), e.message);
    }
    ::close(fd);
}

}  // namespace
