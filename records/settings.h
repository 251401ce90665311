#pragma once
#include <string>
#include <string_view>

#include "platform/shell_settings.h"

// What the records read of the settings file corvanta.ini beside the
// executable: the record-keeping mode (read by the start-up, shell_settings.h)
// and `PasswordOffset=<n>`, the offset the teacher tool adds to each
// character of a network password it stores.
namespace corvanta {

constexpr int kDefaultPasswordOffset = 7;

inline bool networkMode() { return recordKeepingMode() == RecordKeepingMode::Network; }

// The PasswordOffset of the settings text (key without regard to case); the
// default when the key is absent. An unusable value gives the default and a
// description in problem.
int ParsePasswordOffset(std::string_view iniText, std::string* problem = nullptr);

// The offset of this run, read from corvanta.ini in the program's folder on
// first use; an unusable value is reported once in a message box.
int passwordOffset();
void setPasswordOffset(int offset);  // tests; 0 makes the next use read the file again

}  // namespace corvanta
