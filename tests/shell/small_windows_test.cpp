/*
 * Builds the program's small windows directly and compares their texts, geometry, picture sizes
 * and drawn pixels with fixed values. Some tests go on to call a window's handler, such as
 * cmdPrint_Click, and read the outcome from its labels, from the pixels of its surface or from the
 * message boxes that a ScriptedDialogs object has recorded in `shown`. That object must be
 * installed through Dialogs::install before the handler runs. Engine state and test overrides
 * outlive a single window, so tests that set them begin with resetForTest. The tour test takes its
 * setup from ShellTest, because it also needs the menu window.
 */
#include "shell_fixture.h"

#include "platform/surface.h"
#include "shell/char_table.h"
#include "shell/dpi_alert.h"
#include "shell/held_pictures.h"
#include "shell/picture_viewer.h"
#include "shell/tour_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace corvanta;

// Texts are compared character by character, so the leading blank of the fourth tab's caption and
// the double blanks between sentences count. An edit that tidies the spacing in the window fails
// here.
TEST(HelpWindows, HelpTabsHoldTheirTextsAsWritten)
{
    resetForTest();
    HelpWindow help;
    ASSERT_EQ(help.sstabHelp->count(), 4);
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Program Overview"));
    EXPECT_EQ(help.sstabHelp->tabText(0), QStringLiteral("&Overview"));
    EXPECT_EQ(help.sstabHelp->tabText(1), QStringLiteral("Using the &Menu"));
    EXPECT_EQ(help.sstabHelp->tabText(2), QStringLiteral("Using a &Lesson"));
    EXPECT_EQ(help.sstabHelp->tabText(3), QStringLiteral(" Student &Records"));
    EXPECT_EQ(help.lblOverview[0]->text(), QStringLiteral("Welcome to Corvanta."));
    EXPECT_EQ(help.lblOverview[1]->text(),
              QStringLiteral("CORVANTA is a complete and self-contained course designed for students and others "
                             "engaged in self-study.  The lessons in the course teach the fundamentals of business "
                             "math.  The program provides a wealth of examples and practice problems for the "
                             "student.  Students can also measure their progress with lesson tests."));
    EXPECT_TRUE(help.lblOverview[2]->text().contains(QStringLiteral("each student\u2019s use")));
    EXPECT_TRUE(help.lblMenu[0]->text().startsWith(QStringLiteral("This couse is organized like a textbook.")));
    EXPECT_TRUE(help.lblMenu[0]->text().endsWith(QStringLiteral("under the heading \"Units\".")));
    EXPECT_TRUE(help.lblMenu[1]->text().endsWith(QStringLiteral("click the \"Start Lesson\" button on the menu screen.")));
    EXPECT_TRUE(help.lblMenu[2]->text().contains(QStringLiteral("you  can work")));
    EXPECT_TRUE(help.lblLesson[1]->text().endsWith(QStringLiteral("of this section.  ")));
    EXPECT_TRUE(help.lblLesson[2]->text().contains(QStringLiteral("what they've learned")));
    // The blanks that break the tip's line are a line break, not a gap mid-line.
    EXPECT_EQ(help.Label1->text(), QStringLiteral("TIP - Use the Navigation Bar, shown in the right margin, to move "
                                                  "directly to\nany of the four sections of the lesson."));
    EXPECT_TRUE(help.lblRecords[0]->text().startsWith(QStringLiteral("This program\u2019s recordkeeping")));
    EXPECT_TRUE(help.lblRecords[1]->text().contains(QStringLiteral("the student\u2019s performance")));
    EXPECT_EQ(help.lblRecords[2]->text(),
              QStringLiteral("\"Session Records\" show a student's performance during the current session.  "
                             "Session records are viewed through the Records menu."));
    EXPECT_EQ(help.cmdOK->text(), QStringLiteral("&Close"));
    // The pictures saved from here on are for looking at; no expectation reads them.
    help.show();
    help.grab().save(QDir(testOutputDir()).absoluteFilePath(QStringLiteral("help_window.png")));
    // Tab indexes count from 0, so 2 is the "Using a Lesson" tab.
    help.sstabHelp->setCurrentIndex(2);
    help.grab().save(QDir(testOutputDir()).absoluteFilePath(QStringLiteral("help_window_lesson.png")));
}

