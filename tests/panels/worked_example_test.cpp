#include "panel_fixture.h"

#include "lesson_flow/header.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/word_wrap.h"

#include <QDir>

namespace corvanta {
namespace {

using WorkedExample = PanelTest;

// A worked-example screen as a lesson builds it: work on the panel, a moved
// amount, a note and a gallery picture beside it, and the wiper box with a
// wrapped, coloured comment after a sweep. Written to PNG for a person to see.
TEST_F(WorkedExample, ScreenWithWiperBoxNoteAndGalleryPicture)
{
    LessonWindow& w = frmQM();
    w.show();
    Header("Adding Decimal Numbers");
    Locate(3, 3);
    voPrint("  12.50");
    Locate(4, 3);
    voPrint("+  7.25");
    Locate(6, 3);
    voPrint("  19.75");
    // The sum slides right to where the work continues.
    MultiAnim(6, 3, 7, 1, "R10", 50, 0, 0);
    lblNotesPrepare(1, 5.6, 1, "Our Answer", kWhite, kRed, QString(), true, false, 10);
    lblNotesShow(1);
    picGalleryImagePrepare(1, 4, 2.5, 22, SHOWBORDER);
    picGalleryImageShow(1);

    wbPrepare(19.5, 38, 5, kWhite, kBlack);
    wbShow();
    wbWordWrap("First we line up the decimal points.");
    wbWipe();
    wbWordWrap("Let's add these two amounts to get our amount for \\rcash plus checks\\z. The sum is "
               "x^2^ " + Text(1, char(248)) + " \\b19.75\\z dollars.");

    // The comment wrapped onto a second line, in its colours.
    EXPECT_GT(count(box(), kRed, 0, 0, box().bufferWidth() - 1, 54), 0);
    EXPECT_GT(count(box(), kBlue, 0, 30, box().bufferWidth() - 1, 110), 0);
    EXPECT_EQ(engine().gWbCurY, 5 + 3 * 25);
    // The moved sum left its first place (erased on a sideways move) for column 13.
    EXPECT_EQ(count(panel(), kWhite, 16 * 3, 105, 16 * 10 - 1, 129), 0);
    EXPECT_GT(count(panel(), kWhite, 16 * 13, 105, 16 * 20 - 1, 129), 0);

    const QString path = QDir(testOutputDir()).absoluteFilePath(QStringLiteral("worked_example_screen.png"));
    ASSERT_TRUE(w.grab().save(path));
    savePicture(box(), QStringLiteral("worked_example_wiper_box"));
    w.hide();
}

}  // namespace
}  // namespace corvanta
