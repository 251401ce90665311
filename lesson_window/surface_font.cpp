/*
 * Keeps a surface's font spec in dynamic properties beside its QFont, and measures which pixel
 * rows a font inks. applyFontSpec writes both forms together; the single-attribute setters read
 * the spec, change one field and apply it again, so the other attributes survive. The row
 * functions widen a nominal band to the measured ink and cache what they measure.
 */
#include "lesson_window/surface_font.h"

#include "platform/fonts.h"
#include "platform/surface.h"

#include <QFontMetrics>
#include <QVariant>
#include <algorithm>
#include <map>

namespace corvanta {
namespace {
constexpr const char* kName = "cvFontName";
constexpr const char* kSize = "cvFontSize";
constexpr const char* kFlags = "cvFontFlags";
}  // namespace

FontSpec fontSpecOf(const Surface& surface)
{
    FontSpec spec;
    const QVariant name = surface.property(kName);
    if (!name.isValid()) {
        // Never set through here: take what the QFont says.
        const QFont& f = surface.font();
        spec.name = f.family();
        // pixelSize() is -1 for a font set by points. Pixels convert at 96 to the inch, so 24
        // pixels are 18 points.
        spec.size = f.pixelSize() > 0 ? f.pixelSize() * 72.0 / 96.0 : f.pointSizeF();
        spec.bold = f.bold();
        spec.italic = f.italic();
        spec.underline = f.underline();
        spec.strikeOut = f.strikeOut();
        return spec;
    }
    spec.name = name.toString();
    spec.size = surface.property(kSize).toDouble();
    // The bits must match those applyFontSpec packs: bold with underline is 1 + 4 = 5.
    const int flags = surface.property(kFlags).toInt();
    spec.bold = flags & 1;
    spec.italic = flags & 2;
    spec.underline = flags & 4;
    spec.strikeOut = flags & 8;
    return spec;
}

void applyFontSpec(Surface& surface, const FontSpec& spec)
{
    surface.setProperty(kName, spec.name);
    surface.setProperty(kSize, spec.size);
    surface.setProperty(kFlags, (spec.bold ? 1 : 0) | (spec.italic ? 2 : 0) | (spec.underline ? 4 : 0) |
                                    (spec.strikeOut ? 8 : 0));
    surface.setFont(mappedFont(spec.name, spec.size, spec.bold, spec.italic, spec.underline, spec.strikeOut));
}

void setSurfaceFontName(Surface& surface, const QString& name)
{
    FontSpec spec = fontSpecOf(surface);
    spec.name = name;
    applyFontSpec(surface, spec);
}

void setSurfaceFontSize(Surface& surface, double size)
{
    FontSpec spec = fontSpecOf(surface);
    spec.size = size;
    applyFontSpec(surface, spec);
}

void setSurfaceFontBold(Surface& surface, bool bold)
{
    FontSpec spec = fontSpecOf(surface);
    spec.bold = bold;
    applyFontSpec(surface, spec);
}

PixelRows glyphInkRows(const QFont& font)
{
    // Entries are kept for the whole run, one for each distinct font key.
    static std::map<QString, PixelRows> known;
    const QString key = font.key();
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    QString printable;
    for (char16_t c = 33; c < 127; ++c)
        printable += QChar(c);
    const QFontMetrics metrics(font);
    const QRect ink = metrics.tightBoundingRect(printable);
    // The tight bounds are measured from the baseline, negative upwards; adding the ascent counts
    // from the cell top instead. With an ascent of 25, ink starting at -23 begins on row 2.
    const PixelRows rows{metrics.ascent() + ink.top(), metrics.ascent() + ink.bottom()};
    return known.emplace(key, rows).first->second;
}

PixelRows textBand(const QFont& font, int top, int height)
{
    const PixelRows ink = glyphInkRows(font);
    // Both ends are inclusive, hence the - 1: 25 rows from 4 end at 28, and ink on rows 2 to 27
    // widens that to 2 to 28.
    return {std::min(top, ink.top), std::max(top + height - 1, ink.bottom)};
}

PixelRows lessonGlyphInk()
{
    // Measured on the first call, not at program start, because Qt needs its application object
    // before it can measure fonts.
    static const PixelRows ink = glyphInkRows(mappedFont(QStringLiteral("Courier New"), 20, true));
    return ink;
}

PixelRows lessonTextBand()
{
    static const PixelRows band = textBand(mappedFont(QStringLiteral("Courier New"), 20, true), 4, 25);
    return band;
}

}  // namespace corvanta
