// The printed student-records report: its lines, its pages on a PDF read
// back with pdftotext, and the answers to printer errors.
#include "report_fixture.h"

#include "platform/print_device.h"
#include "records/records_report.h"

#include <QFile>
#include <QRegularExpression>

using namespace corvanta;

namespace {

// Checks the text of a record line without any printer: a stored record and a roster name go
// through MakeDisplayEntry, and FormatPrintLine turns that entry into the line. The PDF test below
// builds its expected lines with the same FormatPrintLine, so the literal lines here are what pins
// the layout itself.
TEST_F(ReportTest, PrintLinesFollowTheColumnLayout)
{
    struct Case {
        Rec rec;
        int passing;
        const char* line;
    };
    // Each record gives its first six fields (student, unit, lesson, attempted, correct, minutes);
    // the rest keep the defaults of Rec, hence the date 030409. The +50 of a test can sit on the
    // lesson (53) or on the unit (53 is the test of unit 3). A score equal to the passing percent
    // passes: 14 of 20 is 70, and at 70 the line says Yes.
    const Case cases[] = {
        // 4 of 4: 100, no grade; 5 with 4: 80 and B; 3 with 2: 67.
        {{1, 1, 2, 4, 4, 7}, 60,
         "Ann Able          030409  Adding Decimal Numbers                Practice      4     4   100                     7"},
        {{1, 1, 2, 5, 4, 7}, 60,
         "Ann Able          030409  Adding Decimal Numbers                Practice      5     4    80      B              7"},
        {{1, 1, 2, 3, 2, 12}, 60,
         "Ann Able          030409  Adding Decimal Numbers                Practice      3     2    67                    12"},
        {{1, 1, 2, 0, 0, 1}, 60,
         "Ann Able          030409  Adding Decimal Numbers                Practice      0     0   100                     1"},
        // Lesson 53 is a lesson test of lesson 3.
        {{1, 1, 53, 5, 3, 9}, 60,
         "Ann Able          030409  Subtracting Decimal Numbers           Lesson Test   5     3    60             Yes     9"},
        {{1, 1, 53, 5, 3, 9}, 70,
         "Ann Able          030409  Subtracting Decimal Numbers           Lesson Test   5     3    60             No      9"},
        {{1, 53, 7, 20, 14, 25}, 70,
         "Ann Able          030409  Unit 3: Income and Wages I            Unit Test    20    14    70             Yes    25"},
    };
    for (const Case& c : cases) {
        // The first 21 characters of a roster record are the padded name, the form in which a name
        // reaches the display entry.
        const std::string entry = MakeDisplayEntry(record(c.rec), MakeStudentRecord("Ann Able", 1).substr(0, 21));
        const std::string line = FormatPrintLine(entry, c.passing);
        EXPECT_EQ(c.line, line);
        // The width stays the same whichever columns are empty, so a missing grade or Yes/No
        // cannot shift the minutes.
        EXPECT_EQ(113u, line.size());
    }
    // A name longer than 16 is cut; a student missing from the roster gets blanks.
    const std::string longName = FormatPrintLine(MakeDisplayEntry(record({}), "Maximilian Longfellow"), 60);
    // The name column is 16 wide with two blanks after it: "Maximilian " takes 11 places, which
    // leaves room for "Longf".
    EXPECT_EQ("Maximilian Longf  ", longName.substr(0, 18));
    EXPECT_EQ(std::string(16, ' '), FormatPrintLine(MakeDisplayEntry(record({}), ""), 60).substr(0, 16));
    EXPECT_EQ("Corvanta", GetProgramTitle("r7"));
    // A code without a title gives an empty string, not an error.
    EXPECT_EQ("", GetProgramTitle("Q9"));
}

// Prints through the real PDF printer and compares the text read back with lines built by the
// report's own helpers. What it proves is order, paging and placement.
TEST_F(ReportTest, SixtyRecordsPrintOnTwoPagesWithTheHeadingsRepeated)
{
    roster({{"Ann Able", 1}, {"Bob Baker", 2}});
    std::string bytes;
    std::vector<std::string> expected;
    for (int i = 0; i < 60; ++i) {
        // Attempted runs from 5 to 11 and correct from 0 to 5, so no record has more correct than
        // attempted. The day 1 + i / 2 runs from 1 to 30 and gives each student one record a day,
        // so sorting by name and date meets no ties.
        const Rec r{1 + i % 2, 1 + i % 6, 1 + i % 5, 5 + i % 7, i % 6, 1 + i, 3, 1 + i / 2, 2009};
        bytes += record(r);
    }
    write("RECORDS.DAT", bytes);
    // A path that is not empty makes the fixture's factory hand out the PDF printer in place of
    // the fake.
    pdfPath = tmp.filePath("records.pdf");
    PrintStudentRecords(-1);
    ASSERT_TRUE(QFile::exists(pdfPath));

    // The report's own lines, in the order printed: by name, then date.
    const RosterNames names(std::vector<RosterEntry>{{PadString("Ann Able", 21), "1 ", {}, {}}, {PadString("Bob Baker", 21), "2 ", {}, {}}});
    std::vector<std::string> entries = CollectDisplayEntries(bytes, -1, names);
    // The sort takes keys and entries as two lists; the loop below reads the entries, so it relies
    // on the sort having reordered them too.
    std::vector<std::string> keys = entries;
    SortRecordList(keys, entries, 1);
    for (const std::string& e : entries)
        expected.push_back(FormatPrintLine(e, 60));

    // Half an inch of margin is six columns of 6 points.
    const QString text = pdfText(pdfPath, 6.001);
    // pdftotext ends a page with a form feed, so the empty piece after the last one has to be
    // dropped or the count would be 3.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(2, pages.size());
    // Trailing blanks do not reliably survive the way through a PDF, so both sides are compared
    // without them.
    const auto trimRight = [](QString s) {
        while (s.endsWith(QLatin1Char(' ')))
            s.chop(1);
        return s;
    };
    std::vector<std::string> heading;
    for (const std::string& line : RecordsHeadingBlock("All Students", 60))
        heading.push_back(trimRight(QString::fromStdString(line)).toStdString());
    EXPECT_EQ("STUDENT RECORDS: All Students          Test Passing Grade: 60%", heading[0]);
    std::vector<QString> printedLines;
    for (int p = 0; p < 2; ++p) {
        QStringList lines = pages[p].split(QLatin1Char('\n'));
        for (QString& line : lines)
            line = trimRight(line.mid(6));
        // Title at the left; the page number at 9 inches, 102 columns to the right.
        EXPECT_EQ((QStringLiteral("Corvanta").leftJustified(102) + QStringLiteral("          Page %1").arg(p + 1))
                      .toStdString(),
                  lines[0].toStdString());
        for (std::size_t h = 0; h < heading.size(); ++h)
            EXPECT_EQ(heading[h], lines[static_cast<int>(h) + 1].toStdString()) << "page " << p + 1;
        // Empty lines are skipped, among them the one that separates the students; the records of
        // both pages end up in one list.
        for (int i = 1 + static_cast<int>(heading.size()); i < lines.size(); ++i)
            if (!lines[i].isEmpty())
                printedLines.push_back(lines[i]);
    }
    // Must stop the test on a mismatch, since the loop below indexes both lists by the size of the
    // first.
    ASSERT_EQ(expected.size(), printedLines.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(trimRight(QString::fromStdString(expected[i])).toStdString(), printedLines[i].toStdString())
            << "line " << i;

    // A page to look at.
    const QString png = testOutputDir() + QStringLiteral("/records_report_page");
    // The exit code is ignored: a machine without pdftoppm loses the picture but does not fail the
    // test.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                       QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"), pdfPath, png});
}

// With pdfPath empty the report gets a KeptFake, which copies its pages into printed when it is
// destroyed. The log can therefore be read once PrintStudentRecords has returned and let go of the
// printer.
TEST_F(ReportTest, PagesBreakAtTheBottomAndStudentsAreSeparated)
{
    roster({{"Ann Able", 1}, {"Bob Baker", 2}});
    std::string bytes;
    // The first 50 records belong to Ann and the last 10 to Bob, so the list changes student once.
    for (int i = 0; i < 60; ++i)
        bytes += record({i < 50 ? 1 : 2, 1, 1, 5, 4, 3, 3, 1 + i % 28, 2009});
    write("RECORDS.DAT", bytes);
    PrintStudentRecords(-1);
    ASSERT_EQ(2u, printed.pages.size());
    EXPECT_TRUE(printed.ended);
    for (std::size_t p = 0; p < 2; ++p) {
        const auto& page = printed.pages[p];
        EXPECT_EQ(QStringLiteral("Corvanta"), page[0].text);
        EXPECT_DOUBLE_EQ(0.5, page[0].y);
        EXPECT_EQ(QStringLiteral("          Page %1").arg(p + 1), page[1].text);
        EXPECT_DOUBLE_EQ(9, page[1].x);  // landscape
        EXPECT_TRUE(page[2].text.startsWith(QStringLiteral("STUDENT RECORDS: All Students")));
        // The small allowance lets a line sit at exactly 8 inches in spite of rounding.
        for (const PrintedText& t : page)
            EXPECT_LT(t.y, 8.0 + 0.0001);
    }
    // One blank line between the two students, none elsewhere.
    int blanks = 0;
    // A separator is printed as a single blank. The scan starts after the title, the page number
    // and the first heading line, so a blank line within the rest of the heading would be counted
    // too.
    for (const auto& page : printed.pages)
        for (std::size_t i = 3; i < page.size(); ++i)
            blanks += page[i].text == QStringLiteral(" ") ? 1 : 0;
    EXPECT_EQ(1, blanks);
}

TEST_F(ReportTest, NoRecordsMeansNoPrinterAndNoPrompt)
{
    roster({{"Ann Able", 1}});
    // The record belongs to student 2 while the report is for student 1.
    write("RECORDS.DAT", record({2}));
    PrintStudentRecords(1);
    EXPECT_EQ(std::vector<QString>{QStringLiteral("No records found.")}, texts());
    // The factory was never called, so the search for records comes before the choice of a
    // printer.
    EXPECT_EQ(0, printersChosen);
}

TEST_F(ReportTest, PrinterOffAndOutOfPaperPromptsRetryOrEndTheReport)
{
    roster({{"Ann Able", 1}});
    write("RECORDS.DAT", record({1}) + record({1, 2, 1}));
    // Off at the fourth line: OK prints it after all.
    configureFake = [](FakePrinter& f) { f.failAt(FakePrinter::Fault::Print, 4, kPrinterOff); };
    // The first OK answers the prompt that opens each report, the second the printer error.
    dialogs.answers = {MsgResult::Ok, MsgResult::Ok};
    PrintStudentRecords(1);
    EXPECT_TRUE(printed.ended);
    EXPECT_EQ(1, dialogs.beeps);
    ASSERT_EQ(2u, dialogs.shown.size());
    EXPECT_EQ(QStringLiteral("Turn printer on, then click OK"), dialogs.shown[0].text);
    EXPECT_EQ(QStringLiteral("Printing Student Records"), dialogs.shown[0].title);
    EXPECT_EQ(QStringLiteral("Turn printer on, then click OK to continue."), dialogs.shown[1].text);
    EXPECT_EQ(MsgButtons::OkCancel, dialogs.shown[1].buttons);
    // Title and page number, five heading lines and two records: the line that failed is there
    // once, neither lost nor doubled.
    EXPECT_EQ(std::size_t{2 + 5 + 2}, printed.pages[0].size());

    // Out of paper, then Cancel: the report ends and nothing is sent.
    dialogs.shown.clear();
    configureFake = [](FakePrinter& f) { f.failAt(FakePrinter::Fault::Print, 6, kPrinterOutOfPaper, 5); };
    // The paper fault outlasts one retry: OK to the opening prompt, OK to the first paper message,
    // then Cancel when it comes again.
    dialogs.answers = {MsgResult::Ok, MsgResult::Ok, MsgResult::Cancel};
    PrintStudentRecords(1);
    EXPECT_TRUE(printed.aborted);
    // The second fake replaces the whole log, so this is not the true left by the first report.
    EXPECT_FALSE(printed.ended);
    ASSERT_EQ(3u, dialogs.shown.size());
    EXPECT_EQ(QStringLiteral("Printer is out of paper.\rInsert paper, then click OK to continue"), dialogs.shown[2].text);
}

TEST_F(ReportTest, OtherPrinterErrorsEndTheReportNotTheProgram)
{
    roster({{"Ann Able", 1}});
    write("RECORDS.DAT", record({1}));
    configureFake = [](FakePrinter& f) { f.failAt(FakePrinter::Fault::EndDoc, 1, 482); };
    EXPECT_NO_THROW(PrintStudentRecords(1));
    // The opening prompt is shown before the error, so the error is looked for at the end of the
    // list.
    EXPECT_EQ(QStringLiteral("Error = 482"), texts().back());
    EXPECT_TRUE(printed.aborted);

    // A printer the platform cannot start: a clear message, then back to the window.
    configureFake = [](FakePrinter& f) { f.failAt(FakePrinter::Fault::Print, 1, kPrinterFailed); };
    EXPECT_NO_THROW(PrintStudentRecords(1));
    EXPECT_TRUE(texts().back().startsWith(QStringLiteral("The report could not be printed.")));

    // A device whose orientation is neither portrait nor landscape cannot occur.
    configureFake = [](FakePrinter& f) { f.reportOrientation(3); };
    // Unlike the printer errors above, this one is not turned into a message but leaves the report
    // as an exception.
    EXPECT_THROW(PrintStudentRecords(1), FatalEndError);
}

TEST_F(ReportTest, APdfThatCannotBeWrittenIsReported)
{
    roster({{"Ann Able", 1}});
    write("RECORDS.DAT", record({1}));
    // The missing folder makes creating the file fail, and the user gets the same message as for a
    // printer that cannot start.
    pdfPath = tmp.filePath("no-such-folder/records.pdf");
    PrintStudentRecords(1);
    EXPECT_TRUE(texts().back().startsWith(QStringLiteral("The report could not be printed.")));
}

TEST_F(ReportTest, WithoutThePrintModuleTheUserIsToldWhyAndNotAskedToTurnThePrinterOn)
{
    roster({{"Ann Able", 1}});
    write("RECORDS.DAT", record({1}));
    setPrintModuleFolderForTest(tmp.path());  // a folder without the module
    PrintStudentRecords(1);
    // Exactly one message means that the prompt to turn the printer on was not shown.
    ASSERT_EQ(1u, dialogs.shown.size());
    EXPECT_EQ(QStringLiteral("Printing is not available: the print module libcorvanta_printing.so is not in the "
                             "program's folder.\r\n") +
                  tmp.path(),
              dialogs.shown[0].text);
    EXPECT_EQ(QStringLiteral("Printing Student Records"), dialogs.shown[0].title);
    // The module is looked for before the factory is asked, so even a fake printer is not reached.
    EXPECT_EQ(0, printersChosen);
}

}  // namespace
