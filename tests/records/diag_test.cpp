// Diagnostic results: the record, its place in Diag.dat, erasing, the
// report on screen and on paper, and the results window.
#include "report_fixture.h"

#include "records/diag_file.h"
#include "records/diag_report.h"
#include "records/diag_windows.h"
#include "file_holds.h"

#include <QListWidget>
#include <QPushButton>

using namespace corvanta;

namespace {

// Builds one Diag.dat record: series code, two-digit class, two-digit student, the fixed date
// digits 030409, then the chosen and the right letters. With a two-letter code the head is 12
// characters, which leaves room for the terminator in head[16]; with 30 letters in each part a
// record is 72 characters. The class comes before the student.
std::string diag(const char* code, int cls, int student, const std::string& chosen, const std::string& right)
{
    char head[16];
    std::snprintf(head, sizeof head, "%s%02d%02d030409", code, cls, student);
    return head + chosen + right;
}
const std::string kAllA(30, 'A');
const std::string kAllB(30, 'B');

// Each test starts with Ann as number 1 and Bob as number 2, so a result for a number such as 42
// has no name to go with it.
class DiagTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        roster({{"Ann Able", 1}, {"Bob Baker", 2}});
    }
};

TEST_F(DiagTest, SavingReplacesTheStudentsOwnRecordFoundUnderTheLock)
{
    auto& e = engine();
    e.gRecordKeepingEnabled = 1;
    e.gClassNum = 99;
    e.gStudentNum = 2;
    e.gStudentName = "Bob Baker";
    // Thirty letters with a repeating pattern, so a letter stored at the wrong problem shows up.
    // The table counts problems from 1 and the string from 0: problem 2 takes run[1], 'B'. Column
    // 3 is the chosen letter and column 4 the right one, as the saved record shows.
    const std::string run = "ABCDEABCDEABCDEABCDEABCDEABCDE";
    for (int i = 1; i <= 30; ++i) {
        e.gDiagnosticTable(i, 3) = std::string(1, run[static_cast<std::size_t>(i - 1)]);
        e.gDiagnosticTable(i, 4) = "A";
    }
    // An empty file: appended as record 1.
    int pos = -1;
    e.gProblemsAttempted = 30;
    SaveDiagnosticRecord(pos);
    EXPECT_EQ(1, pos);
    EXPECT_EQ(diag("K1", 99, 2, run, kAllA), read("Diag.dat"));
    EXPECT_EQ(0, e.gProblemsAttempted);

    // The remembered position now holds another student's result (the file
    // was erased and rewritten meanwhile): that result is left alone.
    const std::string other = diag("K1", 99, 1, kAllA, kAllA), old = diag("K1", 99, 2, kAllB, kAllA);
    // The student's K1 result is third. The R1 result before it has the same class and student but
    // another series, so it must not be taken for the one to replace.
    write("Diag.dat", other + diag("R1", 99, 2, kAllA, kAllA) + old);
    pos = 1;
    // The attempted count is still 0 from the first save, and the record is written all the same:
    // the count does not decide whether a result is saved.
    SaveDiagnosticRecord(pos);
    EXPECT_EQ(3, pos);
    EXPECT_EQ(other + diag("R1", 99, 2, kAllA, kAllA) + diag("K1", 99, 2, run, kAllA), read("Diag.dat"));

    // Record keeping off: nothing is written, the counters are still reset.
    e.gRecordKeepingEnabled = 0;
    e.gProblemsAttempted = 30;
    write("Diag.dat", "");
    SaveDiagnosticRecord(pos);
    EXPECT_EQ("", read("Diag.dat"));
    EXPECT_EQ(0, e.gProblemsAttempted);

    // Record keeping goes back on because the call before showed that nothing is written without
    // it; the missing letter has to be met while a record is being made.
    e.gRecordKeepingEnabled = 1;
    e.gDiagnosticTable(5, 3) = "";  // an item without a letter
    EXPECT_THROW(SaveDiagnosticRecord(pos), FatalEndError);
}