TEST(HelpWindows, AboutSupportWelcomeAndLogo)
{
    resetForTest();
    AboutWindow about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Pendrel Corvanta"));
    EXPECT_EQ(about.Label1[0]->text(), QStringLiteral("Pendrel Software Series"));
    EXPECT_EQ(about.Label1[1]->text(), QStringLiteral("Corvanta"));
    EXPECT_EQ(about.Label1[2]->text(), QStringLiteral("Tessaly Series"));
    // The year comes from the clock, so the expectation holds in later years without an edit.
    EXPECT_TRUE(about.Label1[3]->text().contains(QString::number(QDate::currentDate().year())));
    EXPECT_EQ(about.Label1[5]->text(), QStringLiteral("Release 5.0"));

    TechSupportWindow support;
    EXPECT_EQ(support.windowTitle(), QStringLiteral("Technical Support"));
    EXPECT_EQ(support.Label1[2]->text(),
              QStringLiteral("Alternatively, you can call our technical support telephone number:"));

    WelcomeWindow welcome;
    EXPECT_EQ(welcome.windowTitle(), QStringLiteral("Welcome"));
    EXPECT_EQ(welcome.Label1->text(), QStringLiteral("Welcome to CORVANTA"));
    // Paragraphs are parted by two carriage returns with no line feed, so four such pairs give the
    // five parts. The count is asserted first because the lines below index into the list.
    const QStringList paragraphs = welcomeNoticeText().split(QStringLiteral("\r\r"));
    ASSERT_EQ(paragraphs.size(), 5);
    EXPECT_EQ(paragraphs[0],
              QStringLiteral("Thank you for purchasing this program.  We sincerely hope you will enjoy using it."));
    EXPECT_EQ(paragraphs[3], QStringLiteral("When you are done adding student names, click RETURN TO MENU."));
    EXPECT_FALSE(welcomeNoticeText().contains(QLatin1Char('\n')));
    // The label shows the same five paragraphs parted by line feeds instead, so the window has to
    // convert the notice's carriage returns before showing it.
    EXPECT_EQ(welcome.Label2->text().split(QStringLiteral("\n\n")).size(), 5);

    LogoWindow logo;
    EXPECT_EQ(logo.Command1->text(), QStringLiteral("Click to Continue"));
    EXPECT_EQ(logo.lblProgramName->y(), 24);
    EXPECT_EQ(logo.Picture1->bufferWidth(), 133);
    EXPECT_EQ(logo.Picture1->bufferHeight(), 128);
}

TEST(DpiAlert, OpensOnTheSystemsVersionAndPrintsItsSteps)
{
    resetForTest();
    ScriptedDialogs dialogs;
    Dialogs::install(&dialogs);
    // The version is set before the window is built, because the choice checked on opening is
    // taken from it: "VISTA" gives option 2.
    engine().gWindowsVersion = "VISTA";
    DpiAlertWindow alert;
    EXPECT_EQ(alert.windowTitle(), QStringLiteral("Screen Display Warning"));
    EXPECT_TRUE(alert.optWinVersion[2]->isChecked());
    EXPECT_TRUE(alert.lblTop->text().contains(
        QStringLiteral("The instructions are shown for Windows Vista.  You can view the steps for Windows XP or "
                       "Windows 7 by selecting one of the choices in the box to the left.")));
    EXPECT_EQ(dpiAlertText(1).split(QStringLiteral("\r\n\r\n")).size(), 3);
    EXPECT_EQ(dpiInstructionLines(1).size(), 14u);
    EXPECT_EQ(dpiInstructionLines(3).size(), 13u);
    // Version 0 has no steps and yields an empty list, so front() and back() may be used only on
    // the versions that have lines.
    EXPECT_EQ(dpiInstructionLines(0).size(), 0u);
    EXPECT_EQ(dpiInstructionLines(1).front().points, 14);
    // Index 7 is the eighth printed line. The sentence runs on past it, since a step is stored as
    // separate lines already broken to fit the page.
    EXPECT_EQ(dpiInstructionLines(3)[7].text,
              QStringLiteral("2. In the window that appears, click the choice that says \"Make text"));
    EXPECT_EQ(dpiInstructionLines(3).back().text,
              QStringLiteral("       Pendrel program again.  It should run successfully."));

    const QString pdf = QDir(testOutputDir()).absoluteFilePath(QStringLiteral("dpi_instructions.pdf"));
    // Printing goes to a PDF file instead of a printer, so the page can be read back below. The
    // lambda holds its own copy of the path.
    setDpiPrinterFactoryForTest([pdf] { return makePdfDevice(pdf); });
    // Moves the choice from Vista to Windows 7 before printing. The heading found in the PDF then
    // shows that the steps printed are those of the option selected, not those of the version the
    // window opened on.
    alert.optWinVersion[3]->click();
    alert.cmdPrint_Click();
    // The factory is cleared before the first ASSERT after printing, since a failing ASSERT leaves
    // the test at once and would keep the PDF device in place for later tests.
    setDpiPrinterFactoryForTest({});
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.front().text, QStringLiteral("Turn printer on, then click OK"));
    EXPECT_EQ(dialogs.shown.front().title, QStringLiteral("Change DPI Setting"));
    // The prompt to turn the printer on is the one box expected; a report of failed printing would
    // make it two.
    EXPECT_EQ(dialogs.shown.size(), 1u) << "printing succeeded";

    // "-layout" keeps the words of a line together as they stand on the page, and the final "-"
    // sends the text to standard output. The tool must be installed: waitForFinished returns false
    // when it can't be started, as well as after ten seconds.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(10000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Windows 7 - Steps to Change DPI Setting")));
    EXPECT_TRUE(printed.contains(QStringLiteral("and then click \"Apply\".")));
    Dialogs::install(nullptr);
}

