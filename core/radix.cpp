#include "core/radix.h"

#include "core/conversion_error.h"
#include "core/integer_syntax.h"

#include <iterator>
#include <type_traits>

namespace cardcode {
namespace {

constexpr std::int64_t LargestBase = static_cast<std::int64_t>(RadixDigits.size());

// Base 1 would divide forever and a base beyond the alphabet could give a
// remainder with no digit to write.
bool HasDigits(std::int64_t base)
{
    return base != 1 && base >= -LargestBase && base <= LargestBase;
}

// Digits of a positive value. Division by a variable is the dearest step of
// a conversion; the bases the window always shows get constant divisors.
template <typename Base>
std::string PositiveDigits(std::int64_t value, Base base)
{
    // Truncating division keeps the remainder's sign, the dividend's: for a
    // positive value it indexes the alphabet directly, in any base.
    char digits[64];
    char* first = std::end(digits);
    while (value > 0) {
        *--first = RadixDigits[static_cast<std::size_t>(value % base)];
        value /= base;
    }
    return std::string(first, std::end(digits));
}

template <std::int64_t Base>
using TConstantBase = std::integral_constant<std::int64_t, Base>;

} // namespace

std::string RenderRadix(std::int64_t value, std::int64_t base)
{
    if (value <= 0) return {};
    if (base == 0) throw TConversionError("Division by zero");
    if (!HasDigits(base)) {
        throw TConversionError("'" + std::to_string(base) + "' is not a valid base, use 2 to 36");
    }
    switch (base) {
    case 2: return PositiveDigits(value, TConstantBase<2>());
    case 3: return PositiveDigits(value, TConstantBase<3>());
    case 10: return PositiveDigits(value, TConstantBase<10>());
    case 16: return PositiveDigits(value, TConstantBase<16>());
    case 36: return PositiveDigits(value, TConstantBase<36>());
    default: return PositiveDigits(value, base);
    }
}

std::string RenderRadixStep(TRadixStep step, std::string_view inputText, std::string_view baseText)
{
    switch (step) {
    case TRadixStep::Base10:
        return RenderRadix(ReadInteger(inputText), 10);
    case TRadixStep::BaseN: {
        const std::int64_t value = ReadInteger(inputText);
        return RenderRadix(value, ReadInteger(baseText));
    }
    case TRadixStep::Base3:
        return RenderRadix(ReadInteger(inputText), 3);
    case TRadixStep::Base36:
        return RenderRadix(ReadInteger(inputText), 36);
    }
    return {};
}

TRadixTexts RenderRadixTexts(std::string_view inputText, std::string_view baseText)
{
    return {RenderRadixStep(TRadixStep::Base10, inputText, baseText),
            RenderRadixStep(TRadixStep::BaseN, inputText, baseText),
            RenderRadixStep(TRadixStep::Base3, inputText, baseText),
            RenderRadixStep(TRadixStep::Base36, inputText, baseText)};
}

} // namespace cardcode
