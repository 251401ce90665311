/*
 * Rewrites, checks, measures and cuts lesson mark-up held as one-byte characters, keeping no state
 * between calls. Exponent and subscript marks are toggles that take no column, so the functions
 * that walk the text carry an exp and a sub flag, and character counts differ from column counts.
 * Line breaking measures with ColumnLength, while CutAtColumns relies on CharsForColumns to find
 * its cut. Colour codes are split off separately by SplitColourPieces, and SplitExponentRuns turns
 * marks into typed runs.
 */
#include "lesson_window/markup.h"

#include "platform/fatal.h"

#include <cfenv>
#include <cmath>
#include <utility>

namespace corvanta {

int RoundHalfEven(double v)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even.
    return static_cast<int>(std::nearbyint(v));
}

namespace {
void replaceAll(Text& text, const Text& from, const Text& to)
{
    // An empty search string matches at every position, so the loop below would not end.
    if (from.empty())
        return;
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != Text::npos) {
        text.replace(pos, from.size(), to);
        // The search resumes behind the inserted text, so a replacement that contains the search
        // string is not replaced again.
        pos += to.size();
    }
}

// The shorthand codes, row by row, left column before right column.
const std::pair<const char*, const char*> kTrigShorthand[] = {
    {"\\ST\\", "sin \\129\\"},
    {"\\TST\\", "~sin \\129\\~"},
    {"\\CT\\", "cos \\129\\"},
    {"\\TCT\\", "~cos \\129\\~"},
    {"\\TT\\", "tan \\129\\"},
    {"\\TTT\\", "~tan \\129\\~"},
    {"\\COTT\\", "cot \\129\\"},
    {"\\TCOTT\\", "~cot \\129\\~"},
    {"\\SECT\\", "sec \\129\\"},
    {"\\TSECT\\", "~sec \\129\\~"},
    {"\\CSCT\\", "csc \\129\\"},
    {"\\TCSCT\\", "~csc \\129\\~"},
    {"\\S2T\\", "sin^2^\\129\\"},
    {"\\TS2T\\", "~sin^2^\\129\\~"},
    {"\\C2T\\", "cos^2^\\129\\"},
    {"\\TC2T\\", "~cos^2^\\129\\~"},
    {"\\T2T\\", "tan^2^\\129\\"},
    {"\\TT2T\\", "~tan^2^\\129\\~"},
    {"\\COT2T\\", "cot^2^\\129\\"},
    {"\\TCOT2T\\", "~cot^2^\\129\\~"},
    {"\\SEC2T\\", "sec^2^\\129\\"},
    {"\\TSEC2T\\", "~sec^2^\\129\\~"},
    {"\\CSC2T\\", "csc^2^\\129\\"},
    {"\\TCSC2T\\", "~csc^2^\\129\\~"},
    {"\\1ST\\", "1/sin \\129\\"},
    {"\\T1ST\\", "~1/sin \\129\\~"},
    {"\\1CT\\", "1/cos \\129\\"},
    {"\\T1CT\\", "~1/cos \\129\\~"},
    {"\\1S2T\\", "1/sin^2^\\129\\"},
    {"\\T1S2T\\", "~1/sin^2^\\129\\~"},
    {"\\1C2T\\", "1/cos^2^\\129\\"},
    {"\\T1C2T\\", "~1/cos^2^\\129\\~"},
    {"\\TSTOCT\\", "~sin \\129\\/cos \\129\\~"},
    {"\\TS2TOC2T\\", "~sin^2^\\129\\/cos^2^\\129\\~"},
    {"\\TCTOST\\", "~cos \\129\\/sin \\129\\~"},
    {"\\TC2TOS2T\\", "~cos^2^\\129\\/sin^2^\\129\\~"},
    {"\\TS2TPC2T\\", "~sin^2^\\129\\ + cos^2^\\129\\~"},
    {"\\T1MS2T\\", "~1-sin^2^\\129\\~"},
    {"\\T1MC2T\\", "~1-cos^2^\\129\\~"},
};

Text byteText(int code) { return Text(1, static_cast<char>(code)); }

bool isMark(unsigned char c) { return c == kExponentMark || c == kSubscriptMark; }
}  // namespace

Text ExpandTrigShorthand(Text text)
{
    // The order matters: expansions bring in "~" and "\129\", which the later steps resolve.
    // "\TST\" becomes "~sin \129\~", then gets quotes for the tildes, and last the single
    // character 129 for the numbered code.
    for (const auto& [code, expansion] : kTrigShorthand)
        replaceAll(text, code, expansion);
    replaceAll(text, "~", "\"");
    replaceAll(text, "`", byteText(250));
    for (int code : {248, 250, 129, 216, 249, 141})
        replaceAll(text, "\\" + std::to_string(code) + "\\", byteText(code));
    return text;
}

