// Topics 7 to 15: what their screens show at the pauses that matter, the
// drawing catalogue's endless cycle, the picture viewer, the testing counter
// and its effect on a lesson's answer waits, and leaving in the middle.
#include "docs_drive.h"

#include "docs/topic_menu.h"
#include "lessons/unit1/Adding_Decimal_Numbers.h"
#include "shell/picture_viewer.h"
#include "../support/panel_reader.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <map>
#include <set>

using namespace corvanta;
using namespace corvanta::docs;
using namespace corvanta::docs::testing;
using lessons::drive::Autopilot;
using lessons::drive::AtAnswer;
using lessons::drive::AtPauseDo;
using lessons::reader::PanelText;

namespace {

// One pixel stands for the whole cell, so this tells the fill colour only where no letter or line
// crosses the middle.
Colour CentrePixel(const Surface& panel, double row, double col)
{
    const QPoint c = CellRect(row, col).center();
    return panel.pixel(c.x(), c.y());
}

// Asks for more than 10 nearly cyan pixels, so a few stray ones at the edge of the trimmed cell do
// not count as a lit row.
bool CellIsCyan(const Surface& panel, double row, double col)
{
    // The middle of the cell: tall letters of the rows around reach its edges.
    return CountNearColour(panel, CellRect(row, col).adjusted(0, 8, 0, -6), kCyan) > 10;
}

// --- Leaving in the middle ---

class LeaveTopicTest : public DocsDriveTest, public ::testing::WithParamInterface<int> {};

TEST_P(LeaveTopicTest, ReturnToMenuAtASecondPauseLeavesTheDocumentation)
{
    // A single answer is supplied, since the topic menu must not be asked a second time.
    RunDocs({QString::number(GetParam())}, [](const PauseAt& at) {
        if (at.pause < 2)
            return AtPause::Continue;
        // The click itself moves the topic on, so the callback reports Acted rather than Continue.
        frmQM().cmdNavigate_Click(3);
        return AtPause::Acted;
    });
    EXPECT_EQ(pausesSeen, 2);
    EXPECT_EQ(docsDialogs.asked.size(), 1u);
    EXPECT_FALSE(frmQMLoaded());
    EXPECT_TRUE(frmMenu().isVisible());
}

// Topics 14 and 15 are left out because they reach no pause at all, as their own tests below
// check.
INSTANTIATE_TEST_SUITE_P(Docs, LeaveTopicTest, ::testing::Values(7, 8, 9, 10, 11, 12, 13),
                         [](const auto& info) { return "Topic" + std::to_string(info.param); });

// --- What some screens show ---

TEST_F(DocsDriveTest, PrintCellRoutinesLightUpInCyanOneStepAtATime)
{
    // The list stands at rows 9 to 15; at each step exactly these are cyan.
    const std::map<int, std::set<int>> cyanAt = {{8, {9}}, {9, {10, 11}}, {10, {12, 13}}, {11, {14}}, {12, {15}}};
    // A pause gets an entry only once a cyan row is found, so a step that lights nothing is
    // missing from the map and fails the comparison.
    std::map<int, std::set<int>> seen;
    Text cellOne, cellTwo;
    QPoint before, after;
    RunDocs({QStringLiteral("8"), QStringLiteral("16")}, [&](const PauseAt& at) {
        LessonWindow& w = frmQM();
        // All seven rows are looked at on each step, so a row still lit from the step before fails
        // as surely as one that did not light.
        if (cyanAt.count(at.pause))
            for (int row = 9; row <= 15; ++row)
                if (CellIsCyan(*w.pnlLesson, row, 3))
                    seen[at.pause].insert(row);
        if (at.pause == 13)
            before = w.picPrintCellBox->pos();
        if (at.pause == 14)
            after = w.picPrintCellBox->pos();
        return AtPause::Continue;
    });
    EXPECT_EQ(seen, cyanAt);
    // 2.5 rows of 25 pixels make 62.5, which rounds half to even: the box must move 62 pixels down
    // and none sideways.
    EXPECT_EQ(after - before, QPoint(0, RoundHalfEven(2.5 * 25)));
}

TEST_F(DocsDriveTest, AnimationDemonstrationsLeaveTheirTextWhereTheTopicSays)
{
    Text original, copy, swapped, moved;
    // Starting at -1 keeps a pause that was never reached from passing as "no white pixels left".
    int leftAbove = -1, leftBelow = -1;
    RunDocs({QStringLiteral("9"), QStringLiteral("16")}, [&](const PauseAt& at) {
        const QImage panel = frmQM().pnlLesson->image();
        // The equation is 14 characters long, starting at column 14. It is read on row 15 and
        // again on row 17, as the copy must appear without the original being lost.
        if (at.pause == 7) {  // after Anim, without erasing
            original = PanelText(panel, 15, 14, 14);
            copy = PanelText(panel, 17, 14, 14);
        }
        if (at.pause == 26) {  // after the three Anim3 calls
            swapped = PanelText(panel, 21, 18, 5);
            // Nothing of the letters is left on the rows they passed through
            // (the letters of row 21 reach a little into both).
            const Surface& s = *frmQM().pnlLesson;
            // Columns 18 to 22 hold the five characters of the swapped text; any white left above
            // or below them would be a trace of the movement.
            leftAbove = CountColour(s, CellRect(20, 18).united(CellRect(20, 22)).adjusted(0, 0, 0, -10), kWhite);
            leftBelow = CountColour(s, CellRect(22, 18).united(CellRect(22, 22)).adjusted(0, 8, 0, 0), kWhite);
        }
        if (at.pause == 30)  // after MultiAnim
            moved = PanelText(panel, 22, 23, 5);
        return AtPause::Continue;
    });
    EXPECT_EQ(original, "2x + 1 = x - 5");
    EXPECT_EQ(copy, "2x + 1 = x - 5");
    EXPECT_EQ(swapped, "b + a");
    EXPECT_EQ(leftAbove, 0);
    EXPECT_EQ(leftBelow, 0);
    EXPECT_EQ(moved, "a + b");
}

TEST_F(DocsDriveTest, TheCommentBoxGlidesFiveColumnsRightThenTwoRowsDown)
{
    // Only the two resting places are compared, at the pause before the glide and the one after
    // it; the path between them is not checked.
    QPoint prepared, moved;
    RunDocs({QStringLiteral("10"), QStringLiteral("16")}, [&](const PauseAt& at) {
        if (at.pause == 6)
            prepared = frmQM().picCommentBox[1]->pos();
        if (at.pause == 7)
            moved = frmQM().picCommentBox[1]->pos();
        return AtPause::Continue;
    });
    // Five columns of 16 pixels and two rows of 25 give a shift of 80 across and 50 down.
    EXPECT_EQ(moved - prepared, QPoint(5 * 16, 2 * 25));
}

TEST_F(DocsDriveTest, TheNewWayDrawsTheFourCharactersAndTheOldWayStandsOnItsLabelsLine)
{
    int newWayInk = 0, oldWayInk = 0;
    RunDocs({QStringLiteral("12"), QStringLiteral("16")}, [&](const PauseAt& at) {
        if (at.pause != 8)
            return AtPause::Continue;
        const Surface& panel = *frmQM().pnlLesson;
        // "Old way: " on row 19 and "New way: " on row 20, then the four
        // characters at columns 10, 12, 14 and 16.
        EXPECT_EQ(PanelText(panel.image(), 19, 1, 8), "Old way:");
        EXPECT_EQ(PanelText(panel.image(), 20, 1, 8), "New way:");
        // The new way must show ink in each of the four columns, while the old way is only summed
        // over them.
        for (int col : {10, 12, 14, 16}) {
            const int drawn = CountNearColour(panel, CellRect(20, col), kWhite);
            EXPECT_GT(drawn, 3) << col;
            newWayInk += drawn;
            oldWayInk += CountNearColour(panel, CellRect(19, col), kWhite);
        }
        return AtPause::Continue;
    });
    // Both sums stay 0 if pause 8 is never reached, so these checks also prove that the ones
    // inside the callback ran.
    EXPECT_GT(newWayInk, 0);
    EXPECT_GT(oldWayInk, 0) << "the font's own glyphs stand on the label's line";
}

TEST_F(DocsDriveTest, TheTwoExponentSizesStandSideBySideOnOneLine)
{
    // Both start as null rectangles. Uniting a null rectangle with a pixel gives just that pixel,
    // so each grows into the bounding box of the bright pixels on its side.
    QRect big, small;
    RunDocs({QStringLiteral("13"), QStringLiteral("16")}, [&](const PauseAt& at) {
        if (at.pause != 5)  // screen 3, the two expressions printed
            return AtPause::Continue;
        const Surface& panel = *frmQM().pnlLesson;
        // "     x" then the exponent: the x at column 6 and column 14.
        for (int y = CellRect(11, 1).top() - 10; y < CellRect(11, 1).bottom(); ++y)
            for (int x = 0; x < panel.width(); ++x)
                if (qRed(toRgb(panel.pixel(x, y))) > 200) {
                    // Column 10 lies between the x at column 6 and the x at column 14, so its left
                    // edge decides which expression a pixel belongs to.
                    QRect& r = x < CellRect(11, 10).left() ? big : small;
                    r |= QRect(x, y, 1, 1);
                }
        return AtPause::Continue;
    });
    // These must come first: two null rectangles have equal bottoms, so the comparison below would
    // pass with nothing drawn.
    ASSERT_FALSE(big.isEmpty());
    ASSERT_FALSE(small.isEmpty());
    EXPECT_EQ(big.bottom(), small.bottom()) << "both x stand on one line";
    // Pixel rows count downwards, so a smaller top is higher. The larger exponent may start up to
    // 2 pixels lower and still pass.
    EXPECT_LT(big.top(), small.top() + 3) << "the size 12 exponent reaches at least as high";
}

// --- Topic 11: the endless cycle ---

TEST_F(DocsDriveTest, EveryDrawingEntryRunsOneCycleAndOnlyLeavingEndsTheTopic)
{
    // The run takes 27 pauses. Pause 1 shows entry 0, pauses 1 to 25 each pick the row with their
    // own number, so pause 26 shows entry 25. Continue there draws entry 25 once more, and pause
    // 27 leaves.
    std::vector<int> shown;
    QStringList names;
    int boxesShown = 0, drawingsSeen = 0;
    bool triangleKeptBlue = false, triangleRed = false, panelRed = false, bulletCyan = false;
    RunDocs({QStringLiteral("11")}, [&](const PauseAt& at) {
        LessonWindow& w = frmQM();
        const Surface& panel = *w.pnlLesson;
        const int index = engine().gDrawingSubIndex;
        shown.push_back(index);
        if (at.pause == 1) {
            for (int i = 0; i < w.lstDrawingSubs->count(); ++i)
                names << w.lstDrawingSubs->item(i)->text();
            EXPECT_TRUE(w.pnlLesson->geometry().contains(w.lstDrawingSubs->geometry()))
                << "the list stands inside the lesson panel";
        }
        // Adds 1 for a pause at which the three boxes and the list are all visible, so the total
        // must equal the number of pauses.
        boxesShown += w.picCommentBox[1]->isVisible() && w.picCommentBox[2]->isVisible() &&
                      w.picCommentBox[3]->isVisible() && w.lstDrawingSubs->isVisible();
        // The live calls draw right of box 3, in rows 18 to 23.
        const QRect examples(CellRect(18, 22).topLeft(), CellRect(23, 40).bottomRight());
        // An empty example area is blue in every pixel, so a single pixel of another colour counts
        // as a drawing.
        const bool drawn = CountColour(panel, examples, kBlue) < examples.width() * examples.height();
        drawingsSeen += drawn;
        if (index == 25) {
            EXPECT_FALSE(drawn) << "PaintGraph is explained only";
        }
        if (index == 11)
            bulletCyan = CountColour(panel, CellRect(20, 30), kCyan) > 20;
        // Entries 23 and 24 are told apart by the same cell inside the triangle. A fill begun
        // outside must redden the panel and stop at the outline, leaving that cell blue; one begun
        // inside must turn it red.
        if (index == 23) {
            panelRed = panel.pixel(430, 335) == kRed;
            triangleKeptBlue = CentrePixel(panel, 20, 35) == kBlue;
        }
        if (index == 24)
            triangleRed = CentrePixel(panel, 20, 35) == kRed;
        // The index is padded to two digits, so entry 3 is saved as docs_topic11_entry03.
        if (at.pause == 1 || index == 3 || index == 10 || index == 23)
            Snap(QStringLiteral("docs_topic11_entry%1").arg(index, 2, 10, QLatin1Char('0')));
        if (at.pause <= 25) {  // pick the next entry from the list
            w.lstDrawingSubs->setCurrentRow(at.pause);
            w.lstDrawingSubs_Click();
            return AtPause::Acted;
        }
        if (at.pause == 26)
            return AtPause::Continue;  // the same entry again
        w.cmdNavigate_Click(3);
        return AtPause::Acted;
    });
    ASSERT_EQ(names.size(), 26);
    EXPECT_EQ(names.first(), QStringLiteral("Bracket"));
    EXPECT_EQ(names[11], QStringLiteral("voDrawBullet"));
    EXPECT_EQ(names.last(), QStringLiteral("PaintGraph"));
    std::vector<int> expected;
    for (int i = 0; i < 26; ++i)
        expected.push_back(i);
    // The extra 25 is the redraw after Continue at pause 26, which makes 27 values in all.
    expected.push_back(25);
    EXPECT_EQ(shown, expected) << "the first entry at once, each pick in turn, Continue redraws the last";
    EXPECT_EQ(boxesShown, 27);
    EXPECT_EQ(drawingsSeen, 27 - 2) << "all but PaintGraph (twice) draw in the example area";
    EXPECT_TRUE(bulletCyan);
    EXPECT_TRUE(panelRed) << "voPaint starts outside the triangle";
    EXPECT_TRUE(triangleKeptBlue);
    EXPECT_TRUE(triangleRed) << "Paint2 starts inside it";
    EXPECT_EQ(docsDialogs.asked.size(), 1u) << "the topic never returns to the topic menu";
    EXPECT_FALSE(frmQMLoaded());
}

// The list reads whole in its own small face, and whatever moves its
// highlight (arrow keys, a press on an entry) shows that entry at once.
TEST_F(DocsDriveTest, TheDrawingListReadsWholeAndItsHighlightIsTheEntryShown)
{
    // One input sent to the list, and the entry that must then be both drawn and highlighted.
    struct Move {
        std::function<void(QListWidget*)> act;
        int expected;
    };
    // The key is captured by value because the returned function runs later, inside a pause, when
    // this call's argument is gone.
    const auto key = [](Qt::Key k) {
        return [k](QListWidget* list) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            QCoreApplication::sendEvent(list, &press);
        };
    };
    // The entry's place is worked out when the move runs, so it takes in any scrolling by then. It
    // is in viewport coordinates, which is why the events go to the viewport and not to the list.
    const auto press = [](int row) {
        return [row](QListWidget* list) {
            const QPoint at = list->visualItemRect(list->item(row)).center();
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                // Qt wants the button that changed and the buttons still held. On release the left
                // button is the one that changed, but none is held any more.
                QMouseEvent e(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(list->viewport(), &e);
            }
        };
    };
    // From entry 0 the highlight goes to 1, 2, 25, 24 and 6. The last press lands on the entry
    // already highlighted, so the highlight does not change and the redraw must come from the
    // press itself.
    const std::vector<Move> moves = {{key(Qt::Key_Down), 1}, {key(Qt::Key_Down), 2}, {key(Qt::Key_End), 25},
                                     {key(Qt::Key_Up), 24},  {press(6), 6},          {press(6), 6}};
    std::vector<std::pair<int, int>> shownAndHighlighted;
    QStringList cut;
    // Starts true so that the check below fails unless the scroll bar was really looked at.
    bool scrollBar = true;
    int redrawn = 0;
    // This spot lies in the rows a cycle clears but above and left of the live examples.
    const QPoint marker = CellRect(16, 20).center();
    RunDocs({QStringLiteral("11")}, [&](const PauseAt& at) {
        LessonWindow& w = frmQM();
        QListWidget* list = w.lstDrawingSubs;
        if (at.pause == 1) {
            list->setFocus();
            // The item's text stands a focus margin and a pixel in from each side.
            const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
            const int room = list->viewport()->width();
            for (int i = 0; i < list->count(); ++i)
                if (list->fontMetrics().horizontalAdvance(list->item(i)->text()) + margin > room)
                    cut << list->item(i)->text();
            scrollBar = list->horizontalScrollBar()->isVisible();
            Snap(QStringLiteral("docs_topic11_list"));
        } else {
            // Each pause after the first records the outcome of the move made at the pause before
            // it, so six moves give six pairs.
            shownAndHighlighted.emplace_back(engine().gDrawingSubIndex, list->currentRow());
            redrawn += w.pnlLesson->pixel(marker.x(), marker.y()) == kBlue;
        }
        // A cycle clears rows 14 to 23 first: the mark is gone at the next
        // pause only if the pick drew the entry again.
        w.pnlLesson->setPixel(marker.x(), marker.y(), kRed);
        // Pause 1 makes move 0 and pause 6 makes move 5; pause 7 records the last outcome and then
        // leaves.
        if (at.pause <= static_cast<int>(moves.size())) {
            moves[static_cast<std::size_t>(at.pause - 1)].act(list);
            return AtPause::Acted;
        }
        w.cmdNavigate_Click(3);
        return AtPause::Acted;
    });
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(scrollBar);
    std::vector<std::pair<int, int>> expected;
    for (const Move& m : moves)
        expected.emplace_back(m.expected, m.expected);
    EXPECT_EQ(shownAndHighlighted, expected);
    EXPECT_EQ(redrawn, static_cast<int>(moves.size())) << "every pick, the same entry too, draws it again";
}

