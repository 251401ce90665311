// Topic 4: one-line headings with a drop shadow, in a comment box sized to
// the heading or printed straight onto a surface, and several shadowed
// lines together in one comment box.
#include "docs/docs_kit.h"

#include "drawing/fills.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/number_format.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"
#include "panels/move_strings.h"
#include "panels/other_printing.h"
#include "panels/print_contexts.h"

namespace corvanta::docs {
namespace {

// The listings print this where the live calls pass QString() for the font. It carries its own
// leading space and comma because it stands as a complete line of a listing.
const Text kNoFont = " " + Quote("") + ",";
const Text kCodeIntro = "Here's the code that produced the heading above:";

// Starts a screen: NewScreen has to come first so that the topic heading belongs to the new
// screen. The two helpers below leave this to their callers, since they add to a screen already
// begun.
void Heading()
{
    NewScreen();
    TopicHeading("Printing a shadowed heading");
}

// Uses comment box 1 in two steps, prepare and then show. A column of -1 centres the box, and the
// row is a parameter because TwoWays wants it at row 9 and HeadingBoxRoutines at row 5.
void SolvingEquationsBox(double row)
{
    picCommentBoxWithNiceHeadingPrepare(1, kCyan, "Solving Equations", row, -1, QString(), true, false, 24, kBlack,
                                        kWhite, 2, 8, 8);
    picCommentBoxWithNiceHeadingShow(1);
}

// Front and shadow colour are both yellow and the thickness is 0, so no separate shadow shows.
// PrintedHeadingCode prints these same arguments as a listing, so a change here has to be made
// there by hand as well.
void YellowHeading()
{
    PrintNiceHeading(0, "Solving Equations", 5, -1, QString(), true, false, 24, kYellow, kYellow, 0, 0);
}

void TwoWays()
{
    Heading();
    voPrint("");
    voPrint("There are 2 ways.");
    voPrint("");
    voPrint("Inside a comment box:");
    SolvingEquationsBox(9);
    PauseStep();
    Locate(12.5, 1);
    voPrint("With no box:");
    PrintNiceHeading(0, "Solving Equations", 14, -1, QString(), true, false, 24, kWhite, kRed, 2, 0);
    PauseStep();
    Locate(16.2, 1);
    WordWrap("A third way is this:");
    // The filled shape is drawn before its heading, which would otherwise be covered. It spans
    // rows 18 to 20 and columns 5 to 35, and the heading starts inside it at row 18.3, column
    // 11.5.
    voDrawRoundRectFilled(18, 5, 20, 35, 3, kWhite, kCyan);
    PrintNiceHeading(0, "Using Exponents", 18.3, 11.5, QString(), true, false, 24, kBlack, kWhite, 2, 0);
    PauseStep();
    RestoreLorixFont();
    Locate(21, 1);
    Wrap({"i have SUBs to do the first two.  i'll hold off doing the third.  ", "i'm not sure it's worth the effort."});
    PauseStep();
}

// The heading box stays in view at row 5 while the text explains it. The three routine names are
// printed as text; the hide routine is named but not called here.
void HeadingBoxRoutines()
{
    Heading();
    voPrint("");
    SolvingEquationsBox(5);
    Locate(9, 1);
    Wrap({"We're using one of the elements of control array \\cpicCommentBox(1-5)\\z ", "to display this heading."});
    PauseStep();
    voPrint("");
    WordWrapIndentNarrow("(1) To display a heading like this you need to call two SUBs:", 5, 38);
    voPrint("");
    ListingLines({"    \\cpicCommentBoxWithNiceHeadingPrepare", "    \\cpicCommentBoxWithNiceHeadingShow"});
    PauseStep();
    voPrint("");
    WordWrapIndent("(2) To erase the heading call this SUB:", 5);
    voPrint("");
    WordWrap("    \\cpicCommentBoxWithNiceHeadingHide");
    PauseStep();
}

void HeadingBoxCode()
{
    Heading();
    voPrint("");
    // This call and the listing further down must agree argument by argument. The paddings differ,
    // 12 and 4, so that the reader can tell the horizontal one from the vertical one.
    picCommentBoxWithNiceHeadingPrepare(1, kCyan, "Exponents", 5, -1, QString(), true, false, 24, kBlack, kWhite, 2, 12,
                                        4);
    picCommentBoxWithNiceHeadingShow(1);
    Locate(8.5, 1);
    WordWrap(kCodeIntro);
    voPrint("");
    ListingLines({"picCommentBoxWithNiceHeadingPrepare", " 1,", " vbCyan, ", " " + Quote("Exponents") + ",", " 5, -1, ",
                  kNoFont, " True, ", " False, ", " 24,", " vbBlack, vbWhite, ", " 2,", " 12, 4"});
    // There are 11 labels for 12 listing lines, because the first line holds the routine's name.
    // Label n therefore belongs to line n + 1: the third, "text to print", goes with the fourth,
    // "Exponents". Adding an argument means adding a line and a label together.
    ArgumentLabels(12.5, 22, {"picCommentBox(?)", "backcolor", "text to print", "r,c; -1 = centered",
                              "font; \"\" = Times NR", "Bold?", "Italic?", "Font size", "front, shadow colrs",
                              "shadow thickness", "horiz, vert padding"});
    PauseStep();
}

void SampleHeadings()
{
    Heading();
    voPrint("");
    YellowHeading();
    PrintNiceHeading(0, "Solving Equations", 7.5, 1, QString(), true, false, 12, kCyan, kWhite, 1, 0);
    // At size 48 this heading needs far more height than the other two, so the text below resumes
    // at row 14, five rows further down.
    PrintNiceHeading(0, "1 + 1 = 2", 9, -1, QString(), true, false, 48, kWhite, kRed, 2, 0);
    Locate(14, 1);
    WordWrap("Here are sample uses of the second kind of shadowed heading.");
    PauseStep();
    Locate(17, 1);
    WordWrap("You can use this effect for headings or any text you want to emphasize.");
    PauseStep();
    Locate(20, 1);
    Wrap({"But you are limited to showing one line of text.  Handling multiple ",
          "lines would be a bit tricky.  Maybe on a rainy day."});
    PauseStep();
}

void PrintedHeadingCode()
{
    Heading();
    voPrint("");
    YellowHeading();
    Locate(7.5, 1);
    WordWrap(kCodeIntro);
    voPrint("");
    ListingLines({"PrintNiceHeading 0,", " " + Quote("Solving Equations") + ",", " 5, -1, ", kNoFont, " True, ",
                  " False, ", " 24,", " vbYellow, vbYellow, ", " 0"});
    // Here the surface number 0 shares the first listing line with the routine's name and gets no
    // label. That leaves 8 labels for the remaining 8 lines.
    ArgumentLabels(11.5, 22, {"text to print", "r,c; -1 = centered", "font; \"\" = Times NR", "Bold?", "Italic?",
                              "Font size", "front, shadow colrs", "shadow thickness"});
    PauseStep();
    Locate(20, 1);
    Wrap({"To erase this kind of heading, print blank lines or use a ",
          "SUB like \\cvoDrawBoxFilled\\z to clear a rectangular area."});
    PauseStep();
}

void SeveralLinesInABox()
{
    Heading();
    SkipLines();
    PrintNiceHeading(0, "Extra! Extra!", 5, 1, QString(), true, false, 24, kYellow, kYellow, 0, 0);
    Locate(7.5, 1);
    Wrap({"We now have the ability to print several shadowed or unshadowed lines in a ",
          "\\cpicCommentBox()\\z element."});
    PauseStep();

    Locate(12, 1);
    WordWrap("Here's an example:");
    picCommentBoxPrepare2(1, 14, -1, 36, 6.7, kPaleCyan, kRed, 15, 0);
    picCommentBoxShow(1);
    PrintNiceHeading(1, "Rule For Multiplying Powers", 0.7, -1, QString(), true, false, 24, kBlack, kWhite, 2, 1);
    picCommentBoxLocate(1, 3.2, 13);
    // The carets work in pairs, one before and one after each exponent, so the three exponents m,
    // n and m+n take six carets.
    picCommentBoxvoPrintExponentExpression(1, "a^m^" + Chr(248) + "a^n^ = a^m+n^", 12);
    PrintNiceHeading(1, "for all positive integers m and n", 5, -1, QString(), true, false, 14, kBlack, kWhite, 0, 1);
    PauseStep();

    WipeAndErase("U", 13, 9, 50);
    // Box 1 is moved, not prepared again, so the finished example stays in view above its code. It
    // has to leave first, since box 2 opens at row 13 and box 1 stood at row 14.
    picCommentBoxMove(1, -9, 0, QStringLiteral("V"), 50);
    Locate(11.5, 1);
    WordWrap("Here's the code that produced it:");
    picCommentBoxPrepare2(2, 13, 0.5, 40, 10.5, kCyan, kBlack, 10, 0);
    picCommentBoxShow(2);
    // The listing writes "@" where the code has the exponent caret.
    for (const Text& line :
         {Text("picCommentBoxPrepare2 1, 15, -1, 36, 6.7, RGB(128, 255, 255), vbRed, 15, 0"),
          Text("picCommentBoxShow 1"),
          "PrintNiceHeading 1, " + Quote("Rule For Multiplying Powers") + ", 1.7, -1, " + Quote("") +
              ", True, False, 24, vbBlack, vbWhite, 2",
          Text("picCommentBoxLocate 1, 4.2, 13"),
          "picCommentBoxvoPrintExponentExpression 1, " + Quote("a@m@") + " + Chr$(248) + " + Quote("a@n@ = a@m+n@") +
              ", 12   (@ stands for the caret)",
          "PrintNiceHeading 1, " + Quote("for all positive integers m and n") + ", 7, -1, " + Quote("") +
              ", True, False, 14, vbBlack, vbWhite, 0"})
        picCommentBoxWordWrapIndent(2, line, 4);

    // A rule across the box under the listing, at its current print height.
    picCommentBoxLocate(2, 11.3, 1);
    Surface& box = *frmQM().picCommentBox[2];
    // Reads back the print height stored for box 2, so it depends on the picCommentBoxLocate call
    // just before it. The cast drops any fraction to give a whole coordinate for the line.
    const int y = static_cast<int>(gpicCommentBoxPrintInfo()(2, 7));
    // Takes the box's text colour as it is now; the change to red comes afterwards and affects
    // just the closing note. Drawing straight on the surface is followed by a refresh so that the
    // rule appears.
    box.line(0, y, 1000, y, box.foreColor());
    box.refresh();
    picCommentBoxSetColor(2, kRed);
    picCommentBoxLocate(2, 12, 1);
    picCommentBoxWordWrap(2, "Some of this code won't make sense until you read Topic 6. "
                             "The key thing is that \\bSUB PrintNiceHeading\\z now has the "
                             "parameter \\bindx\\z.  If 0, it prints in the lesson window. "
                             "If 1-5, it prints in a picCommentBox() element.");
    PauseStep();
}

// Runs the screens in teaching order: both kinds of heading, then the boxed kind, then the printed
// kind, and last several lines in one box, which points ahead to Topic 6.
void ShadowedHeading()
{
    TwoWays();
    HeadingBoxRoutines();
    HeadingBoxCode();
    SampleHeadings();
    PrintedHeadingCode();
    SeveralLinesInABox();
}

}  // namespace

// The topic number stands both in the first argument and in the title text, so renumbering means
// changing both.
CORVANTA_DOCS_TOPIC(4, "  4. Printing a shadowed heading", ShadowedHeading);

}  // namespace corvanta::docs
