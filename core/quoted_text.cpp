#include "core/quoted_text.h"

namespace cardcode {

std::string QuotedText(std::string_view utf8)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Each character starts with a byte that is not a continuation byte.
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
        if (characters++ == QuotedCharacters) return std::string(utf8.substr(0, i)) + "…";
    }
    return std::string(utf8);
}

std::string CutTextMessage(std::string_view utf8, std::size_t limit)
{
    return "'" + QuotedText(utf8) + "' is cut: the field holds at most " + std::to_string(limit) + " characters";
}

} // namespace cardcode
