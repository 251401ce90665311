#pragma once
#include <QString>
#include <functional>

namespace corvanta {

// File > Exit of the menu and lesson windows: saves the running activity's
// practice record, starts the series launcher when it is safe to, then ends
// every loop and the program.
void RequestProgramExit();

// Ends the program (closing the menu window does this too). Records that a
// failed save kept back are written first, or the user is told they are lost.
void EndProgram();

// The series launcher: PendrelMenu in the folder above the program.
QString seriesLauncherPath();

// The launcher as it was checked, open, so that the file started is the file
// checked. It is started only when nobody but root and the user can have put
// it there or changed it: a regular file (a link is not followed) owned by
// root or the user, that neither group nor others can write, executable, in
// a folder that neither group nor others can write unless the folder is
// sticky (then nobody else can rename or remove the file).
class CheckedLauncher {
public:
    explicit CheckedLauncher(const QString& path);
    CheckedLauncher(const CheckedLauncher&) = delete;
    CheckedLauncher& operator=(const CheckedLauncher&) = delete;
    ~CheckedLauncher();

    bool present() const { return present_; }
    bool safe() const { return fileFd_ >= 0; }
    const QString& reason() const { return reason_; }  // why it is not safe
    // Starts the checked file itself in its folder, in a session of its own:
    // no shell, no arguments. False (with reason()) when it could not start.
    bool start();

private:
    QString path_;
    QString reason_;
    bool present_ = false;
    int folderFd_ = -1;
    int fileFd_ = -1;
};

bool launcherIsSafe(const QString& path, QString* reason = nullptr);

// Tests replace the ending.
void setProgramEndForTest(std::function<void()> end);

}  // namespace corvanta
