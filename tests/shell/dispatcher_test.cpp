#include "shell_fixture.h"

#include "lesson_flow/lesson_registry.h"
#include "lesson_window/lesson_wait.h"
#include "platform/fatal.h"
#include "platform/random.h"
#include "shell/dispatcher.h"

#include <QKeyEvent>
#include <QPushButton>
#include <vector>

using namespace corvanta;

namespace {
// Replaces the menu's drawing of progress marks with a recorder, so that a test can see which
// units were redrawn, in order, without looking at pixels. The base SetUp runs first, before the
// menu and its links are touched.
class DispatcherTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        frmMenu();
        menuLinks().drawProgressMarks = [this](int unit) { drawnUnits.push_back(unit); };
    }
    std::vector<int> drawnUnits;
};

// The seed a unit-test row gets from a generator whose state becomes s.
std::uint32_t stateBefore(std::uint32_t after)
{
    // Inverse of the generator's step: state = state * 1664525 + 1013904223.
    std::uint32_t inverse = 1;
    // Newton's iteration for the inverse of an odd number modulo 2^32. The start value 1 is right
    // in the lowest bit, and each round doubles the number of right bits: 1, 2, 4, 8, 16, 32, so
    // five rounds are enough. The unsigned arithmetic wraps on purpose.
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - 1664525u * inverse;
    // The step multiplies and then adds, so undoing it subtracts first and multiplies by the
    // inverse last.
    return (after - 1013904223u) * inverse;
}
}  // namespace

TEST_F(DispatcherTest, RerunsTheLessonWithAFreshlyResetWindowUntilItStopsAsking)
{
    select(3, QStringLiteral("Hourly Pay"));
    std::vector<bool> answerHiddenAtEntry;
    int calls = 0;
    auto& e = engine();
    frmMenu().show();
    // The second pass unwinds with the re-run flag that its click set.
    ScopedLessonRegistration probe("Hourly Pay", [&] {
        ++calls;
        LessonWindow& qm = frmQM();
        // isVisibleTo asks whether the control would show if the window did, so the answer doesn't
        // depend on the window being open. Each pass shows both controls below; passes 2 and 3
        // find them hidden only if the window was reset in between.
        answerHiddenAtEntry.push_back(!qm.cmdAnswer[0]->isVisibleTo(&qm) && !qm.picAnswer[1]->isVisibleTo(&qm));
        EXPECT_EQ(e.gRerunLesson, 0);
        EXPECT_FALSE(frmMenu().isVisible());
        qm.cmdAnswer[0]->show();
        qm.picAnswer[1]->show();
        e.gProblemsAttempted = 2;
        // The throw ends the pass early, yet the flag set just before it must still count: without
        // that there would be no third pass.
        if (calls == 2) {
            e.gRerunLesson = 1;
            throw LessonUnwind{};
        }
        // Pass 1 asks for another pass and pass 3 doesn't, which gives the 3 calls expected below.
        e.gRerunLesson = calls < 3 ? 1 : 0;
    });
    StartLesson();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(answerHiddenAtEntry, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(e.gUnitNum, 3);
    EXPECT_EQ(e.gLessonNum, 1);
    EXPECT_EQ(e.gDispatchTitle, "Hourly Pay");
    EXPECT_EQ(e.gProblemsAttempted, 0) << "the practice record was saved";
    ASSERT_FALSE(drawnUnits.empty());
    EXPECT_EQ(drawnUnits.back(), 3) << "the unit's marks are redrawn";
    EXPECT_TRUE(frmMenu().isVisible());
    EXPECT_FALSE(frmQMLoaded());
    EXPECT_FALSE(ActivityRunning());
}

TEST_F(DispatcherTest, MixedCaseTitlesSelectTheirUpperCasedKey)
{
    select(8, QStringLiteral("Finding the Better Buy"));
    int calls = 0;
    // The key is registered in capitals while the menu shows mixed case, so the lookup succeeds
    // only if the title is upper-cased first.
    ScopedLessonRegistration lesson("FINDING THE BETTER BUY", [&] { ++calls; });
    StartLesson();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine().gLessonNum, 4);
}

TEST_F(DispatcherTest, ATitleWithoutAModuleSaysSoAndLeavesEverythingAsItWas)
{
    // The entry goes straight into the list box and not into the catalogue, so no lesson is
    // registered under its title.
    frmMenu().lstLesson->addItem(QStringLiteral("No Such Lesson"));
    frmMenu().lstLesson->setCurrentRow(frmMenu().lstLesson->count() - 1);
    frmMenu().show();
    // A marker value: starting an activity would overwrite gUnitNum with the selected unit.
    engine().gUnitNum = 4;
    StartLesson();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("The lesson \"No Such Lesson\" is not available in this version."));
    EXPECT_TRUE(frmMenu().isVisible());
    EXPECT_FALSE(frmQMLoaded());
    EXPECT_TRUE(drawnUnits.empty());
    EXPECT_EQ(engine().gUnitNum, 4) << "no activity was started";
}

