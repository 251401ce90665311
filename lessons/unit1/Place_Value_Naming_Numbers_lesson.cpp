/*
 * Shows the place value lesson: the question, a worked solution that traces arrows between digits
 * and place names, and the concept screens. The layout comes from small functions that turn a
 * place number and the digit counts into rows and columns, so labels, arrows and number stay
 * aligned for numbers of different lengths. ShowPlaceLabels draws the shared chart from problem_,
 * for the worked solution and for the value screen, which first puts its own example number into
 * problem_.
 */
#include "lessons/unit1/Place_Value_Naming_Numbers_lesson.h"

#include "lesson_flow/random_select.h"
#include "lesson_window/engine_state.h"

namespace corvanta::unit1 {
namespace {

// A hex escape takes in all hex digits that follow it, so a digit or a letter A to F must not be
// written directly after one of these.
const Text kTimes = "\xFF\xF8\xFF";  // the multiplication dot between its spacers
const Text kEquals = "\xFF=\xFF";

// Valid for 0 to 9 only, as it counts on from the character '0'.
Text Digit(int d) { return Text(1, static_cast<char>('0' + d)); }

// Grid positions of the place chart (the number's point always in column 11).
int DigitColumn(int place) { return place + 6 + (place > 4 ? 1 : 0); }
// The leading place always gets row 9, since it is 5 - WholeDigits. The last place gets row 8 +
// WholeDigits + DecimalDigits, two rows above the number.
int LabelRow(const PlaceValueProblem& p, int place) { return 4 + p.WholeDigits + place; }
double NumberRow(const PlaceValueProblem& p) { return 10 + p.WholeDigits + p.DecimalDigits; }
double ArrowLabelRow(const PlaceValueProblem& p, int place) { return LabelRow(p, place) + 0.1; }
// One column left of the label text, which starts at 14 + DecimalDigits.
double ArrowLabelColumn(const PlaceValueProblem& p) { return 13 + p.DecimalDigits; }
// Slightly above the number's row, so the arrow ends over the digit and not on it.
double ArrowDigitRow(const PlaceValueProblem& p) { return 9 + p.WholeDigits + p.DecimalDigits + 0.4; }

}  // namespace

void PlaceValueLesson::InitTables() { engine().gSmallArrowheads = -1; }

void PlaceValueLesson::PrintProblem()
{
    LocateRC(4, 1);
    WordWrap(PlaceValueQuestionText(problem_));
    LocateRC(7, 2);
    voPrint(problem_.NumberText);
}

void PlaceValueLesson::ShowPlaceLabels()
{
    const PlaceValueProblem& p = problem_;
    // Whole places from the point leftwards, then the decimal places rightwards.
    std::vector<int> places;
    // For three whole digits this adds places 4, 3 and 2: ones, tens, hundreds.
    for (int j = 1; j <= p.WholeDigits; ++j)
        places.push_back(5 - j);
    for (int j = 1; j <= p.DecimalDigits; ++j)
        places.push_back(4 + j);
    for (int place : places) {
        LocateRC(LabelRow(p, place), 14 + p.DecimalDigits);
        voPrint(kPlaceNames[place] + " place");
        // Both branches join the same two points. Tracing up starts at the digit with the vertical
        // part, tracing down starts at the label with the horizontal part, so the bend lies above
        // the digit either way and just the arrowhead changes ends.
        if (p.TraceDirection == "up")
            voDrawArrow2Segment(ArrowDigitRow(p), DigitColumn(place), ArrowLabelRow(p, place), ArrowLabelColumn(p),
                                kCyan, "NA", "A", "V");
        else
            voDrawArrow2Segment(ArrowLabelRow(p, place), ArrowLabelColumn(p), ArrowDigitRow(p), DigitColumn(place),
                                kCyan, "NA", "A", "H");
        EndOfStep();
    }
}

void PlaceValueLesson::WorkedSolution()
{
    const PlaceValueProblem& p = problem_;
    LocateRC(4, 1);
    WordWrap(PlaceValueQuestionText(p));
    // Starts as many columns left of the point's column 11 as there are whole digits, which
    // matches DigitColumn for the arrows.
    LocateRC(NumberRow(p), 11 - p.WholeDigits);
    voPrint(p.NumberText);
    EndOfStep();

    lessons::ShowWiperBox(20.3, 38, 4.6);
    wbWordWrap("First of all, let's define all of the places, starting at the decimal point.");
    EndOfStep();
    // Must come before the trace below, whose yellow arrow follows one of the cyan arrows drawn
    // here.
    ShowPlaceLabels();

    const Text& name = kPlaceNames[p.AskedPlace];
    const Text digit = Digit(p.PlaceDigit[p.AskedPlace]);
    if (p.ProblemKind == 1) {
        Comment("Now, just trace down from the " + name + " place.");
        EndOfStep();
        // Uses the same end points and direction as the cyan arrow for this place, because kind 1
        // always has the trace direction "down".
        voDrawArrow2Segment(ArrowLabelRow(p, p.AskedPlace), ArrowLabelColumn(p), ArrowDigitRow(p),
                            DigitColumn(p.AskedPlace), kYellow, "NA", "A", "H");
        EndOfStep();
        Comment("The digit in the " + name + " place is, therefore, " + digit + ".");
        EndOfStep();
    } else {
        Comment("Now, just trace up from the " + digit + ".");
        EndOfStep();
        voDrawArrow2Segment(ArrowDigitRow(p), DigitColumn(p.AskedPlace), ArrowLabelRow(p, p.AskedPlace),
                            ArrowLabelColumn(p), kYellow, "NA", "A", "V");
        EndOfStep();
        Comment("The " + digit + " is found in the " + name + " place.");
        EndOfStep();
    }
}

void PlaceValueLesson::ConceptScreen(int k)
{
    const auto at = [this](double row, double col) {
        LocateRC(row, col);
    };
    const Text blanks18(18, ' ');
    switch (k) {
    case 1:
        at(3, 1);
        WordWrap38("Our number system is the \\cDECIMAL SYSTEM\\z.  It is based on the number 10.  There are only 10 "
                   "digits in our number system:  0,1,2,3,4,5,6,7,8, and 9.");
        EndOfStep();
        at(8, 1);
        WordWrap38("Combinations of these digits, along with a decimal point (.), can represent any number.");
        EndOfStep();
        break;
    case 2: {
        // The digits of 6315 from the ones place up.
        const Text picks[5] = {"", "5", "1", "3", "6"};
        at(3, 1);
        voPrint("Let's look at the number below:");
        voPrint(Text{});
        voPrints(blanks18);
        // Counts down because the digits are stored from the ones place up, which prints 6315.
        for (int i = 4; i >= 1; --i)
            voPrints(picks[i]);
        EndOfStep();
        at(7, 1);
        voPrint("This can also be expressed as");
        voPrint(Text{});
        voPrint(Text(10, ' ') + picks[4] + "000" + " + " + picks[3] + "00" + " + " + picks[2] + "0" + " + " + picks[1]);
        EndOfStep();
        at(11, 1);
        WordWrap38("We can go even further and write it like this:");
        at(14, 1);
        voPrint("     " + picks[4] + "(1000)" + " + " + picks[3] + "(100)" + " + " + picks[2] + "(10)" + " + " +
                picks[1] + "(1)");
        EndOfStep();
        Locate(16, 1);
        for (int i = 4; i >= 1; --i) {
            // Entry i belongs to place 5 - i: entry 4, the 6, is in place 1, the thousands.
            WordWrap("  The \\y" + picks[i] + "\\z is in the \\y" + kPlaceNames[5 - i] + "\\z place.");
            EndOfStep();
        }
        at(21, 1);
        WordWrap("The value of each of the 4 digits depends on its position.");
        EndOfStep();
        break;
    }
    case 3:
        at(3, 1);
        WordWrap("Sometimes you will see numbers that contain a \\ydecimal point\\z, such as the following number:");
        at(8, 17);
        voPrint("31.765");
        EndOfStep();
        at(11, 1);
        WordWrap("The part of the number to the left of the decimal point is the \\ywhole number part\\z.  The part to "
                 "the right of the decimal point is the \\yfractional part\\z.");
        EndOfStep();
        break;
    case 4: {
        // Three different digits 1 to 9, new at every showing.
        std::vector<int> picks;
        // The picks are used as digits without subtracting 1, so a 0 cannot occur and each of the
        // three places has a value to show.
        RandomSelect(9, 3, picks);
        const Text a = Digit(picks[3]), b = Digit(picks[2]), c = Digit(picks[1]);
        at(3, 1);
        voPrint("Let's look at the number below:");
        voPrint(Text{});
        voPrints(blanks18 + ".");
        voPrints(a);
        voPrints(b);
        voPrints(c);
        voPrint(Text{});
        EndOfStep();
        at(7, 1);
        voPrint("This can also be expressed as");
        voPrint(Text{});
        voPrint(Text(12, ' ') + "." + a + " + " + ".0" + b + " + " + ".00" + c);
        EndOfStep();
        at(11, 1);
        WordWrap("We can go even further and write it like this:");
        at(14, 1);
        voPrint(Text(8, ' ') + a + "(.1)" + " + " + b + "(.01)" + " + " + c + "(.001)");
        EndOfStep();
        for (int row = 16; row <= 18; ++row) {
            at(row, 1);
            // Rows 16 to 18 take picks 3, 2 and 1, the order in which a, b and c were printed, and
            // places 5, 6 and 7, tenths to thousandths.
            WordWrap("  The \\y" + Digit(picks[static_cast<std::size_t>(19 - row)]) + "\\z is in the \\y" +
                     kPlaceNames[row - 11] + "\\z place.");
            EndOfStep();
        }
        at(20, 1);
        WordWrap("The value of each of the 3 digits in our number, " + a + ", " + b + " and " + c +
                 ", depends on its position.");
        EndOfStep();
        break;
    }
    case 5: ValueScreen(); break;
    case 6:
        at(3, 1);
        voPrint("Let's look at some examples.");
        EndOfStep();
        break;
    default: break;
    }
}

// 954.27 taken apart into the values of its places and added up again.
void PlaceValueLesson::ValueScreen()
{
    // Overwrites the lesson's current problem, because ShowPlaceLabels reads problem_. Afterwards
    // problem_ holds this example, with no question kind or asked place set.
    PlaceValueProblem& p = problem_;
    p = PlaceValueProblem{};
    // Entry 0 is unused; places 2 to 6 hold 9, 5, 4, 2 and 7. The digits, the counts and the text
    // below must describe the same number.
    p.PlaceDigit = {0, 0, 9, 5, 4, 2, 7, 0};
    p.WholeDigits = 3;
    p.DecimalDigits = 2;
    p.NumberText = "954.27";
    p.TraceDirection = "down";

    lessons::ShowWiperBox(2.5);
    wbWordWrap("Let's study the idea of \\rplace value\\z further by looking at the number below, which has both a "
               "whole part and a fractional part.");
    // Row 15 and column 8 are what NumberRow and 11 - WholeDigits give for this number, so the
    // labels and arrows fit it.
    Locate(15, 8);
    voPrint(p.NumberText);
    EndOfStep();
    CommentStep("Let's identify the position of each of the digits, starting at the decimal point.");
    ShowPlaceLabels();
    CommentStep("Now let's identify the value of each of the digits.");

    // Moves the chart, 27 columns by 9 rows from row 9, left by 7, so the number starts in column
    // 1 and the right side is free for the values. The column functions no longer match the screen
    // after this.
    AnimateValue(9, 11 - p.WholeDigits, 27, 9, 3, 10 - p.WholeDigits, 50, 1);
    EndOfStep();

    struct Printed {
        int row, equalsColumn, valueColumn;
    };
    // Remembers where each value was printed, since the values are moved after the whole list is
    // complete.
    std::vector<std::pair<int, Printed>> printed;
    for (int place = 5 - p.WholeDigits; place <= 4 + p.DecimalDigits; ++place) {
        const Text& name = kPlaceNames[place];
        const int row = LabelRow(p, place);
        // The labels now start in column 4 + WholeDigits + DecimalDigits. Adding the name, "
        // place" and one blank gives this column: for "hundreds" it is 3 + 2 + 11 + 8 = 24.
        const int equalsColumn = p.WholeDigits + p.DecimalDigits + 11 + static_cast<int>(name.size());
        Locate(row, equalsColumn);
        voPrint("=");
        const Text d = Digit(p.PlaceDigit[place]);
        // Amounts are counted in millionths, so place p is worth 10 to the power 10 - p. The
        // hundreds, place 2, are 10 to the 8th millionths, or 100, and nine of them make 900.
        const Text placeValue = MicrosText(Pow10(10 - place));
        const Text value = MicrosText(p.PlaceDigit[place] * Pow10(10 - place));
        Comment("Since " + d + " is in the " + name + " place," + " the value of that place is " + d + kTimes +
                   placeValue + kEquals + value + ".");
        EndOfStep();
        Locate(row, equalsColumn + 2);
        // Whole values get a point at the end, so that they can be lined up with the decimals.
        voPrint(place <= 4 ? value + "." : value);
        printed.push_back({place, {row, equalsColumn, equalsColumn + 2}});
        EndOfStep();
    }

    Locate(7.5, 35);
    voColorPrint("value", kCyan);
    // Every value slides right until its point stands in column 40 - D.
    for (const auto& [place, at] : printed) {
        // The point belongs in column 38 here. A whole value has 5 - place digits before it, so
        // "900." starts in 35, "50." in 36 and "4." in 37; a decimal begins with its point and
        // starts in 38.
        const int target = place <= 4 ? 35 - p.DecimalDigits + place : 40 - p.DecimalDigits;
        const int width = place == 2 ? 4 : 3;  // "900." is four wide
        AnimateValue(at.row, at.valueColumn, width, 1, 4, target - at.valueColumn, 20, 1);
    }

    Locate(13, 35);
    voPrint("+");
    voDrawHorizLine(14, 35, 40, 2);
    // The equals signs stay behind when the values slide away, so they are blanked one by one.
    for (const auto& entry : printed) {
        Locate(entry.second.row, entry.second.equalsColumn);
        voPrint(" ");
    }
    EndOfStep();
    CommentStep("Now, add the values of each of the places.");
    // Starting in column 35 puts the sum's point in column 38, below the points of the values.
    Locate(15, 35);
    voPrint("954.27");
    EndOfStep();
    Comment("This value is the same as the original value.");
    // Has a head at both ends and joins the original number, now in columns 1 to 6, with the sum
    // that starts in column 35.
    voDrawArrow1Segment(15, 7, 15, 34, kYellow, "A", "A");
    EndOfStep();
}

CORVANTA_REGISTER_LESSON_CLASS(PlaceValueLesson);

}  // namespace corvanta::unit1
