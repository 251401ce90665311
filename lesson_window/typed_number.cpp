/*
 * Takes the number that begins a typed text.
 */
#include "lesson_window/typed_number.h"

#include <QRegularExpression>

namespace corvanta {

double LeadingNumberValue(const QString& text)
{
    // The exponent needs digits, so "3e" reads as 3.
    static const QRegularExpression number(QStringLiteral("^[ \\t]*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

}  // namespace corvanta
