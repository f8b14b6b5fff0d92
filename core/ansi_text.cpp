#include "core/ansi_text.h"

#include "core/platform/ansi_codepage.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace cardcode {
namespace {

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Takes the Unicode scalar value encoded at the start of text, or nothing
// (and one byte) where the bytes are not well-formed UTF-8.
std::optional<char32_t> TakeScalar(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || length > text.size()) {
        text.remove_prefix(1);
        return std::nullopt;
    }
    char32_t scalar = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) {
            text.remove_prefix(1);
            return std::nullopt;
        }
        scalar = scalar << 6 | (byte & 0x3F);
    }
    const bool overlong = (length == 3 && scalar < 0x800) || (length == 4 && scalar < 0x10000);
    const bool surrogate = scalar >= 0xD800 && scalar <= 0xDFFF;
    if (overlong || surrogate || scalar > 0x10FFFF) {
        text.remove_prefix(1);
        return std::nullopt;
    }
    text.remove_prefix(length);
    return scalar;
}

// UTF-8 to code page 950. Whatever the code page cannot hold, a character
// or a malformed byte, becomes one "?", as Windows writes it.
std::string ToAnsi(std::string_view utf8)
{
    std::string ansi;
    ansi.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::optional<char32_t> scalar = TakeScalar(utf8);
        const std::string bytes = scalar ? ScalarToAnsi(*scalar) : std::string();
        ansi += bytes.empty() ? "?" : bytes;
    }
    return ansi;
}

// The bytes one character takes in the code page; what it cannot hold
// becomes "?", one byte. A pasted page of Chinese asks the code page once
// per different character of the Basic Multilingual Plane, not once per
// character.
std::size_t ScalarAnsiLength(char32_t scalar)
{
    const auto asked = [scalar] {
        const std::size_t bytes = ScalarToAnsi(scalar).size();
        return bytes == 0 ? std::size_t{1} : bytes;
    };
    if (scalar < 0x80) return 1;
    if (scalar > 0xFFFF) return asked();
    thread_local std::vector<std::uint8_t> known(0x10000, 0);
    std::uint8_t& length = known[scalar];
    if (length == 0) length = static_cast<std::uint8_t>(asked());
    return length;
}

} // namespace

bool IsValidUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        if (!TakeScalar(bytes)) return false;
    }
    return true;
}

std::string WithReplacementCharacters(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::string_view from = bytes;
        if (TakeScalar(bytes)) {
            text.append(from.data(), from.size() - bytes.size());
        } else {
            text += "\xEF\xBF\xBD";
        }
    }
    return text;
}

std::size_t AnsiByteLength(std::string_view utf8)
{
    // Card numbers are ASCII: they need no trip through the code page.
    if (IsAscii(utf8)) return utf8.size();
    std::size_t length = 0;
    while (!utf8.empty()) {
        const std::optional<char32_t> scalar = TakeScalar(utf8);
        length += scalar ? ScalarAnsiLength(*scalar) : 1;
    }
    return length;
}

std::string AnsiCopy(std::string_view utf8, std::size_t first, std::size_t count)
{
    const std::string ansi = ToAnsi(utf8);
    if (first < 1 || first > ansi.size()) return {};
    return FromAnsi(std::string_view(ansi).substr(first - 1, count));
}

} // namespace cardcode
