// Topic 11's entries for arcs, arrows, bullets, rays, the integral sign,
// polygons and painting.
#include "docs/docs_kit.h"
#include "docs/topic11_entries.h"

#include "drawing/arrows.h"
#include "drawing/fills.h"
#include "drawing/rays_arcs.h"
#include "lesson_window/number_format.h"
#include "lesson_window/text_grid.h"

namespace corvanta::docs {
namespace {

// "a", "b", ... as the printed calls quote their string arguments.
Text Quoted(std::initializer_list<const char*> words)
{
    // Starts empty so that the test in the loop can tell the first word from the rest: no comma
    // leads the list, and an empty list gives an empty text.
    Text out;
    for (const char* w : words)
        out += (out.empty() ? "" : ", ") + Quote(w);
    return out;
}

// The explanation shared by entries 6 and 7. The caller supplies the tail cell as a printed
// formula because its sign depends on the direction: a left arrow's tail lies at higher columns
// than its head, a right arrow's at lower ones.
Text ShortArrowParagraphs(const char* way, const char* tail)
{
    // The Text() around the first literal is needed, since two plain character pointers cannot be
    // added with +. The third paragraph does the same.
    return Paragraphs({Text("This SUB draws a ") + way + " pointing arrow.",
                       "If the \\rlength\\z parameter is missing, the default arrow length is 2 columns.",
                       Text("The head is in cell rp,col.  The tail extends into cell ") + tail + "."});
}

// The painting entries: the example triangle drawn, then painted.
DrawingEntry PaintEntry(const char* listName, const char* signature, const Text& first, const Text& last,
                        const char* call, std::function<void()> paint)
{
    // The lambdas outlive this call, so they capture by value and not by reference. For call that
    // copies only the pointer: pass a string literal, or something else that lives as long as the
    // entry. The printed call and the paint function arrive separately, and nothing checks that
    // they agree, so change both together.
    return {listName, signature,
            Paragraphs({first, "Painting goes outward until it hits a boundary with color \\rboundaryColor&\\z.", last}),
            [call] {
                // The box gets its new size first and its lines afterwards, so the lines go into
                // the box that is finally shown. Only the width is given; the height stays at the
                // default of 5.5.
                ReprepareExampleBox(27);
                // The printed example ends with two calls, the outline in vbYellow and then the
                // painting call, in the order the live example follows.
                ExampleLines(TriangleLinesThen({"voDrawPoly 3, vbYellow", call}));
            },
            [paint] {
                // The outline has to be there before painting starts, because paint spreads until
                // it meets the boundary color. Both painting entries name yellow as that color,
                // the same one the printed voDrawPoly call uses.
                DrawExampleTriangle();
                paint();
            }};
}

}  // namespace

// Fills the map for this half of the topic. The keys are positions in the list and not a running
// count, so the gaps (0, 1, 8 to 10 and so on) are intended: renumbering an entry would show it
// for a different line. Assigning to a key already in use would silently replace the earlier
// entry.
DrawingEntries ShapeAndPaintEntries()
{
    DrawingEntries e;
    // The braces fill DrawingEntry by position: list line, signature, explanation, then the
    // function that prints the example, then the one that runs it. The last two have the same
    // type, so swapping them would still compile. What is printed and what is run are written out
    // twice and must be kept in step by hand.
    e[2] = {"voDrawArcLabel", "Sub voDrawArcLabel(rp, cp, wd)",
            Paragraphs({"This SUB prints an arc symbol.", "The arc begins above the letter in rp,cp, and has width wd."}),
            [] {
                // One text holds both pairs of calls. A single \r ends a line, and \r\r also
                // leaves a blank line between the pairs.
                ExampleText("Locate 20, 25: voPrint " + Quote("ab") + "\rvoDrawArcLabel 20, 25, 2\r\rLocate 20, 32: voPrint " +
                            Quote("abc") + "\rvoDrawArcLabel 20, 32, 3");
            },
            [] {
                // The arc is given the cell of the first letter and the number of letters it
                // spans: "ab" at column 25 with width 2 covers columns 25 and 26, "abc" at column
                // 32 with width 3 covers 32 to 34.
                Locate(20, 25);
                voPrint("ab");
                voDrawArcLabel(20, 25, 2);
                Locate(20, 32);
                voPrint("abc");
                voDrawArcLabel(20, 32, 3);
            }};
    e[3] = {"voDrawArrow1Segment",
            "Sub voDrawArrow1Segment(rp1, cp1, rp2, cp2, colr&, startPointArrow$, endPointArrow$)",
            Paragraphs({"This SUB draws a one-segment line.  Arrowheads are possible at each end.",
                        "Start point is (rp1,cp1), end point is (rp2,cp2).",
                        "We can only have \\rHORIZONTAL\\z and \\rVERTICAL\\z segments.",
                        "startPointArrow$ and endPointArrow$ can have the value " + Quote("a") + " or " + Quote("na") +
                            "."}),
            [] {
                // Two of the four calls are printed; the text says so.
                ExampleText("voDrawArrow1Segment 18, 25, 23, 25, vbYellow, " + Quoted({"na", "a"}) +
                            "\r\rvoDrawArrow1Segment 18, 29, 23, 29, vbYellow, " + Quoted({"a", "na"}) +
                            "\r\r(the first two examples)");
            },
            [] {
                // Four vertical lines from row 18 to row 23, four columns apart, that differ only
                // in their end arguments: a head at the end point, at the start point, at both,
                // and at neither. The first two are the printed ones, so they must stay first for
                // the note in the box to hold.
                voDrawArrow1Segment(18, 25, 23, 25, kYellow, "na", "a");
                voDrawArrow1Segment(18, 29, 23, 29, kYellow, "a", "na");
                voDrawArrow1Segment(18, 33, 23, 33, kYellow, "a", "a");
                voDrawArrow1Segment(18, 37, 23, 37, kYellow, "na", "na");
            }};
    e[4] = {"voDrawArrow2Segment",
            "Sub voDrawArrow2Segment(rp1, cp1, rp2, cp2, colr&, startPointArrow$, endPointArrow$, direction$)",
            Paragraphs({"This SUB draws a line with two segments. Arrowheads are possible at each end.",
                        "There is one horizontal and one vertical segment.",
                        "Segment goes from (rp1,cp1) to (?,?) to (rp2,cp2).",
                        "direction$ is " + Quote("H") + " or " + Quote("V") +
                            ", and specifies the direction of the first segment."}),
            [] {
                // Quoted writes the three string arguments with their quotes and commas, so the
                // printed line reads like a complete call.
                ExampleText("voDrawArrow2Segment 22.5, 24, 18.5, 34, vbYellow, " + Quoted({"NA", "A", "V"}) +
                            "\r\rvoDrawArrow2Segment 22.5, 28, 18.5, 38, vbCyan, " + Quoted({"NA", "NA", "H"}));
            },
            [] {
                // The corner is not passed but follows from the direction. "V" goes from (22.5,24)
                // up to (18.5,24) and then across to (18.5,34), with a head there. "H" goes from
                // (22.5,28) across to (22.5,38) and then up to (18.5,38), without heads. The two
                // paths do not touch.
                voDrawArrow2Segment(22.5, 24, 18.5, 34, kYellow, "NA", "A", "V");
                voDrawArrow2Segment(22.5, 28, 18.5, 38, kCyan, "NA", "NA", "H");
            }};
    e[5] = {"voDrawArrow3Segment",
            "Sub voDrawArrow3Segment(rp1, cp1, rp2, cp2, rp3, cp3, rp4, cp4, colr&, startPointArrow$, endPointArrow$)",
            Paragraphs({"This SUB draws a line with three segments.",
                        "It draws from (rp1,cp1) to (rp2,cp2) to (rp3,cp3) to (rp4,cp4)."}),
            [] {
                // Given as lines and not as one text, so that a long call that wraps gets the
                // hanging indent. The extra \r sets the two calls apart.
                ExampleLines({"voDrawArrow3Segment 22, 23, 22, 26, 18, 26, 18, 32, vbYellow, " + Quoted({"NA", "A"}) + "\r",
                              "voDrawArrow3Segment 19, 34, 23, 34, 23, 37, 19, 37, vbCyan, " + Quoted({"A", "A"})});
            },
            [] {
                // Here the corners are passed in full. The first path runs across, up and across:
                // (22,23), (22,26), (18,26), (18,32). The second runs down, across and up, a U
                // with a head on both ends. Neighboring points share a row or a column, which
                // keeps the segments horizontal or vertical.
                voDrawArrow3Segment(22, 23, 22, 26, 18, 26, 18, 32, kYellow, "NA", "A");
                voDrawArrow3Segment(19, 34, 23, 34, 23, 37, 19, 37, kCyan, "A", "A");
            }};
    e[6] = {"voDrawArrowPointingLeftWithColor", "Sub voDrawArrowPointingLeftWithColor(rp, col, colr&, Optional length)",
            ShortArrowParagraphs("left", "rp,col+(arrowlength-1)"),
            [] {
                ReprepareExampleBox(27);
                ExampleLines({"voDrawArrowPointingLeftWithColor 19, 31, vbYellow, 5\r",
                              "voDrawArrowPointingLeftWithColor 21, 31, vbCyan"});
            },
            [] {
                // Both heads are in column 31, so the lengths can be compared. By the formula in
                // the explanation, length 5 puts the tail in column 31+4 = 35, and the default of
                // 2 puts it in column 32.
                voDrawArrowPointingLeftWithColor(19, 31, kYellow, 5);
                voDrawArrowPointingLeftWithColor(21, 31, kCyan);
            }};
    e[7] = {"voDrawArrowPointingRightWithColor",
            "Sub voDrawArrowPointingRightWithColor(rp, col, colr&, Optional length)",
            ShortArrowParagraphs("right", "rp,col-(arrowlength-1)"),
            [] {
                ReprepareExampleBox(27);
                ExampleLines({"voDrawArrowPointingRightWithColor 19, 36, vbYellow, 5\r",
                              "voDrawArrowPointingRightWithColor 21, 36, vbCyan"});
            },
            [] {
                // The mirror image of entry 6: with the heads in column 36, length 5 puts the tail
                // in column 36-4 = 32, and the default of 2 in column 35.
                voDrawArrowPointingRightWithColor(19, 36, kYellow, 5);
                voDrawArrowPointingRightWithColor(21, 36, kCyan);
            }};
    e[11] = {"voDrawBullet", "Sub voDrawBullet(rp, cp, colr, Optional radius)",
             Paragraphs({"This SUB draws a bullet like you might use in itemizing things.",
                         "If \\rradius\\z is omitted, the radius will be 4 pixels.",
                         "For some values of radius, the bullet isn't perfectly circular."}),
             [] {
                 ReprepareExampleBox(25);
                 ExampleLines({"voDrawBullet 20, 30, vbCyan\r", "voDrawBullet 20, 33, vbYellow, 6\r",
                               "voDrawBullet 20, 36, vbRed, 7"});
             },
             [] {
                 voDrawBullet(20, 30, kCyan);  // the routine's own default radius
                 voDrawBullet(20, 33, kYellow, 6);
                 voDrawBullet(20, 36, kRed, 7);
             }};
    e[15] = {"voDrawPoly", "Sub voDrawPoly(np, colr&)",
             Paragraphs({"This SUB draws a polygon of \\bnp\\z sides in the color specified.",
                         "Before calling this SUB, you put the (rp,cp) coordinates of each corner in global array "
                         "gPoly(-,-).",
                         "The thickness of the sides is always 1 pixel.  Perhaps i should add a \\rthickness\\z "
                         "parameter."}),
             [] {
                 ReprepareExampleBox(25);
                 // voDrawPoly receives only the number of corners and the color and takes the
                 // coordinates from the global array, so the printed example has to show the
                 // corner lines before the call. The live part needs no lambda:
                 // DrawExampleTriangle already has the right signature.
                 ExampleLines(TriangleLinesThen({"voDrawPoly 3, vbYellow"}));
             },
             DrawExampleTriangle};
    e[16] = {"voDrawRay", "Sub voDrawRay(RayDir, rp1, cp1, rp2, cp2, endpt)",
             Paragraphs({"This SUB draws a ray from (rp1,cp1) to (rp2,cp2), with an arrowhead at (rp2,cp2).",
                         "\\rRayDir\\z specifies direction.",
                         "This is not a very good SUB.  i can't specify the thickness of the line, or the color.  The "
                         "arrowheads don't look very good."}),
             [] {
                 ReprepareExampleBox(23);
                 // After the direction argument 5 come the two ends: the ray starts at row 19,
                 // column 32 and has its head at row 21, column 35. The live call repeats these
                 // numbers.
                 ExampleLines({"voDrawRay 5, 19, 32, 21, 35, 2"});
             },
             [] { voDrawRay(5, 19, 32, 21, 35, 2); }};
    e[17] = {"voDrawRayLabel", "Sub voDrawRayLabel(rp, cp, wd)",
             Paragraphs({"This SUB draws a ray symbol starting above the character in (rp,cp)."}),
             [] { ExampleLines({"Locate 21, 25: voPrint " + Quote("ab") + "\r", "voDrawRayLabel 21, 25, 2"}); },
             [] {
                 // As with the arc label, the symbol is given the cell of the first letter, here
                 // the "a" in column 25, and a width equal to the two letters printed.
                 Locate(21, 25);
                 voPrint("ab");
                 voDrawRayLabel(21, 25, 2);
             }};
    e[22] = {"voIntegralSign", "Sub voIntegralSign(rp, col, ht)",
             Paragraphs({"This SUB draws an integral sign.",
                         "(rp,col) specifies the location of the middle of the integral sign."}),
             [] {
                 // The lines form two pairs, a print call and its sign, and the \r after the first
                 // sign separates them. The third line spells out Chr$(145) as code, because the
                 // box shows what to type and not the character it produces.
                 ExampleLines({"Locate 20, 26: voPrint " + Quote("xdx"), "voIntegralSign 20, 25, 1\r",
                               "Locate 20, 33: voPrint " + Quote("x") + " + Chr$(145) + " + Quote("dx"),
                               "voIntegralSign 20, 32, 3"});
             },
             [] {
                 // The text starts one column to the right of the sign, at 26 for a sign in 25 and
                 // at 33 for a sign in 32, so that the two do not share a cell.
                 Locate(20, 26);
                 voPrint("xdx");
                 voIntegralSign(20, 25, 1);
                 Locate(20, 33);
                 voPrint("x" + Chr(145) + "dx");  // the lesson font's raised 2
                 voIntegralSign(20, 32, 3);
             }};
    // Entries 23 and 24 share PaintEntry and differ in how the starting point is given: a pixel
    // row and column here, a text cell there.
    e[23] = PaintEntry("voPaint", "Sub voPaint(pixelRow, pixelCol, paintColor&, boundaryColor&)",
                       "This SUB paints a region that includes the point at (pixelRow,PixelCol).  The region is "
                       "painted in color \\rpaintColor&\\z.",
                       "This SUB is inconvenient because you have to specify pixel coordinates.",
                       "voPaint 335, 430, vbRed, vbYellow",
                       // The starting pixel lies outside the triangle: the panel around it turns red.
                       [] { voPaint(335, 430, kRed, kYellow); });
    // Row 20 and column 35 name a cell, and painting starts from its center, so no pixel
    // arithmetic is needed.
    e[24] = PaintEntry("Paint2", "Sub Paint2(rp, cp, paintColor&, boundaryColor&)",
                       "This SUB paints a region that includes the point at the center of the cell at (rp,cp).  The "
                       "region is painted in \\rpaintColor&\\z.",
                       "Just like \\rSUB voPaint\\z except you specify the point in (rp,cp) format.",
                       "Paint2 20, 35, vbRed, vbYellow", [] { Paint2(20, 35, kRed, kYellow); });
    // Explained only: nothing in box 3 and nothing drawn.
    e[25] = {"PaintGraph", "Sub PaintGraph(ByVal indx, X, Y, color, boundary)",
             "This SUB is a variation of SUB voPaint.  It paints a region in picGraph2D().  ", {}, {}};
    // Entry 25 carries two empty functions. Calling an empty std::function throws
    // std::bad_function_call, so whoever runs an entry must test example and live before calling
    // them.
    return e;
}

}  // namespace corvanta::docs
