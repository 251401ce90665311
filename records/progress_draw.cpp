/*
 * Paints a unit's lesson marks on one surface and the marks of the units on another. Entry counts
 * come from the engine state and marks from LessonProgressMark(); checks are drawn as two joined
 * lines, the rest as letters. No mark is changed here, so the grid must be loaded and summarized
 * before the call.
 */
#include "records/progress_draw.h"

#include "lesson_window/engine_state.h"
#include "platform/fonts.h"
#include "platform/surface.h"
#include "records/progress_marks.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace corvanta {
namespace {
constexpr Colour kMarkBlue = 0xFF0000;  // RGB(0, 0, 255)
constexpr Colour kMarkRed = 0x0000FF;   // RGB(255, 0, 0)

int pixelX(const Surface& s, double x) { return static_cast<int>(std::nearbyint(s.toPixelX(x))); }
int pixelY(const Surface& s, double y) { return static_cast<int>(std::nearbyint(s.toPixelY(y))); }

void scaledLine(Surface& s, double x1, double y1, double x2, double y2)
{
    s.line(pixelX(s, x1), pixelY(s, y1), pixelX(s, x2), pixelY(s, y2), kMarkBlue);
}

// A letter printed at the top of row `row` (the text position row - 1): its
// capital stands centred on the row's middle, as the check mark does, since
// the list's rows are taller than the letter's line.
void letter(Surface& s, double x, int row, const char* text)
{
    s.setForeColor(kMarkRed);
    const QFontMetrics fm(s.font());
    const int middle = (pixelY(s, row - 1) + pixelY(s, row)) / 2;
    // Puts the baseline half a capital below the middle. With a row from 20 to 44, ascent 16 and
    // capital height 10, middle is 32 and top is 21; the baseline falls at 37 and the capital
    // spans 27 to 37.
    const int top = middle - (fm.ascent() - fm.capHeight() / 2);
    s.drawText(pixelX(s, x), std::max(pixelY(s, row - 1), top), QString::fromLatin1(text), kMarkRed);
}
}  // namespace

void DrawProgressMarks(Surface& lessons, Surface& units, int unit)
{
    lessons.cls();
    units.cls();
    const EngineState& e = engine();
    // The range test comes before the lookup, so a unit outside 1 to 20 never indexes gEntryCount
    // and just leaves `lessons` empty.
    const int entries = unit >= 1 && unit <= ProgressGrid::kUnits ? e.gEntryCount[unit] : 0;
    lessons.setFont(mappedFont(QStringLiteral("MS Sans Serif"), 12, true));
    for (int l = 1; l <= std::min(entries, ProgressGrid::kEntries); ++l) {
        switch (LessonProgressMark(unit, l)) {
        case ProgressMark::None: break;
        case ProgressMark::Passed:
            // Row l spans y from l - 1 to l: for l = 3 the check runs from 2.5 down to 2.9, then
            // up to 2.2.
            scaledLine(lessons, 0.10, l - 0.5, 0.25, l - 0.1);
            scaledLine(lessons, 0.25, l - 0.1, 0.55, l - 0.8);
            break;
        case ProgressMark::Taken: letter(lessons, 0.15, l, "T"); break;
        case ProgressMark::Worked: letter(lessons, 0, l, "W"); break;
        }
    }
    units.setFont(mappedFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    for (int u = 1; u <= ProgressGrid::kUnits; ++u) {
        if (e.gEntryCount[u] <= 0)
            continue;
        switch (LessonProgressMark(u, 0)) {
        case ProgressMark::Passed:
            scaledLine(units, 0.2, u - 0.5, 0.4, u - 0.1);
            scaledLine(units, 0.4, u - 0.1, 0.8, u - 0.9);
            break;
        case ProgressMark::Worked: letter(units, 0, u, "W"); break;
        // summarize() gives a unit no mark, Passed or Worked, so Taken needs no drawing here.
        default: break;
        }
    }
    lessons.refresh();
    units.refresh();
}

}  // namespace corvanta
