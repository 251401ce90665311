#pragma once
// The Passbooks lesson's problem: an opening balance and three to six
// entries of interest, withdrawals and deposits, whose new balance the
// student finds. The entry record and the table of entries serve the
// savings statement too (Account_Statements.h).
#include "lessons/frame/problem_support.h"
#include "lessons/unit7/savings_forms.h"

#include <vector>

namespace corvanta::unit7 {

using lessons::ChoiceSet;

inline constexpr const char* kPassbooksTitle = "Passbooks";

enum class EntryKind { Interest = 1, Withdrawal = 2, Deposit = 3 };

// One transaction of a passbook or a statement. The amount is always
// positive; a withdrawal subtracts by its kind.
struct PassbookEntry {
    EntryKind kind = EntryKind::Deposit;
    Text date;  // MM/DD
    Money amount;
    bool operator==(const PassbookEntry&) const = default;
};

// An opening balance and the entries after it, in their order.
struct EntryTable {
    Money Opening;
    std::vector<PassbookEntry> Entries;

    int Count(EntryKind kind) const;
    Money Total(EntryKind kind) const;
    // old balance + interest + deposits - withdrawals: the answer.
    Money NewBalance() const;
    bool operator==(const EntryTable&) const = default;
};

// The smallest new balance a problem may have: below it there are not four
// distinct positive wrong amounts within a quarter of the answer.
inline constexpr Money kSmallestNewBalance = Money::FromDollars(1);

// Both savings forms open with 500.00 to 1000.00 in January to April and
// draw three to nine entries: the lowest and how many values.
inline constexpr int kLowestOpening = 500, kOpeningSpan = 500;
inline constexpr int kOpeningMonths = 4;
inline constexpr int kFewestEntries = 3, kEntryCountValues = 7;

// Draws n entries after the opening balance as both savings forms do: the
// kind's draw, an amount of 25.00 to 225.00 drawn for every entry, interest
// drawn again as 2.00 to 12.00, a withdrawal only while the opening balance
// and the deposits so far exceed the withdrawals so far and this amount.
// After each entry the day moves on by 1 to dayStep days; with monthRolls a
// day past the 28th starts the next month on day 1 to 5.
void DrawEntries(Random& rng, EntryTable& table, int n, int& month, int& day, int dayStep, bool monthRolls);

// BuildChoices of both forms: the new balance among four amounts within a
// quarter of it.
ChoiceSet BalanceChoices(Random& rng, const EntryTable& table);

// An amount as the forms write it in the column of its kind: the dollar
// text without its "$", ending 0.6 of a unit per character of the full
// text before the column's right edge, so that a column lines up.
FormEntry ColumnAmount(const PassbookEntry& entry, double y);
// The right edge of the column of a kind (x in the forms' scale).
double ColumnRight(EntryKind kind);
// The dollar text of an amount without its "$" ("1,000.00", "0.00").
Text AmountText(Money amount);
// The line above the entries of both forms.
Text DepositorLine();

// The values of a passbook page in red: the date of entry 1 and the opening
// balance on the opening line, then each entry's date and amount on its line.
std::vector<FormEntry> PassbookValues(const EntryTable& table);

using PassbookProblem = EntryTable;

struct PassbookQuestion {
    PassbookProblem problem;
    ChoiceSet choices;
    bool operator==(const PassbookQuestion&) const = default;
};

class PassbookGenerator {
public:
    static constexpr const char* kTitle = kPassbooksTitle;
    // GenerateProblem: drawn again, continuing the same draws, until it has
    // 3 to 6 entries, at most 3 of each kind, two kinds at least and a new
    // balance of a dollar or more.
    PassbookProblem generateProblem(Random& rng) const;
    // BuildChoices on a drawn problem: the draws that follow it in a question.
    PassbookQuestion buildChoices(const PassbookProblem& problem, Random& rng) const;
    // GenerateProblem, then BuildChoices.
    PassbookQuestion generate(Random& rng) const { return buildChoices(generateProblem(rng), rng); }
};

}  // namespace corvanta::unit7
