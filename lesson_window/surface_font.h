#pragma once
#include <QString>

class QFont;

namespace corvanta {
class Surface;

// A surface's font as the lessons name it (name, points, styles). The surface
// keeps it beside its QFont, so a size can be changed and put back by points.
struct FontSpec {
    QString name = QStringLiteral("Courier New");
    double size = 20;
    bool bold = true;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

FontSpec fontSpecOf(const Surface& surface);
void applyFontSpec(Surface& surface, const FontSpec& spec);
void setSurfaceFontName(Surface& surface, const QString& name);
void setSurfaceFontSize(Surface& surface, double size);
void setSurfaceFontBold(Surface& surface, bool bold);

// Pixel rows below the print position (the top of the character cell), first
// and last, inclusive.
struct PixelRows {
    int top = 0;
    int bottom = 0;
};

// The rows the glyphs of a font ink: their tight bounds over the printable
// characters. Glyphs are taller than a text row (the lesson font inks rows
// 2 to 27 of its 30-pixel cells), so what erases or moves a printed row takes
// them whole.
PixelRows glyphInkRows(const QFont& font);
// The band that holds a printed row of the lesson font: the row's own band,
// 4 to 28 below the print position, widened to every row its glyphs ink.
PixelRows lessonTextBand();
// The rows of a cell that the lesson font's glyphs ink.
PixelRows lessonGlyphInk();
// The same for a band of `height` rows starting `top` below the print
// position, in the given font.
PixelRows textBand(const QFont& font, int top, int height);

}  // namespace corvanta
