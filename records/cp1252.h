#pragma once
#include <QString>
#include <optional>
#include <string>
#include <string_view>

// Names and lines of the data files are Windows-1252 bytes.
namespace corvanta {

QString FromCp1252(std::string_view bytes);
// The bytes of `text`, or nothing when a character has no Windows-1252 code.
std::optional<std::string> ToCp1252(const QString& text);

}  // namespace corvanta