TEST_F(DiagTest, ErasingByStudentByClassOrAll)
{
    // The four records differ in class, series and student so that each erase below has both
    // something to take and something to keep.
    const std::string a = diag("K1", 99, 1, kAllA, kAllA), b = diag("R1", 4, 1, kAllA, kAllA),
                      c = diag("K1", 99, 2, kAllA, kAllA), d = diag("R2", 5, 2, kAllB, kAllA);
    write("Diag.dat", a + b + c + d);
    // Every record of student 1, any class or series.
    ASSERT_EQ(ListedAction::Done, EraseDiagnosticRecords(1, -1, "Ann Able"));
    EXPECT_EQ(c + d, read("Diag.dat"));
    // The work file is left behind with the same kept records as the new Diag.dat.
    EXPECT_EQ(c + d, read("Diag.TMP"));
    ASSERT_EQ(ListedAction::Done, EraseDiagnosticRecords(2, 5, "Bob Baker"));  // class 5's student 2 only
    EXPECT_EQ(c, read("Diag.dat"));
    // Student -1 stands for everyone, while -1 as the class stands for any class. Student 0 is
    // neither a number nor a wildcard and ends in FatalEndError.
    ASSERT_EQ(ListedAction::Done, EraseDiagnosticRecords(-1));
    EXPECT_EQ("", read("Diag.dat"));
    EXPECT_EQ("", read("Diag.TMP"));
    EXPECT_THROW(EraseDiagnosticRecords(0), FatalEndError);

    write("Diag.dat", a + c);
    // The fault hook is asked at each named write step; 0 lets the step go on and an error number
    // makes it fail. Failing only "replace" shows that Diag.dat keeps its old content up to that
    // last step. The hook is emptied afterwards so that it does not reach later writes.
    recfile::setWriteFaultForTest([](const std::string& step) { return step == "replace" ? EIO : 0; });
    EXPECT_EQ(ListedAction::Failed, EraseDiagnosticRecords(1, -1, "Ann Able"));
    recfile::setWriteFaultForTest({});
    EXPECT_EQ(a + c, read("Diag.dat"));
    EXPECT_TRUE(texts().back().contains(QStringLiteral("Diag.dat")));
}

TEST_F(DiagTest, AllRightReportEndsWithThePlanHeading)
{
    // The name is padded to 21 characters as on the roster, and the report keeps the padding:
    // "Student: " and the name field make 30 characters.
    const DiagnosticReport r = BuildDiagnosticReportLines(diag("R1", 99, 1, kAllA, kAllA), PadString("Ann Able", 21));
    ASSERT_EQ(41u, r.lines.size());  // f + 37 with four skill areas
    EXPECT_EQ("Foundations of Arithmetic Diagnostic Test Results", r.lines[0]);
    EXPECT_EQ("Student: Ann Able             ", r.lines[2]);
    EXPECT_EQ("Date:    03/04/09", r.lines[3]);
    // Problems stand in two columns, so the first row pairs problem 1 with problem 16.
    EXPECT_EQ("  1       A       A      Yes      16       A       A      Yes  ", r.lines[9]);
    EXPECT_EQ("# OF PROBLEMS: 30   # CORRECT: 30   PERCENT CORRECT: 100%", r.lines[25]);
    EXPECT_EQ("Basic Operations with Integers         7         7         Good", r.lines[32]);
    EXPECT_EQ(63u, r.lines[32].size());
    EXPECT_EQ(std::string(24, ' ') + "RECOMMENDED PLAN OF STUDY", r.lines[39]);
    // On paper page 2 holds the title, the student block and the plan heading only.
    const auto pages = DiagnosticReportPages(r);
    ASSERT_EQ(2u, pages.size());
    EXPECT_EQ("Foundations of Arithmetic Diagnostic Test Results                     Page 1 of 2", pages[0][0]);
    EXPECT_EQ(r.lines[35], pages[0].back());  // the last skill-area line
    EXPECT_EQ((std::vector<std::string>{pages[1][0], " ", r.lines[2], r.lines[3], " ", " ", r.lines[39], r.lines[40]}),
              pages[1]);
}