// A mark of one kind inside an open run of the other fails at once; a run still open at the end
// fails in the final test.
bool ExponentMarksValid(const Text& text)
{
    bool exp = false, sub = false;
    for (unsigned char c : text) {
        if (c == kExponentMark) {
            if (sub)
                return false;
            exp = !exp;
        } else if (c == kSubscriptMark) {
            if (exp)
                return false;
            sub = !sub;
        }
    }
    return !exp && !sub;
}

Text StripExponentMarks(const Text& text)
{
    Text out;
    // The loop variable is unsigned because character 250 would be negative in a signed char and
    // would not equal kSubscriptMark.
    for (unsigned char c : text)
        if (!isMark(c))
            out.push_back(static_cast<char>(c));
    return out;
}

int ColumnLength(const Text& text) { return static_cast<int>(StripExponentMarks(text).size()); }

Text MaskSpacesInExponents(const Text& text)
{
    // One character replaces one character, so positions found in the masked copy are valid in the
    // original text.
    Text out = text;
    bool exp = false, sub = false;
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == kExponentMark)
            exp = !exp;
        else if (c == kSubscriptMark)
            sub = !sub;
        else if (c == ' ' && (exp || sub))
            ch = 'X';
    }
    return out;
}

Text SuperscriptCodesToCarets(Text text)
{
    for (int d = 0; d <= 9; ++d)
        replaceAll(text, byteText(143 + d), "^" + std::to_string(d) + "^");
    const std::pair<int, const char*> rest[] = {{153, "^m^"}, {154, "^n^"}, {155, "^p^"}, {156, "^.^"},
                                                {157, "^+^"}, {130, "^-^"}, {179, "^(^"}, {180, "^)^"},
                                                {220, "^x^"}};
    for (const auto& [code, carets] : rest)
        replaceAll(text, byteText(code), carets);
    // Neighbouring superscripts merge into one run: characters 144 and 145 give "^1^^2^", which
    // becomes "^12^".
    replaceAll(text, "^^", "");
    return text;
}

bool ColourCodeColour(unsigned char letter, Colour fore, Colour& out)
{
    // Setting bit 0x20 turns a capital letter into its small one. The colour values hold blue in
    // the high byte and red in the low one; `out` is left unchanged when the result is false.
    switch (letter | 0x20) {
    case 'b': out = 0xFF0000; return true;
    case 'c': out = 0xFFFF00; return true;
    case 'g': out = 0x00FF00; return true;
    case 'k': out = 0x000000; return true;
    case 'm': out = 0xFF00FF; return true;
    case 'r': out = 0x0000FF; return true;
    case 'w': out = 0xFFFFFF; return true;
    case 'y': out = 0x00FFFF; return true;
    case 'z': out = fore; return true;
    default: return false;
    }
}

// "ab\rcd" gives "ab" in `fore` and "cd" in 0x0000FF. Neither backslash nor letter reaches a
// piece's text.
std::vector<ColourPiece> SplitColourPieces(const Text& text, Colour fore)
{
    auto colourOf = [fore](unsigned char letter) {
        Colour c = 0;
        if (!ColourCodeColour(letter, fore, c))
            fatalEnd();  // an error in lesson text
        return c;
    };
    std::vector<ColourPiece> pieces;
    if (text.find('\\') == Text::npos) {
        pieces.push_back({text, fore});
        return pieces;
    }
    std::size_t i = 0;
    // A code at the very start colours the first piece itself, so no empty piece in `fore` comes
    // before it.
    if (text[0] == '\\' && text.size() >= 2) {
        pieces.push_back({{}, colourOf(static_cast<unsigned char>(text[1]))});
        i = 2;
    } else {
        pieces.push_back({{}, fore});
    }
    const std::size_t n = text.size();
    while (i < n) {
        const char ch = text[i];
        if (ch != '\\') {
            pieces.back().text.push_back(ch);
            ++i;
            continue;
        }
        if (i + 1 == n) {
            // A lone backslash at the end opens an empty piece.
            pieces.push_back({{}, pieces.back().colour});
            break;
        }
        // This letter is dropped without being looked up, so here even an unknown one does not end
        // the program.
        if (i + 2 == n)
            break;  // a code letter as the last character is ignored
        pieces.push_back({{}, colourOf(static_cast<unsigned char>(text[i + 1]))});
        i += 2;
    }
    return pieces;
}

