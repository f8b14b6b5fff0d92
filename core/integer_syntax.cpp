#include "core/integer_syntax.h"

#include "core/conversion_error.h"
#include "core/quoted_text.h"

namespace cardcode {
namespace {

constexpr std::uint64_t Int64MaxMagnitude = 9223372036854775807ULL;
constexpr int MaxSignificantHexDigits = 16;

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::uint64_t> HexPattern(std::string_view digits)
{
    if (digits.empty()) return std::nullopt;
    std::uint64_t pattern = 0;
    int significant = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) return std::nullopt;
        if (significant == 0 && digit == 0) continue;
        if (++significant > MaxSignificantHexDigits) return std::nullopt;
        pattern = (pattern << 4) | static_cast<std::uint64_t>(digit);
    }
    return pattern;
}

std::optional<std::uint64_t> DecimalMagnitude(std::string_view digits, std::uint64_t limit)
{
    if (digits.empty()) return std::nullopt;
    std::uint64_t magnitude = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    return magnitude;
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

std::optional<std::int64_t> ParseInteger(std::string_view text)
{
    const std::size_t firstNonSpace = text.find_first_not_of(' ');
    if (firstNonSpace == std::string_view::npos) return std::nullopt;
    std::string_view rest = text.substr(firstNonSpace);

    bool negative = false;
    if (rest.front() == '+' || rest.front() == '-') {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    std::optional<std::uint64_t> bits;
    if (StartsWith(rest, "$") || StartsWith(rest, "x") || StartsWith(rest, "X")) {
        bits = HexPattern(rest.substr(1));
    } else if (StartsWith(rest, "0x") || StartsWith(rest, "0X")) {
        bits = HexPattern(rest.substr(2));
    } else {
        bits = DecimalMagnitude(rest, negative ? Int64MaxMagnitude + 1 : Int64MaxMagnitude);
    }
    if (!bits) return std::nullopt;

    // Negation in unsigned arithmetic wraps like the machine's two's
    // complement, so "-$8000000000000000" stays the minimum without overflow.
    const std::uint64_t pattern = negative ? 0 - *bits : *bits;
    return static_cast<std::int64_t>(pattern);
}

std::int64_t ReadIntegerOr(std::string_view text, std::int64_t fallback)
{
    return ParseInteger(text).value_or(fallback);
}

std::int64_t ReadInteger(std::string_view text)
{
    if (const auto value = ParseInteger(text)) return *value;
    throw TConversionError("'" + QuotedText(text) + "' is not a valid integer value");
}

} // namespace cardcode