TEST_F(DocsDriveTest, TheCycleEndsInsteadOfSpinningWhenThePauseNoLongerWaits)
{
    // Outside the documentation's mode the pause returns at once; the cycle
    // would redraw for ever, so the topic ends and the topic menu returns.
    RunDocs({QStringLiteral("11"), QStringLiteral("16")}, [](const PauseAt& at) {
        // Limited to the first pause of the first visit, so the mode is switched once, while the
        // topic is being held there. The click that follows lets the topic go on in the new mode.
        if (at.menuVisit == 1 && at.pause == 1) {
            engine().gLessonMode = 4;
            frmQM().cmdNavigate_Click(2);
            return AtPause::Acted;
        }
        return AtPause::Continue;
    });
    // One pause shows that no second cycle came to wait, and two questions show that the topic
    // menu returned to take the 16.
    EXPECT_EQ(pausesSeen, 1);
    EXPECT_EQ(docsDialogs.asked.size(), 2u);
}

// --- Topic 14: the picture viewer ---

TEST_F(DocsDriveTest, ThePictureViewerOpensModallyAndClosingItShowsTheTopicMenu)
{
    QString caption;
    // The viewer is modal, so RunDocs does not return while it is open. The timer still fires in
    // the viewer's event loop and closes it from there.
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // With no modal window, or one of another type, the cast gives null and the next tick
        // looks again.
        auto* viewer = qobject_cast<PictureViewerWindow*>(QApplication::activeModalWidget());
        if (!viewer)
            return;
        caption = viewer->windowTitle();
        viewer->cmdExit->click();
    });
    closer.start();
    RunDocs({QStringLiteral("14"), QStringLiteral("16")});
    EXPECT_EQ(caption, QStringLiteral("Form1"));
    EXPECT_EQ(pausesSeen, 0);
    ASSERT_EQ(docsDialogs.asked.size(), 2u);
    // The second question must carry the same menu text as the first, so the viewer leaves the
    // topic menu as it was.
    EXPECT_EQ(docsDialogs.asked[1].menuText, docsDialogs.asked[0].menuText);
}