// Columns count from 1, so col - 1 cells are already taken. With col 1, width 10 and "hello
// world", the 11 columns do not fit, and the blank at index 5 is the answer.
int WordWrapFindBreak(int col, int width, const Text& text, const Text& lookAhead)
{
    if (col > width)
        return kBreakNone;
    int d = 0;
    if (!lookAhead.empty()) {
        const std::size_t blank = lookAhead.find(' ');
        d = static_cast<int>(blank == Text::npos ? lookAhead.size() : blank);
    }
    const int len = ColumnLength(text);
    const bool endsBlank = !text.empty() && text.back() == ' ';
    // Without a blank at the end, the last word runs on into lookAhead, so its d further
    // characters must fit too. A blank at the end completes the word and lookAhead no longer
    // counts.
    if (!endsBlank) {
        if ((col - 1) + len + d <= width)
            return kBreakWholeFits;
    } else {
        if ((col - 1) + len <= width)
            return kBreakWholeFits;
        // Just the final blank hangs over the margin: col 6, width 10 and "hello " give 5 + 6 =
        // 11.
        if ((col - 1) + len == width + 1)
            return kBreakFitsWithoutBlank;
    }
    bool exp = false, sub = false;
    int answer = kBreakNone;
    int columnsBefore = 0;  // columns of the characters before position i
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == kExponentMark) {
            exp = !exp;
            continue;
        }
        if (c == kSubscriptMark) {
            sub = !sub;
            continue;
        }
        if (c == ' ' && !exp && !sub) {
            // The text before the blank may fill the line exactly; the blank itself needs no cell.
            // Later blanks lie further right, so the search can stop.
            if ((col - 1) + columnsBefore > width)
                break;
            // This is a character index with marks included, not a column, and the last blank that
            // qualifies wins.
            answer = static_cast<int>(i);
        }
        ++columnsBefore;
    }
    return answer;
}

std::size_t CharsForColumns(const Text& text, int columns)
{
    std::size_t i = 0;
    int used = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!isMark(c)) {
            // The test comes when the next printing character is met, so marks right behind the
            // last filled cell still go to the head. For "x^2^y" and 2 columns the result is 4,
            // which keeps the closing mark with its run.
            if (used == columns)
                break;
            ++used;
        }
        ++i;
    }
    return i;
}

void CutAtColumns(const Text& text, int columns, Text& head, Text& tail)
{
    // At least one cell is taken, so a non-empty word gets shorter even when `columns` is zero or
    // negative. `head` must not be the same string as `text`, which is read again for the tail.
    const std::size_t cut = CharsForColumns(text, std::max(1, columns));
    head = text.substr(0, cut);
    tail = text.substr(cut);
    bool exp = false, sub = false;
    for (unsigned char c : head) {
        if (c == kExponentMark)
            exp = !exp;
        else if (c == kSubscriptMark)
            sub = !sub;
    }
    // "x^12^" cut at 2 columns splits into "x^1" and "2^", which become "x^1^" and "^2^". If the
    // cut falls right behind an opening mark, the head ends in an empty "^^", which
    // SplitExponentRuns drops.
    if (exp) {
        head.push_back(static_cast<char>(kExponentMark));
        tail.insert(tail.begin(), static_cast<char>(kExponentMark));
    } else if (sub) {
        head.push_back(static_cast<char>(kSubscriptMark));
        tail.insert(tail.begin(), static_cast<char>(kSubscriptMark));
    }
}

std::vector<TextRun> SplitExponentRuns(const Text& text)
{
    struct Slot {
        TextRun run;
        bool hasKind = false;
        bool openedInsideRun = false;  // opened by an opening marker
    };
    std::vector<Slot> runSlots;
    bool exp = false, sub = false;
    for (unsigned char c : text) {
        if (isMark(c)) {
            if (c == kExponentMark)
                exp = !exp;
            else
                sub = !sub;
            // Both opening and closing marks start a new slot, so "x^2^" yields "x", "2" and an
            // empty slot.
            runSlots.push_back({});
            runSlots.back().openedInsideRun = exp || sub;
            continue;
        }
        // Text that starts with a mark gets no empty normal slot in front, because the first slot
        // is made on demand.
        if (runSlots.empty())
            runSlots.push_back({});
        Slot& cur = runSlots.back();
        cur.run.text.push_back(static_cast<char>(c));
        cur.run.kind = exp ? RunKind::Exponent : sub ? RunKind::Subscript : RunKind::Normal;
        cur.hasKind = true;
    }
    // A closing mark at the end of the text leaves an empty slot, which must go before the loop
    // below takes it for an empty normal run.
    if (runSlots.size() > 1 && !runSlots.back().hasKind)
        runSlots.pop_back();
    std::vector<TextRun> out;
    for (const Slot& s : runSlots) {
        if (s.hasKind)
            out.push_back(s.run);
        else if (!s.openedInsideRun && runSlots.size() > 1)
            fatalEnd();  // an empty run between a closing and an opening marker
        // An empty exponent or subscript ("^^") prints nothing.
    }
    return out;
}

}  // namespace corvanta
