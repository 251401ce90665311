#pragma once
#include <QString>
#include <optional>
#include <string>
#include <string_view>

// Lesson text, names and data-file lines are Windows-1252 bytes; they become
// Unicode only where they are drawn or shown.
namespace corvanta {

// The five codes the code page leaves undefined map to the C1 controls of the
// same number, so every byte survives a round trip.
char16_t Cp1252ToUnicode(unsigned char byte);
QString FromCp1252(std::string_view bytes);
// The bytes of `text`, or nothing when a character has no Windows-1252 code.
std::optional<std::string> ToCp1252(const QString& text);

}  // namespace corvanta
