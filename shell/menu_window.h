#pragma once
#include <QWidget>
#include <functional>

#include "lesson_window/engine_state.h"

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

namespace corvanta {
class Surface;

// The menu window: the program's main window. Creating it runs the whole
// start-up (defaults, data folder, sign-in, course tables, progress marks,
// lists); its first showing runs the screen checks. A plain window with its
// menu bar above the client area: the main-window machinery of docks and
// tool bars would cost memory that the menu never uses.
class MenuWindow : public QWidget {
    Q_OBJECT
public:
    MenuWindow();
    ~MenuWindow() override;

    QMenuBar* menuBar() const { return menuBar_; }

    QWidget* form = nullptr;  // client area
    QListWidget* lstChapter = nullptr;
    QListWidget* lstLesson = nullptr;
    QPushButton* cmdStart = nullptr;
    QLabel* lblInstructions = nullptr;
    QLabel* lblProgramMenu = nullptr;
    Table1<QLabel*, 1, 3> Label1;
    QLabel* lblLessons1 = nullptr;
    QLabel* lblLessons2 = nullptr;
    QLabel* lblLessons3 = nullptr;
    QLabel* lblLessons4 = nullptr;
    QLabel* lblLessons5 = nullptr;
    QFrame* linLessons1 = nullptr;
    Surface* picProgress1 = nullptr;  // unit marks, 1 x 14 units
    Surface* picProgress2 = nullptr;  // lesson marks, 1 x 10 units
    Surface* picLegend = nullptr;
    QLabel* lblStudent = nullptr;
    QLabel* lblTestPassPercent = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuRecords = nullptr;
    QAction* mnuRecordsStudents = nullptr;
    QAction* mnuRecordsRecords = nullptr;
    QAction* mnuRecordsSessionSee = nullptr;
    QAction* mnuRecordsSessionClear = nullptr;
    QAction* mnuRecordsProgress = nullptr;
    QMenu* mnuDiagnostics = nullptr;
    QAction* mnuDiagnosticsTest = nullptr;
    QAction* mnuDiagnosticsResults = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpProgramOverview = nullptr;
    QAction* mnuHelpProgramTour = nullptr;
    QAction* mnuHelpSeparator2 = nullptr;
    QAction* mnuHelpTechSupport = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // Fills the lessons list and the unit labels for the selected unit.
    void DisplayLessonData();
    // Shows who is signed in now: the name, the progress marks and their
    // controls (after a new sign-in).
    void ShowSignedInStudent();
    // The controls and menus exist. The sign-in runs in the middle of the
    // start-up, before they are built.
    bool controlsBuilt() const { return controlsBuilt_; }

    // The menu's handlers, callable as a click would call them.
    void cmdStart_Click();
    void Form_KeyPress(int keyCode);
    void mnuRecordsSessionClear_Click();
    void mnuRecordsProgress_Click();
    void Form_Activate();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenuBar* menuBar_ = nullptr;
    bool controlsBuilt_ = false;
    bool loading_ = true;  // the start-up (Form_Load) has not ended

    void createControls();
    void createMenus();
    void Form_Load();
    // The signed-in student's name and progress; `waiting` runs once before
    // the progress read pauses for a locked RECORDS.DAT.
    void showStudent(const std::function<void()>& waiting = {});
    // The progress controls and the units and lessons lists.
    void showLists();
    void activateOnceShown();
    void FillUnitsList();
    void alignProgressColumn();
    void ShowLorixCharsDisplay();
};

// The menu window, created (running the start-up) on first use.
MenuWindow& frmMenu();
bool frmMenuLoaded();
// The menu window is there with its controls: what the records change may
// be shown on it. Until then its start-up shows the state it finds.
bool frmMenuBuilt();
// Destroys the menu window without ending the program (tests).
void unloadFrmMenu();

// Shows or hides the progress column, legend and passing percentage by
// gRecordKeepingEnabled and gShowProgressCodes.
void ShowProgressControls();

// The reserved key code that opens the developer documentation.
inline constexpr int kDocumentationKeyCode = 233;

}  // namespace corvanta
