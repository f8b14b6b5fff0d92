#pragma once

#include "wiegand/frame.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cardcode {

// Bits of a frame counted as format tables count them: from 0, the first
// bit sent.
struct TFrameField {
    int First = 0;
    int Length = 0; // 0: the format has no such field
};

// A parity bit and the bits it covers. The mask is over TFrame::Value (its
// bit 0 is the last bit sent), as public format tables write it; a parity
// bit may cover one set before it, so they are set in the table's order.
struct TParityBit {
    int Position;
    bool Odd;
    std::uint64_t Mask;
};

struct TWiegandFormat {
    std::string_view Name;  // the short name format tables use, as JSON gives it
    std::string_view Alias; // the name installers use, if any
    std::string_view Title; // for people
    int Bits;
    TFrameField Facility;
    TFrameField Card;
    std::vector<TParityBit> Parity;
};

// The formats known, by length.
extern const std::vector<TWiegandFormat> WiegandFormats;

// By its name or alias, in any case; nullptr for none.
const TWiegandFormat* FindWiegandFormat(std::string_view name);

// The largest value a field holds.
std::uint64_t FieldLimit(const TFrameField& field);

// The frame for a facility code (nullopt for a format without one) and a
// card number. Throws TFrameError naming the field's range.
TFrame EncodeFrame(const TWiegandFormat& format, std::optional<std::uint64_t> facility, std::uint64_t card);

struct TFrameReading {
    const TWiegandFormat* Format;
    std::optional<std::uint64_t> Facility;
    std::uint64_t Card;
};

struct TFrameDecoding {
    // Every format of the frame's length whose parity holds.
    std::vector<TFrameReading> Readings;
    // When there is none: why, a line for each format of that length.
    std::vector<std::string> Failures;
};

TFrameDecoding DecodeFrame(const TFrame& frame);

// What a W26 reader sends for 24 bits: facility = the high 8, card = the
// low 16. What a W34 reader sends for 32: facility = the high 16, card = the
// low 16.
TFrame W26Frame(std::uint32_t low24);
TFrame W34Frame(std::uint32_t low32);

} // namespace cardcode
