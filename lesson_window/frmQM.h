#pragma once
#include <QMainWindow>
#include <array>

#include "lesson_window/engine_state.h"
#include "platform/surface.h"

class QAction;
class QCloseEvent;
class QKeyEvent;
class QShowEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace corvanta {

// Window units: 15 twips make one pixel.
constexpr int twips(int t) { return (t + 7) / 15; }

// The lesson window. It holds the blue lesson panel on which everything is
// printed and drawn, and the controls whose handlers set the shared flags of
// the engine state. It is created for each lesson run and destroyed after it,
// so every run starts with the design values of its controls.
class LessonWindow : public QMainWindow {
    Q_OBJECT
public:
    LessonWindow();
    ~LessonWindow() override;

    // The client area all controls are placed on (window pixels).
    QWidget* form = nullptr;

    Surface* pnlLesson = nullptr;
    std::array<QPushButton*, 11> cmdNavigate{};
    QFrame* fraNav = nullptr;
    Table1<Surface*, 1, 4> picNav;
    Table1<QImage, 1, 12> picHoldImage;  // tab pictures: 1-4 on, 5-8 off, 9-12 dimmed
    Surface* picScreenBox = nullptr;
    Table1<Surface*, 1, 9> picScreenNum;
    QLabel* lblScreenNumber = nullptr;
    QLabel* lblPracticeResults = nullptr;
    QLabel* lblTestProbNo1 = nullptr;
    QLabel* lblTestProbNo2 = nullptr;
    std::array<QPushButton*, 5> cmdAnswer{};
    Table1<Surface*, 1, 5> picAnswer;
    QLabel* lblSelect = nullptr;
    QGroupBox* fraAnimSpeed = nullptr;
    Table1<QRadioButton*, 1, 3> optAnimSpeed;
    QPushButton* cmdShowRulesandReminders = nullptr;
    QWidget* picRules1 = nullptr;
    QListWidget* lstRules1 = nullptr;
    QLabel* lblRules1 = nullptr;
    QPushButton* cmdShowRulesAndHints = nullptr;
    QPushButton* cmdHidden = nullptr;
    QLabel* lblStudent = nullptr;
    QListWidget* lstDrawingSubs = nullptr;

    // Surfaces of the explanation panels and the business-form canvases.
    Surface* picWiperBox = nullptr;
    Surface* picWiperBox2 = nullptr;
    Table1<Surface*, 1, 5> picCommentBox;
    Table1<Surface*, 1, 5> picNotes;
    Table1<QLabel*, 1, 5> lblNotes;
    Surface* picPrintCellBox = nullptr;
    Table1<Surface*, 1, 12> picPrintCell;
    Table1<QLabel*, 1, 6> lblPrintCell;
    Table1<Surface*, 0, 5> picGalleryImage;
    Table1<Surface*, 1, 5> picGraph2D;
    Surface* picTextWidth = nullptr;
    Table1<Surface*, 1, 8> picTrigFunctions;
    Surface* picGeoProof1 = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuFileRestart = nullptr;
    QAction* mnuFileReturn = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpProgramOverview = nullptr;
    QAction* mnuHelpTechSupport = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // Handlers. They only set the shared flags (after a confirmation while a
    // test runs), and drop clicks while a timed pause or an animation runs.
    void Form_Activate();
    void cmdNavigate_Click(int index);
    void picNav_Click(int index);
    void picScreenNum_Click(int index);
    void pnlLesson_Click();
    void cmdAnswer_Click(int index);
    void picAnswer_Click(int index);
    // Only Esc is handled; returns the key code, 0 when it was consumed.
    int Form_KeyPress(int keyAscii);
    void optAnimSpeed_Click(int index);
    void cmdShowRulesandReminders_Click();
    void cmdShowRulesAndHints_Click();
    void lstRules1_Click();
    void lstDrawingSubs_Click();
    void mnuFileRestart_Click();
    void mnuFileReturn_Click();
    void mnuFileExit_Click();
    void mnuHelpProgramOverview_Click();
    void mnuHelpTechSupport_Click();
    void mnuHelpAbout_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    void Form_Load();
    // Navigation button 3 and Esc: the test confirmations, then leave.
    bool confirmLeave();
};

// The actions behind a section tab and Return to Menu, without the click
// guards and the test confirmations, for code that has decided them itself.
// Section 4 starts a lesson test with fresh seeds.
void MoveToSection(int section);
void LeaveLessonNow();

// The lesson window, created (loaded hidden) on first use.
LessonWindow& frmQM();
// Busy: a timed pause or an animation runs, so clicks are dropped.
bool LessonWindowBusy();

// True while a lesson window exists.
bool frmQMLoaded();
// Destroys the lesson window (the dispatcher does this after every run).
void unloadFrmQM();

}  // namespace corvanta
