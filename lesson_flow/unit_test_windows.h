#pragma once
#include "lesson_flow/window_kit.h"
#include "lesson_window/engine_state.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QFrame;

namespace corvanta {

// The unit-test start window: how many problems from each lesson. Closing it
// by its title bar acts as Cancel.
class FrmChapterTestStart : public TestWindow {
    Q_OBJECT
public:
    FrmChapterTestStart();

    QLabel* lblTitle = nullptr;
    QLabel* lblChapterName = nullptr;
    QLabel* lblNumberofProbsPerLesson = nullptr;
    QFrame* fraNumberOfProbs = nullptr;
    Table1<QRadioButton*, 1, 3> optNumProbs;
    QLabel* lblNumberOfLessons = nullptr;
    QLabel* lblNum1 = nullptr;
    QLabel* lblNumberOfProbsOnTest = nullptr;
    QLabel* lblNum2 = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdStart = nullptr;

    void optNumProbs_Click(int index);
    void cmdStart_Click();
    void cmdCancel_Click();

private:
    void answerForClose() override;
    void Form_Load();
};

// The unit-test results: up to 20 rows in two columns, the percent correct,
// a Review button per problem and Continue. Closing it acts as Continue.
class FrmChapterTestResults : public TestResultsWindow {
    Q_OBJECT
public:
    FrmChapterTestResults();

    QLabel* lblChapterName = nullptr;
    QWidget* picLeft = nullptr;
    QWidget* picRight = nullptr;
    Table1<QLabel*, 1, 20> lblTestProbNo;
    Table1<QLabel*, 1, 20> lblLessonDesc;
    Table1<QLabel*, 1, 20> lblCorrectAns;
    Table1<QLabel*, 1, 20> lblYourAns;
    Table1<QLabel*, 1, 20> lblIsCorrect;
    Table1<QPushButton*, 1, 20> cmdReview;

private:
    void Form_Load();
    void placeLessonName(int i);
};

}  // namespace corvanta
