/*
 * Builds the two modal windows around a unit test and passes their answers on through the shared
 * engine state. The start window turns the unit's lesson count and the chosen number of problems
 * per lesson into the size of the test, then sets the flags that start or abandon it. The results
 * window reads the finished test's table, compares the letters row by row and offers each shown
 * problem for review. Each constructor creates its widgets first and calls its Form_Load last,
 * because that fills the widgets from the engine state.
 */
#include "lesson_flow/unit_test_windows.h"

#include "lesson_flow/choice_generation.h"
#include "lesson_flow/window_kit.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/helpers.h"
#include "lesson_window/lesson_mode.h"
#include "lesson_window/number_format.h"
#include "lesson_window/text_output.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"

#include <QFontMetrics>
#include <QFrame>
#include <QRadioButton>
#include <algorithm>

namespace corvanta {
namespace {
// Two columns of ten. It must match the upper bound of the Table1 members of
// FrmChapterTestResults, which are indexed from 1 up to this value.
constexpr int kResultRows = 20;

// The running unit's title; empty when no unit is chosen.
QString unitTitle()
{
    const auto& e = engine();
    // The range check comes before the lookup, so a unit number outside 1 to 20 never indexes the
    // name table.
    return e.gUnitNum >= 1 && e.gUnitNum <= 20 ? TextToQString(e.gUnitName[e.gUnitNum]) : QString();
}
}  // namespace

FrmChapterTestStart::FrmChapterTestStart()
{
    setupDialog(this, QStringLiteral("frmChapterTestStart"), 8205, 5265, kLightYellow);
    setWindowTitle(QStringLiteral("Unit Test"));

    cmdStart = makeButton(this, QStringLiteral("cmdStart"), QStringLiteral("Begin Unit Test"), 4200, 4320, 1575, 495);
    cmdStart->setDefault(true);
    cmdCancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), 2160, 4320, 1215, 495);

    lblTitle = makeLabel(this, QStringLiteral("Unit Test"),
                         {QStringLiteral("Times New Roman"), 18, true, kBlue, kLightYellow, Qt::AlignCenter}, 2280, 120,
                         3615, 450);
    lblChapterName = makeLabel(
        this, {}, {QStringLiteral("MS Sans Serif"), 12, true, kRed, kLightYellow, Qt::AlignHCenter | Qt::AlignTop, true},
        795, 720, 6645, 330);
    const LabelLook plain{QStringLiteral("MS Sans Serif"), 9.75, true, kBlack, kLightYellow};
    LabelLook wrapped = plain;
    wrapped.wrap = true;
    lblNumberofProbsPerLesson = makeLabel(
        this, QStringLiteral("Select Number of Problems from Each Lesson in the Unit"), wrapped, 1920, 1500, 4695, 495);

    fraNumberOfProbs = new QFrame(this);
    fraNumberOfProbs->setFrameShape(QFrame::Box);
    placeTwips(fraNumberOfProbs, 1920, 2000, 3975, 855);
    const int optLefts[3] = {360, 1800, 3120};
    for (int i = 1; i <= 3; ++i) {
        // Button i stands for i + 1 problems per lesson, so the three read 2, 3 and 4;
        // optNumProbs_Click adds the same 1 to its index. The captions and that sum must change
        // together.
        optNumProbs[i] = new QRadioButton(QString::number(i + 1), fraNumberOfProbs);
        optNumProbs[i]->setObjectName(QStringLiteral("optNumProbs%1").arg(i));
        optNumProbs[i]->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 12, true));
        placeTwips(optNumProbs[i], optLefts[i - 1], 240, 735, 375);
        connect(optNumProbs[i], &QRadioButton::clicked, this, [this, i] { optNumProbs_Click(i); });
    }

    lblNumberOfLessons = makeLabel(this, QStringLiteral("Number of Lessons in Unit:"), plain, 2280, 3120, 2895, 300);
    // The two counts start at "0". lblNum2 keeps that until an option is clicked, and
    // cmdStart_Click takes it to mean that nothing has been chosen.
    lblNum1 = makeLabel(this, QStringLiteral("0"), plain, 5280, 3120, 735, 300);
    lblNumberOfProbsOnTest = makeLabel(this, QStringLiteral("Number of Problems on Test:"), plain, 2040, 3480, 3135, 300);
    lblNum2 = makeLabel(this, QStringLiteral("0"), plain, 5280, 3480, 735, 300);

    connect(cmdStart, &QPushButton::clicked, this, &FrmChapterTestStart::cmdStart_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmChapterTestStart::cmdCancel_Click);
    Form_Load();
}