TEST_F(DiagTest, AllWrongR2ReportGroupsThePlanByCourseAndUnit)
{
    const DiagnosticReport r = BuildDiagnosticReportLines(diag("R2", 99, 9, kAllB, kAllA), "");
    ASSERT_EQ(87u, r.lines.size());
    EXPECT_EQ("Student: ", r.lines[2]);
    EXPECT_EQ("  1       B       A       No      16       B       A       No  ", r.lines[9]);
    EXPECT_EQ("# OF PROBLEMS: 30   # CORRECT:  0   PERCENT CORRECT:   0%", r.lines[25]);
    EXPECT_EQ("Percent                                3         0         Poor", r.lines[36]);
    // The plan's lines start at 43 here, so 87 - 43 = 44 lines are looked at, and plan[0] is the
    // blank line before the first course.
    std::vector<std::string> plan(r.lines.begin() + 43, r.lines.end());
    EXPECT_EQ(" ", plan[0]);
    EXPECT_EQ("FOUNDATIONS OF ARITHMETIC - PENDREL MATH SERIES:", plan[1]);
    EXPECT_EQ("UNIT 1: Whole Number Basics                LESSON - Place Value", plan[3]);
    // Units in code order (10 after 7), then the second course; 19 and 21 give one line.
    const auto at = [&](const std::string& text) {
        return std::find_if(plan.begin(), plan.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }) -
               plan.begin();
    };
    EXPECT_LT(at("UNIT 7: Integers"), at("UNIT 10: Percent"));
    EXPECT_LT(at("UNIT 10: Percent"), at("PRE-ALGEBRA ESSENTIALS"));
    EXPECT_EQ(1, std::count_if(plan.begin(), plan.end(),
                               [](const std::string& l) { return l.find("Multiplying and Dividing Integers") != std::string::npos; }));
    // Problem 26 and the three lessons of problems 27-29 under one unit heading.
    EXPECT_EQ(4, std::count_if(plan.begin(), plan.end(),
                               [](const std::string& l) { return l.find("UNIT 3: Solving Equations") == 0; }));

    // Ratings and the percentage's rounding.
    std::string some = kAllB;
    // Index 21 is problem 22 and index 22 is problem 23. Two of the three Percent problems right
    // rate "Fair", and 2 of 30 is 6.67 percent, which must round to 7 and not be cut to 6.
    some[21] = 'A';  // problem 22 (Percent) right
    some[22] = 'A';
    EXPECT_EQ("Percent                                3         2         Fair",
              BuildDiagnosticReportLines(diag("R2", 99, 9, some, kAllA), "").lines[36]);
    EXPECT_EQ("# OF PROBLEMS: 30   # CORRECT:  2   PERCENT CORRECT:   7%",
              BuildDiagnosticReportLines(diag("R2", 99, 9, some, kAllA), "").lines[25]);
}

TEST_F(DiagTest, OwnAndUnknownSeriesDoNotEndTheProgram)
{
    const DiagnosticReport own = BuildDiagnosticReportLines(diag("K1", 99, 1, kAllA, kAllA), "");
    EXPECT_EQ("Corvanta Diagnostic Test Results", own.lines[0]);
    EXPECT_EQ(4, own.areaCount);
    // A series the report does not know still gives a printable result of 28 lines on one page,
    // with analysed false to tell callers that no skill areas were worked out.
    const DiagnosticReport other = BuildDiagnosticReportLines(diag("Z9", 99, 1, kAllA, kAllA), "");
    EXPECT_FALSE(other.analysed);
    EXPECT_EQ(28u, other.lines.size());
    EXPECT_EQ(1u, DiagnosticReportPages(other).size());
}

