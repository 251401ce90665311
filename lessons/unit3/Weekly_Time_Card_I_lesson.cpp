/*
 * Presents the lesson on reading a weekly time card: an introduction, the problem with its card,
 * and a working for one day or the whole week. GenerateProblem has to run before PrintProblem,
 * which draws from the copy in card_.
 */
#include "lessons/unit3/Weekly_Time_Card_I_lesson.h"

#include "lessons/unit3/time_card_form.h"

namespace corvanta::unit3 {

void WeeklyTimeCardILesson::GenerateProblem()
{
    // The base call fills problem_, so the card can be copied only after it.
    GeneratedLesson::GenerateProblem();
    card_ = problem_.card;
}

void WeeklyTimeCardILesson::PrintProblem()
{
    Locate(4, 1);
    WordWrap38(WeeklyTimeCardIProblemText(problem_));
    DrawTimeCard(card_, 8, 8);
}

void WeeklyTimeCardILesson::ConceptScreen(int)
{
    Locate(3, 1);
    WordWrap38("If you are paid an hourly rate, your employer will generally require you "
               "to keep track of your hours on a \\ctime card\\z.");
    EndOfStep();
    const char* steps[] = {
        "A time card shows the time you arrived at work and the time you left work.",
        "The hours worked for each day are then computed on this time card.",
        "At the end of the pay period, all your daily hours are added up to arrive at your total hours worked.",
        "Because one week is a typical pay period for hourly workers, we will examine \\cweekly time cards\\z in "
        "this lesson."};
    for (const char* text : steps) {
        ParagraphStep(text);
    }
}

void WeeklyTimeCardILesson::WorkedSolution()
{
    ShowWiperBox(19.6, 5.4);
    ExplainTimeNotation();
    // The same kind number selects the answer in CorrectTotal, so a new kind needs a branch in
    // both places. Kind 0, the value of a problem not yet drawn, ends in ImpossibleState.
    if (problem_.TimeCardProblemKind == 1)
        ExplainDayHours(problem_.AskedDay, true);
    else if (problem_.TimeCardProblemKind == 2)
        ExplainWeekHours(0.5, true);
    else
        ImpossibleState("a time-card problem of no kind");
}

CORVANTA_REGISTER_LESSON_CLASS(WeeklyTimeCardILesson, kWeeklyTimeCardITitle);

}  // namespace corvanta::unit3
