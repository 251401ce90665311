/*
 * Checks what LoadPackageData and LoadDiagnosticTopics put into the shared engine state: unit
 * names, entry counts, long and short titles, and the rows of the diagnostic test. Each test calls
 * resetForTest first, then a loader, and reads the tables through engine(). Units, entries and
 * rows count from 1. Lesson titles are compared with a fixed key list because a lesson is looked
 * up by its upper-cased title, so a changed spelling would lose it.
 */
#include "../support/test_support.h"
#include "lesson_flow/lesson_registry.h"
#include "lesson_window/engine_state.h"
#include "shell/course_tables.h"

#include <gtest/gtest.h>

using namespace corvanta;

namespace {
// The dispatch keys of the 43 lessons, in unit and entry order.
const char* const kLessonKeys[43] = {
    "PLACE VALUE: NAMING NUMBERS", "ADDING DECIMAL NUMBERS", "SUBTRACTING DECIMAL NUMBERS",
    "MULTIPLYING DECIMAL NUMBERS", "DIVIDING DECIMAL NUMBERS", "ORDER OF OPERATIONS",
    "PERCENTS AND DECIMAL NUMBERS", "USING THE PERCENT EQUATION", "PERCENT PROBLEMS USING PROPORTIONS",
    "WORD PROBLEMS INVOLVING PERCENT", "HOURLY PAY", "OVERTIME PAY", "TOTAL PAY", "WEEKLY TIME CARD I",
    "WEEKLY TIME CARD II", "SALARY", "COMMISSION", "GRADUATED COMMISSION", "PIECEWORK", "FEDERAL INCOME TAX",
    "STATE INCOME TAX", "GRADUATED STATE INCOME TAX", "SOCIAL SECURITY TAX", "GROUP INSURANCE",
    "EARNINGS STATEMENT", "CHECKING ACCOUNT DEPOSITS", "WRITING CHECKS", "CHECK REGISTERS", "BANK STATEMENTS",
    "RECONCILING BANK STATEMENTS", "SAVINGS ACCOUNT DEPOSITS", "SAVINGS ACCOUNT WITHDRAWALS", "PASSBOOKS",
    "ACCOUNT STATEMENTS", "SIMPLE INTEREST", "COMPOUND INTEREST", "SALES TAX", "TOTAL PURCHASE PRICE",
    "UNIT PRICING", "FINDING THE BETTER BUY", "COUPONS AND REBATES", "MARKDOWN", "SALE PRICE"};
}  // namespace

TEST(CourseTables, UnitsEntryCountsAndUnitTestEntries)
{
    resetForTest();
    LoadPackageData();
    const auto& e = engine();
    EXPECT_EQ(e.gUnitCount, 8);
    const int counts[8] = {7, 5, 6, 5, 7, 6, 7, 8};
    int total = 0;
    for (int u = 1; u <= 8; ++u) {
        EXPECT_EQ(e.gEntryCount[u], counts[u - 1]) << u;
        EXPECT_EQ(e.gCatalogTitle(u, e.gEntryCount[u]), "Unit Test") << u;
        // The slot after the last entry has to be empty: unit 2 has 5 entries, so (2, 5) is its
        // Unit Test and (2, 6) holds nothing.
        EXPECT_TRUE(e.gCatalogTitle(u, e.gEntryCount[u] + 1).empty()) << u;
        total += e.gEntryCount[u];
    }
    // The 51 entries are the 43 lessons plus one Unit Test for each of the 8 units.
    EXPECT_EQ(total, 51);
    EXPECT_EQ(e.gUnitName[8], "Cash Purchases & Comparison Shopping");
    EXPECT_EQ(e.gUnitShortName[2], "Pct, Dec., and Fractions");
    EXPECT_EQ(e.gUnitShortName[8], "Cash Purch./Comp. Shopping");
    EXPECT_TRUE(e.gUnitName[9].empty());
    EXPECT_TRUE(e.gCatalogTitle(1, 8).empty());
}

TEST(CourseTables, ShortTitlesEqualLongTitlesExceptPlaceValue)
{
    resetForTest();
    LoadPackageData();
    const auto& e = engine();
    EXPECT_EQ(e.gCatalogShortTitle(1, 1), "Place Value");
    for (int u = 1; u <= 8; ++u)
        for (int i = 1; i <= e.gEntryCount[u]; ++i) {
            if (u != 1 || i != 1) {
                EXPECT_EQ(e.gCatalogShortTitle(u, i), e.gCatalogTitle(u, i)) << u << "," << i;
            }
        }
}

TEST(CourseTables, LessonTitlesUpperCaseToTheDispatchKeysInOrder)
{
    resetForTest();
    LoadPackageData();
    const auto& e = engine();
    int k = 0;
    // The inner loop stops before the last entry, the Unit Test, which has no key in the list. k
    // runs on across the units, so unit 2 starts at index 6, after the six lessons of unit 1.
    for (int u = 1; u <= 8; ++u)
        for (int i = 1; i < e.gEntryCount[u]; ++i)
            EXPECT_EQ(UpperCaseTitle(e.gCatalogTitle(u, i)), kLessonKeys[k++]) << u << "," << i;
    EXPECT_EQ(k, 43);
    EXPECT_EQ(e.gCatalogTitle(8, 4), "Finding the Better Buy");
}

TEST(CourseTables, DiagnosticTopicsKeepTheirBlanksAndSeeds)
{
    resetForTest();
    auto& e = engine();
    // A mark left in column 3 shows that loading overwrites old contents: the loop below expects a
    // single blank there in each row.
    e.gDiagnosticTable(3, 3) = "C";
    LoadDiagnosticTopics();
    EXPECT_EQ(e.gDiagnosticState, 1);
    EXPECT_EQ(e.gDiagnosticTable(1, 1), "PLACE VALUE");
    // These three topics share their words and differ only in trailing blanks (one, three and
    // four), so trimming would make them equal.
    EXPECT_EQ(e.gDiagnosticTable(7, 1), "WORD PROBLEMS ");
    EXPECT_EQ(e.gDiagnosticTable(16, 1), "WORD PROBLEMS   ");
    EXPECT_EQ(e.gDiagnosticTable(23, 1), "WORD PROBLEMS    ");
    EXPECT_EQ(e.gDiagnosticTable(1, 2), "18757");
    EXPECT_EQ(e.gDiagnosticTable(2, 2), "1");
    EXPECT_EQ(e.gDiagnosticTable(30, 2), "24029");
    for (int r = 1; r <= 30; ++r) {
        EXPECT_EQ(e.gDiagnosticTable(r, 3), " ") << r;
        EXPECT_EQ(e.gDiagnosticTable(r, 4), " ") << r;
    }
}
