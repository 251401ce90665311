#pragma once
#include <QString>
#include <functional>

namespace corvanta {

// File > Exit of the menu and lesson windows: saves the running activity's
// practice record, starts the series launcher when it is safe to, then ends
// every loop and the program.
void RequestProgramExit();

// Ends the program (closing the menu window does this too).
void EndProgram();

// The series launcher: PendrelMenu in the folder above the program.
QString seriesLauncherPath();
// A launcher is started only when it is a regular file we may execute that
// neither group nor others can write (so nobody else can swap its contents).
bool launcherIsSafe(const QString& path, QString* reason = nullptr);

// Tests replace the ending and the start of the launcher.
void setProgramEndForTest(std::function<void()> end);
void setLauncherStartForTest(std::function<bool(const QString&)> start);

}  // namespace corvanta
