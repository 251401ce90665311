/*
 * Turns stored 72-character diagnostic results into report lines and lays them out for the screen
 * or the printer. BuildDiagnosticReportLines cuts the record at fixed offsets, compares the 30
 * answer pairs, and takes skill areas and lessons from a static table chosen by the series code;
 * the wrong answers alone decide the plan of study. DiagnosticReportPages then cuts that list by
 * line position, so it depends on exactly how many lines the builder puts before the plan. Screen
 * and printer output both start from the same builder.
 */
#include "records/diag_report.h"

#include "records/fixed_fields.h"
#include "records/records_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace corvanta {
namespace {

struct SkillArea {
    // Padded to full width here because the analysis line appends its number columns straight
    // after the name.
    const char* name;  // 34 characters
    // Must equal how often the area's number occurs in areaOf: it is printed beside a count made
    // from areaOf and also picks the rating limits.
    int problems;
};

struct LessonRef {
    const char* code;  // course prefix, unit, lesson
    const char* title;
};

// Problem p uses index p - 1 in both arrays, while the area numbers stored in areaOf count from 1,
// so area 1 is areas[0].
struct Series {
    std::vector<SkillArea> areas;
    std::array<int, 30> areaOf;  // skill area of problems 1-30
    std::array<LessonRef, 30> lessons;
};

// Built on the first call and kept until the program ends, so the pointer the report builder takes
// to it stays valid. The areas hold 7 + 9 + 7 + 7 = 30 problems.
const Series& seriesR1()
{
    static const Series s{
        {{"Basic Operations with Integers    ", 7},
         {"Basic Operations with Fractions   ", 9},
         {"Basic Operations with Decimals    ", 7},
         {"Other Operations with Integers    ", 7}},
        {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4},
        {{{"WA0101", "Place Value"},
          {"WA0102", "Rounding Numbers"},
          {"WA0103", "Adding Whole Numbers"},
          {"WA0104", "Subtracting Whole Numbers"},
          {"WA0201", "Multiplying Whole Numbers"},
          {"WA0202", "Dividing Whole Numbers"},
          {"WA0203", "Word Problems with Whole Numbers"},
          {"WA0401", "Fractions and Mixed Numbers"},
          {"WA0402", "Equivalent Fractions"},
          {"WA0403", "Reducing Fractions to Lowest Terms"},
          {"WA0404", "Comparing Fractions"},
          {"WA0405", "Adding Fractions"},
          {"WA0406", "Subtracting Fractions"},
          {"WA0501", "Multiplying Fractions"},
          {"WA0502", "Dividing Fractions"},
          {"WA0503", "Word Problems with Fractions"},
          {"WA0601", "Place Value and Decimal Numbers"},
          {"WA0602", "Comparing and Rounding Decimals"},
          {"WA0603", "Adding Decimal Numbers"},
          {"WA0604", "Subtracting Decimal Numbers"},
          {"WA0605", "Multiplying Decimal Numbers"},
          {"WA0606", "Dividing Decimal Numbers"},
          {"WA0607", "Word Problems with Decimals"},
          {"WA0301", "Divisibility Rules"},
          {"WA0302", "Factoring Whole Numbers"},
          {"WA0701", "The Number Line"},
          {"WA0303", "Finding the GCF and LCM"},
          {"WA0304", "Using Exponents"},
          {"WA0305", "Order of Operations"},
          {"WA1001", "Percents and Decimal Numbers"}}}};
    return s;
}

// Problem 30 goes back to area 4, which makes its 10 problems nine in a row plus that one.
// Problems 19 and 21 name the same lesson, so missing both gives one plan line; problems 27 to 29
// share a code but differ in title, so each keeps its own.
const Series& seriesR2()
{
    static const Series s{
        {{"Basic Operations with Integers    ", 4},
         {"Basic Operations with Fractions   ", 5},
         {"Basic Operations with Decimals    ", 3},
         {"Other Operations with Integers    ", 10},
         {"Percent                           ", 3},
         {"Variables, Expressions, Equations ", 5}},
        {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 6, 6, 6, 6, 6, 4},
        {{{"WA0101", "Place Value"},
          {"WA0102", "Rounding Numbers"},
          {"WA0201", "Multiplying Whole Numbers"},
          {"WA0202", "Dividing Whole Numbers"},
          {"WA0401", "Fractions and Mixed Numbers"},
          {"WA0402", "Equivalent Fractions and Lowest Terms"},
          {"WA0403", "Comparing Fractions"},
          {"WA0404", "Adding and Subtracting Fractions"},
          {"WA0501", "Multiplying and Dividing Fractions"},
          {"WA0601", "Place Value and Decimal Numbers"},
          {"WA0602", "Adding and Subtracting Decimals"},
          {"WA0603", "Multiplying and Dividing Decimals"},
          {"WA0301", "Divisibility Rules"},
          {"WA0302", "Factoring Whole Numbers"},
          {"WA0701", "The Number Line"},
          {"WA0702", "Adding Integers"},
          {"WA0703", "Subtracting Integers"},
          {"WA0303", "Finding the GCF and LCM"},
          {"WB0101", "Multiplying and Dividing Integers"},
          {"WA0304", "Using Exponents"},
          {"WB0101", "Multiplying and Dividing Integers"},
          {"WA1001", "Percents and Decimal Numbers"},
          {"WA1002", "Finding a Percent of a Number"},
          {"WA1003", "Solving Percent Problems"},
          {"WB0102", "Evaluating Expressions"},
          {"WB0301", "Writing Expressions"},
          {"WB0302", "One-Step Equations"},
          {"WB0302", "Two-Step Equations"},
          {"WB0302", "Equations with Variables on Both Sides"},
          {"WB0501", "Squares and Square Roots"}}}};
    return s;
}

// Unit numbers mean different things in each course; every course other than WA takes the second
// switch. A unit without a title gives an empty string, leaving the heading as "UNIT n: ".
std::string unitTitle(std::string_view course, int unit)
{
    if (course == "WA") {
        switch (unit) {
        case 1: return "Whole Number Basics";
        case 2: return "Multiplying and Dividing";
        case 3: return "Number Theory";
        case 4: return "Fraction Concepts";
        case 5: return "Operations with Fractions";
        case 6: return "Decimal Numbers";
        case 7: return "Integers";
        case 10: return "Percent";
        default: return {};
        }
    }
    switch (unit) {
    case 1: return "Integers and Expressions";
    case 3: return "Solving Equations";
    case 5: return "Powers and Roots";
    default: return {};
    }
}

std::string courseHeading(std::string_view course)
{
    return course == "WA" ? "FOUNDATIONS OF ARITHMETIC - PENDREL MATH SERIES:"
                          : "PRE-ALGEBRA ESSENTIALS - PENDREL MATH SERIES:";
}


// Code, unit heading blank-padded to 43, "LESSON - " and the title.
std::string lessonEntry(const LessonRef& ref)
{
    // "WA0401" gives unit 4 and the entry "WA0401UNIT 4: Fraction Concepts", blanks, then "LESSON
    // - Fractions and Mixed Numbers". The code stays in front as the sort key and is cut off
    // before the line is shown.
    const std::string code = ref.code;
    const int unit = std::stoi(code.substr(2, 2));
    return code + PadString("UNIT " + std::to_string(unit) + ": " + unitTitle(code.substr(0, 2), unit), 43) +
           "LESSON - " + ref.title;
}

// The tables hold the highest score still rated Poor or Fair, indexed by the area's problem count.
// With 7 problems, 0 to 3 correct is Poor, 4 or 5 is Fair, and 6 or 7 is Good.
const char* rating(int problems, int correct)
{
    static const int poor[11] = {0, 0, 0, 1, 1, 2, 3, 3, 4, 5, 5};
    static const int fair[11] = {0, 0, 0, 2, 2, 3, 4, 5, 6, 7, 7};
    // Keeps the index inside the tables; areas of fewer than 3 or more than 10 problems use the
    // limits for 3 or 10.
    const int n = std::clamp(problems, 3, 10);
    return correct <= poor[n] ? "Poor" : correct <= fair[n] ? "Fair" : "Good";
}

// One 30-character half of an answer row. The offsets place the letters under the column headings,
// so the headings and these numbers must change together.
std::string half(int problem, char student, char correct, bool right)
{
    std::string h = RightAligned(problem, 3) + std::string(27, ' ');
    h[10] = student;
    h[18] = correct;
    const std::string verdict = right ? "Yes" : "No";
    // Right-aligns the verdict so that it ends at offset 27: "Yes" starts at 25, "No" at 26.
    h.replace(28 - verdict.size(), verdict.size(), verdict);
    return h;
}

// Changes only a to z, so the sort order does not depend on the locale and other bytes stay as
// they are.
std::string toUpperAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

}  // namespace

