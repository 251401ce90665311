// The records display: its lines, its sort orders, the records window and
// the records management window that opens it.
#include "report_fixture.h"

#include "../support/glyph_reader.h"
#include "records/diag_windows.h"
#include "records/display_window.h"
#include "records/erase_records.h"
#include "records/records_window.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace corvanta;

namespace {

// Fixture for the records display tests. Opening the display is modal, so a test cannot inspect
// the window after DisplayAll returns; the handler installed in SetUp does it while the dialog is
// alive. It copies the caption and lines into the fields below, then runs the test's own onDisplay
// hook.
class DisplayTest : public ReportTest {
protected:
    // The base SetUp runs first, then the roster and the handler are put in place. The lower-case
    // "ann able" is there to tell two orders apart: the student list ignores case and puts her
    // first, while the display sorts by character code and puts her after "Bob Baker" and "Cy
    // Cole".
    void SetUp() override
    {
        ReportTest::SetUp();
        roster({{"Cy Cole", 3}, {"ann able", 1}, {"Bob Baker", 2}});
        setModalHandler([this](QDialog& d) {
            // Other dialogs pass through without being counted or copied, so displays counts
            // openings of the records display alone.
            if (auto* w = dynamic_cast<RecordsDisplayWindow*>(&d)) {
                ++displays;
                caption = w->windowTitle();
                // Cleared on each opening, so the lines belong to the latest window only and an
                // empty list leaves an empty vector.
                shownLines.clear();
                for (int i = 0; i < w->lstRecords->count(); ++i)
                    shownLines.push_back(w->lstRecords->item(i)->text().toStdString());
                // The lines are copied before the hook runs. Whatever the hook re-sorts is
                // therefore not in shownLines; a hook that wants the new order has to read
                // lstRecords itself.
                if (onDisplay)
                    onDisplay(*w);
            }
        });
    }
    // Names of the lines in the list, in order.
    std::vector<std::string> listedNames() const
    {
        std::vector<std::string> out;
        for (const auto& l : shownLines)
            out.push_back(l.substr(0, 16));
        return out;
    }
    // The minutes fill the last three of a line's 98 columns, right-aligned, so 6 reads as "  6".
    // Tests give each record its own minutes and use this column to tell which record stands
    // where. A line shorter than 95 characters would make substr throw.
    std::vector<std::string> minutesColumn() const
    {
        std::vector<std::string> out;
        for (const auto& l : shownLines)
            out.push_back(l.substr(95));
        return out;
    }
    int displays = 0;
    QString caption;
    std::vector<std::string> shownLines;
    // Set this before the window is opened. It stays in force for later openings until it is
    // replaced.
    std::function<void(RecordsDisplayWindow&)> onDisplay;
};

// Pads a name to the 21 characters it takes up at the start of a display entry. The listed line
// gives it less room: there the date already begins at column 18.
std::string nameField(const char* name) { return PadString(name, 21); }

TEST_F(DisplayTest, LinesShowPercentGradeAndTestResult)
{
    // The numbers in rec are student, two fields that select the title, attempted, correct and
    // minutes, then optionally month, day, year and course. Where the date is left out, the
    // expected lines show 030409.
    struct Case {
        Rec rec;
        const char* line;
    };
    // Percentages are rounded: 1 of 8 is 12.5 and shows as 13. Practice gets a letter grade, but 3
    // of 4 shows none although 6 of 8, also 75 percent, gets a C, so the number attempted matters
    // too. Tests show Yes or No instead of a letter.
    const Case cases[] = {
        {{1, 1, 2, 8, 6, 7},
         "Ann Able          030409  Adding Decimal Numbers    Practice      8     6    75     C            7"},
        {{1, 1, 2, 4, 3, 7},
         "Ann Able          030409  Adding Decimal Numbers    Practice      4     3    75                  7"},
        {{1, 1, 2, 8, 1, 7},
         "Ann Able          030409  Adding Decimal Numbers    Practice      8     1    13     D            7"},
        {{1, 3, 52, 5, 3, 12},
         "Ann Able          030409  Overtime Pay              Lesson Test   5     3    60           Yes   12"},
        {{1, 3, 52, 5, 2, 12},
         "Ann Able          030409  Overtime Pay              Lesson Test   5     2    40           No    12"},
        {{1, 53, 6, 20, 14, 40},
         "Ann Able          030409  Unit 3: Income and Wages  Unit Test    20    14    70           Yes   40"},
        // Another course's combined test: its title comes from the unit field.
        {{1, 99, 1, 10, 9, 5, 3, 4, 2009, "W3"},
         "Ann Able          030409  Test...various prob type  Practice     10     9    90     A            5"},
    };
    for (const Case& c : cases) {
        // The 60 is the passing percent. It is inclusive: 3 of 5 is exactly 60 and shows Yes, 2 of
        // 5 is 40 and shows No.
        const std::string line = FormatRecordLine(MakeDisplayEntry(record(c.rec), nameField("Ann Able")), 60);
        EXPECT_EQ(c.line, line);
        EXPECT_EQ(98u, line.size());
    }
    // A unit test sorts under "Unit Test: " and the unit's short name.
    const std::string unitTest = MakeDisplayEntry(record({1, 53, 6}), nameField("Ann Able"));
    // The key is plain text: title, padded name, then the date with the year first. March 4, 2009
    // is listed as 030409 but keyed as 090304, so comparing characters also compares dates. Equal
    // titles fall back to name, then date.
    EXPECT_EQ("Unit Test: Income and Wages I" + nameField("Ann Able") + "0903040001", DisplaySortKey(unitTest, 4, 1, 4));
    // A student missing from the roster keeps the layout with 21 blanks.
    const std::string orphan = MakeDisplayEntry(record({42}), "");
    EXPECT_EQ(kDisplayEntryLength, orphan.size());
    EXPECT_EQ(std::string(21, ' '), orphan.substr(0, 21));
    EXPECT_EQ(98u, FormatRecordLine(orphan, 60).size());
}

TEST_F(DisplayTest, DamagedCountsKeepEveryLineAtItsWidth)
{
    // More correct than attempted answers, or a minus sign where a digit belongs.
    struct Case {
        const char* counts;  // attempted and correct fields
        const char* percent;
    };
    // A percentage too wide for its four columns is cut to its first four characters: 999 of 1
    // gives 99900 and shows 9999, and 999 of -1 gives -99900 and shows -999. The last case, 1 of
    // 2, is an ordinary 50 padded on the left.
    const Case cases[] = {{"001999", "9999"}, {"003999", "9999"}, {"-01999", "-999"}, {"002001", "  50"}};
    for (const Case& c : cases) {
        std::string rec = record({1, 1, 2, 8, 6, 7});
        // Attempted and correct are three characters each, side by side from offset 16 of the
        // stored record. Replacing exactly six characters leaves the other fields where they were.
        rec.replace(16, 6, c.counts);
        const std::string entry = MakeDisplayEntry(rec, nameField("Ann Able"));
        const std::string shown = FormatRecordLine(entry, 60);
        EXPECT_EQ(98u, shown.size()) << c.counts;
        EXPECT_EQ(c.percent, shown.substr(75, 4)) << c.counts << ": " << shown;
        EXPECT_EQ(113u, FormatPrintLine(entry, 60).size()) << c.counts;
    }
}

TEST_F(DisplayTest, SortOrdersOfAllStudents)
{
    // The minutes run 1 to 6 in file order, so each expected list below reads as a list of file
    // positions. Record 5 has nothing attempted, and record 6 belongs to student 42, who is not in
    // the roster.
    write("RECORDS.DAT", record({3, 1, 1, 5, 5, 1, 3, 5}) + record({1, 1, 2, 5, 1, 2, 3, 6}) +
                             record({2, 1, 3, 5, 3, 3, 3, 5}) + record({1, 1, 4, 5, 4, 4, 3, 4}) +
                             record({3, 1, 5, 0, 0, 5, 3, 5}) + record({42, 1, 1, 5, 2, 6, 1, 1, 2010}));
    RecordsWindow window;
    window.load();
    window.DisplayAll();
    EXPECT_EQ(QStringLiteral("STUDENT RECORDS: All Students"), caption);
    // By name (the unknown student's blanks first), each student's records by date.
    EXPECT_EQ((std::vector<std::string>{"  6", "  3", "  1", "  5", "  4", "  2"}), minutesColumn());

    struct Order {
        int type, direction;
        std::vector<std::string> minutes;
    };
    // Decreasing order is the exact mirror of increasing order, ties included. The three records
    // of March 5 come out as 3, 1, 5 (Bob, then Cy's two in file order) going up, and as 5, 1, 3
    // going down.
    const Order orders[] = {
        // Percent: blanks (nothing attempted) first, then 020 040 060 080 100.
        {2, 1, {"  5", "  2", "  6", "  3", "  4", "  1"}},
        // Date decreasing: newest first; one day's records by name, then in reverse file order.
        {3, 2, {"  6", "  2", "  5", "  1", "  3", "  4"}},
        {3, 1, {"  4", "  3", "  1", "  5", "  2", "  6"}},
    };
    for (const Order& o : orders) {
        // The hook runs inside DisplayAll, within the same pass of the loop, so capturing o by
        // reference holds. It sets both type and direction because the chosen order carries over
        // from one opening to the next.
        onDisplay = [&](RecordsDisplayWindow& w) {
            w.optSort_Click(o.type);
            w.optSortDir_Click(o.direction);
            EXPECT_TRUE(w.optSort[o.type]->isChecked());
            EXPECT_TRUE(w.optSortDir[o.direction]->isChecked());
            EXPECT_TRUE(w.optSort[1]->isEnabled());
            std::vector<std::string> minutes;
            for (int i = 0; i < w.lstRecords->count(); ++i)
                minutes.push_back(w.lstRecords->item(i)->text().toStdString().substr(95));
            EXPECT_EQ(o.minutes, minutes) << "type " << o.type << " direction " << o.direction;
        };
        window.DisplayAll();
    }
}

TEST_F(DisplayTest, TheWindowReopensWithTheOptionsOfItsOrder)
{
    write("RECORDS.DAT", record({1, 1, 1, 5, 5}) + record({2, 1, 2, 5, 1}));
    RecordsWindow window;
    window.load();
    // Choosing percent here changes the order kept outside the window, which the second opening
    // then picks up.
    onDisplay = [](RecordsDisplayWindow& w) { w.optSort_Click(2); };
    window.DisplayAll();
    onDisplay = [](RecordsDisplayWindow& w) {
        EXPECT_TRUE(w.optSort[2]->isChecked());
        EXPECT_FALSE(w.optSort[1]->isChecked());
    };
    window.DisplayAll();
    EXPECT_EQ(2, displays);
    // These lines were copied before the second hook ran, so the list was already sorted by
    // percent when the window opened, not merely marked that way.
    EXPECT_EQ("Bob Baker       ", shownLines[0].substr(0, 16));  // 20 percent before 100
}

TEST_F(DisplayTest, OneStudentIsNeverSortedByName)
{
    // Student 1 has 100 percent on March 9 and 20 percent on March 1, with student 2's record
    // between them to be filtered out.
    write("RECORDS.DAT", record({1, 1, 1, 5, 5, 1, 3, 9}) + record({2}) + record({1, 1, 2, 5, 1, 2, 3, 1}));
    RecordsWindow window;
    window.load();
    window.lstStudents->setCurrentRow(0);  // "ann able" sorts first without regard to case
    window.lstStudents_Click();
    // With a single student the name order has no meaning, so the window opens sorted by date with
    // the name option disabled. It must stay disabled after a re-sort.
    onDisplay = [&](RecordsDisplayWindow& w) {
        EXPECT_TRUE(w.optSort[3]->isChecked());
        EXPECT_FALSE(w.optSort[1]->isEnabled());
        EXPECT_EQ(2, w.lstRecords->count());
        w.optSort_Click(2);  // percent re-sorts the same student's records
        EXPECT_EQ(2, w.lstRecords->count());
        EXPECT_TRUE(w.lstRecords->item(0)->text().endsWith(QStringLiteral("  2")));
        EXPECT_FALSE(w.optSort[1]->isEnabled());
    };
    window.cmdSelected_Click(1);
    EXPECT_EQ(QStringLiteral("STUDENT RECORDS: ann able"), caption);
    EXPECT_EQ((std::vector<std::string>{"  2", "  1"}), minutesColumn());  // by date: 0302 then 0309
}

TEST_F(DisplayTest, NoRecordsFound)
{
    // Only Bob has a record, while row 0 is "ann able". For a selected student without records the
    // message appears and no window follows.
    write("RECORDS.DAT", record({2}));
    RecordsWindow window;
    window.load();
    window.lstStudents->setCurrentRow(0);
    window.lstStudents_Click();
    window.cmdSelected_Click(1);
    EXPECT_EQ(0, displays);
    EXPECT_EQ(std::vector<QString>{QStringLiteral("No records found.")}, texts());
    // A missing record file counts as no records rather than as an error.
    QFile::remove(tmp.filePath("RECORDS.DAT"));
    window.cmdAll_Click(1);  // all students: the empty window opens after the message
    EXPECT_EQ(1, displays);
    EXPECT_TRUE(shownLines.empty());
    EXPECT_EQ(2u, texts().size());
}

TEST_F(DisplayTest, TenThousandRecordsKeepTheirFileOrderOnEqualFields)
{
    // All records share student and date, so the date order has nothing to tell them apart and
    // must leave them as collected. The count goes past 9999 to cover positions of five digits,
    // and the remainder by 999 keeps the minutes within their three columns.
    std::string bytes;
    for (int i = 0; i < 10050; ++i)
        bytes += record({1, 1, 1 + i % 5, 5, 2, 1 + i % 999});
    const RosterNames names(std::vector<RosterEntry>{{nameField("Ann"), "1 ", {}, {}}});
    recordsDisplay().sortType = 3;
    ASSERT_EQ(10050u, BuildRecordsDisplay(bytes, names, -1));
    // CollectDisplayEntries gives the entries in file order, which makes it the reference for the
    // sorted result.
    EXPECT_EQ(CollectDisplayEntries(bytes, -1, names), recordsDisplay().entries);
}

TEST_F(DisplayTest, PassingPercentOptionsShowTheCurrentValue)
{
    engine().gTestPassingPercent = 80;
    RecordsWindow window;
    window.load();
    // Loading marks the option that matches the current value and must not write another value
    // back while doing so. The third option stands for 80, the fifth for 100.
    EXPECT_EQ(80, engine().gTestPassingPercent);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(i == 3, window.optTestPassingPercent[i]->isChecked());
    window.optTestPassingPercent_Click(5);
    EXPECT_EQ(100, engine().gTestPassingPercent);
    // No student selected: only the all-students buttons work.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(window.cmdAll[i]->isEnabled());
        EXPECT_FALSE(window.cmdSelected[i]->isEnabled());
    }
    window.lstStudents->setCurrentRow(1);
    window.lstStudents_Click();
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(window.cmdSelected[i]->isEnabled());
}

