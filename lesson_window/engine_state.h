#pragma once
#include <array>
#include <string>

#include "platform/event_wait.h"

namespace corvanta {

// Text as the lessons and data files hold it: Windows-1252 bytes, with codes
// 127-255 of lesson text naming characters of the lesson font.
using Text = std::string;

// An int whose every write wakes the event loop a lesson is waiting in, for
// the flags that end a wait (continue, leave, re-run, answer choice, ready).
class WakeInt {
public:
    constexpr WakeInt(int v = 0) : value_(v) {}
    WakeInt& operator=(int v)
    {
        value_ = v;
        wakeWaits();
        return *this;
    }
    constexpr operator int() const { return value_; }

private:
    int value_;
};

// A 1-based table with fixed bounds, indexed exactly as the lessons index it.
template <typename T, int Lo, int Hi>
struct Table1 {
    std::array<T, Hi - Lo + 1> cells{};
    T& operator[](int i) { return cells.at(static_cast<std::size_t>(i - Lo)); }
    const T& operator[](int i) const { return cells.at(static_cast<std::size_t>(i - Lo)); }
    void clear() { cells.fill(T{}); }
};

template <typename T, int RLo, int RHi, int CLo, int CHi>
struct Table2 {
    std::array<T, (RHi - RLo + 1) * (CHi - CLo + 1)> cells{};
    T& operator()(int r, int c) { return cells.at(index(r, c)); }
    const T& operator()(int r, int c) const { return cells.at(index(r, c)); }
    void clear() { cells.fill(T{}); }

private:
    static std::size_t index(int r, int c)
    {
        if (r < RLo || r > RHi || c < CLo || c > CHi)
            return cells_size();  // out of bounds: at() throws
        return static_cast<std::size_t>((r - RLo) * (CHi - CLo + 1) + (c - CLo));
    }
    static constexpr std::size_t cells_size() { return (RHi - RLo + 1) * (CHi - CLo + 1); }
};

// What the lesson test, the unit test and the diagnostic test each keep of
// their run: whether it runs, the problem being asked (from 1) and, for the
// two tests with a results window, the problem under review and whether its
// explanation was asked for.
struct TestRun {
    int Active = 0;  // 1-flag
    int Problem = 0;
    int ReviewProblem = 0;
    int ReviewExplain = 0;  // 1-flag
};

// The one block of state through which the lesson window, the lesson
// procedures, the engine routines, the dispatcher and the records talk.
// Flags keep their own style: 1-flags are 1/0, -1-flags are -1/0.
struct EngineState {
    // --- Group 1: lesson loop and window flags ---
    Text gLessonTitle;
    Text gDispatchTitle;
    int gLessonMode = 0;
    WakeInt gContinue;         // 1-flag
    WakeInt gLeaveLesson;      // 1-flag
    WakeInt gRerunLesson;      // 1-flag
    WakeInt gAnswerChoice;     // 0 none, 1-5 for A-E
    int gFeedbackChoice = 0;   // the feedback dialog's option (ResultOption 1-5); 0 none
    int gSection = 0;
    WakeInt gLessonWindowReady;  // 1-flag
    double gWaitStartTime = 0;   // monotonic seconds when the latest pause began
    int gDelaying = 0;           // 1-flag
    int gAnimating = 0;          // 1-flag
    int gScreenCount = 0;
    int gScreenNum = 0;
    int gAtFirstStep = 0;  // 1-flag
    int gNavOption5 = 0, gNavOption6 = 0, gNavOption7 = 0, gNavOption8 = 0, gNavOption9 = 0,
        gNavOption10 = 0;  // -1-flags
    int gDrawingSubIndex = 0;
    int gExamplesInARow = 0;
    int gExamplesShown = 0;
    int gLessonHasRules = 0;  // -1-flag
    int gRulesShown = 0;      // -1-flag
    int gNavBarHidden = 0;    // -1-flag
    int gTestCounter = 0;

    // --- Group 2: problems, answers and tests ---
    double gPI = 3.14159265359;
    int gChoiceCount = 0;
    int gProblemsAttempted = 0;
    int gProblemsCorrect = 0;
    int gRetryAttempt = 0;  // 1-flag
    int gProblemSeed = 0;
    int gExampleReplay = 0;   // 1-flag
    int gTryAgain = 0;        // 1-flag
    int gExplainProblem = 0;  // 1-flag
    TestRun gLessonTest;
    Table1<int, 1, 5> gLessonTestSeeds;
    Table2<Text, 1, 5, 1, 2> gLessonTestAnswers;
    TestRun gUnitTest;
    int gChapterTestStatus = 0;
    int gChapterTestType = 0;
    int gUnitTestLessonCount = 0;
    int gUnitTestProblemsPerLesson = 0;
    int gUnitTestProblemCount = 0;
    Table2<Text, 1, 30, 1, 6> gUnitTestTable;
    TestRun gDiagnostic;
    int gDiagnosticCount = 30;
    Table2<Text, 1, 30, 1, 4> gDiagnosticTable;
    int gDiagnosticState = 0;
    int gDiagnosticEndedEarly = 0;  // 1-flag
    int gDiagnosticRecordPos = 0;
    int gPracticeReplayMode = 0;  // practice mode a rules replay returns to (2 until answered, 3); 0 none

