// The documentation from the menu window's reserved key: the topic menu and
// its answers, every built topic through all its pauses and back to the
// menu, and the ways out in the middle of a topic.
#include "docs_drive.h"

#include "docs/topic_menu.h"
#include "drawing/graph.h"
#include "panels/print_contexts.h"
#include "../support/panel_reader.h"

#include <QInputDialog>
#include <set>

using namespace corvanta;
using namespace corvanta::docs;
using namespace corvanta::docs::testing;

namespace {

// Builds the expected text from the registered topics, so a changed topic line needs no edit here;
// the literal wording is checked in TheMenuOffersEveryTopicWithItsOwnLine. Carriage returns become
// line feeds, the form in which the label's text is compared.
QString ExpectedMenuText()
{
    std::vector<std::string> lines;
    for (const Topic& topic : RegisteredTopics())
        lines.emplace_back(topic.menuLine);
    lines.emplace_back(" 16. Leave lesson");
    return QString::fromLatin1(TopicMenuText(lines)).replace(QChar('\r'), QChar('\n'));
}

TEST_F(DocsDriveTest, TheReservedKeyOpensTheTopicMenuAndSixteenLeavesToTheMenuWindow)
{
    // The picture has to be taken while the question is open, since the lesson window is gone once
    // RunDocs returns.
    docsDialogs.onAsk = [] { Snap(QStringLiteral("docs_topic_menu")); };
    RunDocs({QStringLiteral("16")});
    ASSERT_EQ(docsDialogs.asked.size(), 1u);
    const MenuAsked& menu = docsDialogs.asked[0];
    EXPECT_EQ(menu.caption, QStringLiteral("Scientific Notation"));
    EXPECT_EQ(menu.menuText, ExpectedMenuText());
    EXPECT_EQ(menu.at, QPoint(twips(2500), twips(6200)));
    EXPECT_EQ(docsDialogs.prompts.at(0), QStringLiteral("Enter a number from 0 to 16"));
    // Leaving straight from the menu runs no topic, so the pilot timer never finds a pause to act
    // in.
    EXPECT_EQ(pausesSeen, 0);
    EXPECT_TRUE(frmMenu().isVisible());
    EXPECT_FALSE(frmQMLoaded());
    EXPECT_EQ(engine().gOpenDocs, 0);
}

TEST_F(DocsDriveTest, TheRealInputBoxStandsAtItsPlaceOnTheScreen)
{
    // Takes away the scripted dialogs that SetUp installed, so the documentation opens a real
    // QInputDialog and this test has to answer it.
    Dialogs::install(nullptr);
    QPoint at;
    QString prompt;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // The cast gives null both when no modal window is up and when it is of another kind, and
        // the timer simply tries again 5 ms later.
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Position and prompt are read before accept() closes the box.
        at = box->pos();
        prompt = box->labelText();
        box->setTextValue(QStringLiteral("16"));
        box->accept();
    });
    // Started before RunDocs, which does not return until the box has been answered; the timer
    // fires inside the dialog's own event loop.
    answer.start();
    RunDocs({});
    EXPECT_EQ(at, QPoint(twips(2500), twips(6200)));
    EXPECT_EQ(prompt, QStringLiteral("Enter a number from 0 to 16"));
    EXPECT_FALSE(frmQMLoaded());
}

