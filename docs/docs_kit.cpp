/*
 * Holds the table of documentation topics and the screen, pause and printing steps they are built
 * from. Static initialisers fill the table; the menu loop later looks a topic up by number and
 * runs its procedure. A topic clears the screen, prints and pauses, and a pause or
 * LeaveDocumentation can end it early by an exception that RunDocumentation catches. Wrap,
 * Paragraph and ListingLines continue from the engine's print position, while headings and
 * coloured lines set it first, so the order of calls decides where text lands.
 */
#include "docs/docs_kit.h"

#include "docs/topic_menu.h"
#include "drawing/lines_boxes.h"
#include "lesson_flow/header.h"
#include "lesson_flow/navigation.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/lesson_mode.h"
#include "lesson_window/lesson_wait.h"
#include "lesson_window/text_grid.h"
#include "lesson_window/text_output.h"
#include "lesson_window/word_wrap.h"
#include "panels/print_contexts.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace corvanta::docs {
namespace {
// Topics register from static initialisers, so the table is built on first use.
std::map<int, Topic>& topicTable()
{
    static std::map<int, Topic> topics;
    return topics;
}
}  // namespace

bool RegisterTopic(int number, const char* menuLine, TopicProcedure run)
{
    // Static initialisers call this, and an exception leaving one would end the program, so a bad
    // number or a null procedure is reported and skipped.
    if (number < kFirstTopic || number > kLastTopic || !run) {
        std::fprintf(stderr, "corvanta: documentation topic %d is outside the topic menu\n", number);
        return true;
    }
    if (!topicTable().emplace(number, Topic{number, menuLine, run}).second)
        std::fprintf(stderr, "corvanta: documentation topic %d registered twice\n", number);
    return true;
}

std::vector<Topic> RegisteredTopics()
{
    std::vector<Topic> out;
    for (const auto& [number, topic] : topicTable())
        out.push_back(topic);
    return out;
}

// The pointer leads into the table itself: it survives later additions, but not the making or
// ending of a ScopedTopicTable, since both clear the table.
const Topic* FindTopic(int number)
{
    const auto it = topicTable().find(number);
    return it == topicTable().end() ? nullptr : &it->second;
}

// The copy in saved_ is taken before the body clears the table. A number given twice keeps its
// first topic, without a report.
ScopedTopicTable::ScopedTopicTable(const std::vector<Topic>& topics) : saved_(RegisteredTopics())
{
    topicTable().clear();
    for (const Topic& topic : topics)
        topicTable().emplace(topic.number, topic);
}

ScopedTopicTable::~ScopedTopicTable()
{
    topicTable().clear();
    for (const Topic& topic : saved_)
        topicTable().emplace(topic.number, topic);
}

QPoint InputBoxTopLeft() { return {twips(2500), twips(6200)}; }

void NewScreen() { Header(engine().gLessonTitle); }

void PauseStep()
{
    if (engine().gLessonMode != static_cast<int>(LessonMode::ConceptScreens))
        return;
    NavigationSetup();
    LessonPause();
}

void LeaveDocumentation() { throw DocumentationEnd{}; }

Text PythagorasComment()
{
    const Text two = Chr(145);
    return "The \\rPythagorean Theorem\\z states the following: \ra" + two + " + b" + two + " = c" + two;
}

void PanelOwnPrint(int x, int y, const Text& text)
{
    Surface& panel = *frmQM().pnlLesson;
    panel.currentX = x;
    panel.currentY = y;
    panel.drawText(x, y, TextToQString(text), panel.foreColor());
    panel.refresh();
}

// The heading starts at column 1, so its length is also its last column: ten columns are inverted
// from 1 to 10.
void TopicHeading(const Text& heading, double row)
{
    Locate(row, 1);
    voPrint(heading);
    voDrawBoxInverse(row, 1, row, ColumnLength(heading));
}

// WordWraps leaves the paragraph open and WordWrap ends it, so pieces A, B, C take two calls of
// the first and one of the second. The last piece is found by its address, so an equal text
// earlier in the list does not end the paragraph.
void Wrap(std::initializer_list<Text> pieces)
{
    if (pieces.size() == 0)
        return;
    const Text* last = std::data(pieces) + pieces.size() - 1;
    for (const Text& piece : pieces) {
        if (&piece == last)
            WordWrap(piece);
        else
            WordWraps(piece);
    }
}

void Paragraph(std::initializer_list<Text> pieces)
{
    voPrint("");
    Wrap(pieces);
}

namespace {
void PrintLinesInColour(double firstRow, double col, std::initializer_list<const char*> lines, Colour colour)
{
    double row = firstRow;
    for (const char* line : lines) {
        Locate(row, col);
        voColorPrint(line, colour);
        row += 1;
    }
}
}  // namespace

void ArgumentLabels(double firstRow, double col, std::initializer_list<const char*> labels)
{
    PrintLinesInColour(firstRow, col, labels, kYellow);
}

void ColourLines(double firstRow, std::initializer_list<const char*> lines, Colour colour)
{
    PrintLinesInColour(firstRow, 1, lines, colour);
}

void ListingLines(std::initializer_list<Text> lines)
{
    for (const Text& line : lines)
        WordWrap(line);
}

void ListingBox(int index, double row, double height, int fontSize)
{
    picCommentBoxPrepare2(index, row, 0.5, 40, height, kCyan, kBlack, fontSize, 0);
    picCommentBoxShow(index);
}

}  // namespace corvanta::docs
