// The unit 1 test from the menu: two problems from each of the six lessons,
// the results, the review of a problem with its explanation, and the record.
#include "../../support/lesson_harness.h"

#include "lesson_flow/unit_test_windows.h"
#include "../../support/test_support.h"

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

using UnitTestDriveTest = LessonDriveTest;

TEST_F(UnitTestDriveTest, TwelveProblemsToTheResultsAndAReviewWithExplanation)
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
    for (int i = 0; i < 12; ++i)
        steps.push_back(Answer(1 + i % 4, [&] { modes.push_back(e.gLessonMode); }));
    // Problem 9 is the first Dividing problem: its review, then its explanation.
    steps.push_back(Click("frmChapterTestResults", "cmdReview9", readResults));
    steps.push_back(Click("frmTestProbReview", "cmdExplanation"));
    steps.push_back(PauseThrough(12, [&] {
        if (++explanationPauses == 1)
            frmQM().grab().save(testOutputDir() + QStringLiteral("/unit_test_explanation.png"));
    }));
    steps.push_back(Click("frmChapterTestResults", "cmdContinue"));

    Autopilot pilot(std::move(steps));
    e.gChapterTestType = 1;  // the Start Lesson button sets it: ask first
    RunFromMenu(QStringLiteral("Unit Test"));
    EXPECT_TRUE(pilot.finished());
    EXPECT_FALSE(pilot.ranOut());

    EXPECT_EQ(modes, std::vector<int>(12, 10));
    ASSERT_EQ(lessonsShown.size(), 12);
    for (int lesson = 0; lesson < 6; ++lesson)
        EXPECT_EQ(lessonsShown[2 * lesson], lessonsShown[2 * lesson + 1]);
    EXPECT_GT(explanationPauses, 10);  // the long division, step by step
    const int right = static_cast<int>(verdicts.count(QStringLiteral("Y")));
    EXPECT_TRUE(percent.endsWith(QStringLiteral("(%1 out of 12)").arg(right))) << percent.toStdString();

    const auto records = SavedRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].unitTest);
    EXPECT_EQ(records[0].unit, 1);
    EXPECT_EQ(records[0].attempted, 12);
    EXPECT_EQ(records[0].correct, right);
    // As stored: the unit field holds 51.
    EXPECT_NE(Text(e.gSessionRecords[1]).find("51"), Text::npos);
    EXPECT_EQ(e.gUnitTestActive, 0);
    EXPECT_FALSE(frmQMLoaded());
    EXPECT_TRUE(frmMenu().isVisible());
}

}  // namespace
