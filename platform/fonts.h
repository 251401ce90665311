#pragma once
#include <QFont>
#include <QString>

namespace corvanta {

// Pixel size of a font given in points on the 96-dpi grid the lessons are
// laid out for (Courier New bold 20 = 27 px).
int pointsToPixels(double points);

// The installed family that stands in for a font the lessons name:
// Courier New -> Liberation Mono, Times New Roman -> Liberation Serif,
// Arial and MS Sans Serif -> Liberation Sans, Verdana and Symbol -> DejaVu Sans.
QString mappedFamily(const QString& name);

// A font set by pixel size with full hinting, so that glyphs land on the same
// pixels on every machine. It is drawn as bare pixels, except the monospace
// stand-in below 16 px, which is smoothed so that small figures read right.
QFont mappedFont(const QString& name, double points, bool bold = false, bool italic = false,
                 bool underline = false, bool strikeOut = false);

// The lesson font: Courier New bold 20.
QFont lessonFont();

}  // namespace corvanta
