// The results, review and unit-test start windows on their own, and the
// diagnostic start up to the point where the dispatcher would take over.
#include "lesson_flow/diagnostic_start.h"
#include "lesson_flow/lesson_test_windows.h"
#include "lesson_flow/unit_test_windows.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "records/activity_records.h"
#include "records/roster_check.h"
#include "records/roster_file.h"
#include "../support/test_support.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvanta;

namespace {

// Every test starts from resetForTest() with a scripted dialog source in place of real message
// boxes: a test queues replies in answers and reads back what was asked in shown.
class TestWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetForTest();
        Dialogs::install(&dialogs);
    }
    void TearDown() override
    {
        // The installed pointer refers to a member of this fixture, so it has to be withdrawn
        // before the fixture object is destroyed.
        Dialogs::install(nullptr);
        unloadFrmQM();
    }
    ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(TestWindowsTest, LessonTestResultsCountExactLetterMatches)
{
    auto& e = engine();
    const struct {
        const char* chosen;
        const char* percent;
    } cases[] = {{"ABCDE", "Percent Correct: 100% (5 out of 5)"},
                 {"BCDEA", "Percent Correct: 0% (0 out of 5)"},
                 {"AbCDE", "Percent Correct: 80% (4 out of 5)"}};
    // The match is by exact character. In the last case row 2 compares 'B' with 'b', which counts
    // as wrong, so 4 of 5 rows agree and the label reads 80%.
    for (const auto& c : cases) {
        for (int i = 1; i <= 5; ++i) {
            e.gLessonTestAnswers(i, 1) = Text(1, static_cast<char>('A' + i - 1));
            e.gLessonTestAnswers(i, 2) = Text(1, c.chosen[i - 1]);
        }
        // Set to a nonzero value first, so that the zero checked below proves that opening the
        // results window clears a pending review.
        e.gLessonTest.ReviewProblem = 2;
        FrmLessonTestResults w;
        EXPECT_EQ(w.lblPercent->text(), c.percent);
        EXPECT_EQ(w.windowTitle(), "Lesson Test");
        EXPECT_EQ(e.gLessonTest.ReviewProblem, 0);
    }
}

TEST_F(TestWindowsTest, ReviewWindowNeedsARunningTest)
{
    // No test has been made active yet, so the constructor must raise FatalEndError. The same
    // constructor succeeds below once gUnitTest.Active is 1.
    EXPECT_THROW(FrmTestProbReview w, FatalEndError);
    auto& e = engine();
    e.gUnitTest.Active = 1;
    e.gUnitTest.ReviewProblem = 11;
    // Column 3 holds the correct letter and column 4 the student's. Using different letters and
    // joining the two labels to "CA" also catches the columns being swapped.
    e.gUnitTestTable(11, 3) = "C";
    e.gUnitTestTable(11, 4) = "A";
    e.gDispatchTitle = "Hourly Pay";
    FrmTestProbReview w;
    EXPECT_EQ(w.lblHeading->text(), "Unit Test Problem Review");
    EXPECT_EQ(w.lblTestProbNo2->text(), "11");
    EXPECT_EQ(w.lblCorrectAns2->text() + w.lblYourAns2->text(), "CA");
    EXPECT_EQ(w.windowTitle(), "Hourly Pay");
    w.show();
    w.close();  // the title bar: Continue, so the review does not come back
    EXPECT_EQ(e.gUnitTest.ReviewProblem, 0);
}

TEST_F(TestWindowsTest, StartWindowOffersAtMostTwentyProblems)
{
    auto& e = engine();
    e.gUnitNum = 3;
    const struct {
        int entries;
        bool three, four;
    } cases[] = {{8, false, false}, {7, true, false}, {6, true, true}, {5, true, true}};
    // The limit applies to lessons times problems per lesson, where the lessons are the entry
    // count less one. 8 entries give 7 lessons, and 7 x 3 = 21 is too many; 7 entries allow 6 x 3
    // = 18 but not 6 x 4 = 24; 6 entries allow 5 x 4 = 20 exactly.
    for (const auto& c : cases) {
        e.gEntryCount[3] = c.entries;
        FrmChapterTestStart w;
        // Two problems per lesson fit in all four cases; the largest, 8 entries, needs 7 x 2 = 14.
        EXPECT_TRUE(w.optNumProbs[1]->isEnabled());
        EXPECT_EQ(w.optNumProbs[2]->isEnabled(), c.three) << c.entries;
        EXPECT_EQ(w.optNumProbs[3]->isEnabled(), c.four) << c.entries;
    }
    e.gEntryCount[3] = 6;
    FrmChapterTestStart w;
    // Four per lesson is picked first and then two, so the checks show that the last click
    // replaces the earlier choice: 5 lessons x 2 = 10 problems.
    w.optNumProbs[3]->click();
    w.optNumProbs[1]->click();
    EXPECT_EQ(e.gUnitTestProblemsPerLesson, 2);
    EXPECT_EQ(w.lblNum2->text(), "10");
}

