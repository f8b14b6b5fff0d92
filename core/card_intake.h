#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cardcode {

// The card number an empty input stands for. It is written into the input
// field and its digits are the fallback card value, so one constant serves both.
inline constexpr std::string_view DefaultCardText = "0123456789";

constexpr std::int64_t DecimalDigitsValue(std::string_view digits)
{
    std::int64_t value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}
inline constexpr std::int64_t DefaultCardValue = DecimalDigitsValue(DefaultCardText);

// The largest card value the access-control codes take: twelve hex digits.
inline constexpr std::int64_t CardValueLimit = 281474976710655;

// Background of the status line; the window maps each to a real colour.
enum class TStatusColor { cl3DLight, clYellow };

struct TCardIntake {
    std::string InputText;
    bool CloseRequested = false;
    std::int64_t CardValue = 0;
    bool InRange = true;
    std::string StatusText;
    TStatusColor StatusColor = TStatusColor::cl3DLight;
    std::string LengthText;
};

// Reads the input field's text. Never fails: an invalid text converts the
// default card, an out-of-range one is reported and converts it too.
TCardIntake ReadCardInput(std::string_view inputText);

} // namespace cardcode
