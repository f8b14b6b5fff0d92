#pragma once

#include "wiegand/frame.h"

#include <array>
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
    // Where a format scatters the field over the frame: its bits, the most
    // significant first (First is then unused); none, all zero. A fixed
    // array, as a table of vectors in static storage draws false warnings
    // from MinGW's GCC.
    std::array<int, 16> Scattered = {};
    bool IsScattered() const { return Scattered != std::array<int, 16>{}; }
    // Written as decimal digits, four bits each, as some formats print the
    // number on the card.
    bool DecimalDigits = false;
    // What an encoder writes when the operator gives no value.
    std::uint64_t Usual = 0;
};

// Bits a format always sends the same: a reader that sends other bits
// does not speak that format.
struct TFixedBits {
    int First;
    int Length;
    std::uint64_t Value;
};

// A parity bit and the bits it covers. The mask is over TFrame::Value (its
// bit 0 is the last bit sent), as public format tables write it; a parity
// bit may cover one set before it, so they are set in the table's order.
struct TParityBit {
    int Position;
    bool Odd;
    TFrameBits Mask;
};

// Names are owned: an installer's own layouts are made as the program runs.
struct TWiegandFormat {
    std::string Name;  // the short name format tables use, as JSON gives it
    std::string Alias; // the name installers use, if any
    std::string Title; // for people; an installer's layout's is its letter pattern
    int Bits;
    TFrameField Facility;
    TFrameField Card;
    TFrameField IssueLevel;
    TFrameField Oem;
    std::vector<TFixedBits> Fixed;
    std::vector<TParityBit> Parity;
};

// The formats known, by length; those of one length in the order format
// tables list them.
extern const std::vector<TWiegandFormat> WiegandFormats;

// An installer's own layouts (layout_pattern.h), beside the table's formats
// wherever a format is chosen or a frame is read. The readings of a frame
// point into them.
using TWiegandLayouts = std::vector<TWiegandFormat>;

// By its name or alias, in any case, the table's first; nullptr for none.
const TWiegandFormat* FindWiegandFormat(std::string_view name, const TWiegandLayouts& layouts = {});

// Every format of a length: the table's in its order, then the layouts'.
std::vector<const TWiegandFormat*> FormatsOfLength(int bits, const TWiegandLayouts& layouts = {});

// The largest value a field holds.
std::uint64_t FieldLimit(const TFrameField& field);

// What a card carries. A field the format does not have is nullopt; an
// issue level or OEM code not given takes the format's usual value.
struct TCardFields {
    std::optional<std::uint64_t> Facility;
    std::uint64_t Card = 0;
    std::optional<std::uint64_t> IssueLevel;
    std::optional<std::uint64_t> Oem;
};

// Throws TFrameError naming the field's range, or the fixed bits a value
// would change.
TFrame EncodeFrame(const TWiegandFormat& format, const TCardFields& fields);
TFrame EncodeFrame(const TWiegandFormat& format, std::optional<std::uint64_t> facility, std::uint64_t card);

struct TFrameReading {
    const TWiegandFormat* Format;
    std::optional<std::uint64_t> Facility;
    std::uint64_t Card;
    std::optional<std::uint64_t> IssueLevel;
    std::optional<std::uint64_t> Oem;
    bool ParityHolds = true;
    // Why it does not: "第 0 位元的同位檢查不符 (…); …".
    std::string Failure;
};

struct TFrameDecoding {
    // Every format of the frame's length: those whose parity holds first,
    // then those that fail, each group in the table's order.
    std::vector<TFrameReading> Readings;
    // "H10301:第 25 位元的同位檢查不符 (…)" for each reading that fails, or
    // why no format can read the frame.
    std::vector<std::string> Failures;

    std::size_t Matched() const;
};

TFrameDecoding DecodeFrame(const TFrame& frame, const TWiegandLayouts& layouts = {});

// "34 位元的格式有 5 種,2 種的同位檢查相符": the line under a frame's readings.
std::string MatchedLine(const TFrame& frame, const TFrameDecoding& decoding);

// What a W26 reader sends for 24 bits: facility = the high 8, card = the
// low 16. What a W34 reader sends for 32: facility = the high 16, card = the
// low 16.
TFrame W26Frame(std::uint32_t low24);
TFrame W34Frame(std::uint32_t low32);

} // namespace cardcode