TEST_F(DiagTest, ResultsWindowListsDisplaysPrintsAndErases)
{
    // Written to the file in another order than the list shows, so the test can tell sorting by
    // name from file order.
    const std::string ann = diag("R1", 99, 1, kAllA, kAllA), bob = diag("R2", 99, 2, kAllB, kAllA),
                      orphan = diag("R1", 99, 42, kAllB, kAllA);
    DiagnosticsWindow window;
    window.load();
    EXPECT_EQ(0, window.lstStudents->count());
    // The button indexes are 0 for display, 1 for print and 2 for erase, in both the "all" and the
    // "selected" row.
    for (int i = 0; i <= 2; ++i)
        EXPECT_FALSE(window.cmdAll[i]->isEnabled() || window.cmdSelected[i]->isEnabled());

    write("Diag.dat", bob + ann + orphan);
    window.UpdateStudentList();
    // A result without a roster name sorts first.
    EXPECT_EQ((std::vector<std::string>{orphan, ann, bob}), window.listedRecords());
    for (int i = 0; i <= 2; ++i)
        EXPECT_TRUE(window.cmdAll[i]->isEnabled() && !window.cmdSelected[i]->isEnabled());

    std::vector<std::string> shown;
    QString caption;
    // Copies the caption and rows out while the display window is open. The cast is to a
    // reference, so any other kind of dialog throws instead of passing unnoticed.
    setModalHandler([&](QDialog& d) {
        auto& display = dynamic_cast<DiagnosticsDisplayWindow&>(d);
        caption = display.windowTitle();
        shown.clear();
        for (int i = 0; i < display.lstRecords->count(); ++i)
            shown.push_back(display.lstRecords->item(i)->text().toStdString());
    });
    window.cmdAll_Click(0);
    EXPECT_EQ(QStringLiteral("STUDENT DIAGNOSTICS: All Students"), caption);
    // Joining three reports adds 8 lines to their own. A single report adds none: Bob's alone is
    // 87 lines below.
    const std::size_t three = BuildDiagnosticReportLines(orphan, "").lines.size() +
                              BuildDiagnosticReportLines(ann, "").lines.size() +
                              BuildDiagnosticReportLines(bob, "").lines.size() + 8;
    EXPECT_EQ(three, shown.size());

    // Moving the current row is followed by a direct call of the click handler, which is what sets
    // the selection read back below.
    window.lstStudents->setCurrentRow(2);
    window.lstStudents_Click();
    EXPECT_EQ(bob, diagnosticSelection());
    EXPECT_EQ(2, window.SelectedStudentNumber());
    window.cmdSelected_Click(0);
    EXPECT_EQ(QStringLiteral("STUDENT DIAGNOSTICS: Bob Baker"), caption);
    EXPECT_EQ(87u, shown.size());

    // "ALL" on paper: two pages a record, no blank sheet at the end.
    window.cmdAll_Click(1);
    EXPECT_EQ(6u, printed.pages.size());
    EXPECT_TRUE(printed.ended);
    EXPECT_EQ(QStringLiteral("Foundations of Arithmetic Diagnostic Test Results                     Page 2 of 2"),
              printed.pages[1][0].text);

    // Answering No keeps the file but still rebuilds the list, which drops the selection; the row
    // must be chosen again before the second try.
    dialogs.answers = {MsgResult::No};
    window.cmdSelected_Click(2);
    EXPECT_EQ(bob + ann + orphan, read("Diag.dat"));
    EXPECT_FALSE(window.cmdSelected[0]->isEnabled());  // the list was rebuilt
    window.lstStudents->setCurrentRow(2);
    window.lstStudents_Click();
    dialogs.answers = {MsgResult::Yes};
    window.cmdSelected_Click(2);
    EXPECT_EQ(QStringLiteral("Are you sure you want to erase this student's Diagnostic Test results?\r\n\r\nBob Baker"),
              texts().back());
    EXPECT_TRUE(dialogs.shown.back().title.isEmpty());  // an empty title bar
    EXPECT_EQ(ann + orphan, read("Diag.dat"));
    dialogs.answers = {MsgResult::Yes};
    window.cmdAll_Click(2);
    EXPECT_EQ("", read("Diag.dat"));
    EXPECT_EQ(0, window.lstStudents->count());
}

