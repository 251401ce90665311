/*
 * Turns the text of corvanta.ini into one number, the password offset, and keeps it for the rest
 * of the run. The first passwordOffset call reads the file, has ParsePasswordOffset search the
 * text, stores the result and reports a problem in one message box; later calls return the stored
 * number. The parser touches neither the file nor the stored number.
 */
#include "records/settings.h"

#include "platform/dialogs.h"
#include "records/record_file.h"

#include <algorithm>
#include <cctype>

namespace corvanta {
namespace {
// Zero means not read yet; the parser returns no value below 1, so the two cannot be confused.
int currentOffset = 0;

std::string trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}

// Stored codes must stay single non-blank bytes for the characters A-Z and 0-9.
constexpr int kMaxPasswordOffset = 255 - 'Z';
}  // namespace

int ParsePasswordOffset(std::string_view text, std::string* problem)
{
    int offset = kDefaultPasswordOffset;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto end = std::min(text.find('\n', pos), text.size());
        const std::string line = trimmed(text.substr(pos, end - pos));
        pos = end + 1;
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string key = trimmed(line.substr(0, eq));
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        if (key != "passwordoffset")
            continue;
        const std::string value = trimmed(line.substr(eq + 1));
        // Three digits at most keep stoi from overflowing. A sign, an inner blank or an empty
        // value ends as 0, which the range check turns down.
        const bool digits = !value.empty() && value.size() <= 3 &&
                            std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); });
        const int n = digits ? std::stoi(value) : 0;
        if (n >= 1 && n <= kMaxPasswordOffset) {
            offset = n;
        } else {
            // The last matching line decides the offset: 12 followed by 200 gives 7.
            offset = kDefaultPasswordOffset;
            if (problem)
                *problem = "The setting PasswordOffset must be a whole number from 1 to " +
                           std::to_string(kMaxPasswordOffset) + "; " + std::to_string(kDefaultPasswordOffset) +
                           " is used.";
        }
    }
    return offset;
}

int passwordOffset()
{
    if (currentOffset > 0)
        return currentOffset;
    std::string text, problem;
    recfile::FileError err;
    if (!recfile::readFile(programFolder().toStdString(), "corvanta.ini", text, err, recfile::kWholeReadLimit,
                           recfile::Links::Follow))
        problem = "The settings file corvanta.ini cannot be read (" + err.text + "); the password offset " +
                  std::to_string(kDefaultPasswordOffset) + " is used.";
    // Stored before the message box opens, so a call made meanwhile does not read the file again.
    currentOffset = ParsePasswordOffset(text, &problem);
    if (!problem.empty())
        Dialogs::instance().message(QString::fromStdString(problem), MsgButtons::Ok, MsgIcon::Exclamation);
    return currentOffset;
}

void setPasswordOffset(int offset) { currentOffset = offset; }

}  // namespace corvanta
