// Topic 0: the test bench for the newest printing routines. No
// explanations: each step calls routines whose output is judged on the
// screen, and the output of the steps of a screen stays side by side.
#include "docs/docs_kit.h"

#include "drawing/lines_boxes.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"
#include "panels/other_printing.h"
#include "panels/print_contexts.h"
#include "panels/wiper_box.h"

namespace corvanta::docs {
namespace {

// These must stay above the sample strings: constants of one source file are initialised in the
// order they are defined, and the strings below join these while being built.
const Text kMultiplyDot = Chr(248);
const Text kTimesSign = Chr(141);
const Text kRaisedMinus = Chr(130);
const Text kPi = Chr(249);
const Text kRaisedTwo = Chr(145);

// Carets work in pairs around a raised part: a^m+n^ raises the whole of m+n, not only the m.
const Text kProductRule = "a^m^" + kMultiplyDot + "a^n^ = a^m+n^";
const Text kSpacedRule = "x^a^ " + kMultiplyDot + " x^b^ = x^a+b^";
const Text kPowerRule = "\\rPower Rule\\z: x^a^" + kMultiplyDot + "x^b^ = x^a+b^";
const Text kFourSpecials = kRaisedMinus + " " + kTimesSign + " " + kMultiplyDot + " " + kPi;
// Two marks look alike here: the escaped backslash with r or z is markup that turns red on and
// off, while the plain carriage return before the formula starts a new line.
const Text kPythagoras =
    "The \\rPythagorean Theorem\\z states the following: \ra" + kRaisedTwo + " + b" + kRaisedTwo + " = c" + kRaisedTwo;

// A filled box with its shadow, then a word printed in it on the box colour.
void ShadowedBox(double sr1, double sc1, double sr2, double sc2, Colour shadow, double r1, double c1, double r2,
                 double c2, Colour fill, double textRow, double textCol, Colour textColour)
{
    // The shadow goes down first and the fill then covers all but a strip of it. With a shadow
    // from 6.1, 20.15 to 10.8, 35.15 and a fill from 6, 20 to 10.7, 35, what shows is 0.1 row
    // below and 0.15 column to the right.
    voDrawBoxFilled(sr1, sc1, sr2, sc2, shadow);
    voDrawBoxFilled(r1, c1, r2, c2, fill);
    // Set before the word is printed, so that the fill stays visible behind the letters.
    SetDontEraseBackground();
    Locate(textRow, textCol);
    SetColor(textColour);
    voPrint("Exponents");
}

// The steps run without clearing the screen between them, so a later box can cover earlier output.
// Preparing a comment box number again starts that box afresh.
void FirstScreen()
{
    NewScreen();
    ctrlPrintExpression("123.45", 10, 30, 3, kWhite, QStringLiteral("Arial"), true, 14, "%");
    PauseStep();

    double x = 0;
    picPrintWithSpecialChars(*frmQM().picGraph2D[1], "2" + kPi + " " + Chr(133) + "2cos(30" + Chr(216) + ")", x, 0,
                             kBlack);
    PauseStep();

    Locate(6, 1);
    NonLorixWordWrapSetup(QStringLiteral("Arial"), true, 20, 16, 656, 0);
    NonLorixWordWrap("Hello and \\ywelcome\\z to the x^2^ + y^2^ first tryout of this exciting new SUB.");
    PauseStep();

    picCommentBoxPrepare2(1, 6.3, 2.5, 36, 6, kCyan, kRed, 15, 0);
    picCommentBoxShow(1);
    PrintNiceHeading(1, "Rule for a^m^ times a^n^", 1, -1, QString(), true, false, 14, kBlack, kWhite, 1, 1);
    PrintNiceHeading(1, "a^m . ^a^n^ = a^m+n^", 2.5, -1, QString(), true, false, 24, kRed, kWhite, 0, 1);
    PrintNiceHeading(1, "for all positive integers m and n", 5, -1, QString(), true, false, 14, kBlack, kWhite, 0, 1);
    PauseStep();

    picCommentBoxPrepare2(1, 5, -1, 36, 5.7, kPaleCyan, kBlack, 10, 0);
    picCommentBoxShow(1);
    picCommentBoxLocate(1, 1, 4);
    picCommentBoxSetColor(1, kRed);
    picCommentBoxLocate(1, 3.2, 13);
    picCommentBoxvoPrintExponentExpression(1, kProductRule, 8);
    picCommentBoxSetColor(1, kBlack);
    PrintNiceHeading(1, "for all positive integers m and n", 5, -1, QStringLiteral("MS Sans Serif"), true, false, 14,
                     kBlack, kWhite, 0, 1);
    PrintNiceHeading(1, "Rule For Multiplying Powers", 1, 8, QString(), true, false, 14, kBlack, kWhite, 0, 1);
    PauseStep();

    picCommentBoxPrepare2(2, 14, -1, 36, 5.7, kCyan, kRed, 15, 0);
    picCommentBoxShow(2);
    PrintNiceHeading(2, "Rule For Multiplying Powers", 1, -1, QString(), true, false, 14, kBlack, kWhite, 0, 1);
    // The same 3.2, 13 as in box 1, although this box starts at row 14 and that one at row 5:
    // places in a comment box count from the box, not from the panel.
    picCommentBoxLocate(2, 3.2, 13);
    picCommentBoxvoPrintExponentExpression(2, kProductRule, 12);
    PrintNiceHeading(2, "for all positive integers m and n", 5, -1, QString(), true, false, 14, kBlack, kWhite, 0, 1);
    PauseStep();

    // The one-shot option sends this line into comment box 2.
    engine().gDrawOnce = 2;
    // The option is used up by one drawing, so this call has to follow it directly; a drawing put
    // between them would go into the box instead of this line.
    voDrawHorizLineWithColor(5, 1, 10, 2, kBlack);
    PauseStep();

    ShadowedBox(6.1, 20.15, 10.8, 35.15, Rgb(128, 128, 128), 6, 20, 10.7, 35, Rgb(192, 255, 255), 8, 24, kBlue);
    PauseStep();
    // Takes the same rectangle as the box before and so covers it. The shadow now reaches further
    // past the lower right corner: 0.2 row and 0.3 column instead of 0.1 and 0.15.
    ShadowedBox(6.2, 20.2, 10.9, 35.3, Rgb(224, 224, 224), 6, 20, 10.7, 35, kCyan, 8, 23, kBlack);
    PauseStep();
    // The colours change places between this step and the next: a cyan shadow under a grey fill,
    // then a grey shadow under a cyan fill.
    ShadowedBox(16.1, 1.15, 20.8, 15.15, kCyan, 16, 1, 20.7, 15, Rgb(224, 224, 224), 8, 4, kBlack);
    PauseStep();
    ShadowedBox(16.1, 20.15, 20.8, 35.15, Rgb(224, 224, 224), 16, 20, 20.7, 35, kCyan, 8, 23, kBlack);
    PauseStep();

    picCommentBoxPrepare2(1, 3, 1, 15, 6, kLightYellow, kBlue, 12, 0);
    // Here the text is written before the box is shown, the reverse of the steps above, so both
    // orders of the two calls are exercised.
    picCommentBoxWordWrap(1, kPythagoras);
    picCommentBoxShow(1);
    PauseStep();

    picCommentBoxPrepare2(2, 10, 5, 20, 6, kLightYellow, kBlue, 12, 0);
    picCommentBoxLocate(2, 1, 3);
    picCommentBoxWordWrap(2, "Let's see how it looks at this size when we have exponents a^m^a^n^ = a^m+n^ "
                             "such as in this case");
    picCommentBoxShow(2);
    PauseStep();

    // The panel's own print shows the codes as its font has them; voPrint
    // draws them as the engine's special characters.
    PanelOwnPrint(12, 20, kFourSpecials);
    Locate(5, 1);
    voPrint(kFourSpecials);
    PauseStep();
}

void SecondScreen()
{
    NewScreen();
    voDrawBoxFilled(5, 10, 12, 30, Rgb(192, 192, 192));
    SetDontEraseBackground();
    Locate(6, 15);
    voColorPrint("Exponents", kRed);
    Locate(8, 15);
    voColorPrint("Exponents", kBlue);
    Locate(10, 15);
    voColorPrint("Exponents", kBlack);
    PauseStep();

    picCommentBoxPrepare2(1, 5, 15, 20, 8, kLightYellow, kBlue, 15, 0);
    picCommentBoxShow(1);
    for (int size : {12, 10, 8}) {
        // Moves down two rows as the size shrinks, so the three results stay visible together:
        // size 12 at row 2, 10 at row 4, 8 at row 6.
        picCommentBoxLocate(1, size == 12 ? 2 : size == 10 ? 4 : 6, 1);
        picCommentBoxvoPrintExponentExpression(1, kSpacedRule, size);
        PauseStep();
    }

    picCommentBoxvoPrint(1, "Line 2");
    // Builds one line from three pieces: this call leaves the line open, the raised 2 follows the
    // x, and the next print adds the rest and ends the line.
    picCommentBoxvoPrints(1, "x");
    picCommentBoxvoPrintExponent1(1, "2", static_cast<int>(gpicCommentBoxPrintInfo()(1, 11)));
    picCommentBoxvoPrint(1, "=2");
    picCommentBoxWordWrap(1, "We have seen that \\r" + kSpacedRule +
                                 "\\z is a verfy nice rule and we should try to remember it.");
    PauseStep();

    wbPrepare(5, 36, 4.5, kWhite, kBlack);
    wbShow();
    wbLocate(1, 1);
    wbWordWrap("Exponents Rule: " + kSpacedRule);
    PauseStep();
    wbSkipLines();
    wbWordWrap(kPowerRule);
    PauseStep();

    // Only the first text on the panel is given a place; those after it start where the one before
    // ended, so taking a step out moves the later ones up.
    Locate(3, 1);
    WordWrap(kPowerRule);
    PauseStep();
    WordWrap("3 " + kTimesSign + " 4 + 5");
    PauseStep();
    WordWrap("It's been a long time since you sent meeee money, ahem, ahem");
    PauseStep();
    WordWrap("Exponents Rule: " + kSpacedRule);
    PauseStep();
    SkipLines();
    SkipLines();
    voPrintExponentExpression("Exponents Rule: " + kSpacedRule, 12);
    PauseStep();
    voPrint("");
    WordWrap("a");
    PauseStep();

    // Letters and special characters alternate without a blank, so word wrap gets them as one
    // word. The three boxes differ in size (12, 10, 15) and in what follows the last special
    // character: more text, a single letter, nothing.
    const Text specials = "a" + kTimesSign + "x" + kMultiplyDot + "y" + kRaisedMinus + "z" + kPi;
    picCommentBoxPrepare2(1, 5, 25, 15, 6, kLightYellow, kBlue, 12, 0);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, specials + "hello sir yes how are you today");
    PauseStep();
    picCommentBoxPrepare2(2, 5, 1, 15, 6, kLightYellow, kBlue, 10, 0);
    picCommentBoxShow(2);
    picCommentBoxWordWrap(2, specials + "a");
    PauseStep();
    picCommentBoxPrepare2(3, 12, 1, 15, 6, kLightYellow, kBlue, 15, 0);
    picCommentBoxShow(3);
    picCommentBoxWordWrap(3, specials);
    PauseStep();