DiagnosticReport BuildDiagnosticReportLines(std::string_view recordIn, std::string_view studentName)
{
    std::string record(recordIn.substr(0, 72));
    // Pads a short record with blanks, so every fixed offset read below exists.
    record.resize(72, ' ');
    const std::string code = record.substr(0, 2);
    // K1 shares the R1 tables, though its program title is looked up under R7. Any other code
    // leaves the pointer null, and the report ends after the score.
    const Series* series = code == "R2" ? &seriesR2() : (code == "R1" || code == "K1") ? &seriesR1() : nullptr;
    const std::string program = GetProgramTitle(code == "K1" ? "R7" : code);

    DiagnosticReport report;
    auto& lines = report.lines;
    lines.push_back(program.empty() ? std::string("Diagnostic Test Results") : program + " Diagnostic Test Results");
    lines.emplace_back(" ");
    lines.push_back("Student: " + std::string(studentName));
    lines.push_back("Date:    " + record.substr(6, 2) + "/" + record.substr(8, 2) + "/" + record.substr(10, 2));
    lines.emplace_back(" ");
    lines.emplace_back("Prob  Student Correct            Prob  Student Correct");
    lines.emplace_back("  #    Answer  Answer Correct?     #    Answer  Answer Correct?");
    lines.emplace_back("====  ======= ======= ========   ====  ======= ======= ========");
    lines.emplace_back(" ");

    // Has 31 places so that problem numbers index it directly; place 0 stays false and is left out
    // of the count.
    std::array<bool, 31> right{};
    // The chosen letters start at offset 12 and the correct ones at 42, so problem 1 compares
    // offsets 12 and 42, and problem 30 compares 41 and 71.
    for (int p = 1; p <= 30; ++p)
        right[static_cast<std::size_t>(p)] = record[static_cast<std::size_t>(11 + p)] ==
                                             record[static_cast<std::size_t>(41 + p)];
    // Each row pairs problem r with r + 15, so the left half runs from 1 to 15 and the right half
    // from 16 to 30.
    for (int r = 1; r <= 15; ++r) {
        const auto side = [&](int p) {
            return half(p, record[static_cast<std::size_t>(11 + p)], record[static_cast<std::size_t>(41 + p)],
                        right[static_cast<std::size_t>(p)]);
        };
        lines.push_back(side(r) + "   " + side(r + 15));
    }
    const int correct = static_cast<int>(std::count(right.begin() + 1, right.end(), true));
    // Rounds to the nearest whole percent: 20 correct is 66.67 and prints as 67.
    const int percent = static_cast<int>(std::floor(correct / 30.0 * 100 + 0.5));
    lines.emplace_back(" ");
    lines.push_back("# OF PROBLEMS: 30   # CORRECT: " + RightAligned(correct, 2) + "   PERCENT CORRECT: " +
                    RightAligned(percent, 3) + "%");
    if (!series) {
        lines.emplace_back(" ");
        lines.push_back("No skill area analysis or plan of study is held for tests of series " + code + ".");
        return report;
    }

    report.analysed = true;
    report.areaCount = static_cast<int>(series->areas.size());
    lines.emplace_back(" ");
    lines.push_back(std::string(69, '='));
    lines.emplace_back("                        SKILL AREA ANALYSIS");
    lines.emplace_back(" ");
    lines.emplace_back("          Skill Area               # Probs   # Correct  Performance");
    lines.emplace_back("-------------------------------   ---------  ---------  -----------");
    // One place more than there are areas, because the numbers in areaOf start at 1; place 0 stays
    // unused.
    std::vector<int> areaCorrect(series->areas.size() + 1, 0);
    for (int p = 1; p <= 30; ++p)
        if (right[static_cast<std::size_t>(p)])
            ++areaCorrect[static_cast<std::size_t>(series->areaOf[static_cast<std::size_t>(p - 1)])];
    for (std::size_t a = 0; a < series->areas.size(); ++a) {
        const SkillArea& area = series->areas[a];
        const int got = areaCorrect[a + 1];
        lines.push_back(std::string(area.name) + std::string(4, ' ') + RightAligned(area.problems, 2) +
                        std::string(8, ' ') + RightAligned(got, 2) + std::string(9, ' ') + rating(area.problems, got));
    }
    lines.emplace_back(" ");
    lines.push_back(std::string(69, '='));
    lines.emplace_back(" ");
    lines.push_back(std::string(24, ' ') + "RECOMMENDED PLAN OF STUDY");
    lines.push_back(std::string(24, ' ') + std::string(25, '='));

    std::vector<std::string> plan;
    for (int p = 1; p <= 30; ++p)
        if (!right[static_cast<std::size_t>(p)])
            plan.push_back(lessonEntry(series->lessons[static_cast<std::size_t>(p - 1)]));
    // The leading code orders the plan by course, unit and lesson; its two-digit unit puts unit 10
    // after unit 7. Sorting also brings equal entries together, which the duplicate check below
    // needs.
    std::stable_sort(plan.begin(), plan.end(),
                     [](const std::string& a, const std::string& b) { return toUpperAscii(a) < toUpperAscii(b); });
    std::string previous;
    for (const std::string& entry : plan) {
        if (!previous.empty() && entry == previous)
            continue;
        // The first two characters are the course, so its heading appears once, before that
        // course's first lesson.
        if (previous.empty() || entry.compare(0, 2, previous, 0, 2) != 0) {
            lines.emplace_back(" ");
            lines.push_back(courseHeading(entry.substr(0, 2)));
        }
        // Compares the first ten characters of the unit heading, enough to tell "UNIT 1: Wh" from
        // "UNIT 10: P", and sets a blank line between units.
        if (previous.empty() || entry.compare(6, 10, previous, 6, 10) != 0)
            lines.emplace_back(" ");
        lines.push_back(entry.substr(6));
        previous = entry;
    }
    return report;
}

