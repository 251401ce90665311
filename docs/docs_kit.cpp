#include "docs/docs_kit.h"

#include "docs/topic_menu.h"
#include "drawing/lines_boxes.h"
#include "lesson_flow/navigation.h"
#include "lesson_window/engine_state.h"
#include "lesson_window/header.h"
#include "lesson_window/lesson_wait.h"
#include "lesson_window/text_grid.h"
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

const Topic* FindTopic(int number)
{
    const auto it = topicTable().find(number);
    return it == topicTable().end() ? nullptr : &it->second;
}

void NewScreen() { Header(engine().gLessonTitle); }

void PauseStep()
{
    if (engine().gLessonMode != 9)
        return;
    NavigationSetup();
    LessonPause();
}

void LeaveDocumentation() { throw DocumentationEnd{}; }

void TopicHeading(const Text& heading, double row)
{
    Locate(row, 1);
    voPrint(heading);
    voDrawBoxInverse(row, 1, row, ColumnLength(heading));
}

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

void ArgumentLabels(double firstRow, double col, std::initializer_list<const char*> labels)
{
    double row = firstRow;
    for (const char* label : labels) {
        Locate(row, col);
        voColorPrint(label, kYellow);
        row += 1;
    }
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