TEST(DpiAlert, WithoutThePrintModuleTheUserIsToldWhyAndNotAskedToTurnThePrinterOn)
{
    resetForTest();
    ScriptedDialogs dialogs;
    Dialogs::install(&dialogs);
    QTemporaryDir folder;  // without the module
    ASSERT_TRUE(folder.isValid());
    setPrintModuleFolderForTest(folder.path());
    DpiAlertWindow alert;
    alert.optWinVersion[1]->click();
    alert.cmdPrint_Click();
    // Exactly one box means the missing module is found before the printer prompt would appear.
    // The assertion also guards the indexing below.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("Printing is not available: the print module libcorvanta_printing.so is not in the "
                             "program's folder.\r\n") +
                  folder.path());
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Change DPI Setting"));
    Dialogs::install(nullptr);
    resetForTest();
}

TEST(CharacterTable, EntriesFillTheColumnsWithTheirSizesAndOffsets)
{
    const auto table = lorixCharTable();
    // Columns hold 17 entries: entry 18, at index 17, opens column 2. Four columns give 68 places
    // for 67 entries, so the last place, column 4 row 17, is left over; the pixel check at the end
    // looks there.
    ASSERT_EQ(table.size(), 67u);
    EXPECT_EQ(table[17].name, "Exponent 5");  // entry 18: column 2, row 1
    EXPECT_EQ(table[17].code, "148");
    EXPECT_EQ(table[66].name, "Filled box");
    // Looks an entry up by its code, compared as text. An unknown code gives a default entry, so a
    // missing character shows up as a failed comparison.
    const auto find = [&](const char* code) {
        for (const auto& e : table)
            if (e.code == code)
                return e;
        return LorixCharEntry{};
    };
    EXPECT_EQ(find("219").size, "12");
    EXPECT_EQ(find("219").offset, "0.1");
    EXPECT_EQ(find("130").size, "18");
    EXPECT_EQ(find("248").size, "20");
    EXPECT_EQ(find("248").offset, "-0.2");
    EXPECT_EQ(find("176").size, "14");
    EXPECT_EQ(find("127").size, "16");
    EXPECT_EQ(find("127").offset, "0");

    LorixCharsWindow window;
    window.show();
    savePicture(*window.Picture1, QStringLiteral("lesson_font_table"));
    // Column 4, row 17 stays empty: only the background is there.
    Surface& s = *window.Picture1;
    // The limits are in the surface's own units and are turned into pixels here. The area ends at
    // 16.95, just short of the next whole unit.
    const int x0 = static_cast<int>(s.toPixelX(152)), y0 = static_cast<int>(s.toPixelY(16.1));
    int marked = 0;
    // Counts the pixels that differ from the background colour, so a stray mark in any colour is
    // caught.
    for (int x = x0; x < static_cast<int>(s.toPixelX(199)); ++x)
        for (int y = y0; y < static_cast<int>(s.toPixelY(16.95)); ++y)
            marked += s.pixel(x, y) != 0xFFFFC0;
    EXPECT_EQ(marked, 0);
}

