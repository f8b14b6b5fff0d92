#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cardcode {

// Spaces, tabs, line ends, no-break and ideographic spaces around a text are
// not part of it.
std::string_view Trimmed(std::string_view text);

// The value in upper-case hex, with at least `digits` digits (leading
// zeros); none asked: as many as it takes.
std::string HexDigits(std::uint64_t value, std::size_t digits = 0);

} // namespace cardcode