// Spells the menu out word for word, so a changed, added or reordered topic line must be changed
// here too. The layout is measured as well as the text.
TEST_F(DocsDriveTest, TheMenuOffersEveryTopicWithItsOwnLine)
{
    const QString expected = QStringLiteral(
        " Pick the documentation you want to see\n\n"
        "  0. See new experimental stuff\n"
        "  1. Using lblNotes() - to show comments\n"
        "  2. Displaying images stored on a hidden form\n"
        "  3. Displaying transparent images\n"
        "  4. Printing a shadowed heading\n"
        "  5. Explorations in Printing\n"
        "  6. Using picCommentBox() - to show comments\n"
        "  7. Comparing Ways of Showing Comments\n"
        "  8. Using Print Cells\n"
        "  9. Types of animation\n"
        " 10. Moving controls smoothly\n"
        " 11. Drawing in the lesson window (arrows, etc.)\n"
        " 12. How i Print 4 Special Characters\n"
        " 13. Ways of Printing Exponents\n"
        " 14. View picGallery() images\n"
        " 15. Enter testing counter\n"
        " 16. Leave lesson");
    // The lines start a blank in from the left edge; the longest keeps as
    // much room before the right edge, and the box shows the label whole.
    int rightRoom = -1, blank = 0;
    bool boxHoldsLabel = false;
    // Measures inside the question, while the label still exists and has its final font and size.
    // The results go into locals and are checked after the run.
    docsDialogs.onAsk = [&] {
        const QLabel* label = frmQM().lblNotes[1];
        const QFontMetrics fm(label->font());
        int widest = 0;
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            widest = std::max(widest, fm.horizontalAdvance(line));
        // Every line begins with a blank, so the widest line already contains the left margin.
        // What is left over is the room on the right, which must be at least one blank wide.
        rightRoom = label->contentsRect().width() - widest;
        blank = fm.horizontalAdvance(QLatin1Char(' '));
        boxHoldsLabel = frmQM().picNotes[1]->rect().contains(label->geometry());
    };
    RunDocs({QStringLiteral("16")});
    ASSERT_EQ(docsDialogs.asked.size(), 1u);
    EXPECT_EQ(docsDialogs.asked[0].menuText, expected);
    EXPECT_GE(rightRoom, blank);
    EXPECT_TRUE(boxHoldsLabel);
    const auto topics = RegisteredTopics();
    ASSERT_EQ(topics.size(), 16u);
    for (std::size_t i = 0; i < topics.size(); ++i)
        EXPECT_EQ(topics[i].number, static_cast<int>(i));
}

TEST_F(DocsDriveTest, TextCancelAndNumbersOutOfRangeAskAgainWithTheMenuShownAfresh)
{
    // Text, Cancel, a number above the range, one below it and an empty answer are each refused,
    // and the sixth answer leaves. That makes six questions, each with the full menu text.
    RunDocs({QStringLiteral("abc"), std::nullopt, QStringLiteral("17"), QStringLiteral("-1"), QStringLiteral(""),
             QStringLiteral("16")});
    ASSERT_EQ(docsDialogs.asked.size(), 6u);
    for (const MenuAsked& menu : docsDialogs.asked)
        EXPECT_EQ(menu.menuText, ExpectedMenuText());
    EXPECT_EQ(pausesSeen, 0);
    // A refused answer asks again without a message, unlike a number in range whose topic is not
    // built.
    EXPECT_TRUE(docsDialogs.shown.empty());
    EXPECT_FALSE(frmQMLoaded());
}

// Stands at namespace scope so that the topic's lambda can count its runs without capturing
// anything.
int topicOneRuns = 0;

TEST_F(DocsDriveTest, ATopicThatIsNotBuiltSaysSoAndTheMenuAsksAgain)
{
    // Reset here because the counter would otherwise carry over when the test is repeated in one
    // process.
    topicOneRuns = 0;
    const ScopedTopicTable table({{1, "  1. The only topic", [] { ++topicOneRuns; }}});
    // Answer 2 has no entry in the one-topic table and brings the message, answer 1 runs the
    // topic, and 16 leaves: three questions, one message, one run.
    RunDocs({QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("16")});
    ASSERT_EQ(docsDialogs.shown.size(), 1u);
    EXPECT_EQ(docsDialogs.shown[0].text, QStringLiteral("Topic 2 is not available."));
    EXPECT_EQ(topicOneRuns, 1);
    EXPECT_EQ(docsDialogs.asked.size(), 3u);
    EXPECT_EQ(pausesSeen, 0);
}

