/*
 * Checks what the lesson calls place and draw on the panel (moved blocks, notes, pictures, print
 * cells) and the separate reasons window. The panel cases prepare something by lesson row and
 * column, then read back its geometry or count pixels. Cells are 16 by 25 pixels and row r starts
 * at (r - 2) * 25 + 5, which explains many expected offsets. The reasons window keeps its own
 * colour, position and column count in utilityState(), so the order of calls inside its test
 * matters.
 */
#include "panel_fixture.h"

#include "lesson_flow/header.h"
#include "panels/reasons_window.h"
#include "platform/fatal.h"

#include <QLabel>
#include <QListWidget>

namespace corvanta {
namespace {

// A step is a direction letter in either case and two characters of distance, so U02R05D02 gives 1
// by 2, 4 by 5 and 2 by 2. Blanks for the distance count as 0. An empty string is a valid move of
// no steps, while a short step such as U0, or a bad letter even after a good step, fails the
// string.
TEST(MoveStrings, ParsesThreeCharacterSteps)
{
    struct Case {
        const char* moves;
        bool ok;
        std::vector<std::pair<int, double>> steps;
    };
    const Case cases[] = {{"U02R05D02", true, {{1, 2}, {4, 5}, {2, 2}}},
                          {"u01l12", true, {{1, 1}, {3, 12}}},
                          {"D.5", true, {{2, 0.5}}},
                          {"R  ", true, {{4, 0}}},
                          {"", true, {}},
                          {"X12", false, {}},
                          {"U0", false, {}},
                          {"U01X12", false, {}}};
    for (const Case& c : cases) {
        std::vector<MoveStep> steps;
        std::string reason;
        ASSERT_EQ(ParseMoveString(c.moves, steps, reason), c.ok) << c.moves;
        if (!c.ok) {
            EXPECT_FALSE(reason.empty());
            continue;
        }
        // This has to be an ASSERT: the loop indexes c.steps by the parsed size and would run past
        // its end if more steps came back.
        ASSERT_EQ(steps.size(), c.steps.size()) << c.moves;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].direction, c.steps[i].first) << c.moves;
            EXPECT_DOUBLE_EQ(steps[i].distance, c.steps[i].second) << c.moves;
        }
    }
}

using Moves = PanelTest;

TEST_F(Moves, MultiAnimEndsAtTheSumOfItsMovesAndErasesAfterTheFirst)
{
    panel().cls();
    // A white one-cell block at row 10, column 5, as high as the lesson font's
    // glyphs ink (2 to 27 below the row top).
    const int x0 = 16 * 5, y0 = (10 - 2) * 25 + 5 + 2;
    panel().fillRect(x0, y0, x0 + 15, y0 + 25, kWhite);
    // Up 2 and down 2 cancel, leaving 5 columns to the right: the block goes from x 80 to x 160 at
    // its old height.
    MultiAnim(10, 5, 1, 1, "U02R05D02", 50, 0, 0);
    const int x1 = 16 * 10;
    EXPECT_EQ(count(panel(), kWhite, x1, y0, x1 + 15, y0 + 25), 16 * 26);
    // er 0 on the first move up left the start in place; later moves erased behind.
    EXPECT_EQ(count(panel(), kWhite, x0, y0, x0 + 15, y0 + 25), 16 * 26);
    // Two blocks' worth of white on the whole panel shows that no trail stayed along the path,
    // such as at row 8.
    EXPECT_EQ(count(panel(), kWhite, 0, 0, panel().bufferWidth() - 1, panel().bufferHeight() - 1), 2 * 16 * 26);

    EXPECT_THROW(MultiAnim(10, 5, 1, 1, "X12", 50, 1, 0), FatalEndError);
    try {
        MultiAnim(10, 5, 1, 1, "U0", 50, 1, 0);
    } catch (const FatalEndError& e) {
        EXPECT_TRUE(e.message.contains(QStringLiteral("MultiAnim")));
    }
    EXPECT_THROW(WipeAndErase("x", 15, 7, 100), FatalEndError);
}

using NotesAndGallery = PanelTest;

