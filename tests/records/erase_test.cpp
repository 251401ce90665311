// Erasing activity records: what is kept, the work file, failures that
// must leave RECORDS.DAT as it was, and kills at random moments.
#include "report_fixture.h"

#include "records/erase_records.h"
#include "records/progress_marks.h"
#include "records/sign_in.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace corvanta;

namespace {

class EraseTest : public ReportTest {
protected:
    int copies() const
    {
        return static_cast<int>(
            QDir(tmp.path()).entryList(QStringList{".cv-replace-*"}, QDir::Hidden | QDir::Files).size());
    }
    void TearDown() override
    {
        recfile::setWriteFaultForTest({});
        ReportTest::TearDown();
    }
};

TEST_F(EraseTest, OneStudentOrAll)
{
    // Student 1 of another class and another course goes too; a trailing partial record does not stay.
    const std::string a = record({1}), b = record({2}), c = record({1, 3, 4, 5, 5, 5, 3, 4, 2009, "W2", 7}),
                      d = record({3});
    write("RECORDS.TMP", std::string(500, 'z'));
    write("RECORDS.DAT", a + b + c + d + "K1");
    roster({{"Ann", 1}, {"Bob", 2}, {"Cy", 3}, {"Ivy", 9}});
    ASSERT_EQ(ListedAction::Done, EraseStudentRecords(1, 1, "Ann"));
    EXPECT_EQ(b + d, read("RECORDS.DAT"));
    EXPECT_EQ(b + d, read("RECORDS.TMP"));
    // A student with no records: the file is rewritten unchanged.
    ASSERT_EQ(ListedAction::Done, EraseStudentRecords(9, 1, "Ivy"));
    EXPECT_EQ(b + d, read("RECORDS.DAT"));
    // Other modes change nothing.
    ASSERT_EQ(ListedAction::Done, EraseStudentRecords(2, 3, {}));
    EXPECT_EQ(b + d, read("RECORDS.DAT"));
    ASSERT_EQ(ListedAction::Done, EraseStudentRecords(0, 2, {}));
    EXPECT_EQ("", read("RECORDS.DAT"));
    EXPECT_TRUE(texts().empty());
}

TEST_F(EraseTest, ErasingTheSignedInStudentClearsTheMarksAndKeepsTheSession)
{
    auto& e = engine();
    e.gRecordKeepingEnabled = 1;
    e.gClassNum = 99;
    e.gStudentNum = 1;
    e.gStudentName = "Ann";
    roster({{"Ann", 1}});
    e.gUnitNum = 1;
    e.gLessonNum = 2;
    e.gProblemsAttempted = 3;
    SavePracticeRecord();
    ASSERT_EQ(ProgressMark::Worked, progressGrid().mark(1, 2));
    ASSERT_EQ(ListedAction::Done, EraseStudentRecords(1, 1, "Ann"));
    EXPECT_EQ(ProgressMark::None, progressGrid().mark(1, 2));
    EXPECT_EQ(1u, sessionEntries().size());
}

TEST_F(EraseTest, AFailedWriteLeavesTheFileAsItWas)
{
    const std::string before = record({1}) + record({2}) + record({1, 2, 2});
    roster({{"Ann", 1}});
    for (const char* step : {"work", "replace"}) {
        write("RECORDS.DAT", before);
        dialogs.shown.clear();
        recfile::setWriteFaultForTest([step](const std::string& s) { return s == step ? ENOSPC : 0; });
        EXPECT_EQ(ListedAction::Failed, EraseStudentRecords(1, 1, "Ann")) << step;
        EXPECT_EQ(before, read("RECORDS.DAT")) << step;
        ASSERT_EQ(1u, texts().size());
        EXPECT_TRUE(texts()[0].contains(QStringLiteral("RECORDS.DAT"))) << texts()[0].toStdString();
    }
    // Erasing all writes no work file; its replacement failing keeps everything.
    EXPECT_EQ(ListedAction::Failed, EraseStudentRecords(0, 2, {}));
    EXPECT_EQ(before, read("RECORDS.DAT"));
    // The work file was written whole before the replacement failed.
    EXPECT_EQ(record({2}), read("RECORDS.TMP"));
    EXPECT_EQ(0, QDir(tmp.path()).entryList(QStringList{".cv-replace-*"}, QDir::Hidden | QDir::Files).size());
}

TEST_F(EraseTest, KilledErasesLeaveRecordsBeforeOrAfterNeverShort)
{
    std::string before, after;
    for (int i = 0; i < 400; ++i) {
        const std::string r = record({1 + i % 20, 1 + i % 8, 1 + i % 5, 5, i % 6, 1 + i % 50});
        before += r;
        if (1 + i % 20 != 7)
            after += r;
    }
    const std::string folder = dir();
    auto startErase = [&] {
        write("RECORDS.DAT", before);
        const pid_t pid = ::fork();
        if (pid == 0) {
            recfile::FileError err;
            ::_exit(EraseRecordsFile(folder, 7, 1, err) ? 0 : 1);
        }
        return pid;
    };
    const auto t0 = std::chrono::steady_clock::now();
    int status = 0;
    ::waitpid(startErase(), &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(after, read("RECORDS.DAT"));
    int spanUs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count());
    std::mt19937 gen(2024);
    int sawBefore = 0, sawAfter = 0;
    for (int round = 0; round < 150; ++round) {
        const pid_t pid = startErase();
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, std::max(1, spanUs * 6 / 5))(gen)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        const std::string now = read("RECORDS.DAT");
        ASSERT_TRUE(now == before || now == after) << "round " << round << ": " << now.size() << " bytes";
        (now == before ? sawBefore : sawAfter)++;
        // A loaded machine makes the work slower than the first timing: a
        // kill that found the old file widens the window, one that found the
        // new file narrows it, so both outcomes keep coming.
        spanUs = now == before ? spanUs + spanUs / 8 + 1 : spanUs - spanUs / 8;
    }
    EXPECT_GT(sawBefore, 0);
    EXPECT_GT(sawAfter, 0);
    RemoveStaleDataCopies();
    EXPECT_EQ(0, copies()) << "a start after the kills leaves no copy behind";
}

TEST_F(EraseTest, ACopyLeftByAKillJustBeforeTheReplaceIsRemovedByTheNextStart)
{
    const std::string before = record({1}) + record({7}) + record({2});
    write("RECORDS.DAT", before);
    const std::string folder = dir();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Killed with the new file written whole and not yet in place.
        recfile::setWriteFaultForTest([](const std::string& step) {
            if (step == "replace")
                ::raise(SIGKILL);
            return 0;
        });
        recfile::FileError err;
        EraseRecordsFile(folder, 7, 1, err);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(before, read("RECORDS.DAT"));
    ASSERT_EQ(1, copies()) << "the full copy the kill left";

    // The start-up's sign-in tidies first (here its window is closed at once).
    setModalHandler([](QDialog& d) { d.reject(); });
    ShowSignIn();
    EXPECT_EQ(0, copies());
    EXPECT_EQ(before, read("RECORDS.DAT"));
}

}  // namespace
