#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit7/Passbooks.h"

namespace corvanta::unit7 {

// What the Passbooks and Account Statements lessons share: the savings
// forms' canvas with its red values, and the worked solution that slides the
// old balance and the sums of interest, deposits and withdrawals into the
// formula of the new balance.
class EntryTableLesson : public lessons::LessonFrame {
protected:
    using LessonFrame::LessonFrame;

    // The worked steps on the form's entries; `form` names it in the first
    // comment ("passbook", "statement").
    void BalanceWalkthrough(const EntryTable& table, const char* form);

private:
    void SumOfKind(const EntryTable& table, EntryKind kind);
};

// Places the savings form canvas under the question (rows 7 to 13, 38
// columns from column 2), scaled top to bottom down, Courier New bold 10,
// with the depositor line at (x, y). Hidden until FinishEntryForm.
void PrepareEntryForm(double top, double bottom, double x, double y);
// The form's values in red, Courier New bold 11; then black, and the canvas shown.
void FinishEntryForm(const std::vector<FormEntry>& values);

void DrawPassbook(const EntryTable& table);

class PassbooksLesson : public lessons::GeneratedLesson<PassbookGenerator, EntryTableLesson> {
public:
    PassbooksLesson() : GeneratedLesson({.title = kPassbooksTitle,
                                         .screenCount = 2,
                                         .answerLayout = lessons::StandardAnswerLayout(16),
                                         .closingConceptScreen = true}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override { BalanceWalkthrough(problem_, "passbook"); }
    void ConceptScreen(int k) override;
};

}  // namespace corvanta::unit7