// Works by counting lines: 32 lines come before the skill areas. A line added to or removed from
// the builder ahead of the plan means changing the offsets here too.
std::vector<std::vector<std::string>> DiagnosticReportPages(const DiagnosticReport& report)
{
    const auto& lines = report.lines;
    const auto titled = [&](int page) {
        return lines[0] + "                     Page " + std::to_string(page) + " of 2";
    };
    std::vector<std::vector<std::string>> pages;
    if (!report.analysed) {
        pages.push_back(lines);
        return pages;
    }
    const std::size_t f = static_cast<std::size_t>(report.areaCount);
    std::vector<std::string> one{titled(1)};
    // Lines 2 to f + 32 (1-based): through the last skill-area line.
    one.insert(one.end(), lines.begin() + 1, lines.begin() + static_cast<long>(f + 32));
    std::vector<std::string> two{titled(2)};
    two.insert(two.end(), lines.begin() + 1, lines.begin() + 5);
    two.insert(two.end(), lines.begin() + static_cast<long>(f + 34), lines.end());
    pages.push_back(std::move(one));
    pages.push_back(std::move(two));
    return pages;
}

std::vector<std::string> DiagnosticSeparatorLines()
{
    return {" ", std::string(94, '='), std::string(94, '='), " "};
}

namespace {
// Looks the name up by class and student number together, taken from offsets 2 and 4 of the
// record.
std::string studentNameOf(std::string_view record, const RosterNames& names)
{
    return names.NameInClass(recfile::fieldInt(record.substr(2, 2)), recfile::fieldInt(record.substr(4, 2)));
}
}  // namespace

