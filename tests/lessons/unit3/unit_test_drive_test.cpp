// The unit 3 test from the menu: two problems from each of the five lessons,
// the results, the review of a time-card problem with its explanation, and
// the record.
#include "../../support/lesson_harness.h"

#include "lesson_flow/unit_test_windows.h"
#include "../../support/test_support.h"

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

using UnitTestDriveTest = LessonDriveTest;

TEST_F(UnitTestDriveTest, TenProblemsToTheResultsAndAReviewWithExplanation)
{
    auto& e = engine();
    QString percent;
    QStringList lessonsShown, verdicts;
    std::vector<int> modes;
    int explanationPauses = 0;
    const auto readResults = [&](QWidget* w) {
        auto* r = static_cast<FrmChapterTestResults*>(w);
        percent = r->lblPercent->text();
        lessonsShown.clear();
        verdicts.clear();
        for (int i = 1; i <= 20; ++i)
            if (r->lblIsCorrect[i]->isVisibleTo(r)) {
                lessonsShown << r->lblLessonDesc[i]->text();
                verdicts << r->lblIsCorrect[i]->text();
            }
    };

    std::deque<Step> steps{Click("frmChapterTestStart", "optNumProbs1"), Click("frmChapterTestStart", "cmdStart")};
    for (int i = 0; i < 10; ++i)
        steps.push_back(Answer(1 + i % 4, [&, i] {
            modes.push_back(e.gLessonMode);
            if (i == 8)
                frmQM().grab().save(testOutputDir() + QStringLiteral("/unit3_test_problem_9.png"));
        }));
    // Problem 9 is the first Weekly Time Card II problem: its review, then its explanation.
    steps.push_back(Click("frmChapterTestResults", "cmdReview9", readResults));
    steps.push_back(Click("frmTestProbReview", "cmdExplanation"));
    steps.push_back(PauseThrough(12, [&] { ++explanationPauses; }));
    steps.push_back(Click("frmChapterTestResults", "cmdContinue"));

    Autopilot pilot(std::move(steps));
    e.gChapterTestType = 1;  // the Start Lesson button sets it: ask first
    RunFromMenu(QStringLiteral("Unit Test"), 3);
    EXPECT_TRUE(pilot.finished());
    EXPECT_FALSE(pilot.ranOut());

    EXPECT_EQ(modes, std::vector<int>(10, 10));
    ASSERT_EQ(lessonsShown.size(), 10);
    for (int lesson = 0; lesson < 5; ++lesson)
        EXPECT_EQ(lessonsShown[2 * lesson], lessonsShown[2 * lesson + 1]);
    EXPECT_GT(explanationPauses, 60);  // five days, the week, then the pay
    const int right = static_cast<int>(verdicts.count(QStringLiteral("Y")));
    EXPECT_TRUE(percent.endsWith(QStringLiteral("(%1 out of 10)").arg(right))) << percent.toStdString();

    const auto records = SavedRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].unitTest);
    EXPECT_EQ(records[0].unit, 3);
    EXPECT_EQ(records[0].attempted, 10);
    EXPECT_EQ(records[0].correct, right);
    EXPECT_EQ(e.gUnitTestActive, 0);
    EXPECT_FALSE(frmQMLoaded());
    EXPECT_TRUE(frmMenu().isVisible());
}

}  // namespace
