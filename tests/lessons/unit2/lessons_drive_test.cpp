// Each unit 2 lesson from the menu through its concept screens, an example,
// three practice problems and a lesson test to its results, then back to the
// menu. Screenshots of a concept screen, the example's pauses and a practice
// problem.
#include "../../support/lesson_harness.h"

#include "../../support/test_support.h"

#include <QDir>

using namespace corvanta;
using namespace corvanta::lessons::drive;

namespace {

struct LessonCase {
    const char* title;
    const char* picture;  // file-name stem of the screenshots
    int screens;
};

class WholeLessonTest : public LessonDriveTest, public ::testing::WithParamInterface<LessonCase> {};

TEST_P(WholeLessonTest, RunsFromTheMenuToTheTestResultsAndSavesItsRecords)
{
    const LessonCase c = GetParam();
    const QString stem = QString::fromLatin1(c.picture);
    auto& e = engine();
    int lastScreen = 0, examplePauses = 0, practiceVerdicts = 0, conceptPause = 0;
    QStringList resultsRows;
    const auto snap = [](const QString& name) {
        frmQM().grab().save(QDir(testOutputDir()).filePath(name + QStringLiteral(".png")));
    };

    std::deque<Step> steps;
    steps.push_back(PauseThrough(9, [&] {
        lastScreen = e.gScreenNum;
        snap(stem + QStringLiteral("_concept_%1_%2").arg(e.gScreenNum).arg(++conceptPause));
    }));
    steps.push_back(PauseThrough(4, [&] {
        ++examplePauses;
        snap(stem + QStringLiteral("_example_%1").arg(examplePauses, 2, 10, QLatin1Char('0')));
    }));
    dialogs.answers.push_back(MsgResult::No);  // no other example: practice follows
    for (int i = 0; i < 3; ++i) {
        steps.push_back(Answer(1 + i, [&, i] {
            if (i == 0)
                snap(stem + QStringLiteral("_practice"));
        }));
        steps.push_back(Feedback(1, &practiceVerdicts));  // "Try a Different   Problem"
    }
    steps.push_back(AtAnswer([] { frmQM().picNav_Click(4); }));  // the Lesson Test tab
    for (int i = 0; i < 5; ++i)
        steps.push_back(Answer(1 + i % 5));
    steps.push_back(Click("frmLessonTestResults", "cmdContinue", [&](QWidget* w) {
        auto* r = static_cast<FrmLessonTestResults*>(w);
        for (int i = 1; i <= 5; ++i)
            resultsRows << r->lblIsCorrect[i]->text();
    }));
    steps.push_back(AtPauseDo([] { frmQM().cmdNavigate_Click(3); }));  // Return to Menu

    Autopilot pilot(std::move(steps));
    RunFromMenu(QString::fromLatin1(c.title), 2);
    EXPECT_TRUE(pilot.finished());
    EXPECT_FALSE(pilot.ranOut());

    EXPECT_EQ(lastScreen, c.screens);
    EXPECT_GT(examplePauses, 5);
    ASSERT_EQ(resultsRows.size(), 5);
    const auto records = SavedRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FALSE(records[0].isTest());
    EXPECT_EQ(records[0].unit, 2);
    EXPECT_EQ(records[0].attempted, 3);
    EXPECT_EQ(records[0].correct, practiceVerdicts);
    EXPECT_TRUE(records[1].lessonTest);
    EXPECT_EQ(records[1].unit, 2);
    EXPECT_EQ(records[1].attempted, 5);
    EXPECT_EQ(records[1].correct, static_cast<int>(resultsRows.count(QStringLiteral("Yes"))));
    EXPECT_FALSE(frmQMLoaded());
    EXPECT_TRUE(frmMenu().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Unit2, WholeLessonTest,
                         ::testing::Values(LessonCase{"Percents and Decimal Numbers", "percents_decimals", 2},
                                           LessonCase{"Using the Percent Equation", "percent_equation", 2},
                                           LessonCase{"Percent Problems Using Proportions", "proportions", 2},
                                           LessonCase{"Word Problems Involving Percent", "word_problems", 4}),
                         [](const auto& info) { return std::string(info.param.picture); });

}  // namespace
