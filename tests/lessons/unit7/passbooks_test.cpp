// Passbooks and Account Statements: every seed's entries, new balance and
// boxes checked apart from the generator, the values of each form inside its
// cells, pinned questions, and the two forms drawn on their canvas.
#include "lessons/unit7/Account_Statements.h"
#include "problems/unit7_sweep.h"
#include "savings_form_test.h"
#include "../../support/test_support.h"

#include "drawing/form_canvas.h"
#include "lesson_window/number_format.h"
#include "lessons/unit7/Account_Statements_lesson.h"
#include "lessons/unit7/Passbooks_lesson.h"

#include <QDir>

#include <cstring>

using namespace corvanta;
using namespace corvanta::unit7;
using namespace corvanta::unit7::sweep;

namespace {

// Text is taken as fixed width, so its length alone gives its right edge: eight characters reach
// 4.8 units.
constexpr double kCharWidth = 0.6;  // of the forms' scale, Courier New 11

// A cell of a form: x from x1 to x2, y from y1 to y2 (scale units).
struct Cell {
    double x1, x2, y1, y2;
};

// The value's text lies inside one of the cells.
bool InACell(const FormEntry& v, const std::vector<Cell>& cells)
{
    // "1,000.00" at x 34.6 ends at 34.6 + 4.8 = 39.4, inside a column from 32 to 40. The text
    // counts as one unit high, and it must fit whole into a single cell; lying across two
    // neighbouring cells fails.
    const double right = v.x + kCharWidth * static_cast<double>(v.text.size());
    for (const Cell& c : cells)
        if (v.x >= c.x1 && right <= c.x2 && v.y >= c.y1 && v.y + 1 <= c.y2)
            return true;
    return false;
}

// The entries drawn right by the lesson's rules: amounts in their ranges, a
// withdrawal only while the opening balance and deposits so far exceed it
// and the withdrawals so far. The new balance summed apart.
std::int64_t CheckEntries(const EntryTable& t, int seed, Findings& f)
{
    // A finding does not stop the checks. The function goes on to the end, because the caller
    // needs the balance it returns.
    if (t.Opening.cents() < 50000 || t.Opening.cents() > 100000)
        f.add(seed, "opening balance ", t.Opening.cents());
    // The balance takes in every entry, while deposits and withdrawals hold only what the
    // withdrawal rule below compares.
    std::int64_t balance = t.Opening.cents(), deposits = 0, withdrawals = 0;
    for (const PassbookEntry& e : t.Entries) {
        const std::int64_t c = e.amount.cents();
        const bool interest = e.kind == EntryKind::Interest;
        // Interest runs from $2.00 to $12.00, deposits and withdrawals from $25.00 to $225.00,
        // both ends included.
        if (interest ? (c < 200 || c > 1200) : (c < 2500 || c > 22500))
            f.add(seed, "entry amount ", c);
        // The length is tested first, so the indexes after it stay inside the text. The casts are
        // needed because std::isdigit is undefined for negative char values.
        if (e.date.size() != 5 || e.date[2] != '/' || !std::isdigit(static_cast<unsigned char>(e.date[0])) ||
            !std::isdigit(static_cast<unsigned char>(e.date[4])))
            f.add(seed, "date '", e.date, "'");
        if (e.kind == EntryKind::Withdrawal) {
            // The comparison must be strict, so a withdrawal that would bring the two sides level
            // is reported too. With $500.00 at the opening and no deposits, two withdrawals of
            // $225.00 pass (500 > 450) and a third fails (500 <= 675).
            if (t.Opening.cents() + deposits <= c + withdrawals)
                f.add(seed, "a withdrawal of ", c, " the account cannot cover");
            withdrawals += c;
            balance -= c;
        } else {
            // Interest raises the balance but adds nothing to deposits, so it never helps to cover
            // a withdrawal in the rule above.
            deposits += e.kind == EntryKind::Deposit ? c : 0;
            balance += c;
        }
    }
    // The withdrawal rule alone would let the balance fall to a single cent, so the floor of a
    // dollar needs its own check.
    if (balance < 100)
        f.add(seed, "new balance under a dollar: ", balance);
    // The worked solution's sum lines fit a row, and each total fits the
    // room its name leaves in the formula, before the next sign.
    const struct {
        // room counts the characters of a total without its dollar sign; $675.00 takes six.
        EntryKind kind;
        const char* label;
        std::size_t room;
    } sums[] = {{EntryKind::Interest, "Interest = ", 6}, {EntryKind::Deposit, "Deposits = ", 7},
                {EntryKind::Withdrawal, "Withdrawals = ", 7}};
    for (const auto& sum : sums) {
        // The amounts follow the label without their dollar signs, and " + " goes in only once the
        // line is longer than the label. Three withdrawals of $225.00 give 14 + 3 * 6 + 2 * 3 = 38
        // characters, within the 40 allowed.
        Text line = sum.label;
        for (const PassbookEntry& e : t.Entries)
            if (e.kind == sum.kind)
                line += (line.size() > std::strlen(sum.label) ? " + " : "") + MoneyText(e.amount.cents()).substr(1);
        if (line.size() > 40 || MoneyText(t.Total(sum.kind).cents()).size() - 1 > sum.room)
            f.add(seed, "sum line '", line, "'");
    }
    // The sum made here, not one asked of the table, is what the callers hold the answer boxes
    // against.
    return balance;
}

void CheckBalanceBoxes(const ChoiceSet& choices, const ShownBoxes& b, std::int64_t balance, int seed, Findings& f,
                       int& none)
{
    // Box 5 is "None of the above". The counter belongs to the calling sweep, which sets bounds on
    // its total once all seeds are done.
    none += choices.CorrectChoice == 5;
    CheckMoneyBoxes(choices, b, balance, seed, f, {.minimumSpread = 8});
}

void CheckValues(const std::vector<FormEntry>& values, const std::vector<Cell>& cells, int seed, Findings& f)
{
    // Place and digits are tested separately, so one value can give two findings.
    for (const FormEntry& v : values) {
        if (!InACell(v, cells))
            f.add(seed, "'", v.text, "' at (", v.x, ", ", v.y, ") is in no cell");
        if (HasNoiseDigits(v.text))
            f.add(seed, "noise: ", v.text);
    }
}

// This counts entries of one kind for the sweeps. The drawing tests further down call Count with a
// region and a colour, which is a different function.
int Count(const EntryTable& t, EntryKind k) { return t.Count(k); }

// The passbook's cells: the five columns of the opening line and six entry lines.
std::vector<Cell> PassbookCells()
{
    std::vector<Cell> cells;
    for (int line = 0; line <= 6; ++line)
        for (int col = 0; col < 5; ++col)
            cells.push_back({8.0 * col, 8.0 * col + 8, 4 + 1.5 * line, 5.5 + 1.5 * line});
    return cells;
}

// The statement's cells: its table's columns from y 3.5 to 9.85 and the
// summary's four cells below y 12.4.
std::vector<Cell> StatementCells()
{
    std::vector<Cell> cells;
    // One tall cell covers all entry rows of a column, so a value is held to its column and to the
    // table's height, not to a certain row.
    for (int col = 0; col < 5; ++col)
        cells.push_back({8.0 * col, 8.0 * col + 8, 3.5, 9.85});
    // The two middle cells stop 0.05 short of x 20 on either side, so a date or balance that
    // reaches the middle is in no cell.
    for (const auto& [x1, x2] : {std::pair{0.0, 10.0}, {10.0, 19.95}, {20.05, 30.0}, {30.0, 40.0}})
        cells.push_back({x1, x2, 12.4, 13.6});
    return cells;
}

}  // namespace

