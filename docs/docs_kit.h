#pragma once
// What every topic of the developer documentation uses: the topic table,
// the blocks a topic is built from (a new screen, the pause, the way out),
// and the few printing patterns the topics share.
#include "lesson_window/markup.h"
#include "platform/surface.h"

#include <QPoint>

#include <initializer_list>
#include <vector>

namespace corvanta::docs {

// The title the documentation keeps in the caption and on every screen.
inline constexpr const char* kDocsTitle = "Scientific Notation";

// --- The topic table ---
// A topic is one procedure; it returns to the topic menu when it returns.
using TopicProcedure = void (*)();
struct Topic {
    int number = 0;
    const char* menuLine = "";  // its line in the topic menu, exactly
    TopicProcedure run = nullptr;
};
// Adds a topic; a number outside the menu or taken twice is reported on
// stderr and not added. Returns true so that it can initialise a static.
bool RegisterTopic(int number, const char* menuLine, TopicProcedure run);
// The topics there are, in menu order.
std::vector<Topic> RegisteredTopics();
// The topic of a number, or nullptr when it is not there.
const Topic* FindTopic(int number);
// Puts a topic table of its own in place of the registered one while it
// lives (tests: a menu with a topic that is not built).
class ScopedTopicTable {
public:
    explicit ScopedTopicTable(const std::vector<Topic>& topics);
    ~ScopedTopicTable();
    ScopedTopicTable(const ScopedTopicTable&) = delete;
    ScopedTopicTable& operator=(const ScopedTopicTable&) = delete;

private:
    std::vector<Topic> saved_;
};

#define CV_DOCS_CONCAT2(a, b) a##b
#define CV_DOCS_CONCAT(a, b) CV_DOCS_CONCAT2(a, b)
// One line in a topic's source adds it to the topic menu:
//   CORVANTA_DOCS_TOPIC(4, "  4. Printing a shadowed heading", ShadowedHeading);
#define CORVANTA_DOCS_TOPIC(number, menuLine, procedure)                                  \
    [[maybe_unused]] static const bool CV_DOCS_CONCAT(cvDocsTopicRegistered_, __LINE__) = \
        ::corvanta::docs::RegisterTopic(number, menuLine, procedure)

// Where the documentation's input boxes stand on the screen.
QPoint InputBoxTopLeft();

// --- Blocks ---
// A new, cleared lesson screen under the documentation's title.
void NewScreen();
// The pause between steps: the navigation of the concept screens, then a
// wait for Continue. A screen change or Return to Menu ends the
// documentation's pass there (the dispatcher starts it again at the topic
// menu, or returns to the menu window). Outside mode 9 it does not wait.
void PauseStep();
// Ends the documentation from inside a topic.
struct DocumentationEnd {};
[[noreturn]] void LeaveDocumentation();

// --- Shared printing ---
// Character `code` as lesson text (codes 127-255 are lesson-font characters).
inline Text Chr(int code) { return Text(1, static_cast<char>(code)); }
// A colour as RGB(r, g, b) writes it.
constexpr Colour Rgb(int r, int g, int b) { return (b << 16) | (g << 8) | r; }
inline constexpr Colour kLightYellow = Rgb(255, 255, 224);
inline constexpr Colour kPaleCyan = Rgb(128, 255, 255);

// The example comment of the comment-box topics: a sentence with a red
// name, then the theorem with the lesson font's raised 2s on a new line.
Text PythagorasComment();

// Text printed with the lesson panel's own print at a pixel place, in its
// font and text colour: the font's glyphs for every code, none drawn by the
// engine. The engine's print position stays where it is.
void PanelOwnPrint(int x, int y, const Text& text);

// A topic heading: printed at (row, 1) and inverted over its length.
void TopicHeading(const Text& heading, double row = 3);
// Pieces printed as one word-wrapped paragraph from the print position.
void Wrap(std::initializer_list<Text> pieces);
// A blank line, then the pieces as one paragraph.
void Paragraph(std::initializer_list<Text> pieces);
// Labels printed in yellow at one column, one row apart from firstRow.
void ArgumentLabels(double firstRow, double col, std::initializer_list<const char*> labels);
// Lines (re)printed in one colour at column 1, one row apart from firstRow:
// how a list marks the names under discussion and lets the last ones go.
void ColourLines(double firstRow, std::initializer_list<const char*> lines, Colour colour);
// Lines printed one per row with WordWrap (a listing on the lesson panel).
void ListingLines(std::initializer_list<Text> lines);
// A listing box: comment box `index` across the panel from `row`, cyan with
// black text at the font size, shown and ready for its lines.
void ListingBox(int index, double row, double height, int fontSize);

}  // namespace corvanta::docs
