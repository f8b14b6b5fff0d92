#include "core/conversion_error.h"
#include "core/integer_syntax.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool AllOf(std::string_view digits, int (*isDigit)(int))
{
    if (digits.empty()) return false;
    for (const char c : digits) {
        if (!isDigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The syntax read again by the C library: leading spaces, a sign, then
// decimal digits that fit 64 signed bits, or up to 16 significant hex digits
// behind "$", "x", "X", "0x" or "0X", taken as a two's-complement pattern.
std::optional<std::int64_t> Reference(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::uint64_t bits = 0;
    std::string_view hex;
    if (!text.empty() && (text.front() == '$' || text.front() == 'x' || text.front() == 'X')) {
        hex = text.substr(1);
    } else if (text.substr(0, 2) == "0x" || text.substr(0, 2) == "0X") {
        hex = text.substr(2);
    }
    if (hex.data() != nullptr) {
        if (!AllOf(hex, std::isxdigit)) return std::nullopt;
        const std::size_t significant = hex.find_first_not_of('0');
        if (significant != std::string_view::npos && hex.size() - significant > 16) return std::nullopt;
        bits = std::strtoull(std::string(hex).c_str(), nullptr, 16);
    } else {
        if (!AllOf(text, std::isdigit)) return std::nullopt;
        errno = 0;
        bits = std::strtoull(std::string(text).c_str(), nullptr, 10);
        const std::uint64_t largest = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
        if (errno == ERANGE || bits > largest) return std::nullopt;
    }
    return static_cast<std::int64_t>(negative ? 0 - bits : bits);
}

} // namespace

// The product's reading against the C library's, strictly and leniently,
// and a value written back in decimal reads back to itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int64_t> expected = Reference(text);

    std::optional<std::int64_t> strict;
    try {
        strict = cardcode::ReadInteger(text);
    } catch (const cardcode::TConversionError&) {
    }
    if (strict != expected) std::abort();
    if (cardcode::ReadIntegerOr(text, 7) != expected.value_or(7)) std::abort();
    if (expected && cardcode::ReadInteger(std::to_string(*expected)) != *expected) std::abort();
    return 0;
}