void FrmChapterTestStart::Form_Load()
{
    auto& e = engine();
    CenterForm(this);
    lblChapterName->setText(unitTitle());
    // The lesson count is one less than the unit's entry count, and 0 when no unit is chosen.
    // optNumProbs_Click multiplies by it, so it has to be set before an option can be clicked.
    e.gUnitTestLessonCount = e.gUnitNum >= 1 && e.gUnitNum <= 20 ? e.gEntryCount[e.gUnitNum] - 1 : 0;
    lblNum1->setText(QString::number(e.gUnitTestLessonCount));
    for (int i = 1; i <= 3; ++i)
        optNumProbs[i]->setEnabled(true);
    // At most 20 problems: the rows of the results window.
    if (e.gUnitTestLessonCount > 6) {
        // Seven lessons with 3 problems each would make 21, so only the choice of 2 stays open.
        // Six lessons still allow 3 each (18) but not 4 (24), and five allow 4 each (exactly 20).
        optNumProbs[2]->setEnabled(false);
        optNumProbs[3]->setEnabled(false);
    } else if (e.gUnitTestLessonCount > 5) {
        optNumProbs[3]->setEnabled(false);
    }
}

// Stores the choice at once, before Begin is pressed, and shows the total. With 5 lessons, index 2
// means 3 problems per lesson and a test of 15. Another click simply replaces the values.
void FrmChapterTestStart::optNumProbs_Click(int index)
{
    auto& e = engine();
    e.gUnitTestProblemsPerLesson = index + 1;
    e.gUnitTestProblemCount = e.gUnitTestLessonCount * e.gUnitTestProblemsPerLesson;
    lblNum2->setText(QString::number(e.gUnitTestProblemCount));
}

// The label's number decides whether the test can begin. At 0, because no option was clicked or
// the unit has no lessons, a message appears and the window stays open with the flags untouched.
// Otherwise the flags make the lesson run again as an active unit test with status 1.
void FrmChapterTestStart::cmdStart_Click()
{
    auto& e = engine();
    if (NumericValue(lblNum2->text().toStdString()) > 0) {
        markAnswered();
        e.gSection = static_cast<int>(Section::UnitTest);
        e.gUnitTest.Active = 1;
        e.gChapterTestStatus = 1;
        e.gRerunLesson = 1;
        e.gLeaveLesson = 0;
        accept();
        return;
    }
    Dialogs::instance().message(QStringLiteral("You must select the number of problems from each lesson\r\n"
                                               "that will appear on the test."),
                                MsgButtons::Ok, MsgIcon::Exclamation);
}

void FrmChapterTestStart::cmdCancel_Click()
{
    auto& e = engine();
    // This must come before reject(): the overridden TestWindow::reject calls answerForClose while
    // the window is unanswered, and that leads straight back here, so the two would call each
    // other without end.
    markAnswered();
    e.gUnitTest.Active = 0;
    e.gLeaveLesson = 1;
    e.gRerunLesson = 0;
    reject();
}

// Closing is Cancel: otherwise the next activity would still be dispatched
// as this unit test.
void FrmChapterTestStart::answerForClose() { cmdCancel_Click(); }

