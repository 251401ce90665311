/*
 * Presents the withholding question on the lesson frame and explains it step by step. The table is
 * drawn low on the screen with the answer boxes and higher up in the explanation. Pay, table,
 * sentences and mark position all come from problem_ and the generator's helper functions, so the
 * screens do no tax arithmetic of their own.
 */
#include "lessons/unit5/Federal_Income_Tax_lesson.h"

#include "lessons/unit5/tax_lesson_steps.h"
#include "lessons/unit5/tax_table_drawing.h"

namespace corvanta::unit5 {

void FederalIncomeTaxLesson::PrintProblem()
{
    Locate(4, 1);
    WordWrap38(problem_.QuestionText);
}

void FederalIncomeTaxLesson::ShowAnswerBoxes(const ChoiceSet& choices, ChoiceOrder& order)
{
    DrawWithholdingTable(problem_.Table, 11.5);
    LessonFrame::ShowAnswerBoxes(choices, order);
}

void FederalIncomeTaxLesson::WorkedSolution()
{
    ShowCommentBox();
    CommentStep("First, let's identify the important information in this problem.");
    // Pay and allowances share row 12 so that one 40-column slide can carry both: a pay such as
    // $123.45 fills columns 2 to 20, and the allowances fill 26 to 39.
    LocateRC(12, 2);
    voPrint(FederalGrossPayLine(problem_));
    EndOfStep();
    Locate(12, 26);
    voPrint(FederalAllowancesLine(problem_));
    EndOfStep();
    CommentStep("To solve this problem we will need to use a federal income tax table.");
    CommentStep(FederalTableComment(problem_));
    // The pay and allowances line slides up over the question.
    Anim(12, 1, 40, 1, 1, 8, 100, 1);
    // The slide has taken the given values from row 12 to row 4, so the table can use the space
    // below them.
    DrawWithholdingTable(problem_.Table, 8);
    EndOfStep();
    CommentStep("First, let's look under the heading ~Wages~ and find the row with the correct range.");
    CommentStep(FederalColumnComment(problem_));
    CommentStep("Now we find the number at the intersection of the row and column.  This will be our federal income "
            "tax.");
    // The mark goes on the table's canvas, so the table must already be drawn.
    MarkWithholdingCell(FederalMarkX(problem_), FederalMarkY(problem_));
    EndOfStep();
    CommentStep(FederalAnswerComment(problem_));
}

void FederalIncomeTaxLesson::ConceptScreen(int k)
{
    LocateRC(3, 1);
    switch (k) {
    case 1:
        WordWrap38("Employers are required by law to withhold part of each employee's pay for \\cfederal income "
                   "tax\\z (FIT).");
        EndOfStep();
        ParagraphStep("The exact amount to withhold can be obtained from tables provided by the Internal Revenue "
                      "Service.");
        ParagraphStep("The amount varies with the employee's income, marital status and number of \\cwithholding "
                      "allowances\\z.");
        ParagraphStep("You may claim one allowance for yourself and one for each other person you support.  (A married "
                      "person may claim one for the spouse.)");
        break;
    // The braces keep sample local to this case, so the default label does not jump into its
    // scope.
    case 2: {
        WordWrap38("Here is an example of what the federal income tax table might look like:");
        // A new example table on every visit: its first row is fixed, the
        // rows below come from the clock-seeded generator.
        WithholdingTable sample;
        // With this start and step the rows begin at 280, 290, 300 and so on. The table is a local
        // one, so the current problem's own table is untouched.
        sample.FirstWageFrom = 280;
        sample.WageStep = 10;
        sample.TableTitle = kSingleTableTitle;
        SetWithholdingStart(sample);
        GenerateWithholdingTable(Random::program(), sample);
        DrawWithholdingTable(sample, 8);
        EndOfStep();
        Locate(18, 1);
        WordWrap38("An employer can use a table like this one to determine how much federal income tax to withhold "
                   "from an employee's paycheck.");
        EndOfStep();
        HideTaxTable();
        break;
    }
    default: break;
    }
}

CORVANTA_REGISTER_LESSON_CLASS(FederalIncomeTaxLesson);

}  // namespace corvanta::unit5
