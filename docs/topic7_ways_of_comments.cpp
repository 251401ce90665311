// Topic 7: the three ways of showing a comment side by side (a note label, a
// gallery image, a comment box), a screen on each with live examples and
// when to use it, and a conclusion.
#include "docs/docs_kit.h"

#include "drawing/arrows.h"
#include "drawing/lines_boxes.h"
#include "drawing/rays_arcs.h"
#include "lesson_window/number_format.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/word_wrap.h"
#include "panels/notes_gallery.h"
#include "panels/other_printing.h"
#include "panels/print_contexts.h"

namespace corvanta::docs {
namespace {

// The title is kept in one constant because Heading prints it again on each screen of the topic.
const Text kTitle = "Comparing Ways of Showing Comments";
const Text kBox = Chr(253);  // begins each "When to use it:" line
const QString kTimes = QStringLiteral("Times New Roman");
const Text kExampleComment = PythagorasComment();

// The screens of this topic all start here, so nothing printed by the one before carries over. The
// blank line after the title serves TheThreeWays, whose text flows on from it; the other screens
// set their own starting row.
void Heading()
{
    NewScreen();
    TopicHeading(kTitle);
    voPrint("");
}

// "When to use it:" at `row`, then its two points from `pointsRow`.
void WhenToUseIt(double row, double pointsRow, const Text& first, const Text& second)
{
    // The heading and the points get separate rows so that a caller can choose the gap between
    // them, as with 15.7 and 17 in NotesLabels. The second point has no row of its own: it follows
    // wherever the first one stops wrapping. The indent of 3 keeps wrapped lines clear of the box
    // character, and callers begin both texts with a blank to part them from it.
    Locate(row, 1);
    WordWrap("When to use it:");
    Locate(pointsRow, 1);
    WordWrapIndent(kBox + first, 3);
    WordWrapIndent(kBox + second, 3);
}

// Draws the bullet in column 1 and leaves the print position at column 3 of the same row, so the
// caller must print its text next. Text that may wrap should use an indent of 3 as well, or its
// second line would start under the bullet.
void CyanBullet(double row)
{
    voDrawBullet(row, 1, kCyan);
    Locate(row, 3);
}

void TheThreeWays()
{
    Heading();
    WordWrap("i have 3 different ways to show comments, reminders, etc.:");
    voPrint("");
    WordWrap("- \\clblNotes()\\z control");
    WordWrapIndent("- \\cpicGalleryImage()\\z control, which displays prestored images", 3);
    WordWrap("- \\cpicCommentBox()\\z control");
    PauseStep();
    Paragraph({"There's no point in giving a detailed description of each, since each one has been covered in a "
               "previous topic."});
    PauseStep();
    Paragraph({"Rather, i'll display examples and see if we can come to any conclusions about when to use each one."});
    PauseStep();
}

// The screen is built in three bands, divided by the lines at rows 10 and 17. Captions start in
// column 1 and are broken with \r to stay narrow, because the live samples begin at column 18 or
// further right.
void OneOfEach()
{
    Heading();
    Locate(5, 1);
    WordWrap("\\clblNotes()\rexamples\\z");
    lblNotesPrepare(1, 5, 18, " Hello ", kYellow, kRed, kTimes, true, false, 14);
    lblNotesShow(1);
    PauseStep();
    // A sample of menu text only: nothing reads a choice from it.
    lblNotesPrepare(2, 5, 25, " Select a section to see\r\r  1. Use of lblNotes\r  2. Displaying images\r  3. Leave lesson",
                    kWhite, kBlue, QString(), true, false, 10);
    lblNotesShow(2);
    voDrawHorizLine(10, 1, 40, 2);
    PauseStep();
    Locate(11, 1);
    WordWrap("\\cpicGalleryImage()\rexample\\z");
    // The arguments are the control number, the number of the held picture, then the row and
    // column of the upper left corner: control 1 shows held picture 4 at row 11, column 20, level
    // with its caption.
    picGalleryImagePrepare(1, 4, 11, 20, SHOWBORDER);
    picGalleryImageShow(1);
    voDrawHorizLine(17, 1, 40, 2);
    PauseStep();
    Locate(18, 1);
    WordWrap("\\cpicCommentBox()\rexample\\z");
    picCommentBoxPrepare2(2, 18, 20, 15, 6, kLightYellow, kBlue, 12, 0);
    // The text goes in before the box is shown, so the box appears already filled.
    picCommentBoxWordWrap0(2, kExampleComment);
    picCommentBoxShow(2);
    PauseStep();
}

// Shows a label as a sample, then uses two more as pointers to the parts of a power. Label 1 stays
// on the screen throughout, which is why the pointers take numbers 3 and 2.
void NotesLabels()
{
    Heading();
    Locate(5, 1);
    WordWrap("\\clblNotes() control:\\z");
    CyanBullet(7);
    WordWrap("You can use fonts other than Lorix");
    CyanBullet(9);
    WordWrapIndent("You can change the text in program code.  E.g., one problem might show " +
                       Quote("Tom is t years old") + " and another might show " + Quote("Sam is s years old"),
                   3);
    // This one sample illustrates both bullets: it is set in a font other than Lorix, and its text
    // is the first of the two problem texts quoted above.
    lblNotesPrepare(1, 13.6, 13, " Tom is t years old ", kYellow, kRed, kTimes, true, false, 14);
    lblNotesShow(1);
    PauseStep();
    WhenToUseIt(15.7, 17, " to help an explanation by pointing to something",
                " to show a comment specific to a problem");
    Locate(22, 15.6);  // the documentation's own print position, only this topic sets it
    // The base has to be printed first. The exponent call is given no row or column, so it relies
    // on the print position that the 5 leaves behind.
    voPrints("5");
    voPrintExponent1("4", 12);
    PauseStep();
    // Label, arrow and printed power are placed by hand around row 22, column 15.6. This arrow
    // starts at column 14.1 and points right to the base; moving the power means moving both
    // labels and both arrows with it.
    lblNotesPrepare(3, 22.12, 2, "The repeated factor", kWhite, kRed, QString(), true, false, 8);
    lblNotesShow(3);
    voDrawArrowPointingRightWithColor(21.95, 14.1, kCyan, 4);
    lblNotesPrepare(2, 21.57, 21, "The number of times the factor appears", kWhite, kRed, QString(), true, false, 8);
    lblNotesShow(2);
    // About half a row higher than the other arrow (21.46 against 21.95), because it points left
    // at the raised exponent and not at the base.
    voDrawArrowPointingLeftWithColor(21.46, 17.8, kCyan, 4);
    PauseStep();
}

void GalleryImages()
{
    Heading();
    Locate(5, 1);
    WordWrap("\\cpicGalleryImage() control:\\z");
    CyanBullet(7);
    WordWrapIndent("Gives the ability to show any content, as elaborate as you want - text, pictures.", 3);
    PauseStep();
    // The two pictures use different control numbers so that the first remains while the second
    // appears beside it, at columns 2.5 and 24.
    picGalleryImagePrepare(1, 4, 11, 2.5, SHOWBORDER);
    picGalleryImageShow(1);
    PauseStep();
    picGalleryImagePrepare(2, 5, 10.5, 24, SHOWBORDER);
    picGalleryImageShow(2);
    PauseStep();
    WhenToUseIt(17.2, 18.5, " to show an attractive summary of rules or steps to follow",
                " for special effects; humor; to enhance a problem, e.g., by showing a picture of a plane in a D=RT "
                "problem");
    PauseStep();
}

void CommentBoxes()
{
    Heading();
    Locate(4.5, 1);
    WordWrap("\\cpicCommentBox() control:\\z");
    const std::pair<double, const char*> points[] = {
        {6, "You're limited to the Lorix font, but you can display special characters."},
        {8, "You can mix colors, which is good for emphasis."},
        {10, "Just like the lblNotes() control, you can change the text in program code."},
    };
    // The pause inside the loop brings the points up one at a time. Their rows are two apart,
    // which leaves room for a point to wrap onto a second line before the next bullet.
    for (const auto& [row, text] : points) {
        CyanBullet(row);
        WordWrapIndent(text, 3);
        PauseStep();
    }
    // Two boxes side by side need two control numbers. The first starts at column 1 and the second
    // at column 21, both with a width of 19, so column 20 stays free between them.
    picCommentBoxPrepare2(1, 12.3, 1, 19, 6, kLightYellow, kBlue, 12, 0);
    picCommentBoxWordWrap0(1, "Don't forget: do \\rmultiplication\\z before \\raddition\\z.");
    picCommentBoxShow(1);
    PauseStep();
    picCommentBoxPrepare2(2, 12.3, 21, 19, 6, kLightYellow, kBlue, 12, 0);
    picCommentBoxWordWrap0(2, "Don't forget: do \\rdivision\\z before \\raddition\\z.");
    picCommentBoxShow(2);
    PauseStep();
    WhenToUseIt(15.5, 16.5, " to show comments/reminders specific to a problem",
                " Anywhere!  The font looks good, the box has a nice, tidy look.  i use it for general comments too.  "
                "It would be too much trouble to create a gallery image for every general comment.");
    PauseStep();
}

void Conclusion()
{
    Heading();
    PrintNiceHeading(0, "Conclusion:", 5, 1, QString(), true, false, 24, kYellow, kYellow, 0, 0);
    Locate(7.5, 1);
    WordWrap("We've seen the general guidelines for when to use each of the 3 methods.  Experience will tell when "
             "to use each one.");
    PauseStep();
    Paragraph({"The key thing is that i have 3 different methods at my disposal.  i might use one and change my mind "
               "later.  It's easy to change from one to another."});
    PauseStep();
}

// The screens run in reading order. Control numbers 1 and 2 are used again from screen to screen,
// and this works because a screen prepares its controls afresh before showing them.
void WaysOfShowingComments()
{
    TheThreeWays();
    OneOfEach();
    NotesLabels();
    GalleryImages();
    CommentBoxes();
    Conclusion();
}

}  // namespace

// The topic number stands twice, as the first argument and inside the menu line, and the two must
// agree. The leading blanks line the entry up with two-digit ones such as topic 14.
CORVANTA_DOCS_TOPIC(7, "  7. Comparing Ways of Showing Comments", WaysOfShowingComments);

}  // namespace corvanta::docs
