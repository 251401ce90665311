#pragma once
#include <QString>
#include <functional>
#include <source_location>
#include <stdexcept>
#include <string>

namespace corvanta {

// Every "the program ends" goes through here: a line on stderr always (naming
// the file and line of the call, so that even a silent stop says where it came
// from), the text shown through the reporter when there is one, then the
// process ends. An ending without a text shows DefaultFatalEndText().
[[noreturn]] void fatalEnd(const QString& text = {}, std::source_location where = std::source_location::current());

// The text of an ending whose caller can say what failed: "The program must
// close: " and the words, with a full stop.
QString MustCloseText(const QString& whatFailed);
// What an ending without a text shows: that the program must close because
// of an internal error, naming the activity under way when one is.
QString DefaultFatalEndText();
// Names what the program is doing (for example `the lesson "Hourly Pay"`)
// for DefaultFatalEndText while it lives.
class FatalEndActivity {
public:
    explicit FatalEndActivity(const QString& what);
    ~FatalEndActivity();
    FatalEndActivity(const FatalEndActivity&) = delete;
    FatalEndActivity& operator=(const FatalEndActivity&) = delete;

private:
    QString previous_;
};

// "file.cpp:123" of a call site, the file without its folders.
std::string CallSite(const std::source_location& where);

// Tests replace the ending with a throw of FatalEndError.
struct FatalEndError : std::runtime_error {
    explicit FatalEndError(const QString& text, std::string site = {})
        : std::runtime_error(text.toStdString()), message(text), where(std::move(site))
    {
    }
    QString message;
    std::string where;  // the call site, as CallSite gives it
};
void setFatalEndThrows(bool throws);

// Shows the text of an ending to the person at the screen. The windowed
// program installs its message box at start-up (installFatalEndMessageBox in
// platform/dialogs.h); code without windows has none, and its endings only
// write their stderr line.
using FatalEndReporter = void (*)(const QString& text);
void setFatalEndReporter(FatalEndReporter reporter);

}  // namespace corvanta
