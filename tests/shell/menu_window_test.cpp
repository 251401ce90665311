/*
 * Drives the menu window through the shell fixture and compares its texts, lists, enabled menus
 * and message boxes with what the ini file, the screen override and the scripted answers should
 * bring about. A test that needs an ini or a screen override sets it before it first calls
 * frmMenu(), because the mode is read as the window loads and the screen is checked at its first
 * activation. Messages gather in the fixture's dialogs, while engine() and progressGrid() hold the
 * state that the window and the tests share. The last test measures drawn pixels instead of
 * reading widget texts.
 */
#include "shell_fixture.h"

#include "platform/surface.h"
#include "records/progress_draw.h"
#include "records/progress_grid.h"
#include "records/progress_marks.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <climits>

using namespace corvanta;

namespace {
class MenuStartupTest : public ShellTest {};

QStringList entries(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Counts by title, each match adding 1, so other messages in the log do not disturb the result.
int warnings(const ScriptedDialogs& d)
{
    int n = 0;
    for (const auto& shown : d.shown)
        n += shown.title == QStringLiteral("Screen Resolution Problem");
    return n;
}
}  // namespace

TEST_F(MenuStartupTest, StartsAtTheMenuWithUnitOneAndWarnsOnceAboutAnEightHundredPixelScreen)
{
    writeIni("RecordKeepingMode=network\n");
    setScreenOverride({96L, 800, std::nullopt});
    MenuWindow& m = frmMenu();
    m.show();
    ShellTest::serveEvents();

    const auto& e = engine();
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Pendrel Software Series"));
    // Network mode puts the data one folder above the program, and the path keeps its "..": a
    // program folder /a/program gives /a/program/../ as text.
    EXPECT_EQ(QString::fromStdString(e.gDataPath), QDir::fromNativeSeparators(programDir) + QStringLiteral("/../"));
    EXPECT_FALSE(m.mnuRecordsRecords->isEnabled());
    EXPECT_FALSE(m.mnuRecordsStudents->isEnabled());
    EXPECT_EQ(m.lstChapter->count(), 8);
    EXPECT_EQ(m.lstChapter->currentItem()->text(), QStringLiteral(" 1 - Review of Basic Math Skills"));
    EXPECT_EQ(entries(m.lstLesson),
              (QStringList{"Place Value: Naming Numbers", "Adding Decimal Numbers", "Subtracting Decimal Numbers",
                           "Multiplying Decimal Numbers", "Dividing Decimal Numbers", "Order of Operations",
                           "Unit Test"}));
    EXPECT_EQ(m.lblTestPassPercent->text(), QStringLiteral("Test Passing Percent: 60%"));
    // A widget counts as visible only while its window is shown, so this needs the show() above.
    EXPECT_TRUE(m.lblTestPassPercent->isVisible());
    // A QMenu is itself hidden until it pops up; whether it stands in the menu bar is known by its
    // action.
    EXPECT_FALSE(m.mnuDiagnostics->menuAction()->isVisible());
    EXPECT_FALSE(m.mnuHelpProgramTour->isVisible());
    EXPECT_EQ(m.mnuHelpAbout->text(), QStringLiteral("&About Pendrel Corvanta"));
    EXPECT_EQ(e.gAnimSpeed, 1);
    EXPECT_EQ(e.gMaxCol, 40);
    EXPECT_EQ(e.gWindowsVersion, "NOTA");
    EXPECT_EQ(frmLogo().lblProgramName->text(), QStringLiteral("Corvanta"));
    EXPECT_EQ(frmLogo().Label2[0]->text(), QStringLiteral("TESSALY SERIES"));
    EXPECT_EQ(frmLogo().Label1->text(), QStringLiteral("Release 5.0"));

    // An assertion that stops the test, since back() below must not be called on an empty list.
    ASSERT_EQ(warnings(dialogs), 1);
    EXPECT_TRUE(dialogs.shown.back().text.startsWith(
        QStringLiteral("The screen resolution setting for your monitor\r\nis too low.")));
    // Rows count from 0, so row 2 is unit 3. The labels and the lesson list must follow at once,
    // as no events are served in between.
    m.lstChapter->setCurrentRow(2);
    EXPECT_EQ(m.lblLessons2->text(), QStringLiteral("3"));
    EXPECT_EQ(m.lblLessons3->text(), QStringLiteral("Income and Wages I"));
    EXPECT_EQ(m.lstLesson->count(), 6);
    EXPECT_EQ(m.lstLesson->currentItem()->text(), QStringLiteral("Hourly Pay"));
    m.grab().save(QDir(testOutputDir()).absoluteFilePath(QStringLiteral("menu_window.png")));

    m.hide();
    m.show();
    ShellTest::serveEvents();
    EXPECT_EQ(warnings(dialogs), 1) << "only the first activation checks the screen";
}

TEST_F(MenuStartupTest, SingleUserModeKeepsTheDataBesideTheProgram)
{
    MenuWindow& m = frmMenu();
    EXPECT_EQ(QString::fromStdString(engine().gDataPath), QDir::fromNativeSeparators(programDir) + QStringLiteral("/"));
    EXPECT_TRUE(m.mnuRecordsStudents->isEnabled());
}

TEST_F(MenuStartupTest, ABadModeIsReportedAndSingleUserModeIsUsed)
{
    writeIni("RecordKeepingMode=classroom\n");
    // Called only for its effect: loading the window reads the mode and reports the bad one,
    // without any show().
    frmMenu();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_TRUE(dialogs.shown.front().text.contains(QStringLiteral("RecordKeepingMode")));
    EXPECT_EQ(recordKeepingMode(), RecordKeepingMode::SingleUser);
}

TEST_F(MenuStartupTest, ScreenChecksByDotsPerInch)
{
    struct Case {
        long dpi;
        bool alert;
    };
    // The width stays at 800 in each case, so the width warning is due every time and only the
    // alert depends on the dots per inch.
    for (const Case c : {Case{120, true}, Case{100, false}, Case{-1, false}}) {
        resetForTest();
        Dialogs::install(&dialogs);
        dialogs.shown.clear();
        setScreenOverride({c.dpi, 800, std::nullopt});
        QString alertTitle;
        // Stays -1 unless the timer meets an open alert, so a 0 below can only be a count taken
        // while the alert was up.
        int warningsBeforeAlertClosed = -1;
        QTimer closer;
        // The alert is a real modal dialog that holds up Form_Activate until it closes. The timer
        // fires inside the dialog's own event loop, notes the title and the count, and then
        // dismisses it.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                alertTitle = modal->windowTitle();
                warningsBeforeAlertClosed = warnings(dialogs);
                modal->reject();
            }
        });
        closer.start(5);
        frmMenu().Form_Activate();
        closer.stop();
        // Without an alert the title stays empty, so both sides are false and the check still
        // holds.
        EXPECT_EQ(alertTitle == QStringLiteral("Screen Display Warning"), c.alert) << c.dpi;
        if (c.alert) {
            EXPECT_EQ(warningsBeforeAlertClosed, 0) << "the alert comes before the width check";
        }
        EXPECT_EQ(warnings(dialogs), 1) << c.dpi;
        // The next case needs a newly loaded window, because a later activation of this one would
        // skip the screen check.
        unloadFrmMenu();
    }
}