TEST_F(NotesAndGallery, NotesArePlacedSizedAndTheirFontNameCleaned)
{
    LessonWindow& w = frmQM();
    QString font = QStringLiteral("  tnr ");
    lblNotesPrepare(1, 5, 0, "Pay Period", kWhite, kBlack, font, true, false, 10);
    EXPECT_EQ(font, QStringLiteral("Times New Roman"));
    // Column 0 lies at (0 + 1) * 16 = 16 and row 5 at (5 - 2) * 25 + 5 = 80.
    EXPECT_EQ(w.picNotes[1]->x() - panel().x(), 16);
    EXPECT_EQ(w.picNotes[1]->y() - panel().y(), 80);
    EXPECT_FALSE(w.picNotes[1]->isVisibleTo(&w));

    lblNotesPrepare(2, 5, 30, "Our\rAnswer", kWhite, kRed, QString(), true, false, 10, "c");
    EXPECT_EQ(w.picNotes[2]->x() - panel().x(), 31 * 16);
    EXPECT_EQ(w.picNotes[2]->size(), w.lblNotes[2]->size());
    EXPECT_GT(w.lblNotes[2]->height(), w.lblNotes[1]->height());  // two lines
    EXPECT_EQ(w.lblNotes[2]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // Green goes on first so that the blue read after lblNotesShow has to come from that call.
    // Blue is gLessonBackColor from SetUp, not a colour passed for this note.
    w.picNotes[2]->fillRect(0, 0, 3, 3, kGreen);
    lblNotesShow(2);
    EXPECT_TRUE(w.picNotes[2]->isVisibleTo(&w));
    EXPECT_EQ(w.picNotes[2]->pixel(1, 1), kBlue);
    lblNotesHide(2);
    EXPECT_FALSE(w.picNotes[2]->isVisibleTo(&w));
}

TEST_F(NotesAndGallery, GalleryImagesTakeTheirPicturesSizeAndPlace)
{
    LessonWindow& w = frmQM();
    picGalleryImagePrepare(1, 4, 10.5, 19, NOBORDER);
    Surface& g = *w.picGalleryImage[1];
    EXPECT_EQ(g.x() - panel().x(), 20 * 16);
    EXPECT_EQ(g.y() - panel().y(), 218);  // 217.5 to even
    EXPECT_EQ(g.size(), QSize(221, 88));
    EXPECT_EQ(g.pixel(0, 0), fromRgb(picGallery(4).pixel(0, 0)));
    EXPECT_FALSE(g.isVisibleTo(&w));
    picGalleryImagePrepare(2, 2, 5, 1, SHOWBORDER);
    // Picture 2 is 150 by 150; the border adds one pixel on each side.
    EXPECT_EQ(w.picGalleryImage[2]->size(), QSize(152, 152));
    for (int bad : {2, -1})
        EXPECT_THROW(picGalleryImagePrepare(1, 4, 10, 1, bad), FatalEndError);
    picGalleryImagePrepare(3, 2, 5, 1, NOBORDER, 50, kBlack);
    EXPECT_EQ(w.picGalleryImage[3]->pixel(75, 149), kBlack);
    EXPECT_EQ(w.picGalleryImage[3]->pixel(5, 5), kWhite);
}

TEST(HeldPictures, OrderOfOperationsPicturesHaveTheirSizesBackgroundsAndMarkerStrip)
{
    struct Held {
        int index;
        QSize size;
        QRgb back;
    };
    const QRgb white = qRgb(255, 255, 255), yellow = qRgb(255, 255, 192), cyan = qRgb(192, 255, 255);
    for (const Held& h : {Held{4, {221, 88}, white}, Held{7, {340, 80}, qRgb(0, 0, 255)},
                          Held{8, {330, 320}, white}, Held{9, {330, 320}, yellow}, Held{10, {310, 132}, white},
                          Held{11, {550, 137}, cyan}, Held{12, {458, 77}, cyan}, Held{13, {494, 101}, cyan},
                          Held{14, {470, 97}, cyan}}) {
        const QImage& img = picGallery(h.index);
        EXPECT_EQ(img.size(), h.size) << "picture " << h.index;
        EXPECT_EQ(img.pixel(1, img.height() - 2), h.back) << "picture " << h.index;
        img.save(testOutputDir() + QStringLiteral("/held_picture_%1.png").arg(h.index));
    }
    // The steps chart keeps the strip left of its steps for the marker.
    const QImage& chart = picGallery(9);
    for (int y = 50; y < chart.height(); ++y)
        for (int x = 0; x < 105; ++x)
            ASSERT_EQ(chart.pixel(x, y), yellow) << x << "," << y;
}

TEST_F(NotesAndGallery, HintsPictureAndDrawingListPlacement)
{
    picRulesAndHintsShow(1, NOBORDER);
    EXPECT_THROW(picRulesAndHintsShow(1, 2), FatalEndError);
    lstDrawingSubsPrepare(5, 0.5, 19.5, 9);
    // There are 15 window units to the pixel: 90.75 is 6.05 pixels, added to the panel's 100 to
    // give 106, and 907.32 gives 60.
    const QRect r = frmQM().lstDrawingSubs->geometry();
    // 90.75 window units right of the lesson panel's left (100 px); 907.32 down; 3539.06 x 2451.97.
    EXPECT_EQ(r, QRect(106, 60, 236, 163));
}

using Transparent = PanelTest;

TEST_F(Transparent, OnlyPureWhiteIsTransparentAndRestoreUndoesTheArea)
{
    panel().cls();
    QImage pic(4, 1, QImage::Format_RGB32);
    pic.setPixel(0, 0, qRgb(255, 255, 255));
    pic.setPixel(1, 0, qRgb(255, 255, 254));
    pic.setPixel(2, 0, qRgb(255, 0, 0));
    pic.setPixel(3, 0, qRgb(255, 255, 255));
    TransparentBitBlt(panel(), pic, QRect(0, 0, 4, 1), 10, 10, kWhite);
    EXPECT_EQ(panel().pixel(10, 10), kBlue);
    // One step off white in blue is enough to be drawn. Colour holds blue in the high byte and red
    // in the low one, so qRgb(255, 255, 254) reads as 0xFEFFFF.
    EXPECT_EQ(panel().pixel(11, 10), 0xFEFFFF);
    EXPECT_EQ(panel().pixel(12, 10), kRed);
    EXPECT_EQ(panel().pixel(13, 10), kBlue);

    panel().cls();
    DisplayTransparentImage(2, 7, 12);
    // Elements 1 to 4 hold left, top, width and height in panel pixels: column 12 gives 12 * 16 =
    // 192 and row 7 gives (7 - 2) * 25 + 5 = 130.
    const auto& a = engine().gTransparentImageArea;
    EXPECT_EQ(a[1], 192);
    EXPECT_EQ(a[2], 130);
    EXPECT_EQ(a[3], 150);
    EXPECT_EQ(a[4], 150);
    EXPECT_EQ(panel().pixel(192, 130), kBlue);  // the white corner left the panel showing
    const int red = count(panel(), fromRgb(picGallery(2).pixel(58, 118)), 192, 130, 341, 279);
    EXPECT_GT(red, 0);
    panel().fillRect(200, 140, 210, 150, kGreen);  // drawn over the image
    panel().fillRect(400, 400, 410, 410, kGreen);  // drawn elsewhere
    // Only the recorded area goes back to what lay under the image, so the 11 by 11 square at 400
    // keeps its 121 pixels.
    RestorepnlLesson();
    EXPECT_EQ(count(panel(), kGreen, 200, 140, 210, 150), 0);
    EXPECT_EQ(count(panel(), kGreen, 400, 400, 410, 410), 121);
    EXPECT_EQ(count(panel(), kBlue, 192, 130, 341, 279), 150 * 150);
}

using PrintCells = PanelTest;

TEST_F(PrintCells, LayoutPrintingAndMoves)
{
    LessonWindow& w = frmQM();
    picPrintCellBoxPrepare1(14);
    Surface& b = *w.picPrintCellBox;
    EXPECT_EQ(b.x() - panel().x(), 32);
    EXPECT_EQ(b.y() - panel().y(), (14 - 2) * 25 + 5);
    EXPECT_EQ(b.size(), QSize(608, 175));
    EXPECT_FALSE(b.isVisibleTo(&w));
    // isVisibleTo(&b) asks whether a cell would show once the box does, so it works while the box
    // is still hidden.
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(w.picPrintCell[i]->isVisibleTo(&b)) << i;
    EXPECT_FALSE(w.picPrintCell[10]->isVisibleTo(&b));
    EXPECT_LT(w.picPrintCell[1]->x(), w.picPrintCell[2]->x());
    EXPECT_LT(w.picPrintCell[1]->y(), w.picPrintCell[4]->y());
    EXPECT_EQ(w.lblPrintCell[2]->text(), QStringLiteral("\nQuantity"));

    Surface& c = *w.picPrintCell[5];
    picPrintCellPrint(5, "40%", kRed);
    // Finds the first column from the left that holds red. With nothing printed both edges are -1,
    // and the check below compares -1 with the full buffer width, so a blank cell fails too.
    const int left = [&] {
        for (int x = 0; x < c.bufferWidth(); ++x)
            if (count(c, kRed, x, 0, x, c.bufferHeight() - 1))
                return x;
        return -1;
    }();
    int right = -1;
    for (int x = c.bufferWidth() - 1; x >= 0 && right < 0; --x)
        if (count(c, kRed, x, 0, x, c.bufferHeight() - 1))
            right = x;
    EXPECT_NEAR(left, c.bufferWidth() - 1 - right, 3);  // centred across

    const QPoint start = b.pos();
    picPrintCellBoxMove(2.5, 0, "", 50);
    EXPECT_EQ(b.pos() - start, QPoint(0, 62));
    EXPECT_THROW(picPrintCellBoxMove(0, 0, "H", 50), FatalEndError);
}

using Utility = PanelTest;

TEST_F(Utility, RuleDotAndTheReasonsWindow)
{
    Surface& u = picUtility();
    u.cls();
    guSetColor(kRed);
    guvoDrawHorizLine(1.75, 1, 31, 2);
    EXPECT_EQ(count(u, kRed, 16, 36, 511, 37), 496 * 2);
    EXPECT_EQ(count(u, kRed, 0, 0, u.bufferWidth() - 1, u.bufferHeight() - 1), 496 * 2);
    u.cls();
    guvoDrawHorizLine(1, 1, 1, 1);
    EXPECT_EQ(count(u, kRed, 16, 18, 31, 18), 16);

    u.cls();
    utilityState().guCols = 30;
    guLocate(1, 1);
    guvoTextOut(Text(1, char(248)));
    EXPECT_EQ(count(u, kRed, 21, 19, 25, 22), 20);
    EXPECT_EQ(count(u, kRed, 0, 0, u.bufferWidth() - 1, u.bufferHeight() - 1), 20);
    // Row 2.5 lies at 1.5 * 25 + 5 = 42.5 and is kept as pixel 42. Read back, that is (42 - 5) /
    // 25 + 1 = 2.48, not the row asked for.
    guLocate(2.5, 1);
    EXPECT_EQ(utilityState().guCurY, 42);
    guGetCursorColRow();
    EXPECT_NEAR(utilityState().guCurRow, 2.48, 1e-6);

    // A tilde is a double quote; arrows are ordinary characters here.
    guLocate(1, 5);
    guvoPrintExponent1("2p", 14);
    EXPECT_EQ(utilityState().guCurX, 16 + 6 * 16);

    // Activation draws the rule in the red still set from the top of this test. A width of 533
    // holds 33 whole columns, less 2 is 31, which matches the 496-pixel rule.
    frmGeoUtility().Form_Activate();
    EXPECT_EQ(utilityState().guCols, 533 / 16 - 2);
    EXPECT_EQ(count(u, kRed, 16, 36, 511, 37), 496 * 2);
    EXPECT_EQ(utilityState().guCurY, 42 + 25);  // the empty reason's line ends
}

TEST_F(Utility, HeaderCreatesTheReasonsWindowHiddenAndResetsTheSurfaces)
{
    Header("Panels");
    ASSERT_TRUE(frmGeoUtilityLoaded());
    EXPECT_FALSE(frmGeoUtility().isVisible());
    EXPECT_EQ(picUtility().foreColor(), kBlack);
    // The colour is kept twice, on the surface and in utilityState(), and Header has to reset
    // both.
    EXPECT_EQ(utilityState().guForeColor, kBlack);
    EXPECT_FALSE(frmQM().picWiperBox->isVisibleTo(&frmQM()));
}

}  // namespace
}  // namespace corvanta
