#pragma once
#include <QString>
#include <functional>
#include <stdexcept>

namespace corvanta {

// Every "the program ends" goes through here: the message box when there is a
// text, a line on stderr always, then the process ends.
[[noreturn]] void fatalEnd(const QString& text = {});

// Tests replace the ending with a throw of FatalEndError.
struct FatalEndError : std::runtime_error {
    explicit FatalEndError(const QString& text) : std::runtime_error(text.toStdString()), message(text) {}
    QString message;
};
void setFatalEndThrows(bool throws);

}  // namespace corvanta
