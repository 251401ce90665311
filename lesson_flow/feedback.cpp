/*
 * Opens the answer dialog with or without a verdict and hands the student's choice back as a
 * ResultOption; testing raises the Practice tab.
 */
#include "lesson_flow/feedback.h"

#include "lesson_window/frmQM.h"
#include "lesson_window/lesson_dialogs.h"

namespace corvanta {

ResultOption ShowFeedback(FeedbackVerdict verdict)
{
    if (verdict == FeedbackVerdict::None)
        frmCorrectShowOptionsOnly();
    else
        frmCorrectShowVerdict(verdict == FeedbackVerdict::Correct);
    return static_cast<ResultOption>(frmCorrectShowModal());
}

void RerunPracticeForTesting() { frmQM().picNav_Click(3); }

}  // namespace corvanta
