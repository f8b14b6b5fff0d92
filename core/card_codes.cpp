#include "core/card_codes.h"

#include <cstddef>
#include <iterator>

namespace cardcode {
namespace {

constexpr std::string_view UpperHexDigits = "0123456789ABCDEF";

// Appends the digits of value in the base, left-padded with "0" to minDigits.
template <unsigned Base>
std::string& AppendDigits(std::string& text, std::uint64_t value, std::size_t minDigits)
{
    char buffer[64];
    char* first = std::end(buffer);
    do {
        *--first = UpperHexDigits[static_cast<std::size_t>(value % Base)];
        value /= Base;
    } while (value != 0);
    const auto count = static_cast<std::size_t>(std::end(buffer) - first);
    if (count < minDigits) text.append(minDigits - count, '0');
    return text.append(first, count);
}

// Hex texts here are cut from our own upper-case rendering: digits only.
std::uint64_t HexValue(std::string_view hex)
{
    std::uint64_t value = 0;
    for (char c : hex) value = (value << 4) | static_cast<std::uint64_t>(c <= '9' ? c - '0' : c - 'A' + 10);
    return value;
}

std::uint64_t DecimalValue(std::string_view digits)
{
    std::uint64_t value = 0;
    for (char c : digits) value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

// D(h, w): hex digits re-rendered as decimal, zero-padded to w digits.
std::string& AppendHexAsDecimal(std::string& text, std::string_view hex, std::size_t width)
{
    return AppendDigits<10>(text, HexValue(hex), width);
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
    AppendDigits<16>(c.HexText, static_cast<std::uint64_t>(cardValue), 12);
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
    AppendDigits<16>(c.SplitHex, DecimalValue(Cut(c.Aba10, 1, 5)), 4);
    AppendDigits<16>(c.SplitHex, DecimalValue(Cut(c.Aba10, 6, 5)), 4);
    AppendDigits<10>(c.SplitHexDec, HexValue(c.SplitHex), 1);
    return c;
}

} // namespace cardcode
