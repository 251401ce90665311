#include "records/progress_draw.h"

#include "lesson_window/engine_state.h"
#include "platform/fonts.h"
#include "platform/surface.h"
#include "records/progress_marks.h"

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

void letter(Surface& s, double x, double y, const char* text)
{
    s.setForeColor(kMarkRed);
    s.drawText(pixelX(s, x), pixelY(s, y), QString::fromLatin1(text), kMarkRed);
}
}  // namespace

void DrawProgressMarks(Surface& lessons, Surface& units, int unit)
{
    lessons.cls();
    units.cls();
    const EngineState& e = engine();
    const int entries = unit >= 1 && unit <= ProgressGrid::kUnits ? e.gEntryCount[unit] : 0;
    lessons.setFont(mappedFont(QStringLiteral("MS Sans Serif"), 12, true));
    for (int l = 1; l <= std::min(entries, ProgressGrid::kEntries); ++l) {
        switch (LessonProgressMark(unit, l)) {
        case ProgressMark::None: break;
        case ProgressMark::Passed:
            scaledLine(lessons, 0.10, l - 0.5, 0.25, l - 0.1);
            scaledLine(lessons, 0.25, l - 0.1, 0.55, l - 0.8);
            break;
        case ProgressMark::Taken: letter(lessons, 0.15, l - 1, "T"); break;
        case ProgressMark::Worked: letter(lessons, 0, l - 1, "W"); break;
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
        case ProgressMark::Worked: letter(units, 0, u - 1, "W"); break;
        default: break;
        }
    }
    lessons.refresh();
    units.refresh();
}

}  // namespace corvanta
