#include "platform/fonts.h"

#include <cmath>

namespace corvanta {

int pointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QString mappedFamily(const QString& name)
{
    const QString n = name.trimmed().toLower();
    if (n == "courier new" || n == "courier")
        return QStringLiteral("Liberation Mono");
    if (n == "times new roman" || n == "tnr" || n == "times")
        return QStringLiteral("Liberation Serif");
    if (n == "arial" || n == "ms sans serif" || n == "microsoft sans serif")
        return QStringLiteral("Liberation Sans");
    if (n == "french script mt")
        return QStringLiteral("Z003");  // a script face for the signature on a check
    if (n == "verdana" || n == "symbol")
        return QStringLiteral("DejaVu Sans");
    return name;
}

namespace {
// Below this pixel size the monospace stand-in is drawn smoothed: its hinted
// outlines at 12 and 13 px, drawn as bare pixels, close the 0 into an 8 and
// drop the stem of the Y; smoothed, forms and record lists read as written.
constexpr int kSmoothMonospaceBelowPx = 16;

bool drawnSmoothed(const QString& family, int pixelSize)
{
    return family == QStringLiteral("Liberation Mono") && pixelSize < kSmoothMonospaceBelowPx;
}
}  // namespace

QFont mappedFont(const QString& name, double points, bool bold, bool italic, bool underline, bool strikeOut)
{
    const QString family = mappedFamily(name);
    const int pixels = std::max(1, pointsToPixels(points));
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    f.setHintingPreference(QFont::PreferFullHinting);
    // Latin text needs no shaping: each character is drawn as its glyph, as
    // the lesson screens expect (no ligatures), and no font's shaping tables
    // are read into memory.
    const QFont::StyleStrategy edges = drawnSmoothed(family, pixels) ? QFont::PreferAntialias : QFont::NoAntialias;
    f.setStyleStrategy(QFont::StyleStrategy(edges | QFont::PreferMatch | QFont::PreferNoShaping));
    f.setKerning(false);
    return f;
}

QFont lessonFont() { return mappedFont(QStringLiteral("Courier New"), 20, true); }

}  // namespace corvanta
