/*
 * Keeps the one EngineState block and gives it its values at set moments of a run. engine() hands
 * out the block that instance() creates on first use, and resetEngineState puts a new one in its
 * place. The methods overwrite only the fields their moment concerns; the rest carry over.
 */
#include "lesson_window/engine_state.h"

#include "platform/clock.h"

#include <memory>

namespace corvanta {
namespace {
std::unique_ptr<EngineState>& instance()
{
    static auto state = std::make_unique<EngineState>();
    return state;
}
}  // namespace

EngineState& engine() { return *instance(); }

// The old block is destroyed here, so a reference taken from engine() earlier must not be used
// afterwards.
void resetEngineState() { instance() = std::make_unique<EngineState>(); }

void EngineState::applyStartupDefaults(const Text& dataPath)
{
    gAnimSpeed = 1;
    // Speed 1 and this delay belong together, as in optAnimSpeed_Click.
    gAnimStepDelay = 0.005;
    gMaxCol = 40;
    gShowProgressCodes = -1;
    gTestPassingPercent = 60;
    gRecordKeepingEnabled = 1;
    gDataPath = dataPath;
}

void EngineState::initLessonMetrics()
{
    gRowHeight = 25;
    gColWidth = 16;
    gLeftMargin = 16;
    gTopMargin = 5;
    gWbLeftMargin = 16;
    gWbTopMargin = 5;
    guLeftMargin = 16;
    guTopMargin = 5;
    gAnswerChoice = 0;
    gContinue = 0;
    gRerunLesson = 0;
    gLeaveLesson = 0;
}

void EngineState::startActivity(int unitNum, int lessonNum, long startTimeOfDay, bool unitTest, bool diagnostic)
{
    gSection = diagnostic ? 6 : 0;
    gSmallArrowheads = 0;
    gActivityStartTime = startTimeOfDay;
    gActivityStartMono = monotonicSeconds();
    gPrevSectionText.clear();
    gRetryAttempt = 0;
    gProblemsAttempted = 0;
    gProblemsCorrect = 0;
    gUnitNum = unitNum;
    gLessonNum = lessonNum;
    gScreenNum = 0;
    gNonLorixWordWrapReady = 0;
    gLessonHasRules = 0;
    gRulesShown = 0;
    gExamplesInARow = 0;
    gExamplesShown = 0;
    if (unitTest) {
        gUnitTest.Active = 1;
        gChapterTestStatus = 0;
    }
    if (diagnostic)
        gDiagnosticState = 0;
}

void EngineState::beforeLessonCall()
{
    gChoiceCount = 0;
    gRerunLesson = 0;
    gDelaying = 0;
}

void EngineState::clearTestState()
{
    // gDiagnostic is not among them and keeps its run.
    gLessonTest = {};
    gUnitTest = {};
    gChapterTestStatus = 0;
}

}  // namespace corvanta
