#pragma once
#include <QString>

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

}  // namespace corvanta
