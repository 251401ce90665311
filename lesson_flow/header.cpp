/*
 * Puts the shared print settings and the lesson window back to their starting state before a
 * lesson draws a screen, then brings back the controls that suit the run. Print settings are reset
 * first, then the one-screen fields of the engine and utility state, then panels and buttons are
 * hidden. What is shown afterwards depends on the lesson mode, so LessonModeSetup must already
 * have set it for this run.
 */
#include "lesson_flow/header.h"

#include "panels/utility_text.h"

#include "lesson_flow/answer_boxes.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/lesson_dialogs.h"
#include "lesson_window/lesson_mode.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "panels/panel_services.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace corvanta {
void Header(const Text& title)
{
    EngineState& e = engine();
    LessonWindow& w = frmQM();

    ResetDontEraseBackground();
    wbResetDontEraseBackground();
    wb2ResetDontEraseBackground();
    guResetDontEraseBackground();

    RestoreLorixFont();
    wbRestoreLorixFont();
    wb2RestoreLorixFont();
    guRestoreLorixFont();
    RestoreLessonBackColor();

    e.gDrawOnce = 0;
    e.gAnswerParamsSet = 0;
    e.gWbWrapExtraGap = 0;
    e.guResetFlag = 0;
    utilityState().guWrapExtraGap = 0;
    utilityState().wb2WrapExtraGap = 0;

    wbHide();
    wb2Hide();
    for (int i = 1; i <= 5; ++i) {
        w.picGraph2D[i]->hide();
        picCommentBoxHide(i);
        lblNotesHide(i);
        picGalleryImageHide(i);
        picAnswerRestoreLorixFont(i);
    }
    for (int i = 1; i <= 8; ++i)
        w.picTrigFunctions[i]->hide();
    for (int i = 0; i <= 10; ++i)
        w.cmdNavigate[i]->hide();
    // Must follow the loop, which hides all eleven buttons; button 3 is then the one left visible,
    // whatever the previous screen showed.
    w.cmdNavigate[3]->show();
    picPrintCellBoxHide();
    lstDrawingSubsHide();

    w.cmdShowRulesAndHints->hide();
    unloadFrmRulesAndHints();
    w.picRules1->hide();

    // This flag uses -1 for true, as gLessonHasRules and gRulesShown do below, so a test against 1
    // would miss it.
    w.fraNav->setVisible(e.gNavBarHidden != -1);
    w.picGeoProof1->hide();

    w.pnlLesson->cls();
    w.setWindowTitle(TextToQString(title));
    Locate(2, 1);

    // Lets the cleared panel be painted before the lesson starts its own drawing.
    w.pnlLesson->refresh();
    QCoreApplication::processEvents();

    w.fraAnimSpeed->setVisible(!AsksForAnswer(CurrentLessonMode()));

    // Only over a concept screen: a unit test's opening screen runs in the
    // same mode with no screen of its own, where "0 of 4" would mean nothing.
    if (ShowsConceptScreens(CurrentLessonMode()) && e.gScreenNum >= 1 && e.gScreenNum <= e.gScreenCount) {
        // With gScreenNum 2 and gScreenCount 4 the last line reads "2 of 4".
        w.lblScreenNumber->setText(QStringLiteral("Lesson\nConcept\nScreen\n%1 of %2").arg(e.gScreenNum).arg(e.gScreenCount));
        w.lblScreenNumber->show();
    } else {
        w.lblScreenNumber->hide();
    }

    if ((CurrentLessonMode() == LessonMode::TryAgain || CurrentLessonMode() == LessonMode::Practice) &&
        e.gLessonHasRules == -1) {
        w.cmdShowRulesandReminders->setText(e.gRulesShown == -1 ? QStringLiteral("Hide Rules and Reminders")
                                                                : QStringLiteral("Show Rules and Reminders"));
        w.cmdShowRulesandReminders->show();
    } else {
        w.cmdShowRulesandReminders->hide();
    }

    e.gNonLorixWordWrapReady = 0;
}

}  // namespace corvanta
