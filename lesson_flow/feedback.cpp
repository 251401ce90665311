#include "lesson_flow/feedback.h"

#include "lesson_window/frmQM.h"
#include "lesson_window/lesson_dialogs.h"

namespace corvanta {

void ShowFeedback(FeedbackVerdict verdict)
{
    if (verdict == FeedbackVerdict::None)
        frmCorrectShowOptionsOnly();
    else
        frmCorrectShowVerdict(verdict == FeedbackVerdict::Correct);
    frmCorrectShowModal();
}

void RerunPracticeForTesting() { frmQM().picNav_Click(3); }

}  // namespace corvanta