    // Answer-box parameters.
    Table1<int, 1, 5> gAnswerBoxX;
    Table1<int, 1, 5> gAnswerBoxY;
    int gAnswerLayout = 0;
    Table1<double, 1, 7> gAnswerParam;  // the seven position and size parameters
    Text gAnswerFontName;
    double gAnswerFontSize = 0;
    double gAnswerBoxOffset = 0;
    int gAnswerParamsSet = 0;  // 1-flag

    // --- Group 3: student identity, data folder, counters and course tables ---
    Text gDataPath;
    Text gClassName;
    Text gStudentName;
    int gClassNum = 0;
    int gStudentNum = 0;
    Text gStudentPassword;
    int gRecordKeepingEnabled = 0;  // 1-flag
    int gUnitNum = 0;
    int gLessonNum = 0;
    long gActivityStartTime = 0;  // seconds since midnight, whole
    double gActivityStartMono = -1;  // monotonic seconds at the activity's start; -1 when not noted
    Text gPrevSectionText;
    Table1<Text, 1, 99> gClassList;
    Table1<Text, 1, 99> gStudentList;
    Table1<Text, 1, 100> gSessionRecords;
    int gSessionRecordCount = 0;
    int gTestPassingPercent = 0;
    int gShowProgressCodes = 0;  // -1-flag
    int gDialogAccepted = 0;     // -1-flag
    Text gEnteredName;

    // Course tables (filled by the shell at start-up).
    int gUnitCount = 0;
    Table1<Text, 1, 20> gUnitName;
    Table1<Text, 1, 20> gUnitShortName;
    Table1<int, 1, 20> gEntryCount;
    Table2<Text, 1, 20, 1, 20> gCatalogTitle;
    Table2<Text, 1, 20, 1, 20> gCatalogShortTitle;
    Text gDiagRecord;  // 72-character record buffer

    // --- Group 4: text, drawing and animation state ---
    int gColWidth = 0, gRowHeight = 0;
    int gLeftMargin = 0, gTopMargin = 0;
    int gWbLeftMargin = 0, gWbTopMargin = 0;
    int guLeftMargin = 0, guTopMargin = 0;
    int gCurX = 0, gCurY = 0;
    int gLocateX = 0, gLocateY = 0;
    double gCurCol = 0, gCurRow = 0;
    int gWbCurX = 0, gWbCurY = 0;
    double gWbCurCol = 0, gWbCurRow = 0;
    int gWbCols = 0, gWbRows = 0;
    int gMaxCol = 0;
    int gForeColor = 0;
    int gLessonBackColor = 0;
    int gWbForeColor = 0, gWbBackColor = 0;
    int gDontEraseBackground = 0;    // 1-flag
    int gWbDontEraseBackground = 0;  // 1-flag
    int gNoNewLine = 0;              // 1-flag
    int gIndentOn = 0;               // 1-flag
    double gIndentCol = 0;
    int gNarrowOn = 0;  // 1-flag
    double gNarrowWidth = 0;
    Text gWrapPiece, gWrapLookAhead; int gWrapPieceIsExponent = 0, gWrapSplitMode = 0, gWrapSpaceBefore = 0, gWrapSpaceBefore2 = 0;
    int gWbWrapExtraGap = 0, guResetFlag = 0;
    int gNonLorixWordWrapReady = 0;  // -1-flag
    Table1<double, 1, 2> gControlCenter;
    int gDrawOnce = 0;
    Table2<double, 1, 10, 1, 2> gPoly;  // voDrawPoly corners: row, column
    std::array<int, 8> gArrowheadPoints{};
    int gSmallArrowheads = 0;  // -1-flag
    int gAnimSpeed = 0;
    double gAnimStepDelay = 0;
    Table1<int, 1, 4> gTransparentImageArea;
    Text gReasonStatementNum, gReasonText;  // shown by the reasons window; nothing assigns them

    // --- Group 5: environment ---
    long gScreenDPI = 0;
    Text gWindowsVersion;
    int gMenuActivated = 0;
    int gOpenDocs = 0;  // -1-flag

    // Lifecycle moments. Program start: the block is new (see resetEngineState).
    // The menu window's load step.
    void applyStartupDefaults(const Text& dataPath);
    // Every load of the lesson window (the metrics part is InitLessonMetrics).
    void initLessonMetrics();
    // Start of an activity; unitTest and diagnostic pick the extra values.
    void startActivity(int unitNum, int lessonNum, long startTimeOfDay, bool unitTest, bool diagnostic);
    // Before each call of the lesson procedure.
    void beforeLessonCall();
    // Every test-ending action clears the lesson test's and the unit test's runs
    // and the unit test's status together.
    void clearTestState();
};

// The one instance for the whole run.
EngineState& engine();
// Gives a fresh block (program start; tests between cases).
void resetEngineState();

}  // namespace corvanta
