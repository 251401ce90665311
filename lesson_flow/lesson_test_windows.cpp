/*
 * Builds the lesson test's results window and the review window shared by the lesson test and the
 * unit test. Each constructor lays out its controls and then calls Form_Load, which fills them
 * from the engine state, so the labels must exist by then. The review window's buttons answer by
 * changing the run's review fields and closing the dialog. LessonModeSetup reads those fields on
 * the next lesson run and chooses between test, review and explanation.
 */
#include "lesson_flow/lesson_test_windows.h"

#include "lesson_flow/window_kit.h"
#include "lesson_window/helpers.h"
#include "lesson_window/text_output.h"
#include "platform/fatal.h"

#include <QLabel>
#include <QPushButton>

namespace corvanta {
namespace {
constexpr Colour kPaleYellow = 0xC0FFFF;
constexpr Colour kLightGrey = 0xE0E0E0;

}  // namespace

FrmLessonTestResults::FrmLessonTestResults() : TestResultsWindow(&EngineState::gLessonTest, false)
{
    setupDialog(this, QStringLiteral("frmLessonTestResults"), 8805, 5445, kLightYellow);

    addContinueButton(7200, 4800, 1335, 495, kLightCyan);

    LabelLook title{QStringLiteral("Times New Roman"), 18, true, kBlue, kLightYellow, Qt::AlignCenter};
    lblTitle = makeLabel(this, QStringLiteral("LessonTest Results"), title, 2595, 120, 3975, 450);

    LabelLook name{QStringLiteral("MS Sans Serif"), 8.25, true, kRed, kWhite, Qt::AlignHCenter | Qt::AlignTop, true};
    lblLessonName = makeLabel(this, {}, name, 90, 120, 2475, 300);

    LabelLook head{QStringLiteral("MS Sans Serif"), 8.25, true, kBlue, kLightYellow, Qt::AlignCenter, true};
    const char* heads[4] = {"Test Problem", "Correct Answer", "Your Answer", "Correct?"};
    const int headLefts[4] = {1725, 2745, 3705, 4725};
    // The table counts from 1 and the C++ arrays from 0, hence i - 1. The fourth heading is set
    // lower and shorter because it fits on one line while the others take two.
    for (int i = 1; i <= 4; ++i)
        Label1[i] = makeLabel(this, QString::fromLatin1(heads[i - 1]), head, headLefts[i - 1], i == 4 ? 1395 : 1200,
                              855, i == 4 ? 255 : 450);

    Picture1 = new QWidget(this);
    placeTwips(Picture1, 1560, 1680, 5895, 2430);
    setBackColour(Picture1, kWhite);
    LabelLook cell{QStringLiteral("MS Sans Serif"), 12, true, kBlack, kWhite, Qt::AlignLeft | Qt::AlignVCenter};
    for (int i = 1; i <= 5; ++i) {
        // Rows are 450 twips apart, so row 3 starts at 120 + 2 * 450 = 1020. The taller review
        // button starts 30 twips higher, which keeps it level with the text.
        const int top = 120 + (i - 1) * 450;
        // These labels are children of Picture1, so their positions count from its corner and not
        // from the window's.
        lblTestProbNo[i] = makeLabel(Picture1, {}, cell, 510, top, 255, 300);
        lblCorrectAns[i] = makeLabel(Picture1, {}, cell, 1425, top, 375, 300);
        lblYourAns[i] = makeLabel(Picture1, {}, cell, 2340, top, 375, 300);
        // Works on a copy, so the centred alignment stays with this column and the letters keep
        // theirs.
        LabelLook centred = cell;
        centred.align = Qt::AlignCenter;
        lblIsCorrect[i] = makeLabel(Picture1, {}, centred, 3270, top, 480, 300);
        cmdReview[i] = addReviewButton(Picture1, i, QStringLiteral("Review Problem"), 4020, 90 + (i - 1) * 450, 1695, 375);
    }

    LabelLook percent{QStringLiteral("MS Sans Serif"), 12, true, kBlue, kLightYellow};
    // One line of the stand-in font is taller than the design's 255 twips.
    lblPercent = makeLabel(this, {}, percent, 1595, 4295, 4695, 300);
    setTabOrder(cmdContinue, cmdReview[1]);
    // Comes last because it writes into the labels made above.
    Form_Load();
}

void FrmLessonTestResults::Form_Load()
{
    auto& e = engine();
    CenterForm(this);
    setWindowTitle(QStringLiteral("Lesson Test"));
    clearReview();
    lblLessonName->setText(TextToQString(e.gLessonTitle));
    // The height depends on the wrapped text, so it is measured after the title is set. A long
    // title makes the label grow, and the minimum of 20 pixels keeps a short or empty one from
    // collapsing.
    lblLessonName->setFixedHeight(std::max(lblLessonName->heightForWidth(lblLessonName->width()), 20));
    int right = 0;
    for (int i = 1; i <= 5; ++i) {
        lblTestProbNo[i]->setText(QString::number(i));
        lblCorrectAns[i]->setText(TextToQString(e.gLessonTestAnswers(i, 1)));
        lblYourAns[i]->setText(TextToQString(e.gLessonTestAnswers(i, 2)));
        // Both columns hold box letters as text: column 1 the correct one, column 2 the student's.
        // A plain comparison therefore decides the row.
        if (e.gLessonTestAnswers(i, 1) != e.gLessonTestAnswers(i, 2)) {
            lblIsCorrect[i]->setText(QStringLiteral("No"));
        } else {
            lblIsCorrect[i]->setText(QStringLiteral("Yes"));
            ++right;
        }
    }
    // Five problems make each worth 20 percent, so 3 right gives "60% (3 out of 5)".
    lblPercent->setText(QStringLiteral("Percent Correct: %1% (%2 out of 5)").arg(right * 20).arg(right));
}

FrmTestProbReview::FrmTestProbReview()
{
    setupDialog(this, QStringLiteral("frmTestProbReview"), 3345, 2475, kLightGrey);

    cmdContinue = makeButton(this, QStringLiteral("cmdContinue"), QStringLiteral("Continue"), 1800, 1845, 1455, 555, 8.25,
                             kPaleYellow);
    // Makes Enter act as Continue.
    cmdContinue->setDefault(true);
    cmdExplanation = makeButton(this, QStringLiteral("cmdExplanation"), QStringLiteral("See Explanation"), 120, 1845,
                                1455, 555, 8.25, kPaleYellow);

    picHeading = new QWidget(this);
    placeTwips(picHeading, 240, 120, 2895, 495);
    setBackColour(picHeading, kLightCyan);
    LabelLook head{QStringLiteral("MS Sans Serif"), 8.25, true, kBlue, kLightCyan, Qt::AlignCenter};
    lblHeading = makeLabel(picHeading, {}, head, 0, 120, 2895, 330);

    LabelLook pair{QStringLiteral("MS Sans Serif"), 9.75, true, kBlack, kLightGrey, Qt::AlignLeft | Qt::AlignVCenter};
    lblTestProbNo1 = makeLabel(this, QStringLiteral("Test Problem No.:"), pair, 240, 720, 1995, 300);
    lblTestProbNo2 = makeLabel(this, {}, pair, 2310, 720, 735, 300);
    lblCorrectAns1 = makeLabel(this, QStringLiteral("Correct Answer:"), pair, 240, 1080, 1995, 300);
    lblCorrectAns2 = makeLabel(this, {}, pair, 2310, 1080, 735, 300);
    lblYourAns1 = makeLabel(this, QStringLiteral("Your Answer:"), pair, 240, 1440, 1995, 300);
    lblYourAns2 = makeLabel(this, {}, pair, 2310, 1440, 735, 300);

    connect(cmdExplanation, &QPushButton::clicked, this, &FrmTestProbReview::cmdExplanation_Click);
    connect(cmdContinue, &QPushButton::clicked, this, &FrmTestProbReview::cmdContinue_Click);
    setTabOrder(cmdContinue, cmdExplanation);
    Form_Load();
}

void FrmTestProbReview::Form_Load()
{
    auto& e = engine();
    CenterForm(this);
    // The window has nothing to review unless one of the two tests is active, so the program ends
    // here instead of reading a meaningless row.
    if (e.gLessonTest.Active != 1 && e.gUnitTest.Active != 1)
        fatalEnd();
    // Cleared on opening, so an explanation follows when the student asks for it here and not
    // because of an earlier review.
    e.gLessonTest.ReviewExplain = 0;
    e.gUnitTest.ReviewExplain = 0;
    setWindowTitle(TextToQString(e.gDispatchTitle));
    const bool lessonTest = e.gLessonTest.Active == 1;
    // The reviewed problem's number, counted from 1, is also its row in the answer table used
    // below.
    const int k = reviewedRun().ReviewProblem;
    lblHeading->setText(lessonTest ? QStringLiteral("Lesson Test Problem Review")
                                   : QStringLiteral("Unit Test Problem Review"));
    lblTestProbNo2->setText(QString::number(k));
    // The two tests keep their letters in different columns: 1 and 2 for the lesson test, 3 and 4
    // for the unit test, with the correct letter first in both.
    lblCorrectAns2->setText(TextToQString(lessonTest ? e.gLessonTestAnswers(k, 1) : e.gUnitTestTable(k, 3)));
    lblYourAns2->setText(TextToQString(lessonTest ? e.gLessonTestAnswers(k, 2) : e.gUnitTestTable(k, 4)));
}

// The run whose problem is reviewed: the lesson test's while it runs, else the unit test's.
TestRun& FrmTestProbReview::reviewedRun()
{
    auto& e = engine();
    return e.gLessonTest.Active == 1 ? e.gLessonTest : e.gUnitTest;
}

// Leaves ReviewProblem as it is, so the next run rebuilds the same problem from its seed, this
// time in the explanation mode.
void FrmTestProbReview::cmdExplanation_Click()
{
    markAnswered();
    reviewedRun().ReviewExplain = 1;
    accept();
}

void FrmTestProbReview::cmdContinue_Click()
{
    auto& e = engine();
    markAnswered();
    // With the review number at 0, LessonModeSetup takes the unit test's own problem and mode
    // again.
    e.gUnitTest.ReviewProblem = 0;
    e.gLessonTest.ReviewExplain = 0;
    e.gUnitTest.ReviewExplain = 0;
    accept();
}

// Closing is Continue, so a unit-test review does not come back.
void FrmTestProbReview::answerForClose() { cmdContinue_Click(); }

void ShowFrmLessonTestResults() { ShowTestWindow<FrmLessonTestResults>(); }

void ShowFrmTestProbReview() { ShowTestWindow<FrmTestProbReview>(); }

}  // namespace corvanta
