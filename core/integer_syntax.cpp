/*
 * Reads typed text as a 64-bit signed integer and lets the caller choose what a bad text does.
 * ParseInteger strips spaces and sign, picks hex or decimal by the prefix, and works on an
 * unsigned number until its last step. The two readers add nothing to the syntax: they differ only
 * in how they treat an empty result.
 */
#include "core/integer_syntax.h"

#include "core/conversion_error.h"
#include "core/quoted_text.h"

#include <charconv>

namespace cardcode {
namespace {

constexpr std::uint64_t Int64MaxMagnitude = 9223372036854775807ULL;
constexpr std::size_t MaxSignificantHexDigits = 16;

// All of the text as one unsigned number in the base, or nothing.
std::optional<std::uint64_t> WholeNumber(std::string_view digits, int base)
{
    std::uint64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    // from_chars stops at the first character that is no digit, so "12a" leaves stop short of end.
    // An empty text, a second sign and a number beyond 64 bits are refused here too.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Leading zeros are no digits of the pattern: "$0000FF" is "$FF".
std::optional<std::uint64_t> HexPattern(std::string_view digits)
{
    if (digits.empty()) return std::nullopt;
    const std::size_t significant = digits.find_first_not_of('0');
    // All zeros: one is kept, since an empty text would be refused instead of read as 0.
    if (significant == std::string_view::npos) return WholeNumber(digits.substr(digits.size() - 1), 16);
    if (digits.size() - significant > MaxSignificantHexDigits) return std::nullopt;
    return WholeNumber(digits.substr(significant), 16);
}

std::optional<std::uint64_t> DecimalMagnitude(std::string_view digits, std::uint64_t limit)
{
    const std::optional<std::uint64_t> magnitude = WholeNumber(digits, 10);
    if (!magnitude || *magnitude > limit) return std::nullopt;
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
        // A lone sign leaves rest empty, which none of the branches below accepts.
        rest.remove_prefix(1);
    }

    std::optional<std::uint64_t> bits;
    if (StartsWith(rest, "$") || StartsWith(rest, "x") || StartsWith(rest, "X")) {
        bits = HexPattern(rest.substr(1));
    } else if (StartsWith(rest, "0x") || StartsWith(rest, "0X")) {
        bits = HexPattern(rest.substr(2));
    } else {
        // The negative side reaches one further: 9223372036854775808 is accepted only behind a
        // minus sign.
        bits = DecimalMagnitude(rest, negative ? Int64MaxMagnitude + 1 : Int64MaxMagnitude);
    }
    if (!bits) return std::nullopt;

    // Negation in unsigned arithmetic wraps like the machine's two's
    // complement, so "-$8000000000000000" stays the minimum without overflow.
    const std::uint64_t pattern = negative ? 0 - *bits : *bits;
    // For "-5", 0 - 5 wraps to 2^64 - 5, which is -5 as a signed value; "-$FFFFFFFFFFFFFFFF" comes
    // out as 1.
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
