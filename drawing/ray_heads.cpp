#include "drawing/ray_heads.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/text_output.h"
#include "platform/fonts.h"

namespace corvanta {
namespace {
QChar arrowFor(int code)
{
    switch (code) {
    case 135: return QChar(0x2190);  // left
    case 136:
    case 216: return QChar(0x2192);  // right
    case 137: return QChar(0x2193);  // down
    case 138: return QChar(0x2191);  // up
    case 212: return QChar(0x2197);  // diagonal 1: up and right
    case 213: return QChar(0x2196);  // diagonal 2: up and left
    case 214: return QChar(0x2199);  // diagonal 3: down and left
    case 215: return QChar(0x2198);  // diagonal 4: down and right
    default: return QChar(' ');
    }
}
}  // namespace

void printRayHead(int code)
{
    auto& e = engine();
    Surface& s = *frmQM().pnlLesson;
    // A blank through the lesson output paints the band exactly as a printed
    // character would.
    voTextOut(Text(" "));
    const QFont saved = s.font();
    s.setFont(mappedFont(QStringLiteral("Symbol"), 16, true));
    const QString glyph(arrowFor(code));
    s.drawText(e.gCurX + (e.gColWidth - s.textWidth(glyph)) / 2, e.gCurY + 4, glyph, s.foreColor());
    s.setFont(saved);
    e.gCurX += e.gColWidth;
    s.refresh();
}

}  // namespace corvanta
