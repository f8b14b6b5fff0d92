/*
 * Turns the text an operator types into a frame and writes frames back out as text. ReadFrame
 * trims the input and lets a slash decide the notation: hex with a bit count if there is one,
 * plain binary digits otherwise. Both readers throw TFrameError with a message quoting the input,
 * so a caller never gets a half-read frame.
 */
#include "wiegand/frame.h"

#include "core/text.h"
#include "core/translatable.h"

#include <charconv>

namespace cardcode {
namespace {

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr const char* HowToWriteAFrame = CARDCODE_TEXT("wiegand", "請寫二進位數字,或十六進位加上位元數,如 2F623AE/26");

TFrame HexFrame(const std::string& text, std::size_t slash)
{
    const std::string hex = text.substr(0, slash);
    const std::string count = text.substr(slash + 1);
    int bits = 0;
    const auto [countEnd, countError] = std::from_chars(count.data(), count.data() + count.size(), bits);
    // from_chars stops at the first character that is not a digit, so the end check is what
    // refuses "26x" or a second slash.
    if (count.empty() || countError != std::errc() || countEnd != count.data() + count.size() || bits < 1 ||
        bits > LongestFrame) {
        throw TFrameError(Filled(OperatorText("wiegand", "「%1」:「/」後的位元數須為 1 到 %2"), {text, std::to_string(LongestFrame)}));
    }
    TFrameBits value;
    bool tooLong = false;
    for (const char c : hex) {
        const int digit = HexDigitValue(c);
        if (digit < 0) throw TFrameError(Filled(OperatorText("wiegand", "「%1」:「/」前只能有十六進位數字"), {text}));
        // The top four bits are tested before the shift pushes them out. Leading zeros therefore
        // never count as too long.
        tooLong = tooLong || (value >> (TFrameBits::Width - 4)).Any();
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    if (hex.empty()) throw TFrameError(Filled(OperatorText("wiegand", "「%1」:「/」前只能有十六進位數字"), {text}));
    // 2F623AE needs 2 + 6 * 4 = 26 bits, so "/26" is accepted and "/25" refused.
    if (tooLong || (value & ~TFrameBits::LowOnes(bits)).Any()) {
        throw TFrameError(Filled(OperatorText("wiegand", "「%1」:%2 超過 %3 位元"), {text, hex, std::to_string(bits)}));
    }
    return {bits, value};
}

TFrame BinaryFrame(const std::string& text)
{
    TFrame frame;
    for (const char c : text) {
        if (c == ' ') continue;
        if (c != '0' && c != '1') {
            throw TFrameError(Filled(OperatorText("wiegand", "「%1」不是韋根框:%2"), {text, TranslatedText("wiegand", HowToWriteAFrame)}));
        }
        // Leading zeros count towards the length here: "0010" is four bits with value 2.
        if (++frame.Bits > LongestFrame) {
            throw TFrameError(Filled(OperatorText("wiegand", "「%1」超過 %2 位元"), {text, std::to_string(LongestFrame)}));
        }
        frame.Value = frame.Value << 1 | static_cast<std::uint64_t>(c - '0');
    }
    return frame;
}

} // namespace

TFrame ReadFrame(std::string_view input)
{
    const std::string text(Trimmed(input));
    if (text.empty()) {
        throw TFrameError(Filled(OperatorText("wiegand", "沒有韋根框:%1"), {TranslatedText("wiegand", HowToWriteAFrame)}));
    }
    const std::size_t slash = text.find('/');
    return slash == std::string::npos ? BinaryFrame(text) : HexFrame(text, slash);
}

std::string FrameBinary(const TFrame& frame)
{
    std::string binary;
    for (int position = 0; position < frame.Bits; ++position) binary += frame.BitAt(position) ? '1' : '0';
    return binary;
}

std::string FrameHex(const TFrame& frame)
{
    if (frame.Value.High() == 0) return HexDigits(frame.Value.Low());
    // The low half is padded to 16 digits, or zeros in the middle of the number would vanish.
    return HexDigits(frame.Value.High()) + HexDigits(frame.Value.Low(), 16);
}

std::string FramePaddedHex(const TFrame& frame)
{
    const std::string hex = FrameHex(frame);
    // Rounded up: 26 bits take (26 + 3) / 4 = 7 digits.
    const auto digits = static_cast<std::size_t>((frame.Bits + 3) / 4);
    return hex.size() >= digits ? hex : std::string(digits - hex.size(), '0') + hex;
}

std::string FrameHexWithBits(const TFrame& frame)
{
    return FrameHex(frame) + "/" + std::to_string(frame.Bits);
}

} // namespace cardcode