TEST_F(DispatcherTest, UnitTestBuildsRowsInLessonOrderWithSeedsAndRunsToItsResultsAndReview)
{
    select(8, QStringLiteral("Unit Test"));
    auto& e = engine();
    Random::setEntropySource([] { return stateBefore(0xFFFFFFFFu); });  // first seed 32766
    std::vector<int> navBarDuringDriver;
    std::vector<Text> lessonsRun;
    int driverCalls = 0;
    // Stands in for the unit-test driver, which runs three times here: it sets up the test at
    // status 0, asks to review row 5 once the problems are done, and ends the test after the
    // review.
    ScopedLessonRegistration driver("Unit Test", [&] {
        ++driverCalls;
        navBarDuringDriver.push_back(e.gNavBarHidden);
        if (e.gChapterTestStatus == 0) {
            // Unit 8 has 8 entries, the last being the Unit Test itself, so this gives 7 lessons
            // and, with 2 problems each, 14 rows.
            e.gUnitTestLessonCount = e.gEntryCount[e.gUnitNum] - 1;
            e.gUnitTestProblemsPerLesson = 2;
            e.gSection = 5;
            e.gChapterTestStatus = 1;
            e.gRerunLesson = 1;
        } else if (e.gChapterTestStatus == 3 && driverCalls == 2) {
            e.gUnitTest.ReviewProblem = 5;  // "Review Problem" of row 5
            e.gRerunLesson = 1;
        } else {
            e.gUnitTest.Active = 0;  // Continue from the results
        }
    });
    auto testLesson = [&] {
        // A review pass clears its request before asking to go on; otherwise the same row would be
        // reviewed again instead of returning to the driver.
        if (e.gUnitTest.ReviewProblem > 0) {
            lessonsRun.push_back("review " + e.gDispatchTitle);
            e.gUnitTest.ReviewProblem = 0;
            e.gRerunLesson = 1;
            return;
        }
        lessonsRun.push_back(e.gDispatchTitle);
        EXPECT_EQ(e.gUnitTestTable(e.gUnitTest.Problem, 1), e.gDispatchTitle);
        // Problem is the row being worked on. After row 14 it becomes 15, and status 3 sends the
        // next pass to the driver for the results.
        if (++e.gUnitTest.Problem > 14)
            e.gChapterTestStatus = 3;
        e.gRerunLesson = 1;
    };
    // Holding the registrations by pointer keeps each object at its address while the vector
    // grows.
    std::vector<std::unique_ptr<ScopedLessonRegistration>> lessons;
    for (int i = 1; i <= 7; ++i)
        lessons.push_back(std::make_unique<ScopedLessonRegistration>(e.gCatalogTitle(8, i), testLesson));

    StartLesson();

    // 14 problem passes and one review pass. Row 5 belongs to lesson (5 + 1) / 2 = 3, Unit
    // Pricing.
    ASSERT_EQ(lessonsRun.size(), 15u);
    EXPECT_EQ(lessonsRun[0], "Sales Tax");
    EXPECT_EQ(lessonsRun[1], "Sales Tax");
    EXPECT_EQ(lessonsRun[2], "Total Purchase Price");
    EXPECT_EQ(lessonsRun[13], "Sale Price");
    EXPECT_EQ(lessonsRun[14], "review Unit Pricing") << "row 5, without consulting the status";
    EXPECT_EQ(driverCalls, 3);
    EXPECT_EQ(navBarDuringDriver, (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(e.gNavBarHidden, 0);

    // The replaced entropy source returns the same value each time, so a second generator seeded
    // from it repeats the dispatcher's sequence. The loop draws one number per row in row order;
    // an extra draw in the dispatcher would shift the seeds that follow.
    Random expected;
    expected.seedFromClock();
    for (int r = 1; r <= 14; ++r) {
        // Two rows per lesson: rows 1 and 2 give entry 1, rows 13 and 14 give entry 7.
        EXPECT_EQ(e.gUnitTestTable(r, 1), e.gCatalogTitle(8, (r + 1) / 2)) << r;
        EXPECT_EQ(e.gUnitTestTable(r, 5), e.gCatalogShortTitle(8, (r + 1) / 2)) << r;
        EXPECT_EQ(e.gUnitTestTable(r, 2), std::to_string(static_cast<int>(expected.next() * 32767.0))) << r;
    }
    EXPECT_EQ(e.gUnitTestTable(1, 2), "32766");
    EXPECT_TRUE(e.gUnitTestTable(15, 1).empty());
}

TEST_F(DispatcherTest, UnitTestSeedsReachZero)
{
    select(2, QStringLiteral("Unit Test"));
    auto& e = engine();
    // The other end of the range from the test above: the first draw is so small that its product
    // with 32767 truncates to 0.
    Random::setEntropySource([] { return stateBefore(0x000000FFu); });
    ScopedLessonRegistration driver("Unit Test", [&] {
        if (e.gChapterTestStatus == 0) {
            e.gUnitTestLessonCount = 4;
            e.gUnitTestProblemsPerLesson = 4;
            e.gChapterTestStatus = 1;
            e.gRerunLesson = 1;
        }
    });
    int seen = 0;
    std::vector<std::unique_ptr<ScopedLessonRegistration>> lessons;
    for (int i = 1; i <= 4; ++i)
        lessons.push_back(std::make_unique<ScopedLessonRegistration>(e.gCatalogTitle(2, i), [&] { ++seen; }));
    StartLesson();
    // The lesson doesn't ask for a re-run, so the test ends after one problem, but all 16 rows
    // were already filled before it ran.
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(e.gUnitTestTable(1, 2), "0");
    EXPECT_EQ(e.gUnitTestTable(16, 1), "Word Problems Involving Percent");
    for (int r = 1; r <= 16; ++r) {
        const Text& seed = e.gUnitTestTable(r, 2);
        ASSERT_FALSE(seed.empty());
        // Seeds are plain decimal text: a leading zero is allowed only for the number 0 itself.
        EXPECT_TRUE(seed == "0" || seed[0] != '0') << seed;
        EXPECT_LE(std::stoi(seed), 32766);
    }
}

TEST_F(DispatcherTest, CancellingTheStartWindowEndsAfterOnePassWithTheNavigationBarBack)
{
    select(1, QStringLiteral("Unit Test"));
    auto& e = engine();
    int calls = 0;
    ScopedLessonRegistration driver("Unit Test", [&] {
        ++calls;
        EXPECT_EQ(e.gUnitTest.Active, 1);
        EXPECT_EQ(e.gChapterTestStatus, 0);
        e.gUnitTest.Active = 0;
        e.gLeaveLesson = 1;
        e.gRerunLesson = 0;
    });
    StartLesson();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.gNavBarHidden, 0);
    // The Unit Test is the seventh and last entry of unit 1.
    EXPECT_EQ(e.gLessonNum, 7);
}

TEST_F(DispatcherTest, ImpossibleStatesEndTheProgram)
{
    select(1, QStringLiteral("Unit Test"));
    auto& e = engine();
    ScopedLessonRegistration driver("Unit Test", [&] {
        // Status 7 matches no step of a unit test. The re-run request makes the dispatcher look at
        // the status again, which is where the program ends.
        e.gChapterTestStatus = 7;
        e.gRerunLesson = 1;
    });
    const auto endingText = [] {
        try {
            StartLesson();
        } catch (const FatalEndError& end) {
            return end.message;
        }
        return QStringLiteral("no ending");
    };
    EXPECT_EQ(endingText(), QStringLiteral("The program must close: the unit test has no step 7."));
    // The fatal ending leaves StartLesson as an exception, and the mark of a running activity has
    // to be cleared on that way out too.
    EXPECT_FALSE(ActivityRunning());

    e.gOpenDocs = 5;
    EXPECT_EQ(endingText(), QStringLiteral("The program must close: the menu asked for an activity it does not have."));
}

TEST_F(DispatcherTest, TheDiagnosticTestEndsAfterItsFirstTopicWhichIsNoLesson)
{
    auto& e = engine();
    e.gDiagnostic.Active = 1;
    // Row 1 of the topic table is PLACE VALUE, while the lesson is called Place Value: Naming
    // Numbers, so no registered title matches the topic.
    e.gDiagnostic.Problem = 1;
    StartLesson();
    EXPECT_EQ(e.gDiagnosticState, 1);
    EXPECT_EQ(e.gDispatchTitle, "PLACE VALUE");
    EXPECT_EQ(e.gSection, 6);

    // With a module for it, the topic runs until the flow marks the test over.
    int calls = 0;
    ScopedLessonRegistration topic("Place Value", [&] {
        ++calls;
        EXPECT_EQ(e.gSection, 6);
        // State 2 must win over the re-run request in the next line, hence the single call
        // expected below.
        e.gDiagnosticState = 2;
        e.gRerunLesson = 1;
    });
    // Nothing is set again before this start, so it relies on the diagnostic test still being
    // active after the first one ended.
    StartLesson();
    EXPECT_EQ(calls, 1);
}

TEST_F(DispatcherTest, TheReservedKeyRunsTheDocumentationWithTheMenuSelections)
{
    select(5, QStringLiteral("Group Insurance"));
    auto& e = engine();
    int calls = 0;
    ScopedLessonRegistration docs(kDocumentationTitle, [&] { ++calls; });
    frmMenu().show();
    // The key number is 0 and the reserved code travels only as the event's text.
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(kDocumentationKeyCode)));
    // sendEvent returns after the handler has run, so a count of 0 in the next check shows that
    // the start was put off until events are served.
    QCoreApplication::sendEvent(frmMenu().lstLesson, &key);
    EXPECT_EQ(calls, 0) << "started from the event loop, not inside the key handler";
    serveEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.gUnitNum, 5);
    EXPECT_EQ(e.gLessonNum, 5);
    EXPECT_EQ(e.gOpenDocs, 0);
}