TEST_F(TestWindowsTest, UnitResultsPercentAndRowsShown)
{
    auto& e = engine();
    const struct {
        int right, count;
        const char* percent;
    } cases[] = {{13, 18, " Percent Correct: 72% (13 out of 18)"},
                 {11, 14, " Percent Correct: 79% (11 out of 14)"},
                 {1, 14, " Percent Correct: 7% (1 out of 14)"}};
    // The percentage is rounded to the nearest whole number, not cut off: 11 of 14 is 78.57 and
    // shows as 79, while 13 of 18 is 72.2 and shows as 72.
    for (const auto& c : cases) {
        e.gUnitTestProblemCount = c.count;
        for (int i = 1; i <= c.count; ++i) {
            e.gUnitTestTable(i, 1) = i == 1 ? "Weekly Time Cards I" : "Hourly Pay";
            e.gUnitTestTable(i, 3) = "B";
            // Columns 3 and 4 agree in the first c.right rows and differ in the rest, which fixes
            // the number of right answers.
            e.gUnitTestTable(i, 4) = i <= c.right ? "B" : "D";
        }
        FrmChapterTestResults w;
        EXPECT_EQ(w.lblPercent->text(), c.percent);
        // The window is never shown here, so isVisible() would be false for all its children.
        // isVisibleTo(&w) tells whether a button would appear once the window does.
        EXPECT_EQ(w.cmdReview[c.count]->isVisibleTo(&w), true);
        // Keeps the index of the next button at 20 or below.
        if (c.count < 20) {
            EXPECT_FALSE(w.cmdReview[c.count + 1]->isVisibleTo(&w));
        }
        // Ten rows fit in the left box, so row 11 is the first one placed in the right box.
        EXPECT_EQ(w.lblTestProbNo[11]->parentWidget(), w.picRight);
    }
}

