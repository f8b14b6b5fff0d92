#include "core/card_codes.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <iterator>

namespace cardcode {
namespace {

// Appends the digits of value in the base, upper case, left-padded with "0"
// to minDigits.
std::string& AppendDigits(std::string& text, std::uint64_t value, int base, std::size_t minDigits)
{
    char digits[20]; // the most any 64-bit value takes, in decimal
    char* end = std::to_chars(std::begin(digits), std::end(digits), value, base).ptr;
    const auto count = static_cast<std::size_t>(end - digits);
    if (count < minDigits) text.append(minDigits - count, '0');
    std::transform(digits, end, digits, [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; });
    return text.append(digits, count);
}

// The texts read back here are cut from our own renderings: digits only,
// never more than fit.
std::uint64_t ValueOf(std::string_view digits, int base)
{
    std::uint64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return value;
}

std::uint64_t HexValue(std::string_view hex) { return ValueOf(hex, 16); }
std::uint64_t DecimalValue(std::string_view digits) { return ValueOf(digits, 10); }

// D(h, w): hex digits re-rendered as decimal, zero-padded to w digits.
std::string& AppendHexAsDecimal(std::string& text, std::string_view hex, std::size_t width)
{
    return AppendDigits(text, HexValue(hex), 10, width);
}

// 1-based substring, as the code positions are written.
std::string_view Cut(std::string_view text, std::size_t first, std::size_t count)
{
    return text.substr(first - 1, count);
}

} // namespace

TCardCodes BuildCardCodes(std::int64_t cardValue)
{
    TCardCodes c;
    // A negative value is written as its 16-digit two's complement.
    AppendDigits(c.HexText, static_cast<std::uint64_t>(cardValue), 16, 12);
    const std::string_view hex = c.HexText;

    c.Low32Hex.append(Cut(hex, 5, 4)).append(Cut(hex, 9, 4));
    c.ReversedHex.append(Cut(hex, 11, 2)).append(Cut(hex, 9, 2)).append(Cut(hex, 7, 2)).append(Cut(hex, 5, 2));

    AppendHexAsDecimal(c.Aba10, c.Low32Hex, 10);
    AppendHexAsDecimal(c.Reversed10, c.ReversedHex, 10);
    AppendHexAsDecimal(c.Kawei8, Cut(hex, 7, 6), 8);
    AppendHexAsDecimal(AppendHexAsDecimal(c.FacilityCard, Cut(hex, 7, 2), 3) += ',', Cut(hex, 9, 4), 5);
    AppendHexAsDecimal(AppendHexAsDecimal(c.SoyalCode, Cut(hex, 5, 4), 5) += ':', Cut(hex, 9, 4), 5);
    AppendHexAsDecimal(AppendHexAsDecimal(c.FeiqiCode, Cut(c.ReversedHex, 1, 4), 5) += ',',
                       Cut(c.ReversedHex, 5, 4), 5);
    AppendHexAsDecimal(c.Low20Dec, Cut(c.Low32Hex, 4, 5), 8);
    AppendHexAsDecimal(c.ReversedLow20Dec, Cut(c.ReversedHex, 4, 5), 8);

    // The low half can exceed 65535 and then keeps all five hex digits.
    AppendDigits(c.SplitHex, DecimalValue(Cut(c.Aba10, 1, 5)), 16, 4);
    AppendDigits(c.SplitHex, DecimalValue(Cut(c.Aba10, 6, 5)), 16, 4);
    AppendDigits(c.SplitHexDec, HexValue(c.SplitHex), 10, 1);
    return c;
}

} // namespace cardcode