TEST_F(DisplayTest, ErasingFromTheWindowAsksFirst)
{
    // Student 1's records lie on both sides of student 2's, so erasing has to remove separate
    // pieces and keep what is between them.
    const std::string a = record({1}), b = record({2}), c = record({1, 2, 2});
    write("RECORDS.DAT", a + b + c);
    engine().gSessionRecordCount = 0;
    RecordsWindow window;
    window.load();
    window.lstStudents->setCurrentRow(0);
    window.lstStudents_Click();
    // Answering No must leave the file byte for byte as it was.
    dialogs.answers = {MsgResult::No};
    window.cmdSelected_Click(3);
    EXPECT_EQ(a + b + c, read("RECORDS.DAT"));
    EXPECT_EQ(QStringLiteral("Are you sure you want to erase this student's records?\r\n\r\nann able"), texts().back());
    EXPECT_EQ(MsgButtons::YesNo, dialogs.shown.back().buttons);
    EXPECT_EQ(MsgIcon::Exclamation, dialogs.shown.back().icon);
    EXPECT_TRUE(dialogs.shown.back().title.isEmpty());  // an empty title bar

    dialogs.answers = {MsgResult::Yes};
    window.cmdSelected_Click(3);
    EXPECT_EQ(b, read("RECORDS.DAT"));
    // The temporary file still holds the kept records after the erase.
    EXPECT_EQ(b, read("RECORDS.TMP"));

    dialogs.answers = {MsgResult::Yes};
    window.cmdAll_Click(3);
    EXPECT_EQ(QStringLiteral("Are you sure you want to erase the records for ALL students?"), texts().back());
    EXPECT_EQ("", read("RECORDS.DAT"));
}

}  // namespace

