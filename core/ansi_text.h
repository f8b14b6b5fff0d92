#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cardcode {

// Length of the text in bytes of the ANSI code page: an ASCII character
// counts one, a Traditional Chinese character two.
std::size_t AnsiByteLength(std::string_view utf8);

// Whether the bytes are well-formed UTF-8: no overlong form, surrogate or
// value beyond U+10FFFF.
bool IsValidUtf8(std::string_view bytes);
// The bytes as UTF-8, each byte that is not part of well-formed UTF-8 as
// U+FFFD, as a text viewer shows it: what is well-formed stays as it was.
std::string WithReplacementCharacters(std::string_view bytes);

// The count bytes from the 1-based byte position first of the text's ANSI
// form, back in UTF-8: how a position in an ANSI text is cut.
std::string AnsiCopy(std::string_view utf8, std::size_t first, std::size_t count);

} // namespace cardcode