std::vector<std::string> DiagnosticScreenLines(const std::vector<std::string>& records, const RosterNames& names)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i > 0)
            for (std::string& line : DiagnosticSeparatorLines())
                out.push_back(std::move(line));
        // The loop keeps the temporary report alive until it ends, so its lines can be moved out
        // instead of copied.
        for (std::string& line : BuildDiagnosticReportLines(records[i], studentNameOf(records[i], names)).lines)
            out.push_back(std::move(line));
    }
    return out;
}

// Ends each page with newPage, the last one included, and leaves endDoc to the caller. The first
// failed operation stops everything, so later records are not tried.
bool PrintDiagnosticReport(Printer& printer, const std::vector<std::string>& records, const RosterNames& names)
{
    for (const std::string& record : records) {
        const DiagnosticReport report = BuildDiagnosticReportLines(record, studentNameOf(record, names));
        for (const std::vector<std::string>& page : DiagnosticReportPages(report)) {
            // Every page starts again at the top margin, since printing the lines before it has
            // moved the position down.
            printer.currentY = printState().gPrintTopMargin;
            for (const std::string& line : page)
                if (!PrintAtLeftMargin(printer, line))
                    return false;
            if (!PrinterOp(printer, [&] { return printer.newPage(); }))
                return false;
        }
    }
    return true;
}

}  // namespace corvanta
