#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cardcode {

// The one integer syntax every numeric field accepts: leading spaces, an
// optional sign, then decimal digits or hexadecimal digits behind "$", "x",
// "X", "0x" or "0X", and nothing after. Decimal must fit 64 signed bits; hex
// may have up to 16 significant digits and is taken as a two's-complement
// pattern, so "$FFFFFFFFFFFFFFFF" is -1.
std::optional<std::int64_t> ParseInteger(std::string_view text);

// Lenient reading: an invalid text gives the fallback.
std::int64_t ReadIntegerOr(std::string_view text, std::int64_t fallback);

// Strict reading: an invalid text throws TConversionError with
// "'<text>' is not a valid integer value", the text as QuotedText gives it.
std::int64_t ReadInteger(std::string_view text);

} // namespace cardcode
