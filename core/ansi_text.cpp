#include "core/ansi_text.h"

#include "core/ansi_codepage.h"

#include <algorithm>

namespace cardcode {
namespace {

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::size_t AnsiByteLength(std::string_view utf8)
{
    // Card numbers are ASCII: they need no trip through the code page.
    if (IsAscii(utf8)) return utf8.size();
    return ToAnsi(utf8).size();
}

std::string AnsiCopy(std::string_view utf8, std::size_t first, std::size_t count)
{
    const std::string ansi = ToAnsi(utf8);
    if (first < 1 || first > ansi.size()) return {};
    return FromAnsi(std::string_view(ansi).substr(first - 1, count));
}

} // namespace cardcode