TEST(PassbooksSweep, EverySeedGivesThreeToSixEntriesOfTwoKindsAndItsBalanceInTheRightBox)
{
    resetForTest();
    // The lambda fills these counters through references over the whole sweep. They are checked
    // after it, since no single seed can show how often a case comes up.
    int none = 0, withoutInterest = 0, six = 0;
    const auto cells = PassbookCells();
    SweepAllSeeds(PassbookGenerator{}, [&](const PassbookQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const EntryTable& t = q.problem;
        const int n = static_cast<int>(t.Entries.size());
        const int i = Count(t, EntryKind::Interest), d = Count(t, EntryKind::Deposit),
                  w = Count(t, EntryKind::Withdrawal);
        // Each comparison in brackets counts as 0 or 1, so their sum is the number of kinds
        // present. Three deposits alone give 1 and are reported; six entries of only two kinds
        // must be three of each.
        if (n < 3 || n > 6 || i > 3 || d > 3 || w > 3 || (i > 0) + (d > 0) + (w > 0) < 2)
            f.add(seed, n, " entries: ", i, " interest, ", d, " deposits, ", w, " withdrawals");
        withoutInterest += i == 0;
        six += n == 6;
        // CheckEntries runs first, as an argument, and the balance it returns becomes the answer
        // expected in the boxes.
        CheckBalanceBoxes(q.choices, b, CheckEntries(t, seed, f), seed, f, none);
        CheckValues(PassbookValues(t), cells, seed, f);
    });
    // The two bounds catch a generator that hides the answer behind box 5 too seldom or too often.
    EXPECT_GT(none, 2800);
    EXPECT_LT(none, 3800);
    // These show that the sweep really met passbooks without interest and passbooks with all six
    // entry lines filled.
    EXPECT_GT(withoutInterest, 0);
    EXPECT_GT(six, 0);
}

