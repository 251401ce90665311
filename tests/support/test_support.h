#pragma once
#include <QString>

#include "pure_test_support.h"

namespace corvanta {
class Surface;

// Where a test writes pictures for a person to look at: $CORVANTA_PNG_DIR
// when set, else the build's test-output folder.
QString testOutputDir();
// Saves a surface's back buffer (or a whole widget) as PNG under testOutputDir().
QString savePicture(const Surface& surface, const QString& name);
// The files a process (this one when pid is 0) has mapped, as /proc lists
// them: the libraries and plugins it has loaded.
QString mappedFiles(long long pid = 0);
}  // namespace corvanta
