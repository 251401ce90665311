/*
 * Decides what kind of run the lesson is about to make and which problem it shows. LessonModeSetup
 * takes the section from the engine state, settles the practice record and the window's tabs and
 * labels against the previous section, then picks the mode and seeds the generator. One-shot
 * requests such as gTryAgain and gExplainProblem are consumed on the way, so they act on a single
 * run. The mode it leaves in gLessonMode steers the screen header and the answer handling that
 * follow.
 */
#include "lesson_flow/lesson_modes.h"

#include "lesson_flow/choice_generation.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/problem_seeds.h"
#include "platform/fatal.h"
#include "records/activity_records.h"

#include <QFrame>
#include <QLabel>

namespace corvanta {
namespace {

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
        // Pictures 1 to 4 are the selected look and 5 to 8 the unselected one. With gSection 2,
        // tab 2 takes picture 2 while tab 1 takes picture 5; in sections above 4 all four tabs
        // look unselected.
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

void LessonModeSetup()
{
    auto& e = engine();
    // Section 0 means none has been chosen yet, and the lesson then opens on its concept screens.
    if (e.gSection == 0)
        e.gSection = static_cast<int>(Section::ConceptScreens);
    const auto section = static_cast<Section>(e.gSection);
    const auto setMode = [&e](LessonMode mode) { e.gLessonMode = static_cast<int>(mode); };
    // The previous run's section, as text ("3" for practice).
    const Text practiceText = std::to_string(static_cast<int>(Section::Practice));
    // Compares with the section of the previous run, so this must come before gPrevSectionText is
    // overwritten further down.
    if (section != Section::Practice && e.gPrevSectionText == practiceText)
        SavePracticeRecord();

    showSectionTabs();
    LessonWindow& w = frmQM();
    if (section == Section::Practice) {
        // Entering practice from another section shows literal zeros; a further practice run shows
        // the running counters.
        if (e.gPrevSectionText != practiceText)
            w.lblPracticeResults->setText(QStringLiteral(" Practice Probs Attempted: 0  Correct: 0 "));
        else
            w.lblPracticeResults->setText(QString::fromStdString(PracticeResultsCaption()));
        w.lblPracticeResults->adjustSize();  // the label sizes itself to its text
        w.lblPracticeResults->show();
    } else {
        w.lblPracticeResults->hide();
    }
    if (section != Section::LessonTest) {
        w.lblTestProbNo1->hide();
        w.lblTestProbNo2->hide();
    }
    e.gPrevSectionText = std::to_string(e.gSection);

    // The Rules and Reminders button asks for a replay through gTryAgain. A
    // problem not yet answered, or an explanation, is shown again as it was
    // (a fresh problem stays counted); outside practice the request only
    // replays an example and must not linger into a later practice run.
    const auto replayMode = static_cast<LessonMode>(e.gPracticeReplayMode);
    // Read first, then cleared, so the remembered mode serves one run; the practice case sets it
    // again when it applies.
    e.gPracticeReplayMode = 0;
    if (section != Section::Practice && e.gTryAgain == 1) {
        e.gTryAgain = 0;
        if (section == Section::Examples)
            e.gExampleReplay = 1;
    }

    switch (section) {
    case Section::ConceptScreens:
        setMode(LessonMode::ConceptScreens);
        // A screen number already set is kept, so a rerun stays on the same concept screen.
        if (e.gScreenNum == 0)
            e.gScreenNum = 1;
        break;
    case Section::Examples:
        setMode(LessonMode::Example);
        // A replay skips the new seed, and the generator restarts from the old one, which gives
        // the same example again.
        if (e.gExampleReplay != 1)
            NewProblemSeed();
        UseProblemSeed(e.gProblemSeed);
        e.gExampleReplay = 0;
        break;
    case Section::Practice:
        if (e.gTryAgain == 1 && e.gExplainProblem == 1)
            fatalEnd(QStringLiteral("A practice run asked both to try again and to explain"));
        // Replaying an unanswered problem keeps its mode. For example, a run in Practice mode
        // stores Practice; if gTryAgain is then 1, the next run is Practice again with the same
        // seed. Once the answer check has cleared the stored mode, the same request gives TryAgain
        // instead.
        if (e.gTryAgain == 1 && (replayMode == LessonMode::Practice || replayMode == LessonMode::Explanation)) {
            setMode(replayMode);
            if (replayMode == LessonMode::Explanation)
                w.lblPracticeResults->hide();
        } else if (e.gTryAgain == 1) {
            setMode(LessonMode::TryAgain);
        } else if (e.gExplainProblem == 1) {
            setMode(LessonMode::Explanation);
            w.lblPracticeResults->hide();
        } else {
            // The one practice branch that draws a new problem; the others reuse gProblemSeed.
            NewProblemSeed();
            setMode(LessonMode::Practice);
        }
        UseProblemSeed(e.gProblemSeed);
        e.gTryAgain = 0;
        e.gExplainProblem = 0;
        // TryAgain is not remembered, since a replay of it comes out as TryAgain anyway.
        if (CurrentLessonMode() == LessonMode::Practice || CurrentLessonMode() == LessonMode::Explanation)
            e.gPracticeReplayMode = e.gLessonMode;
        break;
    case Section::LessonTest:
        // A review number below 1 means the test itself is running, so the seed comes from the
        // current problem. From 1 up, that earlier problem is rebuilt from its own seed.
        if (e.gLessonTest.ReviewProblem < 1) {
            UseProblemSeed(e.gLessonTestSeeds[e.gLessonTest.Problem]);
            setMode(LessonMode::LessonTest);
        } else {
            UseProblemSeed(e.gLessonTestSeeds[e.gLessonTest.ReviewProblem]);
            setMode(e.gLessonTest.ReviewExplain == 1 ? LessonMode::LessonTestExplanation : LessonMode::LessonTestReview);
        }
        break;
    case Section::UnitTest: {
        const bool review = e.gUnitTest.ReviewProblem >= 1;
        const int row = review ? e.gUnitTest.ReviewProblem : e.gUnitTest.Problem;
        // Column 2 holds the problem's seed as text. While problem 2 is reviewed, row 2 is read
        // whatever gUnitTest.Problem says.
        UseProblemSeed(static_cast<int>(NumericValue(e.gUnitTestTable(row, 2))));
        setMode(!review ? LessonMode::UnitTest
                        : (e.gUnitTest.ReviewExplain == 1 ? LessonMode::UnitTestExplanation : LessonMode::UnitTestReview));
        break;
    }
    case Section::Diagnostic:
        setMode(LessonMode::Diagnostic);
        UseProblemSeed(static_cast<int>(NumericValue(e.gDiagnosticTable(e.gDiagnostic.Problem, 2))));
        break;
    default:
        fatalEnd(QStringLiteral("A lesson run in section %1, which does not exist").arg(e.gSection));
    }
}

}  // namespace corvanta
