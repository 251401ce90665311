/*
 * Carries a multiple-choice question from printing to scoring. picAnswerShowChoices shuffles the
 * choices into the boxes, picAnswerWaitForChoice waits for a box to be picked, and
 * picAnswerCheckChoice scores it with the same ChoiceOrder, which the caller must keep between the
 * calls. Outside a test the check updates the practice counters and shows feedback; in a test it
 * stores letters, moves to the next problem and saves the record after the last one. gChoiceCount
 * marks a question as open until the check closes it.
 */
#include "lesson_flow/multiple_choice.h"

#include "lesson_window/lesson_mode.h"

#include "lesson_flow/answer_box_text.h"
#include "lesson_flow/answer_boxes.h"
#include "lesson_flow/feedback.h"
#include "lesson_flow/lesson_modes.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/helpers.h"
#include "lesson_window/lesson_wait.h"
#include "lesson_window/markup.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "records/activity_records.h"

#include <QLabel>

namespace corvanta {
namespace {

// Boxes count from 1, so box 3 gives "C".
Text letterOf(int box) { return Text(1, static_cast<char>('A' + box - 1)); }

void printChoice(int box, const Text& text)
{
    auto& e = engine();
    // The font call is skipped for Courier New at 20, the one combination treated as already in
    // place.
    if (e.gAnswerFontSize != 20 || e.gAnswerFontName != "Courier New")
        picAnswerSetFont(box, e.gAnswerFontName, true, e.gAnswerFontSize);
    picAnswerLocate(box, 12, 55);
    // The offset is still set while the print position is placed and is cleared before printing,
    // so the caller has to restore it for each box.
    e.gAnswerBoxOffset = 0;
    picAnswervoPrintExponentExpression(box, SuperscriptCodesToCarets(text), 14);
}

void endQuestion()
{
    // Zero marks that no question is open; the next wait then works out the count itself if no
    // choices were shown first.
    engine().gChoiceCount = 0;
    frmQM().lblSelect->hide();
}

}  // namespace

// Copies entries 1 to 5 into the table form; entry 0 of the array is not used.
void picAnswerShowChoices(int kind, const std::array<Text, 6>& choices, ChoiceOrder& order, int correct)
{
    ChoiceTexts texts;
    for (int i = 1; i <= 5; ++i)
        texts[i] = choices[static_cast<std::size_t>(i)];
    picAnswerShowChoices(kind, texts, order, correct);
}

void picAnswerShowChoices(int kind, const ChoiceTexts& choices, ChoiceOrder& order, int /*correct*/)
{
    auto& e = engine();
    // The sign of kind matters to the shuffle but not to the layout: size 1 has four boxes, other
    // sizes have five.
    const int size = kind < 0 ? -kind : kind;
    e.gChoiceCount = size == 1 ? 4 : 5;
    if (e.gAnswerParamsSet != 1)
        fatalEnd(QStringLiteral("SUB picAnswerSetParameters was not called"));
    picAnswerLayout();
    ShuffleAnswerOrder(kind, order);

    // The cast drops any fraction. The value is saved because printing a choice resets the offset
    // to 0.
    const double keptOffset = static_cast<int>(e.gAnswerBoxOffset);
    for (int i = 1; i <= 4; ++i) {
        e.gAnswerBoxOffset = keptOffset;
        printChoice(i, choices[order[i]]);
    }
    e.gAnswerBoxOffset = keptOffset;
    if (size != 1) {
        // Size 2 puts a fixed sentence in box 5 in its own font, which is restored afterwards;
        // larger sizes print a fifth choice there.
        if (size == 2) {
            picAnswerLocate(5, 12, 55);
            e.gAnswerBoxOffset = 0;
            picAnswerSetFont(5, "Times New Roman", true, 18);
            picAnswervoPrint(5, "None of the above");
            picAnswerRestoreLorixFont(5);
        } else {
            printChoice(5, choices[order[5]]);
        }
    }
}

int picAnswerWaitForChoice(int kind)
{
    auto& e = engine();
    if (e.gChoiceCount == 0)
        e.gChoiceCount = (kind == 1 || kind == -1) ? 4 : 5;
    LessonWindow& w = frmQM();
    w.lblSelect->show();
    w.lblSelect->raise();
    // A leave or re-run request that came before the wait is not swallowed:
    // it ends the wait at once.
    e.gAnswerChoice = 0;
    if (e.gTestCounter > 0) {
        Delay(0.5);
        e.gTestCounter = e.gTestCounter - 1;
        RerunPracticeForTesting();
    }
    // When a rerun or leave request ends the wait without a pick, the result is 0.
    // picAnswerCheckChoice ends the program on 0, so callers must handle that case first.
    WaitInLessonWindow([&e] { return e.gAnswerChoice != 0 || e.gRerunLesson == 1 || e.gLeaveLesson == 1; });
    return e.gAnswerChoice;
}

std::optional<ResultOption> picAnswerCheckChoice(int answer, int correct, const ChoiceOrder& order)
{
    auto& e = engine();
    // Adds the three conditions as 0 or 1; more than one active test leaves no clear place to
    // store the answer.
    const int tests = (e.gUnitTest.Active == 1) + (e.gLessonTest.Active == 1) + (e.gDiagnostic.Active == 1);
    if (tests > 1)
        fatalEnd(QStringLiteral("Not clear if you are doing a test or not"));
    if (answer < 1 || answer > 5)
        fatalEnd();

    if (tests == 0) {
        e.gRetryAttempt = CurrentLessonMode() == LessonMode::TryAgain ? 1 : 0;
        // order maps a box to the number of the choice printed in it. If order[2] is 4 and correct
        // is 4, picking box 2 is right.
        const bool right = order[answer] == correct;
        // A second try leaves both counters alone, so a problem counts once, with its first
        // answer.
        if (e.gRetryAttempt == 0) {
            if (right)
                e.gProblemsCorrect = e.gProblemsCorrect + 1;
            e.gProblemsAttempted = e.gProblemsAttempted + 1;
            frmQM().lblPracticeResults->setText(QString::fromStdString(PracticeResultsCaption()));
            frmQM().lblPracticeResults->adjustSize();
        }
        // The problem is answered: a replay from now on is a "try again".
        e.gPracticeReplayMode = 0;
        const ResultOption option = ShowFeedback(right ? FeedbackVerdict::Correct : FeedbackVerdict::Incorrect);
        endQuestion();
        return option;
    }

    int correctBox = 0;
    // Searches the order the other way, from choice to box: with correct 4 and order[2] equal to
    // 4, the correct letter is B.
    for (int i = 1; i <= 5 && correctBox == 0; ++i)
        if (order[i] == correct)
            correctBox = i;
    if (correctBox == 0)
        fatalEnd();
    const Text right = letterOf(correctBox), chosen = letterOf(answer);

    if (e.gUnitTest.Active == 1) {
        e.gUnitTestTable(e.gUnitTest.Problem, 3) = right;
        e.gUnitTestTable(e.gUnitTest.Problem, 4) = chosen;
        endQuestion();
        e.gUnitTest.Problem = e.gUnitTest.Problem + 1;
        // Problem has just moved on, so passing the count means the last answer is in and the
        // matches can be totalled.
        if (e.gUnitTest.Problem > e.gUnitTestProblemCount) {
            e.gProblemsAttempted = e.gUnitTestProblemCount;
            e.gChapterTestStatus = 3;
            int matches = 0;
            for (int i = 1; i <= e.gUnitTestProblemCount; ++i)
                matches += e.gUnitTestTable(i, 4) == e.gUnitTestTable(i, 3) ? 1 : 0;
            e.gProblemsCorrect = matches;
            SaveTestRecord();
        }
    } else if (e.gLessonTest.Active == 1) {
        e.gLessonTestAnswers(e.gLessonTest.Problem, 1) = right;
        e.gLessonTestAnswers(e.gLessonTest.Problem, 2) = chosen;
        endQuestion();
        e.gLessonTest.Problem = e.gLessonTest.Problem + 1;
        // Reaching 6 means all five answers are stored.
        if (e.gLessonTest.Problem == 6) {
            e.gProblemsAttempted = 5;
            int matches = 0;
            for (int i = 1; i <= 5; ++i)
                matches += e.gLessonTestAnswers(i, 1) == e.gLessonTestAnswers(i, 2) ? 1 : 0;
            e.gProblemsCorrect = matches;
            SaveTestRecord();
        }
    } else {
        // Here the correct letter goes in column 4 and the chosen one in column 3, the reverse of
        // the unit-test table.
        e.gDiagnosticTable(e.gDiagnostic.Problem, 4) = right;
        e.gDiagnosticTable(e.gDiagnostic.Problem, 3) = chosen;
        endQuestion();
        e.gDiagnostic.Problem = e.gDiagnostic.Problem + 1;
        if (e.gDiagnostic.Problem > e.gDiagnosticCount) {
            e.gDiagnosticState = 2;
            SaveDiagnosticRecord(e.gDiagnosticRecordPos);
        }
    }
    // In a test no feedback is shown, so there is no option to return.
    return std::nullopt;
}

ResultOption ShowProblemOptions()
{
    // What follows an explanation is a choice, not a replay of it.
    engine().gPracticeReplayMode = 0;
    return ShowFeedback(FeedbackVerdict::None);
}

int InputLetterChoice(int n)
{
    const int count = n < 0 ? -n : n;
    // Code 64 comes just before "A", so a count of 4 gives "D".
    const std::string last(1, static_cast<char>(64 + count));
    for (;;) {
        const auto reply = Dialogs::instance().input(
            QStringLiteral("Enter a letter from A to %1").arg(QString::fromStdString(last)), QString(), QString());
        const std::string text = reply ? reply->toUpper().toStdString() : std::string();
        // A cancelled or empty reply sorts before "A", so it beeps and asks again; there is no way
        // out without a letter.
        if (text > last || text < "A") {
            Dialogs::instance().beep();
            continue;
        }
        // Turns the first letter into its number, so "c", upper-cased to "C", returns 3.
        return static_cast<unsigned char>(text[0]) - 64;
    }
}

}  // namespace corvanta
