/*
 * Fills the lesson window's picture boxes with notes or held pictures. The prepare routines set
 * content, size and place, while separate calls show a box on top of its siblings or hide it.
 * Indexes are checked before the window's arrays are read.
 */
#include "panels/notes_gallery.h"

#include "lesson_window/engine_state.h"
#include "lesson_window/frmQM.h"
#include "lesson_window/text_output.h"
#include "panels/held_pictures.h"
#include "drawing/grid.h"
#include "panels/panel_geometry.h"
#include "platform/fatal.h"
#include "platform/fonts.h"
#include "platform/surface.h"

#include <QLabel>

namespace corvanta {
namespace {
// Both arrays end at 5; the caller passes the lowest element, 1 for notes and 0 for gallery
// images.
void checkIndex(int index, int low, const char* routine)
{
    if (index < low || index > 5)
        fatalEnd(QStringLiteral("%1: there is no element %2").arg(QLatin1String(routine)).arg(index));
}

// Notes and gallery images: left edge where text column col + 1 begins.
QPoint cellCorner(double row, double col)
{
    // Column 3 with a column width of 16 passes 64 on. The size can be 0, as just the corner is
    // used.
    const QRect r = panelRect((col + 1) * engine().gColWidth, rowTop(row), 0, 0);
    return r.topLeft();
}

// QColor::name() gives the #rrggbb form that style sheets accept.
QString hexColour(Colour c) { return QColor(toRgb(c)).name(); }
}  // namespace

void lblNotesPrepare(int note, double row, double col, const Text& text, Colour back, Colour fore, QString& font,
                     bool bold, bool italic, double size, const QString& alignment)
{
    checkIndex(note, 1, "lblNotesPrepare");
    LessonWindow& w = frmQM();
    QLabel* label = w.lblNotes[note];
    Surface* box = w.picNotes[note];
    label->setStyleSheet(QStringLiteral("color: %1; background-color: %2; border: none; padding: 0px;")
                             .arg(hexColour(fore), hexColour(back)));
    // `font` is the caller's variable, so the trimmed and expanded name is written back. The
    // default for an empty name goes to the label alone; the variable stays empty.
    font = font.trimmed();
    if (font.toUpper() == QStringLiteral("TNR"))
        font = QStringLiteral("Times New Roman");
    label->setFont(mappedFont(font.isEmpty() ? QStringLiteral("MS Sans Serif") : font, size, bold, italic));
    // Pairs of CR and LF are replaced first; with the single CR first, each pair would become two
    // line breaks.
    label->setText(TextToQString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QChar('\r'), QChar('\n')));
    const QString a = alignment.toUpper();
    label->setAlignment(a == QStringLiteral("R") ? Qt::AlignRight : a == QStringLiteral("C") ? Qt::AlignHCenter
                                                                                              : Qt::AlignLeft);
    // The size follows from the font and text set above, and the box takes it over below, so this
    // order has to stay.
    label->adjustSize();
    label->move(0, 0);
    const QPoint at = cellCorner(row, col);
    box->setGeometryPx(at.x(), at.y(), label->width(), label->height());
}

void lblNotesPrepare(int note, double row, double col, const Text& text, Colour back, Colour fore,
                     const QString& font, bool bold, bool italic, double size, const QString& alignment)
{
    // The copy takes the changed name, so a constant or a literal can be passed. Being a non-const
    // variable, it selects the other overload.
    QString name = font;
    lblNotesPrepare(note, row, col, text, back, fore, name, bold, italic, size, alignment);
}

void lblNotesShow(int note)
{
    checkIndex(note, 1, "lblNotesShow");
    Surface* box = frmQM().picNotes[note];
    box->cls();
    box->show();
    box->raise();
}

void lblNotesHide(int note)
{
    checkIndex(note, 1, "lblNotesHide");
    frmQM().picNotes[note]->hide();
}

void picGalleryImagePrepare(int image, int picture, double row, double col, int border, std::optional<double> cover,
                            Colour coverColour)
{
    checkIndex(image, 0, "picGalleryImagePrepare");
    if (border != NOBORDER && border != SHOWBORDER)
        fatalEnd();
    Surface* s = frmQM().picGalleryImage[image];
    const QImage& held = picGallery(picture);
    const QPoint at = cellCorner(row, col);
    s->setBorderStyle(border);
    s->resetScale();
    // The border value is also its width in pixels, counted on both sides: a picture 134 wide with
    // border 1 needs a box of 136.
    s->setGeometryPx(at.x(), at.y(), held.width() + 2 * border, held.height() + 2 * border);
    s->cls();
    if (!held.isNull())
        s->blit(0, 0, held.width(), held.height(), held, 0, 0);
    if (cover) {
        const int h = s->bufferHeight();
        // With cover 40 and a height of 50 the painting starts at y 20; cover 100 leaves the whole
        // picture and 0 hides it.
        s->fillRect(0, RoundHalfEven(h * *cover / 100), s->bufferWidth(), h, coverColour);
    }
    s->refresh();
}

void picGalleryImageShow(int image)
{
    checkIndex(image, 0, "picGalleryImageShow");
    frmQM().picGalleryImage[image]->show();
    frmQM().picGalleryImage[image]->raise();
}

void picGalleryImageHide(int image)
{
    checkIndex(image, 0, "picGalleryImageHide");
    frmQM().picGalleryImage[image]->hide();
}

}  // namespace corvanta