// The base class gets the run its Review and Continue handlers act on. The true makes a review
// also set gRerunLesson.
FrmChapterTestResults::FrmChapterTestResults() : TestResultsWindow(&EngineState::gUnitTest, true)
{
    setupDialog(this, QStringLiteral("frmChapterTestResults"), 9885, 8625, kLightCyan);
    setBlankWindowTitle(this);

    addContinueButton(8040, 7920, 1335, 495);
    lblTitle = makeLabel(this, QStringLiteral("Unit Test Results"),
                         {QStringLiteral("Times New Roman"), 18, true, kBlue, kLightCyan, Qt::AlignCenter}, 1440, 120,
                         3015, 450);
    lblChapterName = makeLabel(this, {}, {QStringLiteral("MS Sans Serif"), 12, true, kRed, kLightCyan,
                                          Qt::AlignLeft | Qt::AlignTop, true},
                               4800, 120, 4215, 735);

    const LabelLook head{QStringLiteral("MS Sans Serif"), 8.25, true, kBlue, kLightCyan, Qt::AlignCenter, true};
    const char* heads[5] = {"Prob #", "Lesson Name", "Corr Ans", "Your Ans", "Corr- ect?"};
    const int leftLefts[5] = {120, 600, 2280, 2880, 3360};
    const int rightLefts[5] = {5040, 5520, 7200, 7800, 8280};
    for (int k = 0; k < 5; ++k) {
        // Column 1, the lesson name, is wide enough for a heading on one line, so it is half as
        // high and starts 240 twips lower. Its bottom edge at 1575 then matches that of the
        // two-line headings, 1080 + 495.
        const int top = k == 1 ? 1320 : 1080;
        const int width = k == 1 ? 1695 : 495;
        // The narrow headings wrap to two lines ("Prob" over "#").
        const int height = k == 1 ? 255 : 495;
        makeLabel(this, QString::fromLatin1(heads[k]), head, leftLefts[k], top, width, height);
        makeLabel(this, QString::fromLatin1(heads[k]), head, rightLefts[k], top, width, height);
    }

    picLeft = new QWidget(this);
    placeTwips(picLeft, 75, 1620, 4845, 6165);
    setBackColour(picLeft, kWhite);
    picRight = new QWidget(this);
    placeTwips(picRight, 4995, 1620, 4845, 6165);
    setBackColour(picRight, kWhite);

    const LabelLook big{QStringLiteral("MS Sans Serif"), 12, true, kBlack, kWhite, Qt::AlignLeft | Qt::AlignTop};
    LabelLook number = big;
    number.align = Qt::AlignRight | Qt::AlignTop;
    const LabelLook desc{QStringLiteral("MS Sans Serif"), 8.25, true, kBlack, kWhite, Qt::AlignLeft | Qt::AlignTop, true};
    for (int i = 1; i <= kResultRows; ++i) {
        QWidget* box = i <= 10 ? picLeft : picRight;
        // The row within its column: problem 13 goes to the right-hand box as row 3, with its top
        // at 225 + 2 * 600 = 1425 twips. The Review button starts 75 twips higher than the labels.
        const int r = i <= 10 ? i : i - 10;
        const int top = 225 + (r - 1) * 600;
        lblTestProbNo[i] = makeLabel(box, {}, number, 30, top, 300, 300);
        lblLessonDesc[i] = makeLabel(box, {}, desc, 480, top, 1695, 495);
        lblCorrectAns[i] = makeLabel(box, {}, big, 2280, top, 375, 300);
        lblYourAns[i] = makeLabel(box, {}, big, 2760, top, 375, 300);
        lblIsCorrect[i] = makeLabel(box, {}, big, 3240, top, 375, 300);
        cmdReview[i] = addReviewButton(box, i, QStringLiteral("Review\nProblem"), i <= 10 ? 3675 : 3690,
                                       150 + (r - 1) * 600, 990, 495);
    }
    lblPercent = makeLabel(this, {}, {QStringLiteral("MS Sans Serif"), 12, true, kBlue, kLightYellow}, 120, 7950, 4695,
                           495);
    Form_Load();
}

