/*
 * Builds the lesson window and looks after its single instance. The constructor creates the
 * controls, connects their handlers and then lets Form_Load place them and apply the current
 * engine state, in that order. Controls that a lesson brings up later are created hidden, with
 * fonts and colours already set. frmQM() makes the window on first use, and unloadFrmQM() forgets
 * it at once but leaves the deletion to the event loop, so a new window can exist before the old
 * one is gone.
 */
#include "lesson_window/frmQM.h"

#include "lesson_window/helpers.h"
#include "lesson_window/lesson_artwork.h"
#include "lesson_window/text_output.h"
#include "lesson_window/wrapping_button.h"
#include "platform/fonts.h"

#include <QAction>
#include <QPixmap>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace corvanta {
namespace {
// The live window, or null. The constructor sets it; unloadFrmQM or the destructor clears it.
LessonWindow* loaded = nullptr;

// Places a widget from design units. Each value is rounded to whole pixels by itself, so 500 twips
// become 33 pixels wherever the left edge falls. A Surface goes through its own setter, everything
// else through setGeometry.
void placeTw(QWidget* w, int left, int top, int width, int height)
{
    if (auto* s = qobject_cast<Surface*>(w))
        s->setGeometryPx(twips(left), twips(top), twips(width), twips(height));
    else
        w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

QString colourStyle(Colour fore, Colour back)
{
    auto hex = [](Colour c) { return QColor(toRgb(c)).name(); };
    return QStringLiteral("color: %1; background-color: %2;").arg(hex(fore), hex(back));
}

// The explicit hide() matters: Qt shows a child along with its parent unless the child was hidden
// itself. Such a control stays away until code calls show() on it.
Surface* hiddenSurface(QWidget* parent, Colour back)
{
    auto* s = new Surface(parent);
    s->setBackColor(back);
    s->hide();
    return s;
}

QLabel* hiddenLabel(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->hide();
    return l;
}
}  // namespace

LessonWindow::LessonWindow()
{
    // Set before anything else, so that a call to frmQM() made while the window is still being
    // built finds this one and does not start a second.
    loaded = this;
    // Closing must not delete the window, because loaded would still point to it. unloadFrmQM ends
    // its life.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Animation Test"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // connectHandlers needs the controls to exist, and Form_Load relies on the connections when it
    // selects the animation speed.
    createControls();
    connectHandlers();
    Form_Load();
}

LessonWindow::~LessonWindow()
{
    // After unloadFrmQM the deletion runs late, and loaded may by then point to a newer window.
    // The test keeps the old one from clearing that pointer.
    if (loaded == this)
        loaded = nullptr;
}

void LessonWindow::createControls()
{
    form = new QWidget(this);
    form->setFixedSize(892, 663);
    form->setAutoFillBackground(true);
    form->setFont(mappedFont(QStringLiteral("Courier New"), 14.25, true));
    setCentralWidget(form);

    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFileRestart = mnuFile->addAction(QStringLiteral("&Restart Lesson"));
    mnuFileReturn = mnuFile->addAction(QStringLiteral("Return to &Menu"));
    mnuFile->addSeparator();
    mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelpProgramOverview = mnuHelp->addAction(QStringLiteral("&Program Overview"));
    mnuHelp->addSeparator();
    mnuHelpTechSupport = mnuHelp->addAction(QStringLiteral("&Technical Support"));
    mnuHelp->addSeparator();
    mnuHelpAbout = mnuHelp->addAction(QStringLiteral("&About Pendrel Corvanta"));

    pnlLesson = new Surface(form);
    pnlLesson->setFont(mappedFont(QStringLiteral("Arial"), 18, true));
    pnlLesson->setForeColor(kWhite);

    static const char* const kNavLabels[11] = {"PREVIOUS SCREEN", "NEXT SCREEN",    "CONTINUE",
                                               "Return to Menu",  "FIRST SCREEN",   "END EXAMPLE",
                                               "END EXPLANATION", "END EXPLANATION", "BEGIN EXAMPLE",
                                               "BEGIN EXPLANATION", "BEGIN EXPLANATION"};
    for (int i = 0; i < 11; ++i) {
        const QString label = QString::fromLatin1(kNavLabels[i]);
        // The casts give both branches the common type that the conditional operator needs.
        cmdNavigate[i] = i == 3 ? static_cast<QPushButton*>(new WrappingButton(label, form))
                                : static_cast<QPushButton*>(new PictureButton(label, form));
        // Without focus a button cannot be pressed with the space bar, and a click on it leaves
        // the focus where it was.
        cmdNavigate[i]->setFocusPolicy(Qt::NoFocus);
        if (i >= 5)
            cmdNavigate[i]->hide();
    }
    cmdNavigate[3]->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    cmdNavigate[3]->setStyleSheet(colourStyle(kBlack, 0xC0C0FF));

    fraNav = new QFrame(form);
    placeTw(fraNav, 11635, 1620, 1700, 6650);
    fraNav->setAutoFillBackground(true);
    fraNav->setStyleSheet(QStringLiteral("background-color: %1;").arg(QColor(toRgb(0xEBD6D1)).name()));
    const int navTops[4] = {285, 1890, 3495, 5100};
    // k is the state (0 on, 1 off, 2 dimmed) and tab the section, so the off picture of tab 2
    // lands at 1 * 4 + 2 = 6.
    for (int k = 0; k < 3; ++k)
        for (int tab = 1; tab <= 4; ++tab)
            picHoldImage[k * 4 + tab] = tabPicture(tab, k);
    for (int i = 1; i <= 4; ++i) {
        picNav[i] = new Surface(fraNav);
        picNav[i]->setGeometryPx(twips(45), twips(navTops[i - 1]), 100, 100);
        // Entries 5 to 8 are the off pictures: no tab starts out lit.
        picNav[i]->blit(0, 0, 100, 100, picHoldImage[4 + i], 0, 0);
    }

    picScreenBox = hiddenSurface(form, 0xC0C0C0);
    placeTw(picScreenBox, 1650, 9000, 4440, 870);
    picScreenBox->setFont(mappedFont(QStringLiteral("Arial"), 9, true));
    picScreenBox->outlineRect(0, 0, picScreenBox->bufferWidth() - 1, picScreenBox->bufferHeight() - 1, kBlack);
    picScreenBox->drawText(8, 1, QStringLiteral("Lesson Concept Screen #"), kBlue);
    for (int i = 1; i <= 9; ++i) {
        picScreenNum[i] = hiddenSurface(picScreenBox, kRed);
        picScreenNum[i]->setFont(mappedFont(QStringLiteral("Arial"), 12, true));
    }

    lblScreenNumber = hiddenLabel(form);
    lblScreenNumber->setAlignment(Qt::AlignCenter);
    lblScreenNumber->setWordWrap(true);
    lblScreenNumber->setFont(mappedFont(QStringLiteral("Arial"), 12, true));
    lblScreenNumber->setStyleSheet(colourStyle(kWhite, kRed));

    lblPracticeResults = hiddenLabel(form);
    lblPracticeResults->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 12, true));
    lblPracticeResults->setStyleSheet(colourStyle(kRed, kWhite));

    lblTestProbNo1 = hiddenLabel(form);
    lblTestProbNo1->setText(QStringLiteral("   Test    Problem #"));
    lblTestProbNo1->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    lblTestProbNo1->setStyleSheet(colourStyle(kRed, 0xC0C0C0));
    // This label takes its size from its text, so adjustSize() has to come after the text and the
    // font are set.
    lblTestProbNo1->move(twips(10680), 0);
    lblTestProbNo1->adjustSize();
    lblTestProbNo2 = hiddenLabel(form);
    lblTestProbNo2->setText(QStringLiteral("1"));
    lblTestProbNo2->setAlignment(Qt::AlignCenter);
    lblTestProbNo2->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 13.5, true));
    lblTestProbNo2->setStyleSheet(colourStyle(kRed, kWhite));
    placeTw(lblTestProbNo2, 10920, 480, 375, 375);

    const int answerTops[5] = {2600, 3300, 4000, 4700, 5400};
    for (int i = 0; i < 5; ++i) {
        cmdAnswer[i] = new QPushButton(QString(QChar('A' + i)), form);
        cmdAnswer[i]->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        cmdAnswer[i]->setFocusPolicy(Qt::NoFocus);
        placeTw(cmdAnswer[i], 480, answerTops[i], 500, 400);
        cmdAnswer[i]->hide();
    }
    // Counted from 1, unlike cmdAnswer, which counts from 0. The two click handlers even this out
    // when they store the choice.
    for (int i = 1; i <= 5; ++i)
        picAnswer[i] = hiddenSurface(form, 0xFFFF80);

    lblSelect = hiddenLabel(form);
    placeTw(lblSelect, 65, 3500, 1300, 2000);
    lblSelect->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblSelect->setWordWrap(true);
    lblSelect->setFont(mappedFont(QStringLiteral("Arial"), 12, true));
    lblSelect->setStyleSheet(colourStyle(kBlue, 0xC0FFFF));

    fraAnimSpeed = new QGroupBox(QStringLiteral("Animation"), form);
    fraAnimSpeed->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    placeTw(fraAnimSpeed, 100, 7000, 1200, 1500);
    const char* const speeds[3] = {"Slower", "Faster", "Turbo"};
    for (int i = 1; i <= 3; ++i) {
        optAnimSpeed[i] = new QRadioButton(QString::fromLatin1(speeds[i - 1]), fraAnimSpeed);
        optAnimSpeed[i]->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 8.25));
        optAnimSpeed[i]->setFocusPolicy(Qt::NoFocus);
        // Wider than the design's 800 twips, up to the frame's border, so
        // that "Slower" fits beside its indicator in the stand-in font.
        placeTw(optAnimSpeed[i], 200, 300 + 400 * (i - 1), 950, 250);
    }
    // The handlers are not connected yet, so this sets only the button and leaves gAnimSpeed
    // alone. Form_Load selects the speed in force.
    optAnimSpeed[1]->setChecked(true);

    cmdShowRulesandReminders = new WrappingButton(QStringLiteral("Show Rules and Reminders"), form);
    cmdShowRulesandReminders->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    cmdShowRulesandReminders->setStyleSheet(colourStyle(kBlack, 0xC0C0FF));
    placeTw(cmdShowRulesandReminders, 80, 7270, 1300, 1575);
    cmdShowRulesandReminders->setFocusPolicy(Qt::NoFocus);

    // The list and the label inside have no hide() of their own; they come and go with this panel.
    picRules1 = new QWidget(form);
    picRules1->hide();
    lstRules1 = new QListWidget(picRules1);
    lstRules1->setFont(mappedFont(QStringLiteral("Arial"), 12, true));
    lstRules1->setStyleSheet(colourStyle(kBlue, 0xC0FFFF));
    lblRules1 = new QLabel(QStringLiteral("RULES AND REMINDERS (Scroll to see full list)"), picRules1);
    lblRules1->setAlignment(Qt::AlignCenter);
    lblRules1->setWordWrap(true);
    lblRules1->setFont(mappedFont(QStringLiteral("Arial"), 12, true));
    lblRules1->setStyleSheet(colourStyle(kBlue, 0xC0C0C0));

    cmdShowRulesAndHints = new WrappingButton(QStringLiteral("    Show         Hints"), form);
    cmdShowRulesAndHints->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 8.25));
    cmdShowRulesAndHints->setStyleSheet(colourStyle(kBlack, 0xC0FFFF));
    placeTw(cmdShowRulesAndHints, 0, 6480, 900, 500);
    cmdShowRulesAndHints->hide();

    // It lies at pixel 1000, outside the form's 892 pixels, so it is out of sight yet can hold the
    // focus. The rules list passes its focus here; a hidden button could not take it.
    cmdHidden = new QPushButton(QStringLiteral("Command1"), form);
    placeTw(cmdHidden, 15000, 0, 495, 330);

    lblStudent = hiddenLabel(form);
    lblStudent->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    lblStudent->setStyleSheet(colourStyle(kRed, kWhite));

    lstDrawingSubs = new QListWidget(form);
    lstDrawingSubs->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 9.75));
    lstDrawingSubs->hide();

    picWiperBox = hiddenSurface(form, kWhite);
    picWiperBox2 = hiddenSurface(form, kWhite);
    for (int i = 1; i <= 5; ++i) {
        picCommentBox[i] = hiddenSurface(form, kWhite);
        picNotes[i] = hiddenSurface(form, kBlue);
        lblNotes[i] = hiddenLabel(picNotes[i]);
        lblNotes[i]->show();  // shown with its picture
        picGraph2D[i] = hiddenSurface(form, kWhite);
        picGraph2D[i]->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    }
    // Only the box is hidden. Its cells and labels follow it, so showing the box brings them up
    // too.
    picPrintCellBox = hiddenSurface(form, 0xE0E0E0);
    for (int i = 1; i <= 12; ++i) {
        picPrintCell[i] = new Surface(picPrintCellBox);
    }
    for (int i = 1; i <= 6; ++i)
        lblPrintCell[i] = new QLabel(picPrintCellBox);
    for (int i = 0; i <= 5; ++i)
        picGalleryImage[i] = hiddenSurface(form, kBlue);
    picTextWidth = hiddenSurface(form, kWhite);
    for (int i = 1; i <= 8; ++i)
        picTrigFunctions[i] = hiddenSurface(form, kWhite);
    picGeoProof1 = hiddenSurface(form, kWhite);
}

