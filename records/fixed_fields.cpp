/*
 * Pads, cuts and right-aligns values for fixed-width fields; the string-returning forms wrap the
 * appending ones, which write onto the end of the caller's string.
 */
#include "records/fixed_fields.h"

#include <algorithm>

namespace corvanta {

std::string PadString(std::string_view text, int width)
{
    std::string out;
    AppendPadded(out, text, static_cast<std::size_t>(std::max(width, 0)));
    return out;
}

void AppendPadded(std::string& out, std::string_view text, std::size_t width)
{
    const std::size_t n = std::min(text.size(), width);
    out.append(text.data(), n);
    out.append(width - n, ' ');
}

void AppendRight(std::string& out, int v, int width)
{
    // By hand rather than through a formatter: the records display writes
    // hundreds of thousands of these.
    char buf[16];
    int n = 0;
    const bool negative = v < 0;
    // Negating as unsigned gives the right magnitude even for the lowest int, where -v would
    // overflow. The digits are produced last first.
    unsigned u = negative ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
    do {
        buf[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    if (negative)
        buf[n++] = '-';
    for (int i = n; i < width; ++i)
        out += ' ';
    while (n)
        out += buf[--n];
}

std::string RightAligned(int v, int width)
{
    std::string out;
    AppendRight(out, v, width);
    return out;
}

int ClampToWidth(int v, int width)
{
    int most = 9;
    for (int i = 1; i < width; ++i)
        most = most * 10 + 9;
    // Width 3 allows -99 to 999, as the minus sign takes one place; width 1 allows 0 to 9.
    return std::clamp(v, -(most / 10), most);
}

}  // namespace corvanta