// Hides all the rows first, then fills and shows just those the test used, so a short test leaves
// no empty labels or Review buttons behind.
void FrmChapterTestResults::Form_Load()
{
    auto& e = engine();
    if (frmQMLoaded())
        move(frmQM().x() + twips(1585), frmQM().y() + twips(745));
    KeepOnScreen(this);
    lblChapterName->setText(unitTitle());
    clearReview();
    for (int i = 1; i <= kResultRows; ++i) {
        for (QWidget* w : {static_cast<QWidget*>(lblTestProbNo[i]), static_cast<QWidget*>(lblLessonDesc[i]),
                           static_cast<QWidget*>(lblCorrectAns[i]), static_cast<QWidget*>(lblYourAns[i]),
                           static_cast<QWidget*>(lblIsCorrect[i]), static_cast<QWidget*>(cmdReview[i])})
            w->hide();
    }
    const int count = e.gUnitTestProblemCount;
    const int rows = std::min(count, kResultRows);
    int right = 0;
    // The loop runs over every problem, not just the rows shown, because the score counts them
    // all; problems beyond the last row are judged but not displayed. Table column 3 holds the
    // right answer, 4 the student's and 5 the lesson name.
    for (int i = 1; i <= count; ++i) {
        const bool same = e.gUnitTestTable(i, 4) == e.gUnitTestTable(i, 3);
        right += same ? 1 : 0;
        if (i > rows)
            continue;
        lblTestProbNo[i]->setText(QString::number(i));
        lblLessonDesc[i]->setText(TextToQString(e.gUnitTestTable(i, 5)));
        lblCorrectAns[i]->setText(TextToQString(e.gUnitTestTable(i, 3)));
        lblYourAns[i]->setText(TextToQString(e.gUnitTestTable(i, 4)));
        lblIsCorrect[i]->setText(same ? QStringLiteral("Y") : QStringLiteral("N"));
    }
    for (int i = 1; i <= rows; ++i) {
        for (QWidget* w : {static_cast<QWidget*>(lblTestProbNo[i]), static_cast<QWidget*>(lblLessonDesc[i]),
                           static_cast<QWidget*>(lblCorrectAns[i]), static_cast<QWidget*>(lblYourAns[i]),
                           static_cast<QWidget*>(lblIsCorrect[i]), static_cast<QWidget*>(cmdReview[i])})
            w->show();
        // Placed only after the text is set, since the height measured depends on how the name
        // wraps.
        placeLessonName(i);
    }
    // 13 right out of 15 gives 86.67 before rounding. The check on count avoids dividing by zero
    // when there are no problems.
    const double percent = count > 0 ? Round0(static_cast<double>(right) / count * 100) : 0;
    lblPercent->setText(QStringLiteral(" Percent Correct: %1% (%2 out of %3)")
                            .arg(QString::fromStdString(NumToStr(percent)))
                            .arg(right)
                            .arg(count));
}

// A name on one line stands on the baseline of its row's number; a name that
// wraps to two lines starts 4 pixels higher, so that the pair sits around
// the row. Whether it wraps is measured, not guessed from its length: many
// titles of 17 to 20 characters fit on one line.
void FrmChapterTestResults::placeLessonName(int i)
{
    QLabel* name = lblLessonDesc[i];
    const QFontMetrics nameMetrics(name->font());
    // Both labels are aligned to the top, so the baseline lies one font ascent below the label's
    // y. With the number at y 15 and ascent 16 the baseline is 31; a name with ascent 11 then goes
    // to y 20, or 16 when it wraps.
    const int numberBaseline = lblTestProbNo[i]->y() + QFontMetrics(lblTestProbNo[i]->font()).ascent();
    // One and a half line spacings separates the two cases: at a spacing of 14 the limit is 21,
    // above one line (14) and below two (28).
    const bool twoLines = name->heightForWidth(name->width()) > nameMetrics.lineSpacing() * 3 / 2;
    name->move(name->x(), numberBaseline - nameMetrics.ascent() - (twoLines ? 4 : 0));
}

}  // namespace corvanta