TEST(PictureViewer, NumbersAreReadAndRoundedAsTyped)
{
    struct Case {
        const char* typed;
        double value;
    };
    // Leading blanks are skipped, reading stops at the first character that can't belong to the
    // number, and a minus sign is kept. Text with no number at its start, empty text included,
    // gives 0.
    for (const Case& c : {Case{"4.5", 4.5}, Case{"  33abc", 33}, Case{"", 0}, Case{"x1", 0}, Case{"-2", -2}})
        EXPECT_DOUBLE_EQ(LeadingNumberValue(QString::fromLatin1(c.typed)), c.value) << c.typed;

    resetForTest();
    ScriptedDialogs dialogs;
    Dialogs::install(&dialogs);
    PictureViewerWindow viewer;
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Form1"));
    viewer.optSource[4]->setChecked(true);
    viewer.txtImageNumber->setText(QStringLiteral("0.5"));  // halves go to even: element 0, which is empty
    viewer.cmdDisplay_Click();
    // The empty element is reported in a message box.
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // 1.4 rounds down to element 1, whose size the label then gives as width and height.
    viewer.txtImageNumber->setText(QStringLiteral("1.4"));
    viewer.cmdDisplay_Click();
    EXPECT_EQ(viewer.lblImageInfo->text(), QStringLiteral("300, 200"));
    viewer.optSource[3]->setChecked(true);
    // 1.5 goes to element 2, while 0.5 above went to 0. Together they tell rounding halves to even
    // from always rounding them down or up.
    viewer.txtImageNumber->setText(QStringLiteral("1.5"));
    viewer.cmdDisplay_Click();
    EXPECT_EQ(viewer.lblImageInfo->text(), QStringLiteral("106, 38"));
    // The recorder is a local object, so it is uninstalled before it goes out of scope.
    Dialogs::install(nullptr);
}

// Adds nothing to ShellTest; it gives the tour a suite name of its own on the same setup and
// teardown.
class TourTest : public ShellTest {};

TEST_F(TourTest, PagesPlaceTheNavigationBoxAndEndingShowsTheMenuAgain)
{
    frmMenu().show();
    // Made with new and not deleted here. Closing the window ends it, so the pointer must not be
    // used after the close below.
    auto* tour = new TourWindow;
    tour->show();
    // With the menu hidden here, its being visible at the end can come only from the tour's
    // ending.
    frmMenu().hide();
    EXPECT_EQ(tour->picTourNavBoxOuter->geometry(), QRect(230, 125, 400, 450));
    EXPECT_EQ(tour->picTourNavBoxInner->geometry(), QRect(16, 16, 365, 415));
    EXPECT_EQ(tour->cmdNav[1]->geometry(), QRect(8, 367, 83, 33));
    // The buttons are 83 wide with gaps of 50, so the second starts at 8 + 83 + 50 = 141 and the
    // third at 8 + 166 + 100 = 274.
    EXPECT_EQ(tour->cmdNav[2]->x(), 8 + 83 + 50);
    EXPECT_EQ(tour->cmdNav[3]->x(), 8 + 2 * 83 + 2 * 50);
    EXPECT_FALSE(tour->cmdNav[1]->isEnabled());
    EXPECT_EQ(tour->picTourNavBoxInner->pixel(10, 10), 0xFFFFC0);

    tour->cmdNav_Click(2);
    EXPECT_TRUE(tour->cmdNav[1]->isEnabled());
    // The arrow's picture has its corner at (320, 405). The point 50 right and 25 down lies in its
    // red part, while the corner itself is a white pixel that must show the backdrop.
    EXPECT_EQ(tour->picTourBkgd->pixel(320 + 50, 405 + 25), kRed) << "the arrow at row 18, column 20";
    // The page's picture without the arrow serves as the reference; fromRgb turns its pixel into
    // the colour form the surface returns.
    const QImage backdrop = heldPicture(HeldSource::TourScreens, 2);
    EXPECT_EQ(tour->picTourBkgd->pixel(320, 405), fromRgb(backdrop.pixel(320, 405)))
        << "white arrow pixels leave the backdrop visible";
    savePicture(*tour->picTourBkgd, QStringLiteral("tour_page2"));
    tour->cmdNav_Click(2);
    tour->cmdNav_Click(2);
    EXPECT_EQ(tour->TourPageNum, 4);
    // Button 2 went forward a page at a time, from 2 to 4, but button 1 goes straight back to page
    // 1, not to page 3.
    tour->cmdNav_Click(1);
    EXPECT_EQ(tour->TourPageNum, 1);

    tour->close();  // by its frame
    // Qt leaves deferred deletions waiting when processEvents is called outside a running event
    // loop. serveEvents sends them explicitly, so the closed window is gone before the checks
    // below.
    ShellTest::serveEvents();
    EXPECT_TRUE(frmMenu().isVisible());
    EXPECT_EQ(frmTourIfLoaded(), nullptr);
}
