// The session-records window's lines.
#include "records_fixture.h"

#include "records/records_display.h"
#include "records/session_window.h"

#include <QListWidget>

using namespace corvanta;

namespace {

// Each test starts with unit 3, lesson 2 as the current place and a unit title ready for unit 4,
// so lesson lines and unit test lines draw on different names.
class SessionTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        auto& e = engine();
        e.gUnitName[4] = "Income and Wages II: Salary and Commission";
        e.gCatalogShortTitle(3, 2) = "Overtime Pay";
        e.gUnitNum = 3;
        e.gLessonNum = 2;
        e.gActivityStartMono = -1;
    }
    // Stores one finished activity the way the program would: counts and active flags go into the
    // engine first, because the save calls take no arguments. Either test flag selects the test
    // record; with both false it is a practice record.
    void save(int attempted, int correct, bool lessonTest, bool unitTest = false)
    {
        auto& e = engine();
        e.gProblemsAttempted = attempted;
        e.gProblemsCorrect = correct;
        e.gLessonTest.Active = lessonTest;
        e.gUnitTest.Active = unitTest;
        lessonTest || unitTest ? SaveTestRecord() : SavePracticeRecord();
    }
};

TEST_F(SessionTest, LinesListTheActivitiesOfTheRunInOrder)
{
    SessionWindow window;
    window.DisplaySessionRecords();
    ASSERT_EQ(1, window.lstRecords->count());
    EXPECT_EQ("No records found", window.lstRecords->item(0)->text());

    engine().gRecordKeepingEnabled = 0;  // listed all the same
    save(6, 4, false);
    save(5, 5, true);
    engine().gUnitNum = 4;
    engine().gLessonNum = 5;
    save(20, 13, false, true);
    window.DisplaySessionRecords();
    ASSERT_EQ(3, window.lstRecords->count());
    // The percentage is rounded to the nearest whole number: 4 of 6 is 66.67, shown as 67.
    EXPECT_EQ("Overtime Pay                 Practice       6        4       67", window.lstRecords->item(0)->text());
    EXPECT_EQ("Overtime Pay                 Lesson Test    5        5      100", window.lstRecords->item(1)->text());
    // A unit test is named by its unit number and the part of the title before the colon, which
    // here fills 27 columns exactly.
    EXPECT_EQ("Unit 4: Income and Wages II  Unit Test     20       13       65", window.lstRecords->item(2)->text());
    EXPECT_EQ(63, window.lstRecords->item(0)->text().size());

    ClearSessionRecords();
    window.DisplaySessionRecords();
    EXPECT_EQ("No records found", window.lstRecords->item(0)->text());
}

TEST_F(SessionTest, DamagedCountsKeepTheLineAtItsWidth)
{
    // More correct than attempted answers, or a minus sign where a digit belongs.
    struct Case {
        const char* counts;  // attempted and correct fields
        const char* percent;
    };
    // The first three characters are the attempted count, the last three the correct count. 999 of
    // 1 would be 99900 percent, so it is held at 9999; an attempted count of -1 gives a negative
    // result, held at -999. The last case is sound: 1 of 2 is 50.
    const Case cases[] = {{"001999", "9999"}, {"003999", "9999"}, {"-01999", "-999"}, {"002001", "  50"}};
    for (const Case& c : cases) {
        std::string record = std::string("K1") + "99" + "01" + "030409" + "03" + "02" + c.counts + "004";
        const std::string line = FormatSessionLine(MakeSessionEntry(record));
        EXPECT_EQ(63u, line.size()) << c.counts << ": " << line;
        // The percentage occupies the last four of the 63 columns, from index 59, which is why the
        // limits are 9999 and -999.
        EXPECT_EQ(c.percent, line.substr(59)) << c.counts;
    }
}

}  // namespace
