#pragma once

#include <string>
#include <string_view>

namespace cardcode {

// The tool is laid out for Traditional Chinese Windows, whose ANSI code page
// is 950 (Big5). Texts are held as UTF-8; these two functions are the only
// place that knows how to reach the code page on this platform.

// UTF-8 to code page 950. A character the code page cannot hold becomes one
// "?" byte, as Windows does.
std::string ToAnsi(std::string_view utf8);

// Code page 950 to UTF-8. A byte sequence that is not Big5 becomes "?".
std::string FromAnsi(std::string_view ansi);

} // namespace cardcode