TEST(AccountStatementsSweep, EverySeedGivesAMonthOfDepositsAndWithdrawalsAndItsBalanceInTheRightBox)
{
    resetForTest();
    int none = 0, withInterest = 0;
    const auto cells = StatementCells();
    SweepAllSeeds(StatementGenerator{}, [&](const StatementQuestion& q, const ShownBoxes& b, int seed, Findings& f) {
        const EntryTable& t = q.problem.Table;
        const int n = static_cast<int>(t.Entries.size());
        const int i = Count(t, EntryKind::Interest), d = Count(t, EntryKind::Deposit),
                  w = Count(t, EntryKind::Withdrawal);
        // One interest, three deposits and three withdrawals would make seven, so the limit of six
        // entries is a rule of its own.
        if (n < 3 || n > 6 || i > 1 || d < 1 || d > 3 || w < 1 || w > 3)
            f.add(seed, n, " entries: ", i, " interest, ", d, " deposits, ", w, " withdrawals");
        // A valid table has at most one interest entry, so adding i counts the statements that
        // have one.
        withInterest += i;
        // All in the statement's month, from the 2nd, 1 to 4 days apart.
        const Text month = q.problem.PreviousDate.substr(0, 2);
        // A previous date of "02/01" asks for "03/01" as this statement's date. std::stoi drops
        // the leading zero and TwoDigitString puts it back.
        if (q.problem.PreviousDate != month + "/01" ||
            q.problem.ThisDate != TwoDigitString(std::stoi(month) + 1) + "/01")
            f.add(seed, "statement dates ", q.problem.PreviousDate, " and ", q.problem.ThisDate);
        // Zero means that no entry has been read yet, and then only the 2nd is accepted. After the
        // 5th, the 6th to the 9th pass, while a second entry on the 5th fails. Six entries reach
        // the 22nd at the latest, so they stay within any month.
        int day = 0;
        for (const PassbookEntry& e : t.Entries) {
            const int next = std::stoi(e.date.substr(3));
            if (e.date.substr(0, 2) != month || (day == 0 ? next != 2 : next - day < 1 || next - day > 4))
                f.add(seed, "entry dated ", e.date, " after day ", day);
            // The day moves on even after a finding, so each entry is measured from the one just
            // before it.
            day = next;
        }
        CheckBalanceBoxes(q.choices, b, CheckEntries(t, seed, f), seed, f, none);
        CheckValues(StatementValues(q.problem), cells, seed, f);
    });
    EXPECT_GT(none, 2800);
    EXPECT_LT(none, 3800);
    EXPECT_GT(withInterest, 0);
}

