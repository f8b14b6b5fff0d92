#include "core/text.h"

#include <algorithm>

namespace cardcode {

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    // Text copied from a web page ends in no-break spaces, and a Chinese
    // input method types the ideographic space: blanks as much as a space.
    constexpr std::string_view WideBlanks[] = {"\xC2\xA0", "\xE3\x80\x80"};
    for (bool trimming = true; trimming;) {
        const std::size_t first = text.find_first_not_of(Blanks);
        if (first == std::string_view::npos) return {};
        text = text.substr(first, text.find_last_not_of(Blanks) - first + 1);
        trimming = false;
        for (const std::string_view blank : WideBlanks) {
            if (text.substr(0, blank.size()) == blank) {
                text.remove_prefix(blank.size());
                trimming = true;
            }
            if (text.size() >= blank.size() && text.substr(text.size() - blank.size()) == blank) {
                text.remove_suffix(blank.size());
                trimming = true;
            }
        }
    }
    return text;
}

// Written by hand: a pile of 100,000 tags has half a million of them.
std::string HexDigits(std::uint64_t value, std::size_t digits)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::size_t needed = 1;
    for (std::uint64_t rest = value >> 4; rest != 0; rest >>= 4) ++needed;
    std::string hex(std::max(needed, digits), '0');
    for (auto digit = hex.rbegin(); value != 0; ++digit, value >>= 4) *digit = Digits[value & 0xF];
    return hex;
}

} // namespace cardcode
