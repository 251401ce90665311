#pragma once
// The two drives every unit's lessons take from the menu: each lesson whole
// (concept screens, an example, practice, a lesson test and its records) and
// the unit test (problems of every lesson, results, a review with its
// explanation and the record). A unit's tests give only their table.
#include "lesson_harness.h"

#include "lesson_flow/lesson_test_windows.h"
#include "lesson_flow/unit_test_windows.h"

#include <QDir>
#include <QStringList>

namespace corvanta::lessons::drive {

// Clicks the answer box `pick` names among the boxes shown (1 to gChoiceCount).
inline Step AnswerPicked(int pick, std::function<void()> onWait = {})
{
    return [pick, onWait] {
        if (!AtAnswerWait())
            return StepResult::NotYet;
        if (onWait)
            onWait();
        const int shown = engine().gChoiceCount > 0 ? engine().gChoiceCount : 4;
        frmQM().picAnswer_Click(1 + pick % shown);
        return StepResult::Acted;
    };
}

struct WholeLessonCase {
    const char* title;    // as the menu lists it
    const char* picture;  // file-name stem of the screenshots
    int screens;          // its concept screens
};

class WholeLessonDrive : public LessonDriveTest {
protected:
    // The lesson from the menu through its concept screens, an example (No
    // to another), three practice problems and a lesson test to its results,
    // then back to the menu; a screenshot of every pause of the concept
    // screens and the example, and of the first practice problem.
    void DriveWholeLesson(int unit, const WholeLessonCase& c, int minExamplePauses)
    {
        const QString stem = QString::fromLatin1(c.picture);
        auto& e = engine();
        int lastScreen = 0, examplePauses = 0, practiceVerdicts = 0, conceptPause = 0;
        QStringList resultsRows;
        // The whole window: the answer boxes and the wiper box are controls of their own.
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
            steps.push_back(AnswerPicked(i, [&, i] {
                if (i == 0)
                    snap(stem + QStringLiteral("_practice"));
            }));
            steps.push_back(Feedback(1, &practiceVerdicts));  // "Try a Different   Problem"
        }
        steps.push_back(AtAnswer([] { frmQM().picNav_Click(4); }));  // the Lesson Test tab
        for (int i = 0; i < 5; ++i)
            steps.push_back(AnswerPicked(i));
        steps.push_back(Click("frmLessonTestResults", "cmdContinue", [&](QWidget* w) {
            auto* r = static_cast<FrmLessonTestResults*>(w);
            for (int i = 1; i <= 5; ++i)
                resultsRows << r->lblIsCorrect[i]->text();
        }));
        steps.push_back(AtPauseDo([] { frmQM().cmdNavigate_Click(3); }));  // Return to Menu

        Autopilot pilot(std::move(steps));
        RunFromMenu(QString::fromLatin1(c.title), unit);
        EXPECT_TRUE(pilot.finished());
        EXPECT_FALSE(pilot.ranOut());

        EXPECT_EQ(lastScreen, c.screens);
        EXPECT_GT(examplePauses, minExamplePauses);
        ASSERT_EQ(resultsRows.size(), 5);
        const auto records = SavedRecords();
        ASSERT_EQ(records.size(), 2u);
        EXPECT_FALSE(records[0].isTest());
        EXPECT_EQ(records[0].unit, unit);
        EXPECT_EQ(records[0].attempted, 3);
        EXPECT_EQ(records[0].correct, practiceVerdicts);
        EXPECT_TRUE(records[1].lessonTest);
        EXPECT_EQ(records[1].unit, unit);
        EXPECT_EQ(records[1].attempted, 5);
        EXPECT_EQ(records[1].correct, static_cast<int>(resultsRows.count(QStringLiteral("Yes"))));
        EXPECT_FALSE(frmQMLoaded());
        EXPECT_TRUE(frmMenu().isVisible());
    }
};

struct UnitTestCase {
    int unit;
    int lessons;             // two problems of each
    int reviewProblem;       // reviewed with its explanation
    int minExplanationPauses;
    const char* picture;     // file-name stem of the explanation's screenshot
};

class UnitTestDrive : public LessonDriveTest {
protected:
    // The unit test from the menu, two problems of every lesson, to its
    // results; one problem reviewed with its explanation; then the record.
    void DriveUnitTest(const UnitTestCase& c)
    {
        auto& e = engine();
        const int problems = 2 * c.lessons;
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
        for (int i = 0; i < problems; ++i)
            steps.push_back(AnswerPicked(i, [&] { modes.push_back(e.gLessonMode); }));
        steps.push_back(Click("frmChapterTestResults", "cmdReview" + std::to_string(c.reviewProblem), readResults));
        steps.push_back(Click("frmTestProbReview", "cmdExplanation"));
        steps.push_back(PauseThrough(12, [&] {
            if (++explanationPauses == 1)
                frmQM().grab().save(testOutputDir() + QStringLiteral("/%1.png").arg(QLatin1String(c.picture)));
        }));
        steps.push_back(Click("frmChapterTestResults", "cmdContinue"));

        Autopilot pilot(std::move(steps));
        e.gChapterTestType = 1;  // the Start Lesson button sets it: ask first
        RunFromMenu(QStringLiteral("Unit Test"), c.unit);
        EXPECT_TRUE(pilot.finished());
        EXPECT_FALSE(pilot.ranOut());

        EXPECT_EQ(modes, std::vector<int>(static_cast<std::size_t>(problems), 10));
        ASSERT_EQ(lessonsShown.size(), problems);
        for (int lesson = 0; lesson < c.lessons; ++lesson)
            EXPECT_EQ(lessonsShown[2 * lesson], lessonsShown[2 * lesson + 1]);
        EXPECT_GT(explanationPauses, c.minExplanationPauses);
        const int right = static_cast<int>(verdicts.count(QStringLiteral("Y")));
        EXPECT_TRUE(percent.endsWith(QStringLiteral("(%1 out of %2)").arg(right).arg(problems)))
            << percent.toStdString();

        const auto records = SavedRecords();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_TRUE(records[0].unitTest);
        EXPECT_EQ(records[0].unit, c.unit);
        EXPECT_EQ(records[0].attempted, problems);
        EXPECT_EQ(records[0].correct, right);
        EXPECT_EQ(e.gUnitTest.Active, 0);
        EXPECT_FALSE(frmQMLoaded());
        EXPECT_TRUE(frmMenu().isVisible());
    }
};

}  // namespace corvanta::lessons::drive
