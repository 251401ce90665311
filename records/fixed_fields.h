#pragma once
#include <string>
#include <string_view>

// Fixed-width text fields of the data files, the record lines and the reports.
namespace corvanta {

// The text left-justified in a field of `width`, cut when longer.
std::string PadString(std::string_view text, int width);
// Appends `text` left-justified in a field of `width`, cut when longer.
void AppendPadded(std::string& out, std::string_view text, std::size_t width);
// Appends v right-aligned in `width` (a wider number is written whole).
void AppendRight(std::string& out, int v, int width);
std::string RightAligned(int v, int width);
// v held to what `width` characters can show, a minus sign included; a
// damaged record (more correct than attempted answers) could otherwise widen its line.
int ClampToWidth(int v, int width);

}  // namespace corvanta
