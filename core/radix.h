#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace cardcode {

inline constexpr std::string_view RadixDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

struct TRadixTexts {
    std::string Base10Text;
    std::string BaseNText;
    std::string Base3Text;
    std::string Base36Text;
};

// Digits of a positive value in the base, most significant first; a value
// of 0 or below gives the empty text. Throws TConversionError for base 0
// ("Division by zero") and for bases whose digits the alphabet cannot
// write (1, above 36, below -36), in both cases only when there is a
// positive value to divide.
std::string RenderRadix(std::int64_t value, std::int64_t base);

// The four renderings, in the order the window writes them. Each step reads
// its texts strictly and can fail on its own, so the window can show each
// rendering as soon as it exists and stop at the first failure.
enum class TRadixStep { Base10, BaseN, Base3, Base36 };
inline constexpr std::array<TRadixStep, 4> RadixSteps = {
    TRadixStep::Base10, TRadixStep::BaseN, TRadixStep::Base3, TRadixStep::Base36};

std::string RenderRadixStep(TRadixStep step, std::string_view inputText, std::string_view baseText);

TRadixTexts RenderRadixTexts(std::string_view inputText, std::string_view baseText);

} // namespace cardcode
