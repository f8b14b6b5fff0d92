/*
 * Decodes the hex text of a UHF tag and works out the numbers a reader would send for it as W26
 * and W34. ReadTag takes the text through ReadTagBytes, drops the PC word if asked, picks the
 * start bytes and lets Sent put the value together. ReadTagBytes reports bad text by throwing,
 * while ReadTag turns that into an Error text, so its callers test Error before using the numbers.
 */
#include "uhf/uhf_tag.h"

#include "core/text.h"
#include "core/translatable.h"

#include <algorithm>

namespace cardcode {
namespace {

constexpr std::size_t PcWordBytes = 2;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes of the tag from `first` on, as the reader sends them.
std::uint32_t Sent(const std::vector<std::uint8_t>& epc, int first, int count, const TUhfOptions& options)
{
    // The range must lie inside the EPC; ReadTag checks this before calling.
    std::vector<std::uint8_t> bytes(epc.begin() + first, epc.begin() + first + count);
    if (options.Reverse) std::reverse(bytes.begin(), bytes.end());
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) {
        // Inverting promotes the byte to int, and the cast cuts off the high bits that would
        // overwrite the bytes already shifted in. Bytes 12 34 56, reversed and inverted, give
        // 0xA9CBED.
        value = value << 8 | (options.Invert ? static_cast<std::uint8_t>(~byte) : byte);
    }
    return value;
}

} // namespace

std::vector<std::uint8_t> ReadTagBytes(std::string_view line)
{
    const std::string text(Trimmed(line));
    std::string digits;
    for (const char c : text) {
        if (c == ' ' || c == ':' || c == '-' || c == '\t') continue;
        if (HexDigit(c) < 0) {
            throw TFrameError(Filled(OperatorText("uhf", "「%1」不是標籤:請寫它的十六進位數字,可用空格、「:」或「-」隔開"), {text}));
        }
        digits += c;
    }
    if (digits.empty()) throw TFrameError(OperatorText("uhf", "空的標籤"));
    if (digits.size() % 2 != 0) throw TFrameError(Filled(OperatorText("uhf", "「%1」的十六進位數字是奇數個:標籤是整個的位元組"), {text}));
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(HexDigit(digits[i]) << 4 | HexDigit(digits[i + 1])));
    }
    return bytes;
}

TTagReading ReadTag(std::string_view line, const TUhfOptions& options)
{
    TTagReading tag;
    try {
        tag.Epc = ReadTagBytes(line);
    } catch (const TFrameError& error) {
        tag.Error = error.what();
        return tag;
    }
    if (options.DropPc) {
        // A line of just the PC word, or less, leaves nothing to send; the test also keeps the
        // erase within the vector.
        if (tag.Epc.size() <= PcWordBytes) {
            tag.Error = OperatorText("uhf", "標籤的 PC 字之後沒有位元組");
            return tag;
        }
        tag.Epc.erase(tag.Epc.begin(), tag.Epc.begin() + PcWordBytes);
    }
    const int size = static_cast<int>(tag.Epc.size());
    // Four bytes are demanded even though W26 takes three, so both start positions below are never
    // negative.
    if (size < W34Bytes) {
        tag.Error = Filled(OperatorText("uhf", "標籤只有 %1 個位元組:W34 要取 4 個"), {std::to_string(size)});
        return tag;
    }
    if (options.FirstByte) {
        const int first = *options.FirstByte - 1;
        // For a 12-byte tag `first` may run from 0 to 8, so the start byte may be 1 to 9.
        if (first < 0 || first > size - W34Bytes) {
            tag.Error = Filled(OperatorText("uhf", "標籤有 %1 個位元組:W34 無法從第 %2 個起取 4 個 (位元組從 1 算起)"),
                               {std::to_string(size), std::to_string(*options.FirstByte)});
            return tag;
        }
        // With a start byte set, both outputs begin at the same place and W26 takes the first
        // three of W34's four bytes. Otherwise both end at the last byte: for 12 bytes they start
        // at 9 and 8.
        tag.W26First = tag.W34First = first;
    } else {
        tag.W26First = size - W26Bytes;
        tag.W34First = size - W34Bytes;
    }
    tag.W26 = Sent(tag.Epc, tag.W26First, W26Bytes, options);
    tag.W34 = Sent(tag.Epc, tag.W34First, W34Bytes, options);
    return tag;
}

std::string SettingsText(const TUhfOptions& options)
{
    std::string text = options.DropPc ? "去掉PC字組、" : "";
    text += options.FirstByte ? "起始位元組 " + std::to_string(*options.FirstByte) : std::string("最後的位元組");
    if (options.Reverse) text += "、反序";
    if (options.Invert) text += "、反相";
    return text;
}

std::string W26BytesHex(const TTagReading& tag) { return HexDigits(tag.W26, 2 * W26Bytes); }
std::string W34BytesHex(const TTagReading& tag) { return HexDigits(tag.W34, 2 * W34Bytes); }

std::string BytesHex(const std::vector<std::uint8_t>& bytes)
{
    std::string hex;
    for (const std::uint8_t byte : bytes) hex += HexDigits(byte, 2);
    return hex;
}

} // namespace cardcode