// Each string lists the amounts of the five boxes and, after the bar, the number of the right one.
// A change in the order or number of random draws would show up here even if every rule of the
// sweeps still held.
TEST(PassbooksPinned, QuestionsOfFixedSeedsStayTheSame)
{
    resetForTest();
    ExpectPinnedQuestions(PassbookGenerator{}, {{0, "$1,356.04;$1,312.05;$1,654.06;$1,583.24;$1,200.67|1"},
                                                {1, "$622.84;$698.45;$650.04;$680.51;$686.11|1"},
                                                {32766, "$1,005.05;$1,254.96;$1,150.65;$811.77;$762.54|1"}});
    ExpectPinnedQuestions(StatementGenerator{}, {{0, "$564.74;$603.91;$697.94;$700.26;$584.09|1"},
                                                 {1, "$789.72;$978.30;$979.73;$903.96;$865.21|1"},
                                                 {32766, "$1,055.48;$1,315.00;$868.02;$989.70;$1,203.34|1"}});
}

TEST(PassbookValues, AmountsLineUpOnTheRightOfTheirColumnsAndTheFirstDateShowsTwice)
{
    EntryTable t;
    t.Opening = Money::FromCents(100000);
    t.Entries = {{EntryKind::Interest, "03/04", Money::FromCents(523)},
                 {EntryKind::Deposit, "03/06", Money::FromCents(12500)},
                 {EntryKind::Withdrawal, "03/09", Money::FromCents(2510)}};
    const auto v = PassbookValues(t);
    // Two values for the opening line and two for each of three entries make eight. ASSERT ends
    // the test on another size, so the indexes below stay in range.
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0], (FormEntry{2, 4, "03/04"}));
    EXPECT_EQ(v[1].text, "1,000.00");
    // An amount ends one character width before the right edge of its column: 40 - 0.6 * (8 + 1) =
    // 34.6.
    EXPECT_DOUBLE_EQ(v[1].x, 34.6);
    EXPECT_EQ(v[2], (FormEntry{2, 5.5, "03/04"}));
    EXPECT_EQ(v[3].text, "5.23");
    // Interest ends at x 32, deposits at 24 and withdrawals at 16. The factors 5, 7 and 6 are the
    // lengths of "5.23", "125.00" and "25.10" plus the one blank width.
    EXPECT_DOUBLE_EQ(v[3].x, 32 - 0.6 * 5);
    EXPECT_DOUBLE_EQ(v[5].x, 24 - 0.6 * 7);
    EXPECT_DOUBLE_EQ(v[7].x, 16 - 0.6 * 6);
    // The third entry stands three lines under the opening line: 4 + 3 * 1.5 = 8.5.
    EXPECT_DOUBLE_EQ(v[7].y, 8.5);

    StatementProblem s{t, "03/01", "04/01"};
    const auto sv = StatementValues(s);
    // The statement's values come in another order than the passbook's: the previous balance, the
    // two dates, then the entries from y 3.7 down.
    EXPECT_EQ(sv[0], (FormEntry{13, 12.5, "1,000.00"}));
    EXPECT_EQ(sv[1], (FormEntry{4, 12.5, "03/01"}));
    EXPECT_EQ(sv[2], (FormEntry{24, 12.5, "04/01"}));
    EXPECT_DOUBLE_EQ(sv[3].y, 3.7);
}

namespace {

class SavingsFormsTest : public SavingsFormTest {
protected:
    static void Save(const char* name) { frmQM().grab().save(QDir(testOutputDir()).filePath(name)); }