TEST(WindowsVersion, VersionNumbersToTheirTexts)
{
    struct Case {
        OsVersion v;
        const char* text;
    };
    // Both numbers must match: 5.2 lies between XP and VISTA and still gives NOTA.
    for (const Case& c : {Case{{5, 1}, "XP"}, Case{{6, 0}, "VISTA"}, Case{{6, 1}, "7"}, Case{{5, 2}, "NOTA"},
                          Case{{6, 2}, "NOTA"}, Case{{10, 0}, "NOTA"}, Case{{0, 0}, "NOTA"}})
        EXPECT_EQ(WindowsVersionText(c.v), c.text) << c.v.major << "." << c.v.minor;
}

TEST_F(MenuStartupTest, ProgressCodesToggleAndSessionRecordsClear)
{
    MenuWindow& m = frmMenu();
    m.show();
    // The marks start out shown, so the first click hides them; the menu text then names what the
    // next click will do.
    m.mnuRecordsProgress_Click();
    EXPECT_EQ(m.mnuRecordsProgress->text(), QStringLiteral("Show Student Progress Codes"));
    EXPECT_FALSE(m.picProgress2->isVisible());
    EXPECT_FALSE(m.lblTestPassPercent->isVisible());
    m.mnuRecordsProgress_Click();
    EXPECT_EQ(m.mnuRecordsProgress->text(), QStringLiteral("Hide Student Progress Codes"));
    EXPECT_TRUE(m.picProgress2->isVisible());
    EXPECT_TRUE(m.picLegend->isVisible());
    EXPECT_FALSE(m.picProgress1->isVisible());

    auto& e = engine();
    e.gSessionRecords[1] = "record";
    e.gSessionRecordCount = 1;
    // One answer is queued, for the first click; the second click finds none left and goes through
    // as Yes.
    dialogs.answers.push_back(MsgResult::No);
    m.mnuRecordsSessionClear_Click();
    EXPECT_EQ(e.gSessionRecordCount, 1);
    m.mnuRecordsSessionClear_Click();  // Yes
    EXPECT_EQ(e.gSessionRecordCount, 0);
    EXPECT_TRUE(e.gSessionRecords[1].empty());
    EXPECT_EQ(dialogs.shown.back().text, QStringLiteral("Are you sure you want to clear this session's records?"));
    EXPECT_EQ(dialogs.shown.back().buttons, MsgButtons::YesNo);
}

