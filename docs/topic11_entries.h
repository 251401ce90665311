#pragma once
// The entries of topic 11's list of drawing routines: for each, what its
// cycle shows in the three comment boxes and the calls it then makes live.
#include "lesson_window/markup.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

namespace corvanta::docs {

// The list has positions 0 to 25; the entry shown is the position picked.
inline constexpr int kDrawingEntryCount = 26;

struct DrawingEntry {
    const char* listName = "";  // its line in the list
    Text signature;             // comment box 1
    Text explanation;           // comment box 2, paragraphs a blank line apart
    std::function<void()> example;  // fills comment box 3 (prepared and shown)
    std::function<void()> live;     // the example calls in the lesson window
};
using DrawingEntries = std::map<int, DrawingEntry>;

// Brackets, boxes, lines and rounded rectangles.
DrawingEntries LineAndBoxEntries();
// Arcs, arrows, bullets, rays, the integral sign, polygons and painting.
DrawingEntries ShapeAndPaintEntries();

// --- What the entries share ---
// Paragraphs joined with a blank line between them.
Text Paragraphs(std::initializer_list<Text> paragraphs);
// Comment box 3 as one text, or line by line with a hanging indent.
void ExampleText(const Text& text);
void ExampleLines(const std::vector<Text>& lines);
// Comment box 3 prepared again at another size, and shown.
void ReprepareExampleBox(double width, double height = 5.5);
// The triangle that the polygon and painting entries draw: its corner
// lines as printed, followed by `after`; and the live drawing of it.
std::vector<Text> TriangleLinesThen(std::initializer_list<Text> after);
void DrawExampleTriangle();

}  // namespace corvanta::docs
