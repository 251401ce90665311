#include "lesson_flow/lesson_modes.h"

#include "lesson_flow/choice_generation.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "platform/fatal.h"
#include "platform/random.h"
#include "records/activity_records.h"

#include <QFrame>
#include <QLabel>

namespace corvanta {
namespace {

int drawSeed() { return static_cast<int>(Random::program().next() * 32767.0f); }


void showSectionTabs()
{
    auto& e = engine();
    LessonWindow& w = frmQM();
    if (e.gNavBarHidden == -1) {
        w.fraNav->hide();
        return;
    }
    w.fraNav->show();
    for (int i = 1; i <= 4; ++i) {
        Surface* tab = w.picNav[i];
        const QImage& picture = w.picHoldImage[i == e.gSection ? i : i + 4];
        if (!picture.isNull()) {
            tab->blit(0, 0, picture.width(), picture.height(), picture, 0, 0);
            tab->refresh();
        }
        tab->show();
    }
}

}  // namespace

std::string PracticeResultsCaption()
{
    const auto& e = engine();
    return " Practice Probs Attempted: " + std::to_string(e.gProblemsAttempted) +
           "  Correct: " + std::to_string(e.gProblemsCorrect) + " ";
}

void NewProblemSeed()
{
    Random::program().seedFromClock();
    engine().gProblemSeed = drawSeed();
}

void UseProblemSeed(int seed) { Random::program().seed(static_cast<std::uint32_t>(seed)); }

void MakeLessonTestSeeds()
{
    auto& seeds = engine().gLessonTestSeeds;
    Random::program().seedFromClock();
    for (;;) {
        for (int i = 1; i <= 5; ++i)
            seeds[i] = drawSeed();
        bool distinct = true;
        for (int i = 1; i <= 5; ++i)
            for (int j = i + 1; j <= 5; ++j)
                distinct = distinct && seeds[i] != seeds[j];
        if (distinct)
            return;
    }
}

void LessonModeSetup()
{
    auto& e = engine();
    if (e.gSection == 0)
        e.gSection = 1;
    if (e.gSection != 3 && e.gPrevSectionText == "3")
        SavePracticeRecord();

    showSectionTabs();
    LessonWindow& w = frmQM();
    if (e.gSection == 3) {
        if (e.gPrevSectionText != "3")
            w.lblPracticeResults->setText(QStringLiteral(" Practice Probs Attempted: 0  Correct: 0 "));
        else
            w.lblPracticeResults->setText(QString::fromStdString(PracticeResultsCaption()));
        w.lblPracticeResults->adjustSize();  // the label sizes itself to its text
        w.lblPracticeResults->show();
    } else {
        w.lblPracticeResults->hide();
    }
    if (e.gSection != 4) {
        w.lblTestProbNo1->hide();
        w.lblTestProbNo2->hide();
    }
    e.gPrevSectionText = std::to_string(e.gSection);

    // The Rules and Reminders button asks for a replay through gTryAgain. A
    // problem not yet answered, or an explanation, is shown again as it was
    // (a fresh problem stays counted); outside practice the request only
    // replays an example and must not linger into a later practice run.
    const int replayMode = e.gPracticeReplayMode;
    e.gPracticeReplayMode = 0;
    if (e.gSection != 3 && e.gTryAgain == 1) {
        e.gTryAgain = 0;
        if (e.gSection == 2)
            e.gExampleReplay = 1;
    }

    switch (e.gSection) {
    case 1:
        e.gLessonMode = static_cast<int>(LessonMode::ConceptScreens);
        if (e.gScreenNum == 0)
            e.gScreenNum = 1;
        break;
    case 2:
        e.gLessonMode = static_cast<int>(LessonMode::Example);
        if (e.gExampleReplay != 1)
            NewProblemSeed();
        UseProblemSeed(e.gProblemSeed);
        e.gExampleReplay = 0;
        break;
    case 3:
        if (e.gTryAgain == 1 && e.gExplainProblem == 1)
            fatalEnd();
        if (e.gTryAgain == 1 && (replayMode == 2 || replayMode == 3)) {
            e.gLessonMode = replayMode;
            if (replayMode == 3)
                w.lblPracticeResults->hide();
        } else if (e.gTryAgain == 1) {
            e.gLessonMode = static_cast<int>(LessonMode::TryAgain);
        } else if (e.gExplainProblem == 1) {
            e.gLessonMode = static_cast<int>(LessonMode::Explanation);
            w.lblPracticeResults->hide();
        } else {
            NewProblemSeed();
            e.gLessonMode = static_cast<int>(LessonMode::Practice);
        }
        UseProblemSeed(e.gProblemSeed);
        e.gTryAgain = 0;
        e.gExplainProblem = 0;
        if (e.gLessonMode == 2 || e.gLessonMode == 3)
            e.gPracticeReplayMode = e.gLessonMode;
        break;
    case 4:
        if (e.gLessonTestReviewProblem < 1) {
            UseProblemSeed(e.gLessonTestSeeds[e.gLessonTestProblem]);
            e.gLessonMode = static_cast<int>(LessonMode::LessonTest);
        } else {
            UseProblemSeed(e.gLessonTestSeeds[e.gLessonTestReviewProblem]);
            e.gLessonMode = e.gLessonTestReviewExplain == 1 ? 8 : 7;
        }
        break;
    case 5: {
        const bool review = e.gUnitTestReviewProblem >= 1;
        const int row = review ? e.gUnitTestReviewProblem : e.gUnitTestProblem;
        UseProblemSeed(static_cast<int>(NumericValue(e.gUnitTestTable(row, 2))));
        e.gLessonMode = !review ? 10 : (e.gUnitTestReviewExplain == 1 ? 12 : 11);
        break;
    }
    case 6:
        e.gLessonMode = static_cast<int>(LessonMode::Diagnostic);
        UseProblemSeed(static_cast<int>(NumericValue(e.gDiagnosticTable(e.gDiagnosticItem, 2))));
        break;
    default:
        fatalEnd();
    }
    if (e.gLessonMode < 1 || e.gLessonMode > 13 || e.gLessonMode == 5)
        fatalEnd();
}

}  // namespace corvanta
