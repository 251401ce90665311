#pragma once
#include <QString>

namespace corvanta {
class Surface;

// Where a test writes pictures for a person to look at: $CORVANTA_PNG_DIR
// when set, else the build's test-output folder.
QString testOutputDir();
// Saves a surface's back buffer (or a whole widget) as PNG under testOutputDir().
QString savePicture(const Surface& surface, const QString& name);

// Puts the engine state, the generator's entropy and the fatal ending back to
// their test defaults (fatal ends throw).
void resetForTest();
}  // namespace corvanta