namespace {

// Pictures of the two windows for a person to look at.
TEST_F(DisplayTest, WindowsToLookAt)
{
    write("RECORDS.DAT", record({1, 1, 2, 8, 6, 7}) + record({2, 3, 52, 5, 3, 12}) + record({3, 53, 6, 20, 14, 40}));
    RecordsWindow window;
    window.load();
    window.show();
    window.grab().save(testOutputDir() + QStringLiteral("/records_manage.png"));
    onDisplay = [](RecordsDisplayWindow& w) {
        w.show();
        w.grab().save(testOutputDir() + QStringLiteral("/records_display.png"));
    };
    window.DisplayAll();
    EXPECT_EQ(3u, shownLines.size());
}

}  // namespace

namespace {

// The record lists (Courier New bold 9.75) read as written at 1:1, where a
// teacher once read the percentages 60, 40, 80 and 100 as 68, 48, 88 and 188:
// each figure and letter is clearly nearer its own outline than its
// look-alike's, as the lists draw them.
TEST(RecordListText, TheRecordListsTellLookAlikeFiguresAndLettersApart)
{
    // Both windows are built directly, without the fixture's roster or records, because only the
    // drawing of their lists matters here.
    RecordsDisplayWindow records;
    DiagnosticsDisplayWindow diagnostics;
    const std::pair<QListWidget*, QString> lists[] = {{records.lstRecords, QStringLiteral("records")},
                                                      {diagnostics.lstRecords, QStringLiteral("diagnostics")}};
    for (const auto& [list, name] : lists) {
        list->clear();
        // One item per pair, in table order, so row i below belongs to pair i. The sample line is
        // added last to keep that match.
        for (const auto& [drawn, lookAlike] : glyph_reader::lookAlikes())
            list->addItem(QStringLiteral("H") + drawn);
        list->addItem(QStringLiteral("Pct. Corr. 60 40 80 100  113.60"));
        list->window()->show();
        // Grabbed from the viewport because visualItemRect gives its rectangles in viewport
        // coordinates; the two then line up without an offset.
        const QImage shown = list->viewport()->grab().toImage();
        const QFontMetrics fm(list->font());
        for (int i = 0; i < static_cast<int>(glyph_reader::lookAlikes().size()); ++i) {
            const auto& [drawn, lookAlike] = glyph_reader::lookAlikes()[static_cast<std::size_t>(i)];
            const QRect r = list->visualItemRect(list->item(i));
            // The pen position is the text's baseline: the font height is centred in the row, then
            // the ascent is added. With a row of 20, a height of 16 and an ascent of 12, it lies 2
            // + 12 = 14 below the row's top.
            const QPoint pen(r.left() + 3, r.top() + (r.height() - fm.height()) / 2 + fm.ascent());
            EXPECT_GE(glyph_reader::readingMargin(shown, pen, list->font(), drawn, lookAlike), 1.3)
                << name.toStdString() << " list: '" << drawn.toLatin1() << "' reads like '" << lookAlike.toLatin1()
                << "'";
        }
        shown.save(testOutputDir() + QStringLiteral("/record_list_text_%1.png").arg(name));
        list->window()->hide();
    }
}

}  // namespace
