/*
 * Holds the panels' shared print table, flags and pictures, and hides panels or gives them back
 * the plain black lesson font. The held state lives in function-local statics handed out by
 * reference, so it is made on first use and keeps what callers write into it.
 */
#include "panels/panel_services.h"

#include "lesson_window/frmQM.h"
#include "lesson_window/lesson_dialogs.h"
#include "lesson_window/surface_font.h"
#include "platform/fatal.h"
#include "platform/surface.h"

#include <QLabel>
#include <QListWidget>
#include <memory>

namespace corvanta {

PrintInfoTable& gpicCommentBoxPrintInfo()
{
    static PrintInfoTable table;
    return table;
}

int& wb2DontEraseBackground()
{
    static int flag = 0;
    return flag;
}

int& guDontEraseBackground()
{
    static int flag = 0;
    return flag;
}

void wbHide() { frmQM().picWiperBox->hide(); }
void wb2Hide() { frmQM().picWiperBox2->hide(); }
void picCommentBoxHide(int index) { frmQM().picCommentBox[index]->hide(); }
void lblNotesHide(int index) { frmQM().picNotes[index]->hide(); }
void picGalleryImageHide(int index) { frmQM().picGalleryImage[index]->hide(); }
void picPrintCellBoxHide() { frmQM().picPrintCellBox->hide(); }
void lstDrawingSubsHide() { frmQM().lstDrawingSubs->hide(); }

namespace {
void restoreBlackLessonFont(Surface& s)
{
    applyFontSpec(s, FontSpec{});
    s.setForeColor(kBlack);
}
}  // namespace

void wbRestoreLorixFont()
{
    restoreBlackLessonFont(*frmQM().picWiperBox);
    // The engine holds a wiper text colour of its own, so it goes to black together with the
    // surface's.
    engine().gWbForeColor = kBlack;
}

void wb2RestoreLorixFont() { restoreBlackLessonFont(*frmQM().picWiperBox2); }

Surface& picUtility()
{
    static std::unique_ptr<Surface> utility;
    if (!utility) {
        utility = std::make_unique<Surface>(672, 589);
        utility->setBackColor(kWhite);
        utility->hide();
    }
    return *utility;
}

void guRestoreLorixFont() { restoreBlackLessonFont(picUtility()); }

void wb2ResetDontEraseBackground() { wb2DontEraseBackground() = 0; }
void guResetDontEraseBackground() { guDontEraseBackground() = 0; }

QImage& picRulesGallery(int index)
{
    static Table1<QImage, 1, 3> held;
    // A null entry, at first use or after a caller stored a null image, becomes a white 312 x 213
    // picture here.
    QImage& img = held[index];
    if (img.isNull()) {
        img = QImage(312, 213, QImage::Format_RGB32);
        img.fill(Qt::white);
    }
    return img;
}

void picRulesAndHintsShow(int index, int border)
{
    if (border < 0 || border > 1)
        fatalEnd();
    const QImage& picture = picRulesGallery(index);
    Surface& box = frmRulesAndHints().picRulesAndHints();
    box.setBorderStyle(border);
    // A border of 1 takes a pixel on each side, so a 312 x 213 picture needs a box of 314 x 215.
    box.setGeometryPx(0, 0, picture.width() + 2 * border, picture.height() + 2 * border);
    box.blit(0, 0, picture.width(), picture.height(), picture, 0, 0);
    box.refresh();
}

}  // namespace corvanta
