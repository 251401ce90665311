#pragma once
#include <QString>

namespace corvanta {

// A number as typed: leading blanks skipped, the longest number that starts
// the text taken, nothing numeric reads as 0.
double LeadingNumberValue(const QString& text);

}  // namespace corvanta
