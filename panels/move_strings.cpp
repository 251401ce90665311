/*
 * Turns a compact string of moves into steps and plays them as successive slides of a rectangle.
 * ParseMoveString checks the whole string first; MultiAnim then hands each step to Anim2 and keeps
 * the running position itself, since the next slide has to start where the last one ended.
 * WipeAndErase is a single slide that needs no move string.
 */
#include "panels/move_strings.h"

#include "drawing/animation.h"
#include "lesson_window/helpers.h"
#include "platform/fatal.h"

#include <QString>
#include <cctype>

namespace corvanta {
namespace {
// The leading decimal number of a text: blanks skipped, digits with at most
// one decimal point, nothing readable gives 0.
double leadingNumber(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    std::string digits;
    bool point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits.push_back(c);
        else if (c == '.' && !point) {
            point = true;
            digits.push_back(c);
        } else
            break;
    }
    // std::stod throws on a text without digits, so an empty text and a lone point are caught
    // here; "2." and ".5" are readable.
    if (digits.empty() || digits == ".")
        return 0;
    return std::stod(digits);
}

int directionCode(char letter)
{
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'U': return 1;
    case 'D': return 2;
    case 'L': return 3;
    case 'R': return 4;
    default: return 0;
    }
}
}  // namespace

bool ParseMoveString(const std::string& moves, std::vector<MoveStep>& steps, std::string& reason)
{
    steps.clear();
    if (moves.size() % 3 != 0) {
        reason = "its length is not a multiple of 3";
        return false;
    }
    for (std::size_t i = 0; i < moves.size(); i += 3) {
        const int dir = directionCode(moves[i]);
        if (dir == 0) {
            // The steps before the bad one are already in the list, so it is complete only when
            // the result is true.
            reason = "step " + std::to_string(i / 3 + 1) + " does not start with U, D, L or R";
            return false;
        }
        // "U02R.5" gives direction 1 with distance 2, then direction 4 with 0.5. An unreadable
        // number counts as 0 and is no error.
        steps.push_back({dir, leadingNumber(moves.substr(i + 1, 2))});
    }
    return true;
}

void MultiAnim(double rp, double cp, double wd, double ht, const std::string& moves, double sp, double er,
               double pause)
{
    std::vector<MoveStep> steps;
    std::string reason;
    if (!ParseMoveString(moves, steps, reason))
        fatalEnd(QStringLiteral("MultiAnim: the move string \"%1\" is malformed: %2")
                     .arg(QString::fromLatin1(moves.c_str()), QString::fromStdString(reason)));
    double row = rp, col = cp;
    for (const MoveStep& s : steps) {
        Anim2(row, col, wd, ht, s.direction, s.distance, sp, er);
        er = 1;
        // Follows the slide: from row 10, "U02" leaves row at 8 for the next step.
        switch (s.direction) {
        case 1: row -= s.distance; break;
        case 2: row += s.distance; break;
        case 3: col -= s.distance; break;
        case 4: col += s.distance; break;
        }
        if (pause != 0)
            Delay(pause);
    }
}

void WipeAndErase(const std::string& direction, double row, double distance, double sp, double height)
{
    const QString d = QString::fromLatin1(direction.c_str()).toUpper();
    int code = 0;
    if (d == QStringLiteral("U"))
        code = 1;
    else if (d == QStringLiteral("D"))
        code = 2;
    else
        fatalEnd(QStringLiteral("WipeAndErase: the direction \"%1\" is neither U nor D").arg(d));
    Anim2(row, 0.5, 41, height, code, distance, sp, 1);
}

}  // namespace corvanta
