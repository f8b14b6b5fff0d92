#pragma once

#include "wiegand/frame.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cardcode {

// How a reader is set to send a tag: which bytes of the EPC, in which order.
struct TUhfOptions {
    bool DropPc = false; // the line starts with the PC word (4 hex digits)
    // The first byte sent, counted from 1 (the EPC's first byte), as reader
    // manuals and people count; none: the last bytes, as readers do by default.
    std::optional<int> FirstByte;
    bool Reverse = false; // the bytes taken, last first
    bool Invert = false;  // every bit of them, as D0 and D1 swapped

    friend bool operator==(const TUhfOptions& a, const TUhfOptions& b)
    {
        return a.DropPc == b.DropPc && a.FirstByte == b.FirstByte && a.Reverse == b.Reverse && a.Invert == b.Invert;
    }
};

// The settings in words, as the history and the exports name them:
// "起始位元組 5、反序", "最後的位元組".
std::string SettingsText(const TUhfOptions& options);

// The longest EPC a reader sends (496 bits), and so the last start byte.
inline constexpr int LongestTagBytes = 62;
inline constexpr int W26Bytes = 3;
inline constexpr int W34Bytes = 4;

struct TTagReading {
    std::string Error; // empty: read
    std::vector<std::uint8_t> Epc;
    // The bytes of the EPC each output takes, counted from 0, and what they
    // give once reversed or inverted as the options say.
    int W26First = 0;
    int W34First = 0;
    std::uint32_t W26 = 0; // 24 bits: facility code and card number
    std::uint32_t W34 = 0;
};

// The hex digits of a tag as readers type them: with or without spaces,
// ':' or '-', in any case. Throws TFrameError.
std::vector<std::uint8_t> ReadTagBytes(std::string_view line);

TTagReading ReadTag(std::string_view line, const TUhfOptions& options);

// The bytes taken as the reader sends them, in hex.
std::string W26BytesHex(const TTagReading& tag);
std::string W34BytesHex(const TTagReading& tag);
std::string BytesHex(const std::vector<std::uint8_t>& bytes);

} // namespace cardcode
