#include "panels/rules_and_hints.h"

#include "lesson_window/frmQM.h"
#include "lesson_window/lesson_dialogs.h"
#include "panels/held_pictures.h"
#include "panels/notes_gallery.h"
#include "platform/fatal.h"
#include "platform/surface.h"

#include <QListWidget>
#include <cmath>

namespace corvanta {
namespace {
// Window units (twips) to pixels of the lesson window.
int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }
}  // namespace

void lstDrawingSubsPrepare(double row, double col, double cols, double rows)
{
    constexpr double kColumn = 7550 / 41.6, kRow = 6070 / 22.28;
    QListWidget* list = frmQM().lstDrawingSubs;
    // Columns count from the lesson panel's left edge, so that the list
    // stands inside the panel it lists the drawing routines of.
    list->setGeometry(frmQM().pnlLesson->x() + twipsToPixels(col * kColumn), twipsToPixels((row - 2) * kRow + 90),
                      twipsToPixels(cols * kColumn), twipsToPixels(rows * kRow));
    list->update();
}

void lstDrawingSubsShow()
{
    frmQM().lstDrawingSubs->show();
    frmQM().lstDrawingSubs->raise();
}

void lstDrawingSubsHide() { frmQM().lstDrawingSubs->hide(); }

void picRulesAndHintsShow(int picture, int border)
{
    if (border != NOBORDER && border != SHOWBORDER)
        fatalEnd();
    const QImage& held = picRulesGallery(picture);
    Surface& box = frmRulesAndHints().picRulesAndHints();
    box.setBorderStyle(border);
    box.setGeometryPx(0, 0, held.width() + 2 * border, held.height() + 2 * border);
    box.cls();
    if (!held.isNull())
        box.blit(0, 0, held.width(), held.height(), held, 0, 0);
    box.refresh();
}

}  // namespace corvanta
