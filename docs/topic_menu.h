#pragma once
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace corvanta::docs {

// The topic menu's numbers: 0 to 15 are topics, 16 leaves.
inline constexpr int kFirstTopic = 0;
inline constexpr int kLastTopic = 15;
inline constexpr int kLeaveEntry = 16;

// What an answer typed at the topic menu asks for. A number outside 0 to 16,
// a text that is no number and Cancel (no answer) all ask again.
struct MenuAnswer {
    enum class Kind { AskAgain, Topic, Leave };
    Kind kind = Kind::AskAgain;
    int topic = 0;

    bool operator==(const MenuAnswer&) const = default;
};

// 0 and 16 are taken as they are; any other number in range goes to its
// nearest whole number, a half to the even neighbour (2.5 runs 2, 3.5 runs
// 4), and a fraction that lands on 0 or 16 runs topic 1.
MenuAnswer ReadMenuAnswer(const std::optional<QString>& typed);

// The testing counter typed in topic 15: the number that begins the answer
// (nothing, Cancel or no number reads as 0), to its nearest whole number
// with a half going to the even neighbour, held within -32768 to 32767.
int ReadTestingCounter(const std::optional<QString>& typed);

// The notes-label text of the menu: the question, an empty line and the
// entry lines, separated by carriage returns.
std::string TopicMenuText(const std::vector<std::string>& entryLines);

}  // namespace corvanta::docs
