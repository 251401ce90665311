#pragma once
#include "lessons/frame/lesson_frame.h"
#include "lessons/unit6/Reconciling_Bank_Statements.h"

namespace corvanta::unit6 {

// The lesson "Reconciling Bank Statements": a reconciliation statement with
// the register's and the bank's figures; the student says whether the new
// balance and the adjusted statement balance agree ("Yes" or "No"), and the
// explanation works out both on the form.
class ReconcilingBankStatementsLesson : public lessons::GeneratedLesson<ReconciliationGenerator> {
public:
    ReconcilingBankStatementsLesson() : GeneratedLesson({.title = kReconcilingTitle,
                                                         .screenCount = 5,
                                                         .answerLayout = {.layout = 2, .row = 17.5, .col1 = 9, .col2 = 23, .col3 = 0, .boxWidth = 10,
                                                                          .boxHeight = 50, .gap = 27},
                                                         .closingConceptScreen = true}) {}

protected:
    void PrintProblem() override;
    void WorkedSolution() override;
    void ConceptScreen(int k) override;
    void ShowAnswerBoxes(const ChoiceSet& choices, ChoiceOrder& order) override;

private:
    // A comment in the wiper box, then the pause.
    void Say(const Text& comment);
    // A worked line at row 17, then the pause.
    void ShowWorkLine(const Text& line);
};

// The reconciliation statement of a problem on form canvas 1, rows 7 to 15:
// its labels, rules and the given figures in red.
void DrawReconciliationStatement(const ReconciliationProblem& p);
// The amount's cell text at (x, y), then `suffix`: a text longer than the
// cell's six columns starts further left so that it ends at the same edge.
void PrintReconciliationCell(double x, double y, Money amount, const Text& suffix = {});
// Where a cell text of `columns` columns starts so that it ends where six
// columns from x end, for a character width of `charWidth` form units.
double CellStart(double x, int columns, double charWidth);

}  // namespace corvanta::unit6
