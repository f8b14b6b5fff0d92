#include "core/conversion_error.h"
#include "core/integer_syntax.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// The strict and the lenient reading agree on which texts are integers, and a
// value written back in decimal reads back to itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    bool strictValid = true;
    std::int64_t strictValue = 0;
    try {
        strictValue = cardcode::ReadInteger(text);
    } catch (const cardcode::TConversionError&) {
        strictValid = false;
    }
    // Two different fallbacks only give one answer for a valid text.
    const std::int64_t withZero = cardcode::ReadIntegerOr(text, 0);
    const bool lenientValid = withZero == cardcode::ReadIntegerOr(text, 1);
    if (strictValid != lenientValid) std::abort();
    if (!strictValid) return 0;
    if (strictValue != withZero) std::abort();

    if (cardcode::ReadInteger(std::to_string(strictValue)) != strictValue) std::abort();
    return 0;
}