// Puts the controls at their starting places and carries the engine state's speed over to the
// buttons. It runs last in the constructor, with all controls created and connected.
void LessonWindow::Form_Load()
{
    InitLessonMetrics();
    lblStudent->hide();
    // The outer size first (client area and menu bar), fixed, so that the
    // window is centred at the size it shows with and cannot be resized.
    FixSizeToContents(this);
    CenterForm(this);
    QPalette pal = form->palette();
    pal.setColor(QPalette::Window, QColor(toRgb(0xC0C0C0)));
    // The picture is made at the form's fixed size, so the brush covers it once without repeating.
    pal.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(windowBackground(892, 663))));
    form->setPalette(pal);

    pnlLesson->setBackColor(kBlue);
    placeTw(pnlLesson, 1500, 60, 10080, 8835);
    // Buttons 0, 8, 9 and 10 share one place, and 1, 5, 6 and 7 another. Two visible buttons of
    // the same group would cover each other.
    static const int navLefts[11] = {3715, 7895, 6480, 11690, 1625, 7895, 7895, 7895, 3715, 3715, 3715};
    for (int i = 0; i < 11; ++i) {
        if (i == 3)
            placeTw(cmdNavigate[i], 11690, 8920, 1465, 860);
        else
            placeTw(cmdNavigate[i], navLefts[i], 9120, 1425, 600);
    }
    placeTw(lblScreenNumber, 11760, 100, 1335, 1240);
    placeTw(lblPracticeResults, 3990, 9175, 4000, 650);
    pnlLesson->resetScale();
    // A speed outside 1 to 3, such as the 0 of a new state block, has no button, and the table
    // would throw on it; "Slower" then stays selected. For speed 2 the button changes, and its
    // handler stores 2 and the matching delay again. For speed 1 nothing changes, so no handler
    // runs.
    const int speed = engine().gAnimSpeed;
    if (speed >= 1 && speed <= 3)
        optAnimSpeed[speed]->setChecked(true);  // raises its click when it changes
    picScreenBox->move(twips(1650), twips(9000));
    picScreenBox->hide();
    for (int i = 1; i <= 9; ++i) {
        // Squares of 26 pixels, 30 apart: number 1 starts at 13 and number 9 at 253, ending at 279
        // within the box's 296.
        picScreenNum[i]->setGeometryPx((i - 1) * 30 + 13, 18, 26, 26);
        picScreenNum[i]->cls();
        picScreenNum[i]->drawText(8, 2, QString::number(i), kWhite);
        picScreenNum[i]->hide();
    }
}

LessonWindow& frmQM()
{
    // The result of new is not lost, since the constructor stores it in loaded.
    if (!loaded)
        new LessonWindow();
    return *loaded;
}

bool frmQMLoaded() { return loaded != nullptr; }

// Does nothing without a window. The pointer is cleared first, so frmQMLoaded() is false from here
// on and the next frmQM() builds a new window. deleteLater() waits for the event loop, which lets
// a handler of this window that is still on the call stack finish.
void unloadFrmQM()
{
    if (loaded) {
        LessonWindow* w = loaded;
        loaded = nullptr;
        engine().gLessonWindowReady = 0;
        w->hide();
        w->deleteLater();
    }
}

}  // namespace corvanta