// Each progress mark stands beside its own lesson row: the middle of the
// mark's pixels, taken on the window, lies within a few pixels of the middle
// of its row in the lessons list, for letters and check marks alike.
TEST_F(MenuStartupTest, ProgressMarksStandBesideTheirOwnRows)
{
    MenuWindow& menu = frmMenu();
    menu.lstChapter->setCurrentRow(0);
    menu.show();
    QCoreApplication::processEvents();
    progressGrid().clear();
    // Marks two rows apart, so that no other mark lies near a row.
    const ProgressMark marks[4] = {ProgressMark::Worked, ProgressMark::Taken, ProgressMark::Passed,
                                   ProgressMark::Worked};
    // Gives rows 1, 3, 5 and 7 of unit 1, the unit selected above.
    for (int k = 0; k < 4; ++k)
        progressGrid().setMark(1, 1 + 2 * k, marks[k]);
    DrawProgressMarks(*menu.picProgress2, *menu.picProgress1, 1);

    const Surface& pic = *menu.picProgress2;
    // The marks and the list are different widgets, so both are mapped to the form before their
    // heights are compared.
    const int picTop = pic.mapTo(menu.form, QPoint(0, 0)).y();
    for (int k = 0; k < 4; ++k) {
        const int row = 1 + 2 * k;
        SCOPED_TRACE(row);
        // Pixels are picked by the expected colour, so a mark drawn in another colour is reported
        // as missing.
        const Colour colour = marks[k] == ProgressMark::Passed ? 0xFF0000 : 0x0000FF;
        const QRect item = menu.lstLesson->visualItemRect(menu.lstLesson->item(row - 1));
        const int itemTop = menu.lstLesson->viewport()->mapTo(menu.form, item.topLeft()).y();
        // Starts the wrong way round, so that finding no pixel leaves top above bottom and fails
        // the assertion after the loop.
        int top = INT_MAX, bottom = INT_MIN;
        // Searches the row and half a row on either side: an item at 100 with height 20 takes in
        // 90 to 129. A mark slightly out of place is still found and then fails the checks below,
        // while the next mark's row starts only at 140.
        for (int y = 0; y < pic.bufferHeight(); ++y)
            for (int x = 0; x < pic.bufferWidth(); ++x)
                if (pic.pixel(x, y) == colour && picTop + y >= itemTop - item.height() / 2 &&
                    picTop + y < itemTop + item.height() * 3 / 2) {
                    top = std::min(top, picTop + y);
                    bottom = std::max(bottom, picTop + y);
                }
        ASSERT_LE(top, bottom) << "no mark near the row";
        EXPECT_GE(top, itemTop) << "the mark reaches into the row above";
        EXPECT_LT(bottom, itemTop + item.height()) << "the mark reaches into the row below";
        EXPECT_NEAR((top + bottom) / 2.0, itemTop + item.height() / 2.0, 3.0);
    }
    menu.grab().save(testOutputDir() + QStringLiteral("/menu_progress_marks.png"));
}
