#pragma once

#include "wiegand/frame_bits.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace cardcode {

// A frame that cannot be read, encoded or decoded, in the words the operator
// reads.
class TFrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int LongestFrame = TFrameBits::Width;

// A Wiegand frame as the reader sends it: bit 0, the first sent, is the
// most significant bit of Value.
struct TFrame {
    int Bits = 0;
    TFrameBits Value;

    bool BitAt(int position) const { return Value.Test(Bits - 1 - position); }
    bool operator==(const TFrame& other) const { return Bits == other.Bits && Value == other.Value; }
};

// "00100010010100010010011111", digits in groups with spaces between them
// allowed, or hex with the bit count: "2F623AE/26". Throws TFrameError.
TFrame ReadFrame(std::string_view text);

std::string FrameBinary(const TFrame& frame);
// Upper-case hex without leading zeros, as format tables write frames: the
// bit count tells the length.
std::string FrameHex(const TFrame& frame);
// As many hex digits as the bits need, for a column of codes, where
// every frame of a format has the same width.
std::string FramePaddedHex(const TFrame& frame);
// "2F623AE/26": the form ReadFrame reads back.
std::string FrameHexWithBits(const TFrame& frame);

} // namespace cardcode