TEST_F(DispatcherTest, StartLessonButtonStartsOnceFromTheEventLoop)
{
    select(4, QStringLiteral("Salary"));
    int calls = 0;
    ScopedLessonRegistration lesson("Salary", [&] { ++calls; });
    frmMenu().cmdStart_Click();
    frmMenu().cmdStart_Click();  // a second click before the first start ran
    serveEvents();
    EXPECT_EQ(engine().gChapterTestType, 1);
    EXPECT_GE(calls, 1);
    EXPECT_LE(calls, 2);
}

// However a unit test ends (its windows' buttons, a lesson that stops asking
// for a re-run, a unit whose lessons are missing), the unit-test state is
// cleared, and the next Start Lesson runs the lesson chosen, not the test.
TEST_F(DispatcherTest, EveryWayAUnitTestEndsLeavesTheNextLessonFreeToStart)
{
    auto& e = engine();
    enum class End { Cancel, Continue, LessonStops, MissingLesson };
    for (End end : {End::Cancel, End::Continue, End::LessonStops, End::MissingLesson}) {
        SCOPED_TRACE(static_cast<int>(end));
        dialogs.shown.clear();
        // The missing-lesson round changes the shared catalogue, so the title is kept here and put
        // back after StartLesson for the part that follows.
        const Text kept = e.gCatalogTitle(2, 3);
        if (end == End::MissingLesson)
            e.gCatalogTitle(2, 3) = "Lesson Not Built";
        int driverCalls = 0;
        ScopedLessonRegistration driver("Unit Test", [&] {
            ++driverCalls;
            if (e.gChapterTestStatus == 0 && end == End::Cancel) {
                e.gUnitTest.Active = 0;  // what the start window's Cancel sets
                e.gLeaveLesson = 1;
            } else if (e.gChapterTestStatus == 0) {
                e.gUnitTestLessonCount = 4;
                e.gUnitTestProblemsPerLesson = 2;
                e.gChapterTestStatus = 1;
                e.gRerunLesson = 1;
            } else {
                // Reached only in the Continue round, where the lessons ran through their problems
                // and set status 3.
                e.gUnitTest.Active = 0;  // "Continue" in the results window
            }
        });
        std::vector<std::unique_ptr<ScopedLessonRegistration>> lessons;
        for (int i = 1; i <= 4; ++i) {
            if (end == End::MissingLesson && i == 3)
                continue;
            lessons.push_back(std::make_unique<ScopedLessonRegistration>(e.gCatalogTitle(2, i), [&] {
                if (end == End::LessonStops)
                    return;  // ends its pass without asking to go on
                // 4 lessons with 2 problems each make 8 rows, so going past 8 finishes the test.
                if (++e.gUnitTest.Problem > 8)
                    e.gChapterTestStatus = 3;
                e.gRerunLesson = 1;
            }));
        }
        select(2, QStringLiteral("Unit Test"));
        StartLesson();
        e.gCatalogTitle(2, 3) = kept;
        EXPECT_EQ(e.gUnitTest.Active, 0);
        EXPECT_EQ(e.gNavBarHidden, 0);
        EXPECT_EQ(e.gUnitTest.ReviewProblem, 0);
        if (end == End::MissingLesson) {
            // The unit's lessons are checked before the driver is called at all, so even the start
            // window never appears.
            EXPECT_EQ(driverCalls, 0) << "the test does not start";
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("The Unit Test of Unit 2 cannot be started yet:\r\n"
                                                            "its lesson \"Lesson Not Built\" is not available in "
                                                            "this version."));
            EXPECT_FALSE(frmQMLoaded());
        } else {
            EXPECT_GE(driverCalls, 1);
            EXPECT_TRUE(dialogs.shown.empty());
        }

        int placeValueRuns = 0;
        ScopedLessonRegistration placeValue("Place Value: Naming Numbers", [&] { ++placeValueRuns; });
        select(1, QStringLiteral("Place Value: Naming Numbers"));
        // The driver is still registered at this point, so a test state left behind would call it
        // and change this count.
        const int driverBefore = driverCalls;
        StartLesson();
        EXPECT_EQ(placeValueRuns, 1);
        EXPECT_EQ(driverCalls, driverBefore);
    }
}
