#pragma once

#include <string>
#include <string_view>

namespace cardcode {

// The tool is laid out for Traditional Chinese Windows, whose ANSI code page
// is 950 (Big5). Texts are held as UTF-8; these two functions are the only
// place that knows how to reach the code page on this platform.

// The code page bytes of one Unicode scalar value: one or two, or none when
// the code page has no character for it.
std::string ScalarToAnsi(char32_t scalar);

// Code page 950 to UTF-8. A byte sequence that is not Big5 becomes "?".
std::string FromAnsi(std::string_view ansi);

} // namespace cardcode