// In network mode students of different classes share numbers: the window
// names each result's student by class and number, and erases a selected
// student's results only while the roster still shows that name at that
// number in that class; the same number in another class is left alone.
// A roster or a results file that cannot be read is told, and the results
// window's list stays as it was rather than showing results without names.
TEST_F(DiagTest, AResultsListWhoseFilesCannotBeReadStaysAsItWas)
{
    const std::string ann = diag("K1", 99, 1, kAllA, kAllA), bob = diag("K1", 99, 2, kAllB, kAllA);
    write("Diag.dat", ann + bob);
    // Builds the expected message. The first arg call fills %1 and %2 together, the later ones the
    // error number and its text.
    const auto told = [](const char* file, const char* outcome) {
        return QStringLiteral("Failed in attempt to read file %1; %2. The file was still in use by another copy of the "
                              "program or another program after 45 seconds of waiting; try again in a moment.\r\n\r\n"
                              "Error message: %3 - %4")
            .arg(QLatin1String(file), QLatin1String(outcome))
            .arg(EAGAIN)
            .arg(QString::fromLocal8Bit(std::strerror(EAGAIN)));
    };
    DiagnosticsWindow window;
    {
        // The inner block limits the lock to load(), so the update after it can read the roster
        // and fill the list.
        HeldLock held(path("STUDENTS.DAT"), F_WRLCK);
        window.load();
    }
    EXPECT_EQ(std::vector<QString>{told("STUDENTS.DAT", "no results are listed")}, texts());
    EXPECT_EQ(0, window.lstStudents->count());

    window.UpdateStudentList();
    window.lstStudents->setCurrentRow(1);
    window.lstStudents_Click();
    for (const char* file : {"STUDENTS.DAT", "Diag.dat"}) {
        SCOPED_TRACE(file);
        // Clears the messages of the round before, since texts() is compared whole. The lock is
        // declared inside the loop, so it goes before the other file is held.
        dialogs = {};
        HeldLock held(path(file), F_WRLCK);
        dialogs.answers = {MsgResult::No};
        // Even after No the window reads both files again to rebuild its list, and that is where
        // the held file is met.
        window.cmdSelected_Click(2);  // the erase question, answered No
        EXPECT_EQ((std::vector<QString>{
                      QStringLiteral("Are you sure you want to erase this student's Diagnostic Test results?\r\n\r\n"
                                     "Bob Baker"),
                      told(file, "the list stays as it was")}),
                  texts());
        EXPECT_EQ((std::vector<std::string>{ann, bob}), window.listedRecords());
        EXPECT_EQ(QStringLiteral("Bob Baker"), window.lstStudents->item(1)->text());
        EXPECT_TRUE(window.cmdSelected[0]->isEnabled()) << "the selection stays";
    }
}

TEST_F(DiagTest, NetworkResultsAreNamedAndErasedByClassAndNumber)
{
    setRecordKeepingMode(RecordKeepingMode::Network);
    // A network roster line: name in 21 characters, number in 2, class in 2 and 6 spaces, 31 in
    // all. Here the number comes before the class, the reverse of diag().
    const auto student = [](const std::string& name, int number, int cls) {
        return PadString(name, 21) + PadString(std::to_string(number), 2) + PadString(std::to_string(cls), 2) +
               std::string(6, ' ');
    };
    const std::string ann = diag("K1", 4, 1, kAllA, kAllA), zed = diag("K1", 5, 1, kAllB, kAllA);
    write("STUDENTS.DAT", student("Ann Able", 1, 4) + student("Zed Zorn", 1, 5));
    write("Diag.dat", ann + zed);
    DiagnosticsWindow window;
    window.load();
    ASSERT_EQ(2, window.lstStudents->count());
    EXPECT_EQ(QStringLiteral("Ann Able"), window.lstStudents->item(0)->text());
    EXPECT_EQ(QStringLiteral("Zed Zorn"), window.lstStudents->item(1)->text());

    // Another copy's teacher tool renames class 5's student 1 meanwhile.
    window.lstStudents->setCurrentRow(1);
    window.lstStudents_Click();
    // The rename happens after the selection, so the name the teacher confirmed is no longer the
    // one at class 5, number 1, and the erase must be refused.
    write("STUDENTS.DAT", student("Ann Able", 1, 4) + student("Zoe Zorn", 1, 5));
    dialogs.answers = {MsgResult::Yes};
    window.cmdSelected_Click(2);
    EXPECT_EQ(ann + zed, read("Diag.dat"));
    EXPECT_TRUE(texts().back().startsWith(QStringLiteral("The student list (STUDENTS.DAT) was changed meanwhile")))
        << texts().back().toStdString();
    EXPECT_EQ(QStringLiteral("Zoe Zorn"), window.lstStudents->item(1)->text()) << "the list as it is now";

    // Both results carry student number 1; only the class tells Ann's record from the other.
    window.lstStudents->setCurrentRow(0);
    window.lstStudents_Click();
    dialogs.answers = {MsgResult::Yes};
    window.cmdSelected_Click(2);
    EXPECT_EQ(zed, read("Diag.dat")) << "class 5's student 1 stays";
}

}  // namespace