TEST_F(DocsDriveTest, EntrySetsItsOwnScreenCountAndEndsAStaleTest)
{
    auto& e = engine();
    // Leftover values of an earlier lesson. The label read at the first question says "1 of 1",
    // which shows that the entry has replaced both.
    e.gScreenCount = 7;
    e.gScreenNum = 5;
    // At a pause of topic 1 the Lesson Test tab is clicked: the pass ends and
    // the documentation starts again at its menu, with no test running.
    RunDocs({QStringLiteral("1"), QStringLiteral("16")}, [](const PauseAt& at) {
        // Acted keeps the pilot from pressing Continue as well, which would add a second action to
        // the click.
        if (at.menuVisit == 1 && at.pause == 2) {
            frmQM().picNav_Click(4);
            return AtPause::Acted;
        }
        return AtPause::Continue;
    });
    ASSERT_EQ(docsDialogs.asked.size(), 2u);
    EXPECT_EQ(docsDialogs.asked[0].screenLabel, QStringLiteral("Lesson\nConcept\nScreen\n1 of 1"));
    // Recorded while the second question was open, so it tells the state at the restarted menu and
    // not after the run.
    EXPECT_EQ(docsDialogs.asked[1].lessonTestActive, 0);
    // Pause 1 is continued and pause 2 clicks the tab; a third pause would mean the topic had gone
    // on after the click.
    EXPECT_EQ(pausesSeen, 2);
    EXPECT_TRUE(docsDialogs.shown.empty()) << "no test confirmation on the way out";
}

// One topic with the exact number of pauses a full run makes. Adding or removing a pause in a
// topic means changing its count in the list below.
struct TopicCase {
    int topic;
    int pauses;
    std::set<int> pictures;  // pauses whose screen is saved as a picture
};

// GoogleTest finds this by its name and signature and uses it to describe the parameter in failure
// messages instead of dumping bytes.
void PrintTo(const TopicCase& c, std::ostream* os) { *os << "topic " << c.topic; }

class WholeTopicTest : public DocsDriveTest, public ::testing::WithParamInterface<TopicCase> {};

TEST_P(WholeTopicTest, RunsThroughEveryPauseAndComesBackToTheTopicMenu)
{
    const TopicCase c = GetParam();
    RunDocs({QString::number(c.topic), QStringLiteral("16")}, [&](const PauseAt& at) {
        // The visit number is the count of questions asked so far, so 1 at every pause shows that
        // the topic never fell back to the menu midway.
        EXPECT_EQ(at.menuVisit, 1);
        EXPECT_EQ(frmQM().windowTitle(), QStringLiteral("Scientific Notation"));
        // The pause is padded to two digits so that the files sort in order: topic 1 at pause 4 is
        // saved as docs_topic1_pause04.png.
        if (c.pictures.count(at.pause))
            Snap(QStringLiteral("docs_topic%1_pause%2").arg(c.topic).arg(at.pause, 2, 10, QLatin1Char('0')));
        return AtPause::Continue;
    });
    EXPECT_EQ(pausesSeen, c.pauses);
    ASSERT_EQ(docsDialogs.asked.size(), 2u) << "back at the topic menu after the topic";
    EXPECT_EQ(docsDialogs.asked[1].menuText, ExpectedMenuText());
    EXPECT_FALSE(frmQMLoaded());
    EXPECT_TRUE(frmMenu().isVisible());
    // The drawing control must not outlast the lesson window that owned it.
    EXPECT_TRUE(gCtrl.isNull());
}

// The last argument names each case after its topic, such as Topic12; these names must be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Docs, WholeTopicTest,
                         ::testing::Values(TopicCase{0, 32, {14, 32}}, TopicCase{1, 18, {4, 10, 14, 15}},
                                           TopicCase{2, 15, {12}}, TopicCase{3, 15, {2, 8, 13}},
                                           TopicCase{4, 16, {1, 3, 8, 11, 16}}, TopicCase{5, 27, {16, 19, 23}},
                                           TopicCase{6, 28, {4, 5, 17, 19, 22}}, TopicCase{7, 22, {7, 10, 14, 20}},
                                           TopicCase{8, 14, {2, 10, 13, 14}}, TopicCase{9, 35, {9, 17, 27, 33}},
                                           TopicCase{10, 11, {3, 4, 11}}, TopicCase{12, 9, {8}},
                                           TopicCase{13, 20, {4, 6, 8, 10, 16}}),
                         [](const auto& info) { return "Topic" + std::to_string(info.param.topic); });