    Locate(3, 10);
    voPrintExponentExpression("x^a^" + kMultiplyDot + "x^b^ = x^a+b^", 12);
    PauseStep();

    voDrawBoxFilled(5.2, 10.3, 8.2, 30.3, Rgb(192, 192, 192));
    voDrawBoxFilled(5, 10, 7, 30, Rgb(224, 224, 224));
    wbPrepare(18, 31, 4, kWhite, kBlack);
    wbShow();
    wbLocate(3, 10);
    wbSetColor(kRed);
    // Puts the power rule together by hand from plain and raised pieces. Each piece continues
    // where the last one stopped, so their order is the order on the screen, and no caret markup
    // is involved.
    wbWordWraps("x");
    wbvoPrintExponent1("a", 12);
    wbWordWraps(kMultiplyDot + "x");
    wbvoPrintExponent1("b", 12);
    wbWordWraps(" = x");
    wbvoPrintExponent1("a+b", 12);
    PauseStep();
}

// A screen change or Return to Menu during a pause leaves by an exception, so the second screen is
// reached only when the first has run to its end.
void ExperimentalPrinting()
{
    FirstScreen();
    SecondScreen();
}

}  // namespace

// Two blanks before a one-digit number, and one before two digits, keep the numbers of the menu
// ending at the same character.
CORVANTA_DOCS_TOPIC(0, "  0. See new experimental stuff", ExperimentalPrinting);

}  // namespace corvanta::docs
