/*
 * Shows the salary lesson on the text grid: concept screens, the problem text and one of two
 * worked explanations chosen by the problem's Kind. The methods read problem_ without changing it.
 * The problem's wording comes from SalaryProblemText and SalaryComments, and most columns from
 * SalaryExplanationLayout, while rows and slides are fixed here. Each slide picks up cells that an
 * earlier print or slide left behind, so a changed row or column has to be carried through the
 * rest of its chain.
 */
#include "lessons/unit4/Salary_lesson.h"

#include "panels/other_printing.h"
#include "lessons/unit4/unit4_support.h"
#include "panels/notes_gallery.h"

namespace corvanta::unit4 {

void SalaryLesson::PrintProblem()
{
    LocateRC(4.5, 1);
    WordWrap38(SalaryProblemText(problem_));
}

void SalaryLesson::ConceptScreen(int k)
{
    LocateRC(3, 1);
    switch (k) {
    case 1:
        WordWrap38("Many workers are paid a fixed amount of money each pay period.");
        EndOfStep();
        ParagraphStep("This amount is referred to as a \\csalary\\z.");
        SkipLines();
        WordWrap("Salaried workers are generally paid weekly, biweekly, semimonthly, or monthly.");
        EndOfStep();
        return;
    case 2:
        WordWrap("A weekly salary is paid every week.");
        EndOfStep();
        for (const char* sentence : {"A biweekly salary is paid every two weeks.",
                                     "A semimonthly salary is paid twice a month.",
                                     "A monthly salary is paid once a month."}) {
            ParagraphStep(sentence);
        }
        return;
    // The braces give the table a scope of its own; without them the jump to a later case label
    // would cross its initialization, which C++ rejects.
    case 3: {
        WordWrap("Here is a summary of the different pay periods and the number of pay periods per year for each.");
        EndOfStep();
        // Column headings as notes: blue on white, bold sans serif.
        lblNotesPrepare(1, 7.5, 0, "  Pay Period       ", kWhite, kBlue, QString(), true, false, 14);
        lblNotesShow(1);
        lblNotesPrepare(2, 7.5, 21, "  Pay Periods per Year  ", kWhite, kBlue, QString(), true, false, 14);
        lblNotesShow(2);
        // The counts are literal text padded into one column, so a change to PeriodsPerYear has to
        // be made here as well.
        const struct {
            double row;
            const char* text;
        } table[] = {{9.5, "Weekly                     52"},
                     {11, "Biweekly                   26"},
                     {12.5, "Semimonthly                24"},
                     {14, "Monthly                    12"}};
        for (const auto& line : table) {
            LocateRC(line.row, 1);
            WordWrap(line.text);
        }
        EndOfStep();
        LocateRC(16.5, 1);
        WordWrap38("To find the amount of salary per pay period, divide the annual salary by the number of pay "
                   "periods.");
        EndOfStep();
        SetColor(kYellow);
        LocateRC(21, 1);
        WordWrap("  Salary Per");
        WordWrap("  Pay Period");
        // Row 21.5 centres the equals sign between the two label lines on rows 21 and 22.
        PrintsAt(21.5, 14, "= ");
        PrintFraction("Annual Salary", "Number of Pay Periods");
        EndOfStep();
        return;
    }
    case 4:
        WordWrap("Now let's look at some examples.");
        EndOfStep();
        return;
    default: ImpossibleState("concept screen");
    }
}

void SalaryLesson::WorkedSolution()
{
    ShowWiperBox(19.5);
    switch (problem_.Kind) {
    case 1: FindAnnualSalary(); break;
    case 2: FindPeriodSalary(); break;
    default: ImpossibleState("problem kind");
    }
}

void SalaryLesson::FindAnnualSalary()
{
    const SalaryProblem& p = problem_;
    const std::array<Text, 5> comments = SalaryComments(p);
    const SalaryLayout l = SalaryExplanationLayout(p);
    // A 13-character label such as "Weekly Salary" fills columns 17 to 29 of the formula, so a
    // slide of this width leaves the times sign and the period count after it standing.
    const int labelWidth = static_cast<int>(l.Label.size());
    CommentStep(comments[0]);
    CommentStep(comments[1]);
    CommentStep(comments[2]);
    PrintAt(12, 1, "Annual Salary = " + l.Label + " " + kTimesSign + " " + p.PeriodsText());
    EndOfStep();
    CommentStep("Let's bring this formula down so we can work with it.");
    // The formula goes from row 12 to row 14, the row on which the amount and the answer land
    // later.
    Anim(12, 1, 40, 1, 2, 2, 100, 0);
    EndOfStep();
    CommentStep(comments[3]);
    PrintAt(16, l.AmountColumn, p.GivenText());
    EndOfStep();
    // The amount replaces the period label of the copy.
    Anim(16, 17, labelWidth, 1, 1, 2, 100, 1);
    EndOfStep();
    Bracket(15, l.AmountColumn, l.BracketWidth, 1);
    PrintAt(16, l.AnswerColumn, p.AnswerText());
    EndOfStep();
    // The first slide lifts columns 17 to 40, blanks included, so nothing of the product stays on
    // row 14. The second moves the answer left to column 17, just after the 16 characters of
    // "Annual Salary = "; an answer at column 22 would move five columns.
    Anim(16, 17, 24, 1, 1, 2, 100, 1);
    Anim(14, l.AnswerColumn, 41 - l.AnswerColumn, 1, 3, l.AnswerColumn - 17, 100, 1);
    EndOfStep();
    CommentStep(comments[4]);
}

void SalaryLesson::FindPeriodSalary()
{
    const SalaryProblem& p = problem_;
    const std::array<Text, 5> comments = SalaryComments(p);
    const SalaryLayout l = SalaryExplanationLayout(p);
    CommentStep(comments[0]);
    CommentStep(comments[1]);
    CommentStep(comments[2]);
    // Annual salary over the number of periods, the label ending at column 21.
    PrintAt(9, 22, "Annual Salary");
    PrintAt(10, l.LabelColumn, l.Label);
    PrintAt(11, 27, p.PeriodsText());
    voDrawHorizLine(10.2, 22, 34, 2);
    EndOfStep();
    CommentStep("Let's bring this formula down so we can work with it.");
    // All three rows of the fraction move together: 9 to 11 become 14 to 16, which puts the label
    // on row 15.
    Anim(9, 1, 40, 3, 2, 5, 100, 0);
    EndOfStep();
    CommentStep(comments[3]);
    PrintAt(13.1, l.AmountColumn, p.GivenText());
    EndOfStep();
    Anim(13, 22, 19, 1, 2, 1, 100, 1);
    EndOfStep();
    Bracket(17, 22, l.BracketWidth, 1);
    PrintAt(18, l.AnswerColumn, p.AnswerText());
    EndOfStep();
    // Up over the fraction, down onto its middle row, left to the equals sign.
    Anim(18, 22, 19, 1, 1, 4, 100, 1);
    Anim(14, 22, 19, 1, 2, 1, 100, 1);
    // Row 15 is the label's row now, and the shift of AnswerColumn - 22 starts the answer right
    // behind the label.
    Anim(15, l.AnswerColumn, 41 - l.AnswerColumn, 1, 3, l.AnswerColumn - 22, 100, 1);
    EndOfStep();
    CommentStep(comments[4]);
}

CORVANTA_REGISTER_LESSON_CLASS(SalaryLesson);

}  // namespace corvanta::unit4