TEST_F(DocsDriveTest, TheDrawingControlReadsAsNoneOnceItsWindowIsGone)
{
    // Points the drawing control at a box of the lesson window directly, without running a topic.
    gCtrl = frmQM().picCommentBox[1];
    ASSERT_FALSE(gCtrl.isNull());
    unloadFrmQM();
    // Lets pending events run before the check, so that a deletion left to the event loop has
    // taken place.
    serveEvents();
    EXPECT_TRUE(gCtrl.isNull());
}

// leave is a plain function pointer, so the lambdas given for it cannot capture anything.
struct WayOut {
    const char* name;
    void (*leave)();
};

void PrintTo(const WayOut& w, std::ostream* os) { *os << w.name; }

class LeaveMidTopicTest : public DocsDriveTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(LeaveMidTopicTest, LeavesToTheMenuWindowAndLetsGoOfTheBoxTopic6DrawsThrough)
{
    bool ctrlHeld = false;
    // No 16 is queued because each way out must bypass the topic menu. If the menu asked again,
    // the script would run out and RunDocs would report it.
    RunDocs({QStringLiteral("6")}, [&](const PauseAt& at) {
        if (at.pause < 3)
            return AtPause::Continue;
        // Looked at before leaving, while the box exists. Without it, the null check at the end
        // would also pass if topic 6 had never set the control.
        ctrlHeld = gCtrl == frmQM().picCommentBox[1];
        GetParam().leave();
        return AtPause::Acted;
    });
    EXPECT_TRUE(ctrlHeld) << "topic 6 draws through comment box 1";
    EXPECT_EQ(pausesSeen, 3);
    EXPECT_EQ(docsDialogs.asked.size(), 1u);
    EXPECT_TRUE(gCtrl.isNull());
    EXPECT_FALSE(frmQMLoaded());
    EXPECT_TRUE(frmMenu().isVisible());
}