// --- Topic 15: the testing counter ---

TEST(TestingCounter, TheAnswerIsReadAsALeadingNumberWithinTheCountersRange)
{
    // This reading is looser than the topic menu's: "  7 apples" gives 7 and "1e9" is a number,
    // while text, nothing and Cancel give 0. Halves go to even, so 2.5 gives 2 and -0.5 gives 0.
    // Values beyond the ends are held at -32768 and 32767.
    const std::pair<std::optional<QString>, int> cases[] = {
        {QStringLiteral("25"), 25},      {QStringLiteral("2.5"), 2},    {QStringLiteral("3.5"), 4},
        {QStringLiteral(""), 0},         {std::nullopt, 0},             {QStringLiteral("abc"), 0},
        {QStringLiteral("  7 apples"), 7}, {QStringLiteral("-4"), -4}, {QStringLiteral("-0.5"), 0},
        {QStringLiteral("99999"), 32767}, {QStringLiteral("-99999"), -32768}, {QStringLiteral("1e9"), 32767},
        {QStringLiteral("32767.4"), 32767}};
    for (const auto& [typed, counter] : cases)
        EXPECT_EQ(ReadTestingCounter(typed), counter) << (typed ? typed->toStdString() : "(cancel)");
}

struct CounterCase {
    const char* typed;
    int counter;
};

