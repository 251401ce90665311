#pragma once
#include "lesson_window/frmQM.h"
#include "lessons/frame/problem_support.h"

#include "lesson_flow/choice_generation.h"

#include <vector>

namespace corvanta::lessons {

// The lesson procedure shared by the lessons of units 1 and 2. One object
// lives for one run of the procedure: the frame owns the flow (entry, the
// branch on the lesson mode, pauses, the answer step, tests, examples,
// concept screens and the ways out); a lesson derives from it and gives its
// values, its problem and its screens. Nothing of a run outlives the object,
// so leaving mid-solution leaves no problem state behind.
//
//   void RunLesson() { MyLesson lesson; lesson.Run(); }
class LessonFrame {
public:
    virtual ~LessonFrame() = default;

    // One run: returns when the run has ended by any way out; gRerunLesson
    // and gLeaveLesson then tell the dispatcher what follows.
    void Run();

protected:
    // --- What the lesson gives ---
    virtual Text LessonTitle() const = 0;
    virtual int ScreenCount() const = 0;
    virtual int LessonChoiceKind() const = 0;
    // The row of the problem heading (2; Order of Operations 1.8).
    virtual double HeadingRow() const { return 2; }
    // Entry steps before the lesson-mode setup (tables, flags).
    virtual void EntrySteps() {}
    // GenerateProblem then BuildChoices, for the question flow: keeps the
    // problem in the lesson object and fills ChoiceText and CorrectChoice.
    virtual void GenerateQuestion() = 0;
    // GenerateProblem alone, for the worked-solution flow.
    virtual void GenerateProblem() = 0;
    // The problem below the heading in the question flow.
    virtual void PrintProblem() = 0;
    // The steps of the worked solution, each ending with EndOfStep.
    virtual void WorkedSolution() = 0;
    // Concept screen k (1 to ScreenCount) after the frame's NewScreen.
    virtual void ConceptScreen(int k) = 0;

    // --- What the frame gives the lesson ---
    // The pause at the end of a step; in a worked solution it also acts on
    // the option buttons (which may end the solution or the run).
    void EndOfStep();
    void LocateRC();
    void NewScreen();
    // Anim (rp, cp, wd, ht, dr, ds, sp, er), a negative ds reversing dr.
    void AnimateValue();
    // A list of steps shown one per pause, each behind a filled box with a
    // hanging indent of 3: the newest in cyan, the one before it printed
    // again in white at its own row (rows[k] for item k + 1, from 0).
    void HighlightedSteps(const std::vector<Text>& items, const std::vector<double>& rows);

    // Print position and the rectangle AnimateValue moves.
    double rp = 0, cp = 0;
    int wd = 0, ht = 0, dr = 0, ds = 0, sp = 0, er = 0;

    // The answer-choice set of the question flow.
    int ChoiceKind = 0;
    ChoiceTexts ChoiceText;
    corvanta::ChoiceOrder ChoiceOrder;
    int CorrectChoice = 0;

    // Stores a generated choice set into the frame's names.
    void TakeChoices(const ChoiceSet& choices);

private:
    void ConceptScreens();
    void QuestionFlow();
    void WorkedSolutionFlow();
    void ShowChoices();
    void EndOfSolution();
    void ActOnResultOption();
    void ShowTestResults();
    void EndUnitTestItem();
    [[noreturn]] void ToExamples();
    [[noreturn]] void ToPractice();
    [[noreturn]] void EndRun();
};

// The frame's moves to another section and "Leave Lesson" use the lesson
// window's MoveToSection and LeaveLessonNow directly, not its click handlers
// (which drop clicks while busy or just after a pause began).
// "Would you like to see another example?": 1 Yes, 2 No.
int AskAnotherExample();

}  // namespace corvanta::lessons