// The three ways are the window's navigation button 3, key code 27 for Esc, and closing the window
// itself.
INSTANTIATE_TEST_SUITE_P(Docs, LeaveMidTopicTest,
                         ::testing::Values(WayOut{"ReturnToMenu", [] { frmQM().cmdNavigate_Click(3); }},
                                           WayOut{"Esc", [] { frmQM().Form_KeyPress(27); }},
                                           WayOut{"TitleBarClose", [] { frmQM().close(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocsDriveTest, AScreenChangeInTheMiddleOfATopicGoesBackToTheTopicMenu)
{
    // The pause number starts again at 1 with each menu answer, so the fourth pause is reached
    // once in topic 5 and once in topic 0. The visit number decides which kind of screen change is
    // tried.
    RunDocs({QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("16")}, [](const PauseAt& at) {
        if (at.pause != 4)
            return AtPause::Continue;
        if (at.menuVisit == 1)
            frmQM().picScreenNum_Click(1);  // a screen box
        else
            frmQM().cmdNavigate_Click(1);  // next screen
        return AtPause::Acted;
    });
    // Topic 5 to its fourth pause, topic 0 to its fourth pause, then 16.
    EXPECT_EQ(pausesSeen, 8);
    EXPECT_EQ(docsDialogs.asked.size(), 3u);
    EXPECT_FALSE(frmQMLoaded());
}

// --- What some screens show ---

TEST_F(DocsDriveTest, NotesLabelScreensShowTheLiveNoteBesideItsInvertedHeading)
{
    RunDocs({QStringLiteral("1"), QStringLiteral("16")}, [](const PauseAt& at) {
        LessonWindow& w = frmQM();
        if (at.pause == 4) {  // screen 3, the live note
            // The panel is read as pixels: a cell holding white shows the inverted heading, and
            // one with no white at all shows that the inversion has ended.
            const Surface& panel = *w.pnlLesson;
            // The heading's first cell reads blue on white, the cell after it is plain blue.
            EXPECT_GT(CountColour(panel, CellRect(3, 1), kWhite), 100);
            EXPECT_GT(CountColour(panel, CellRect(3, 1), kBlue), 0);
            EXPECT_EQ(CountColour(panel, CellRect(3, 37), kWhite), 0);
            EXPECT_TRUE(w.picNotes[1]->isVisible());
            EXPECT_EQ(w.lblNotes[1]->text(), QStringLiteral(" Hello "));
            EXPECT_EQ(w.picNotes[1]->size(), w.lblNotes[1]->size()) << "the frame follows its label";
            // Annotations stand in yellow at column 20 of rows 9 to 16.
            for (int row = 9; row <= 16; ++row)
                EXPECT_GT(CountColour(panel, CellRect(row, 20), kYellow), 0) << row;
        }
        if (at.pause == 15) {  // screen 7: the same note, higher and further right
            // Both positions are taken in the same parent, so the difference is the note's place
            // on the panel: 21 columns of 16 are 336 pixels, and 17.5 rounds half to even, giving
            // 18.
            EXPECT_EQ(w.picNotes[1]->pos() - w.pnlLesson->pos(), QPoint(21 * 16, RoundHalfEven(0.5 * 25 + 5)));
            EXPECT_EQ(w.lblNotes[1]->text(),
                      QStringLiteral(" Select a section to see\n\n  1. Use of lblNotes\n  2. Displaying images\n"
                                     "  3. Leave lesson"));
        }
        return AtPause::Continue;
    });
    EXPECT_EQ(pausesSeen, 18);
}

TEST_F(DocsDriveTest, RestoringThePanelTakesTheTransparentImageAwayAndLeavesTheRest)
{
    QImage before, withImage, beforeHello, withHello, restored;
    QRect area;
    // "Hello" is printed over the picture, so that restoring the panel
    // erases it too, as the next screen says.
    const QRect hello = CellRect(12, 15).united(CellRect(12, 19));
    RunDocs({QStringLiteral("3"), QStringLiteral("16")}, [&](const PauseAt& at) {
        const Surface& panel = *frmQM().pnlLesson;
        // A copy of its own, since later screens go on drawing into the same panel.
        if (at.pause == 1)
            before = panel.image().copy();
        if (at.pause == 2) {
            // Entries 1 to 4 hold left, top, width and height, in the order QRect takes them.
            const auto& a = engine().gTransparentImageArea;
            area = QRect(a[1], a[2], a[3], a[4]);
            withImage = panel.image().copy(area);
        }
        if (at.pause == 7)
            beforeHello = panel.image().copy(hello);
        if (at.pause == 8)
            withHello = panel.image().copy(hello);
        if (at.pause == 11) {  // after RestorepnlLesson
            restored = panel.image().copy(area);
            EXPECT_TRUE(frmQM().picGalleryImage[1]->isVisible()) << "the regular image stays";
        }
        return AtPause::Continue;
    });
    // With an empty area the copies would be empty too and the final comparison would prove
    // nothing, so the test stops here.
    ASSERT_FALSE(area.isEmpty());
    EXPECT_NE(withImage, before.copy(area));
    EXPECT_NE(withHello, beforeHello) << "\"Hello\" is printed in its cells";
    EXPECT_TRUE(area.contains(hello)) << "\"Hello\" lies inside the picture's rectangle";
    // Pixel for pixel the same as at pause 1, before the image was drawn; this covers "Hello" too,
    // as its cells lie inside the area.
    EXPECT_EQ(restored, before.copy(area));
}

TEST_F(DocsDriveTest, CommentBoxesMoveAndShrinkAsTheTopicSays)
{
    QPoint prepared, moved;
    QSize keeps, shrunk;
    RunDocs({QStringLiteral("6"), QStringLiteral("16")}, [&](const PauseAt& at) {
        LessonWindow& w = frmQM();
        if (at.pause == 3)
            prepared = w.picCommentBox[1]->pos();
        if (at.pause == 4)
            moved = w.picCommentBox[1]->pos();
        if (at.pause == 20) {  // screen 5, both example boxes shown
            keeps = w.picCommentBox[1]->size();
            shrunk = w.picCommentBox[2]->size();
        }
        return AtPause::Continue;
    });
    // The box moves 25 columns of 16 pixels to the right, 400 in all, and 10 rows of 25 up, which
    // is 250.
    EXPECT_EQ(moved - prepared, QPoint(25 * 16, -10 * 25));
    // The first box keeps its full 240 pixels of width, and 4.5 rows are 112.5, rounded half to
    // even to 112. The second must come out smaller than 240 by 150 both ways.
    EXPECT_EQ(keeps, QSize(15 * 16, RoundHalfEven(4.5 * 25)));
    EXPECT_LT(shrunk.width(), 15 * 16);
    EXPECT_LT(shrunk.height(), 6 * 25);
}

TEST_F(DocsDriveTest, TextInABoxOnThePanelKeepsTheBoxColourOnlyAfterTheFlagIsSet)
{
    // Starting at -1 makes a pause that is never reached fail both checks, since the second one
    // expects exactly 0.
    int blueBehindFirst = -1, blueBehindSecond = -1;
    RunDocs({QStringLiteral("5"), QStringLiteral("16")}, [&](const PauseAt& at) {
        const Surface& panel = *frmQM().pnlLesson;
        // "Don't forget..." from column 6: the box is pale cyan around it.
        if (at.pause == 19)
            blueBehindFirst = CountColour(panel, CellRect(9, 7), kBlue);
        // The second text stands in row 12 and is printed after the flag is set, so no panel blue
        // may show behind it.
        if (at.pause == 23)
            blueBehindSecond = CountColour(panel, CellRect(12, 7), kBlue);
        return AtPause::Continue;
    });
    EXPECT_GT(blueBehindFirst, 50);
    EXPECT_EQ(blueBehindSecond, 0);
}

TEST_F(DocsDriveTest, TheColourDemonstrationReadsBackLineByLineInItsColours)
{
    std::vector<Text> whiteLines;
    std::vector<int> ink;
    RunDocs({QStringLiteral("5"), QStringLiteral("16")}, [&](const PauseAt& at) {
        if (at.pause != 16)  // screen 5, its output and its code shown
            return AtPause::Continue;
        const Surface& panel = *frmQM().pnlLesson;
        // The reader looks a few pixels into the row below, where tall
        // letters of the next line reach up; so each line is read only as
        // far as its own text goes.
        for (int row : {8, 9, 14, 15})
            whiteLines.push_back(lessons::reader::PanelText(panel.image(), row, 1, row % 2 == 0 ? 12 : 18));
        // The coloured lines: the first letter of each in its colour.
        for (const auto& [row, colour] : std::vector<std::pair<int, Colour>>{
                 {10, kCyan}, {11, kRed}, {12, kCyan}, {13, kCyan}})
            ink.push_back(CountNearColour(panel, CellRect(row, 1), colour));
        // The fifth count, taken inside row 13 and not at its start: that line changes from cyan
        // to yellow partway.
        ink.push_back(CountNearColour(panel, CellRect(13, 5), kYellow));  // "embedded"
        EXPECT_TRUE(frmQM().picCommentBox[1]->isVisible()) << "the code in its box";
        return AtPause::Continue;
    });
    const std::vector<Text> expected = {"(new screen)", "Forecolor is white", "(new screen)", "Forecolor is white"};
    // Rows 8, 9, 14 and 15 in that order. Even rows are read for 12 columns and odd ones for 18,
    // the lengths of the two texts.
    EXPECT_EQ(whiteLines, expected);
    ASSERT_EQ(ink.size(), 5u);
    // Indexes 0 to 3 are rows 10 to 13 and index 4 is "embedded". Near matches count as well,
    // because blended glyph edges are seldom the exact colour.
    for (std::size_t i = 0; i < ink.size(); ++i)
        EXPECT_GT(ink[i], 10) << "coloured line " << i;
}

}  // namespace
