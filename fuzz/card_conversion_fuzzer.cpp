/*
 * Feeds raw bytes through the card conversion and aborts at the first broken expectation, which
 * the fuzzer reports as a crash. The card value from the intake goes into the fixed-width codes,
 * while the intake's text and the chosen base go through the radix steps. An exception other than
 * a conversion error escapes and ends the run too.
 */
#include "core/card_codes.h"
#include "core/card_intake.h"
#include "core/conversion_error.h"
#include "core/radix.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition) std::abort();
}

bool AllDigits(const std::string& text, std::size_t length)
{
    if (text.size() != length) return false;
    for (const char c : text) {
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // can hold for bytes above 127.
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

} // namespace

// The whole conversion of one card from arbitrary bytes: the first line is
// the input field, the rest the base field. Every output keeps its form, and
// the only failures are the operator messages.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\n');
    const std::string_view input = bytes.substr(0, split);
    // Without a newline the whole data is the input and the base is "2"; a newline as the last
    // byte gives an empty base.
    const std::string_view base = split == std::string_view::npos ? "2" : bytes.substr(split + 1);

    const cardcode::TCardIntake intake = cardcode::ReadCardInput(input);
    Require(intake.CardValue <= cardcode::CardValueLimit);
    Require(intake.StatusText.rfind(intake.InRange ? "已輸入:" : "錯誤:", 0) == 0);

    const cardcode::TCardCodes codes = cardcode::BuildCardCodes(intake.CardValue);
    Require(AllDigits(codes.Aba10, 10) && AllDigits(codes.Reversed10, 10) && AllDigits(codes.Kawei8, 8));
    Require(codes.SoyalCode.size() == 11 && codes.FacilityCard.size() == 9 && codes.FeiqiCode.size() == 11);
    Require(codes.SplitHex.size() == 8 || codes.SplitHex.size() == 9);

    for (const cardcode::TRadixStep step : cardcode::RadixSteps) {
        // Each step starts from the intake's text, not from the previous step's digits, and the
        // first refusal ends the loop.
        try {
            const std::string digits = cardcode::RenderRadixStep(step, intake.InputText, base);
            Require(digits.find_first_not_of(cardcode::RadixDigits) == std::string::npos);
        } catch (const cardcode::TConversionError& failure) {
            const std::string& message = failure.Message();
            Require(message == "Division by zero" || message.find("is not a valid") != std::string::npos);
            break;
        }
    }
    return 0;
}