// GoogleTest finds this by its name and uses it to show the parameter; without it a failure would
// print the raw bytes of the struct.
void PrintTo(const CounterCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class TestingCounterTest : public DocsDriveTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(TestingCounterTest, SetsTheCounterLeavesAndTheNextAnswerWaitsMoveOnByThemselves)
{
    const CounterCase c = GetParam();
    auto& e = engine();
    // A value other than 0 makes the "0" and empty cases prove that the counter is written, not
    // merely left alone.
    e.gTestCounter = 7;  // left over from an earlier setting
    RunDocs({QStringLiteral("15"), QString::fromLatin1(c.typed)});
    // Stops the test here if the counter's question was never asked, since the next lines read the
    // second element.
    ASSERT_EQ(docsDialogs.prompts.size(), 2u);
    EXPECT_EQ(docsDialogs.prompts[1], QStringLiteral("Enter testing counter (e.g., 25)"));
    EXPECT_EQ(docsDialogs.asked[1].at, QPoint(twips(2500), twips(6200)));
    EXPECT_EQ(e.gTestCounter, c.counter);
    EXPECT_EQ(pausesSeen, 0);
    EXPECT_FALSE(frmQMLoaded()) << "the documentation ends; no topic menu follows";
    EXPECT_TRUE(frmMenu().isVisible());

    // A lesson's practice problems: the counted answer waits move on by
    // themselves (each lowers the counter), the next one waits; none of the
    // problems is judged.
    int counterAtRealWait = -1, judgedAtRealWait = -1;
    std::deque<lessons::drive::Step> steps;
    steps.push_back(AtPauseDo([] { frmQM().picNav_Click(3); }));
    // With "3" typed, three answer waits pass unattended and this runs at the fourth, when the
    // counter is down to 0. With "0" or nothing typed it runs at the first.
    steps.push_back(AtAnswer([&] {
        counterAtRealWait = e.gTestCounter;
        judgedAtRealWait = e.gProblemsAttempted;
        frmQM().cmdNavigate_Click(3);
    }));
    // Made before the lesson starts, so that its steps are ready when the first pause comes.
    Autopilot pilot(std::move(steps));
    RunFromMenu(QString::fromLatin1(unit1::kAddingTitle));
    EXPECT_TRUE(pilot.finished());
    EXPECT_EQ(counterAtRealWait, 0);
    EXPECT_EQ(judgedAtRealWait, 0);
}

INSTANTIATE_TEST_SUITE_P(Docs, TestingCounterTest,
                         ::testing::Values(CounterCase{"3", 3}, CounterCase{"0", 0}, CounterCase{"", 0}),
                         [](const auto& info) {
                             // The typed text cannot name the tests, as one of them is empty. The
                             // index is used instead, so a fourth case would also be called
                             // "Nothing" and clash unless it gets a name here. The explicit
                             // std::string gives the whole expression its type.
                             return info.index == 0 ? std::string("Three") : info.index == 1 ? "Zero" : "Nothing";
                         });

}  // namespace