TEST_F(TestWindowsTest, DiagnosticStartLooksForTheFirstEarlierResult)
{
    auto& e = engine();
    // No to the introduction: nothing is opened or changed.
    dialogs.answers = {MsgResult::No};
    StartDiagnosticTest();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("The Corvanta Diagnostic Test contains 30 questions."));
    EXPECT_EQ(e.gDiagnostic.Active, 0);

    // Without a signed-in student the program ends.
    dialogs.answers = {MsgResult::Yes};
    // gClassNum and gStudentNum have not been set yet in this test. FAIL() is reached if no
    // exception comes, and the catch compares the exact message.
    try {
        StartDiagnosticTest();
        FAIL();
    } catch (const FatalEndError& err) {
        EXPECT_EQ(err.message, "gClassNum% or gStudentNum% do not have proper values");
    }

    QTemporaryDir dir;
    e.gDataPath = (dir.path() + "/").toStdString();
    e.gClassNum = 3;
    e.gStudentNum = 7;
    QFile f(dir.filePath("Diag.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Pads each head with 'A' to a 72-byte record, so the records lie back to back and a record's
    // position follows from its offset.
    auto record = [](const char* head) { return QByteArray(head).leftJustified(72, 'A'); };
    // For class 3 and student 7 the wanted head is K10307. The first record differs in its second
    // character and the second in its last digit, so the third is the first match. The fourth is a
    // duplicate that a search running on to the end would return instead.
    f.write(record("K20307") + record("K10308") + record("K10307") + record("K10307"));
    f.close();
    dialogs.shown.clear();
    // Yes accepts the introduction and No declines at the notice about the earlier test, so the
    // start stops with gDiagnostic.Active still 0.
    dialogs.answers = {MsgResult::Yes, MsgResult::No};
    StartDiagnosticTest();
    EXPECT_EQ(e.gDiagnosticRecordPos, 3);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(dialogs.shown[1].text.startsWith("You have already taken a Corvanta Diagnostic Test."));
    EXPECT_EQ(e.gDiagnostic.Active, 0);
    EXPECT_EQ(frmQM().cmdNavigate[3]->text(), "Return to Menu");
}

// The closing words of a diagnostic test say the teacher can print the
// results only when they were saved: a result kept out because its student
// has left the roster is not followed by them.
TEST_F(TestWindowsTest, TheClosingWordsOfADiagnosticTestSayItWasSavedOnlyWhenItWas)
{
    auto& e = engine();
    QTemporaryDir dir;
    e.gDataPath = (dir.path() + "/").toStdString();
    e.gRecordKeepingEnabled = 1;
    e.gClassNum = 99;
    e.gClassName = "Non-Network";
    e.gStudentNum = 7;
    e.gStudentName = PadString("Dana", 21);
    for (int i = 1; i <= 30; ++i) {
        e.gDiagnosticTable(i, 3) = "A";
        e.gDiagnosticTable(i, 4) = "B";
    }
    // An empty function takes the place of the pause before the roster is looked at again; passing
    // {} at the end of the test withdraws it.
    setRosterSecondLookPause([] {});
    // Writes a roster of one student, then saves and ends the test, and returns the texts of the
    // dialogs both calls raised. Opening with WriteOnly truncates the file, so the second call
    // replaces the first roster. The save must come first, because the closing words depend on its
    // outcome.
    const auto finish = [&](const std::string& roster) {
        QFile f(dir.filePath("STUDENTS.DAT"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(roster.data(), static_cast<qint64>(roster.size()));
        f.close();
        dialogs.shown.clear();
        int pos = -1;
        SaveDiagnosticRecord(pos);
        EndDiagnosticTest();
        std::vector<QString> texts;
        for (const auto& shown : dialogs.shown)
            texts.push_back(shown.text);
        return texts;
    };
    const auto saved = finish(MakeStudentRecord("Dana", 7));
    ASSERT_EQ(1u, saved.size());
    EXPECT_EQ("You have completed the Corvanta Diagnostic Test.\r\n\r\nYour teacher will be able to print out the "
              "results\r\nand review them with you.",
              saved[0]);

    // The number is still 7 but the name is now Dave, while the engine holds Dana. A matching
    // number alone is therefore not enough, and the refusal appears before the shortened closing
    // words.
    const auto keptOut = finish(MakeStudentRecord("Dave", 7));
    ASSERT_EQ(2u, keptOut.size());
    EXPECT_TRUE(keptOut[0].startsWith("Your work was not saved")) << keptOut[0].toStdString();
    EXPECT_EQ("You have completed the Corvanta Diagnostic Test.", keptOut[1]);
    setRosterSecondLookPause({});
    resetRecordsState();
}

// Names are read back from the window's pixels: a one-line name (with no
// letter below the line) ends its ink on the row number's baseline, whether
// it is short or longer than 16 characters; a two-line name reaches above
// and below the number.
TEST_F(TestWindowsTest, UnitResultsLessonNamesStandOnTheirRowNumbersLine)
{
    const struct {
        const char* name;
        bool twoLines;
    } rows[] = {{"Bank Statements", false}, {"Account Statements", false}, {"Reconciling Bank Statements", true}};
    auto& e = engine();
    e.gUnitTestProblemCount = 13;
    // i % 3 spreads the names over the rows: row 1 gets the 18-character name, row 2 the two-line
    // one, row 3 the 15-character one, and so on. Thirteen rows fill the left box and put three in
    // the right one, so both boxes see each kind.
    for (int i = 1; i <= 13; ++i) {
        e.gUnitTestTable(i, 1) = e.gUnitTestTable(i, 5) = rows[i % 3].name;
        e.gUnitTestTable(i, 3) = e.gUnitTestTable(i, 4) = "B";
    }
    FrmChapterTestResults w;
    w.show();
    w.grab().save(QDir(testOutputDir()).filePath("unit_test_results.png"));
    // The first and last rows of dark ink in a label's place.
    const auto ink = [](QWidget* box, QWidget* label) {
        // The whole box is grabbed rather than the label, because a label's geometry is in its
        // parent's coordinates. The rows found for a number and for its name can then be compared
        // directly.
        const QImage img = box->grab().toImage();
        const QRect r = label->geometry() & img.rect();
        int top = -1, bottom = -1;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(img.pixel(x, y)) < 100) {
                    // Rows are scanned downwards, so the first dark pixel fixes top and the last
                    // one leaves its row in bottom. Both stay -1 when nothing is dark.
                    top = top < 0 ? y : top;
                    bottom = y;
                }
        return std::pair{top, bottom};
    };
    for (int i = 1; i <= 13; ++i) {
        QWidget* box = i <= 10 ? w.picLeft : w.picRight;
        const auto [numberTop, numberBaseline] = ink(box, w.lblTestProbNo[i]);
        const auto [nameTop, nameBottom] = ink(box, w.lblLessonDesc[i]);
        if (rows[i % 3].twoLines) {
            EXPECT_LE(nameTop, numberTop) << i;
            EXPECT_GT(nameBottom, numberBaseline) << i;
        } else {
            EXPECT_EQ(nameBottom, numberBaseline) << i << " " << rows[i % 3].name;
        }
    }
}
