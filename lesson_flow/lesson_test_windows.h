#pragma once
#include "lesson_flow/window_kit.h"
#include "lesson_window/engine_state.h"

class QLabel;
class QPushButton;

namespace corvanta {

// The results of a lesson test: five rows of letters, the percent correct,
// a Review button per problem and Continue. Closing it by its title bar acts
// as Continue.
class FrmLessonTestResults : public TestResultsWindow {
    Q_OBJECT
public:
    FrmLessonTestResults();

    QLabel* lblLessonName = nullptr;
    Table1<QLabel*, 1, 4> Label1;
    QWidget* Picture1 = nullptr;
    Table1<QLabel*, 1, 5> lblTestProbNo;
    Table1<QLabel*, 1, 5> lblCorrectAns;
    Table1<QLabel*, 1, 5> lblYourAns;
    Table1<QLabel*, 1, 5> lblIsCorrect;
    Table1<QPushButton*, 1, 5> cmdReview;

private:
    void Form_Load();
};

// Shown in place of the answer step while a lesson-test or unit-test problem
// is reviewed. Closing it by its title bar acts as Continue.
class FrmTestProbReview : public TestWindow {
    Q_OBJECT
public:
    FrmTestProbReview();

    QWidget* picHeading = nullptr;
    QLabel* lblHeading = nullptr;
    QLabel* lblTestProbNo1 = nullptr;
    QLabel* lblTestProbNo2 = nullptr;
    QLabel* lblCorrectAns1 = nullptr;
    QLabel* lblCorrectAns2 = nullptr;
    QLabel* lblYourAns1 = nullptr;
    QLabel* lblYourAns2 = nullptr;
    QPushButton* cmdExplanation = nullptr;
    QPushButton* cmdContinue = nullptr;

    void cmdExplanation_Click();
    void cmdContinue_Click();

private:
    void answerForClose() override;
    void Form_Load();
    static TestRun& reviewedRun();
};

// Create, show modally and unload; pending events are served once afterwards.
void ShowFrmLessonTestResults();
void ShowFrmTestProbReview();

}  // namespace corvanta