    static EntryTable Table()
    {
        EntryTable t;
        t.Opening = Money::FromCents(100000);
        // Six entries of all three kinds fill every entry line of the passbook. They would bring
        // the balance to $1,101.23, the figure that both forms must leave out.
        t.Entries = {{EntryKind::Deposit, "02/03", Money::FromCents(12550)},
                     {EntryKind::Withdrawal, "02/05", Money::FromCents(22500)},
                     {EntryKind::Interest, "02/09", Money::FromCents(1125)},
                     {EntryKind::Deposit, "02/12", Money::FromCents(2510)},
                     {EntryKind::Withdrawal, "02/14", Money::FromCents(4307)},
                     {EntryKind::Deposit, "02/16", Money::FromCents(20745)}};
        return t;
    }
};

}  // namespace

TEST_F(SavingsFormsTest, PassbookShowsEveryEntryInItsColumnAndNoNewBalance)
{
    PassbookProblem t = Table();
    Header(engine().gLessonTitle);
    DrawPassbook(t);
    Save("passbook.png");
    EXPECT_TRUE(FormSurface(1).isVisible());
    // The opening balance in BALANCE; each entry line one amount in its column.
    EXPECT_GT(Count(32, 4, 40, 5.5, kRed), 30);
    for (std::size_t i = 0; i < t.Entries.size(); ++i) {
        // Entry 0 goes on the second line, at y 5.5, because the opening line takes the first.
        const double y = 4 + 1.5 * static_cast<double>(i + 1);
        const double right = ColumnRight(t.Entries[i].kind);
        EXPECT_GT(Count(0, y, 8, y + 1.5, kRed), 20) << i;
        EXPECT_GT(Count(right - 8, y, right, y + 1.5, kRed), 20) << i;
        // The span from 8 to 32 holds all three amount columns. If it has no more red than the
        // entry's own column, the other two are empty on this line.
        EXPECT_EQ(Count(8, y, 32, y + 1.5, kRed) - Count(right - 8, y, right, y + 1.5, kRed), 0) << i;
        // No running balance may appear beside an entry, since the new balance is what the problem
        // asks for.
        EXPECT_EQ(Count(32, y, 40, y + 1.5, kRed), 0) << i;
    }
}

TEST_F(SavingsFormsTest, StatementShowsTheMonthAndLeavesThisBalanceEmpty)
{
    StatementProblem p{Table(), "02/01", "03/01"};
    Header(engine().gLessonTitle);
    DrawStatement(p);
    Save("statement.png");
    EXPECT_TRUE(FormSurface(1).isVisible());
    EXPECT_GT(Count(10, 12.4, 19.95, 13.6, kRed), 30);  // 1,000.00
    EXPECT_GT(Count(0, 12.4, 10, 13.6, kRed), 20);      // 02/01
    EXPECT_GT(Count(20.05, 12.4, 30, 13.6, kRed), 20);  // 03/01
    EXPECT_EQ(Count(30, 12.4, 40, 13.6, kRed), 0);      // this statement's balance
    EXPECT_EQ(Count(32, 3.5, 40, 9.85, kRed), 0);       // the BALANCE column
    for (std::size_t i = 0; i < p.Table.Entries.size(); ++i) {
        // Statement rows are one unit apart, not 1.5: the first entry is at y 3.7 and the sixth at
        // 8.7, which ends above the table's lower edge at 9.85.
        const double y = 2.7 + static_cast<double>(i + 1);
        const double right = ColumnRight(p.Table.Entries[i].kind);
        EXPECT_GT(Count(right - 8, y, right, y + 1, kRed), 20) << i;
    }
}

TEST_F(SavingsFormsTest, PrintingTheProblemDrawsNoRandomNumber)
{
    engine().gLessonTitle = kPassbooksTitle;
    lessons::drive::ExpectPrintProblemDrawsNothing<PassbooksLesson>(20);
    // The engine holds a single lesson title, so it has to change before the second lesson is
    // printed.
    engine().gLessonTitle = kAccountStatementsTitle;
    lessons::drive::ExpectPrintProblemDrawsNothing<AccountStatementsLesson>(20);
}
